// Free sprite slot among offsets 2 to 28 (lowest first): on success carry
// clear, X = SpawnedSpriteSlot = the offset and its placement index word
// $8000; on failure carry set and SpawnedSpriteSlot 0.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F3A2-$F3BE the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F3A2  A2 02 00     LDX #$0002
//   $BD:F3A5  BD 45 0D     LDA $0D45,X
//   $BD:F3A8  F0 0B        BEQ $F3B5
//   $BD:F3AA  E8           INX
//   $BD:F3AB  E8           INX
//   $BD:F3AC  E0 1E 00     CPX #$001E
//   $BD:F3AF  D0 F4        BNE $F3A5
//   $BD:F3B1  64 86        STZ $86
//   $BD:F3B3  38           SEC
//   $BD:F3B4  60           RTS
//   $BD:F3B5  86 86        STX $86
//   $BD:F3B7  A9 00 80     LDA #$8000
//   $BD:F3BA  9D FD 15     STA $15FD,X
//   $BD:F3BD  18           CLC
//   $BD:F3BE  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF3A2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF3A2_M0X0", 0xBDF3A2);

    KIT_BLOCK(0xBDF3A2, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0002);                                    // $BD:F3A2  LDX #$0002

block_F3A5:
    KIT_BLOCK(0xBDF3A5, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF3A5, 0x0D45))); // $BD:F3A5  LDA $0D45,X
    if (kit_branch(cpu, 0xBDF3A5, cpu->flag_z)) goto block_F3B5;         // $BD:F3A8  BEQ $F3B5

    KIT_BLOCK(0xBDF3AA, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0xD0}));
    kit_inx16<kNoFlags>(cpu);                                            // $BD:F3AA  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BD:F3AB  INX
    kit_cpx16<kFlagN | kFlagZ>(cpu, 0x001E);                             // $BD:F3AC  CPX #$001E
    if (kit_branch(cpu, 0xBDF3AA, !cpu->flag_z)) goto block_F3A5;        // $BD:F3AF  BNE $F3A5

    KIT_BLOCK(0xBDF3B1, kit_cycles(kW16, kW16, {0x64, 0x38, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF3B1, 0x86), 0);                     // $BD:F3B1  STZ $86
    kit_sec(cpu);                                                        // $BD:F3B3  SEC
    KIT_RTS(0xBDF3B4);                                                   // $BD:F3B4  RTS

block_F3B5:
    KIT_BLOCK(0xBDF3B5, kit_cycles(kW16, kW16, {0x86, 0xA9, 0x9D, 0x18, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF3B5, 0x86), cpu->x);                // $BD:F3B5  STX $86
    kit_lda16(cpu, 0x8000);                                              // $BD:F3B7  LDA #$8000
    kit_wr16(cpu, kit_abs_x(cpu, 0x15FD), cpu->a);                       // $BD:F3BA  STA $15FD,X
    kit_clc(cpu);                                                        // $BD:F3BD  CLC
    KIT_RTS(0xBDF3BE);                                                   // $BD:F3BE  RTS
}
