// Number of frames right before the current sprite's frame that share its
// hitbox record (A = Y = count): compares FrameHitboxTable entries downwards
// until one differs. There is no bound: below entry 0 the reads go on into
// bank $BC through the bus, each pass a block at the entry so that the frame
// watchdog can end it.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BB:A6FE-$A71C the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BB:A6FE  A6 82        LDX $82
//   $BB:A700  8B           PHB
//   $BB:A701  4B           PHK
//   $BB:A702  AB           PLB
//   $BB:A703  BD 11 0D     LDA $0D11,X
//   $BB:A706  4A           LSR A
//   $BB:A707  AA           TAX
//   $BB:A708  A0 00 00     LDY #$0000
//   $BB:A70B  BF 00 80 BB  LDA $BB:8000,X
//   $BB:A70F  CA           DEX
//   $BB:A710  CA           DEX
//   $BB:A711  DF 00 80 BB  CMP $BB:8000,X
//   $BB:A715  D0 03        BNE $A71A
//   $BB:A717  C8           INY
//   $BB:A718  80 F1        BRA $A70B
//   $BB:A71A  98           TYA
//   $BB:A71B  AB           PLB
//   $BB:A71C  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BBA6FE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BBA6FE_M0X0", 0xBBA6FE);

    KIT_BLOCK(0xBBA6FE, kit_cycles(kW16, kW16, {0xA6, 0x8B, 0x4B, 0xAB, 0xBD, 0x4A, 0xAA, 0xA0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA6FE, 0x82))); // $BB:A6FE  LDX $82
    kit_phb(cpu);                                                        // $BB:A700  PHB
    kit_phk(cpu);                                                        // $BB:A701  PHK
    kit_plb<kNoFlags>(cpu);                                              // $BB:A702  PLB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA6FE, 0x0D11))); // $BB:A703  LDA $0D11,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:A706  LSR A
    kit_tax16<kNoFlags>(cpu);                                            // $BB:A707  TAX
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $BB:A708  LDY #$0000

block_A70B:
    KIT_BLOCK(0xBBA70B, kit_cycles(kW16, kW16, {0xBF, 0xCA, 0xCA, 0xDF, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBB8000)));  // $BB:A70B  LDA $BB:8000,X
    kit_dex16<kNoFlags>(cpu);                                            // $BB:A70F  DEX
    kit_dex16<kNoFlags>(cpu);                                            // $BB:A710  DEX
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBB8000))); // $BB:A711  CMP $BB:8000,X
    if (kit_branch(cpu, 0xBBA70B, !cpu->flag_z)) goto block_A71A;        // $BB:A715  BNE $A71A

    KIT_BLOCK(0xBBA717, kit_cycles(kW16, kW16, {0xC8, 0x80}));
    kit_iny16(cpu);                                                      // $BB:A717  INY
    goto block_A70B;                                                     // $BB:A718  BRA $A70B

block_A71A:
    KIT_BLOCK(0xBBA71A, kit_cycles(kW16, kW16, {0x98, 0xAB, 0x6B}));
    kit_tya16<kNoFlags>(cpu);                                            // $BB:A71A  TYA
    kit_plb(cpu);                                                        // $BB:A71B  PLB
    KIT_RTL(0xBBA71C);                                                   // $BB:A71C  RTL
}
