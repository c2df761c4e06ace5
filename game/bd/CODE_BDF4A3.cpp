// Free extra sprite slot among offsets 52 to 114 (lowest first): on success
// carry clear and X = SpawnedSpriteSlot = the offset; on failure carry set
// and SpawnedSpriteSlot 0. No placement index word is written.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F4A3-$F4B9 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F4A3  A2 34 00     LDX #$0034
//   $BD:F4A6  BD 45 0D     LDA $0D45,X
//   $BD:F4A9  F0 0B        BEQ $F4B6
//   $BD:F4AB  E8           INX
//   $BD:F4AC  E8           INX
//   $BD:F4AD  E0 74 00     CPX #$0074
//   $BD:F4B0  D0 F4        BNE $F4A6
//   $BD:F4B2  64 86        STZ $86
//   $BD:F4B4  38           SEC
//   $BD:F4B5  60           RTS
//   $BD:F4B6  86 86        STX $86
//   $BD:F4B8  18           CLC
//   $BD:F4B9  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF4A3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF4A3_M0X0", 0xBDF4A3);

    KIT_BLOCK(0xBDF4A3, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0034);                                   // $BD:F4A3  LDX #$0034

block_F4A6:
    KIT_BLOCK(0xBDF4A6, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF4A6, 0x0D45))); // $BD:F4A6  LDA $0D45,X
    if (kit_branch(cpu, 0xBDF4A6, cpu->flag_z)) goto block_F4B6;        // $BD:F4A9  BEQ $F4B6

    KIT_BLOCK(0xBDF4AB, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0xD0}));
    kit_inx16<kNoFlags>(cpu);                                           // $BD:F4AB  INX
    kit_inx16<kNoFlags>(cpu);                                           // $BD:F4AC  INX
    kit_cpx16<kFlagN | kFlagZ>(cpu, 0x0074);                            // $BD:F4AD  CPX #$0074
    if (kit_branch(cpu, 0xBDF4AB, !cpu->flag_z)) goto block_F4A6;       // $BD:F4B0  BNE $F4A6

    KIT_BLOCK(0xBDF4B2, kit_cycles(kW16, kW16, {0x64, 0x38, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF4B2, 0x86), 0);                    // $BD:F4B2  STZ $86
    kit_sec(cpu);                                                       // $BD:F4B4  SEC
    KIT_RTS(0xBDF4B5);                                                  // $BD:F4B5  RTS

block_F4B6:
    KIT_BLOCK(0xBDF4B6, kit_cycles(kW16, kW16, {0x86, 0x18, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF4B6, 0x86), cpu->x);               // $BD:F4B6  STX $86
    kit_clc(cpu);                                                       // $BD:F4B8  CLC
    KIT_RTS(0xBDF4B9);                                                  // $BD:F4B9  RTS
}
