// Number of free sprite VRAM blocks among block offsets 8 to 28, in X and A;
// carry set when there is none.
//
// The bytes are reconstructed from the routine's steps.
// extent: $BD:F36E-$F387, the routine's stated addresses
// free bytes: $BD:F36E-$F387 the forms of the steps: the shortest that spell them (shortest)
// stated at: $BD:F385 RTL
// stated at: $BD:F387 RTL
//
// precision: reconstructed
//
//   $BD:F36E  A2 00 00     LDX #$0000
//   $BD:F371  A0 1C 00     LDY #$001C
//   $BD:F374  B9 6F 1A     LDA $1A6F,Y
//   $BD:F377  D0 01        BNE $F37A
//   $BD:F379  E8           INX
//   $BD:F37A  88           DEY
//   $BD:F37B  88           DEY
//   $BD:F37C  C0 08 00     CPY #$0008
//   $BD:F37F  B0 F3        BCS $F374
//   $BD:F381  8A           TXA
//   $BD:F382  F0 02        BEQ $F386
//   $BD:F384  18           CLC
//   $BD:F385  6B           RTL
//   $BD:F386  38           SEC
//   $BD:F387  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF36E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF36E_M0X0", 0xBDF36E);

    KIT_BLOCK(0xBDF36E, kit_cycles(kW16, kW16, {0xA2, 0xA0}));
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $BD:F36E  LDX #$0000
    kit_ldy16<kNoFlags>(cpu, 0x001C);                                    // $BD:F371  LDY #$001C

block_F374:
    KIT_BLOCK(0xBDF374, kit_cycles(kW16, kW16, {0xB9, 0xD0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDF374, 0x1A6F))); // $BD:F374  LDA $1A6F,Y
    if (kit_branch(cpu, 0xBDF374, !cpu->flag_z)) goto block_F37A;        // $BD:F377  BNE $F37A

    KIT_BLOCK(0xBDF379, kit_cycles(kW16, kW16, {0xE8}));
    kit_inx16<kNoFlags>(cpu);                                            // $BD:F379  INX

block_F37A:
    KIT_BLOCK(0xBDF37A, kit_cycles(kW16, kW16, {0x88, 0x88, 0xC0, 0xB0}));
    kit_dey16<kNoFlags>(cpu);                                            // $BD:F37A  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BD:F37B  DEY
    kit_cpy16<kFlagC>(cpu, 0x0008);                                      // $BD:F37C  CPY #$0008
    if (kit_branch(cpu, 0xBDF37A, cpu->flag_c)) goto block_F374;         // $BD:F37F  BCS $F374

    KIT_BLOCK(0xBDF381, kit_cycles(kW16, kW16, {0x8A, 0xF0}));
    kit_txa16(cpu);                                                      // $BD:F381  TXA
    if (kit_branch(cpu, 0xBDF381, cpu->flag_z)) goto block_F386;         // $BD:F382  BEQ $F386

    KIT_BLOCK(0xBDF384, kit_cycles(kW16, kW16, {0x18, 0x6B}));
    kit_clc(cpu);                                                        // $BD:F384  CLC
    KIT_RTL(0xBDF385);                                                   // $BD:F385  RTL

block_F386:
    KIT_BLOCK(0xBDF386, kit_cycles(kW16, kW16, {0x38, 0x6B}));
    kit_sec(cpu);                                                        // $BD:F386  SEC
    KIT_RTL(0xBDF387);                                                   // $BD:F387  RTL
}
