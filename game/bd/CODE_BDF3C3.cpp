// Free sprite slot among offsets 30 to 50 (lowest first): on success carry
// clear, X = SpawnedSpriteSlot = the offset and its placement index word
// $8000; on failure carry set and SpawnedSpriteSlot 0.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F3C3-$F3DF the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F3C3  A2 1E 00     LDX #$001E
//   $BD:F3C6  BD 45 0D     LDA $0D45,X
//   $BD:F3C9  F0 0B        BEQ $F3D6
//   $BD:F3CB  E8           INX
//   $BD:F3CC  E8           INX
//   $BD:F3CD  E0 34 00     CPX #$0034
//   $BD:F3D0  D0 F4        BNE $F3C6
//   $BD:F3D2  64 86        STZ $86
//   $BD:F3D4  38           SEC
//   $BD:F3D5  60           RTS
//   $BD:F3D6  86 86        STX $86
//   $BD:F3D8  A9 00 80     LDA #$8000
//   $BD:F3DB  9D FD 15     STA $15FD,X
//   $BD:F3DE  18           CLC
//   $BD:F3DF  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF3C3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF3C3_M0X0", 0xBDF3C3);

    KIT_BLOCK(0xBDF3C3, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x001E);                                    // $BD:F3C3  LDX #$001E

block_F3C6:
    KIT_BLOCK(0xBDF3C6, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF3C6, 0x0D45))); // $BD:F3C6  LDA $0D45,X
    if (kit_branch(cpu, 0xBDF3C6, cpu->flag_z)) goto block_F3D6;         // $BD:F3C9  BEQ $F3D6

    KIT_BLOCK(0xBDF3CB, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0xD0}));
    kit_inx16<kNoFlags>(cpu);                                            // $BD:F3CB  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BD:F3CC  INX
    kit_cpx16<kFlagN | kFlagZ>(cpu, 0x0034);                             // $BD:F3CD  CPX #$0034
    if (kit_branch(cpu, 0xBDF3CB, !cpu->flag_z)) goto block_F3C6;        // $BD:F3D0  BNE $F3C6

    KIT_BLOCK(0xBDF3D2, kit_cycles(kW16, kW16, {0x64, 0x38, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF3D2, 0x86), 0);                     // $BD:F3D2  STZ $86
    kit_sec(cpu);                                                        // $BD:F3D4  SEC
    KIT_RTS(0xBDF3D5);                                                   // $BD:F3D5  RTS

block_F3D6:
    KIT_BLOCK(0xBDF3D6, kit_cycles(kW16, kW16, {0x86, 0xA9, 0x9D, 0x18, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF3D6, 0x86), cpu->x);                // $BD:F3D6  STX $86
    kit_lda16(cpu, 0x8000);                                              // $BD:F3D8  LDA #$8000
    kit_wr16(cpu, kit_abs_x(cpu, 0x15FD), cpu->a);                       // $BD:F3DB  STA $15FD,X
    kit_clc(cpu);                                                        // $BD:F3DE  CLC
    KIT_RTS(0xBDF3DF);                                                   // $BD:F3DF  RTS
}
