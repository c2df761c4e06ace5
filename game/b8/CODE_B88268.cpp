// Direct-page half of the WRAM clear: byte stores of 0 from D + $FF down to
// D + $4A, one loop pass per byte (the loop head is where a yield resumes).
//
// Bytes reconstructed from the routine's steps; the cycle counts fix them.
//
// free bytes: $B8:826E $00 direct page, not absolute $0000 (shortest)
// stated at: $B8:826D block
//
// precision: reconstructed
//
//   $B8:8268  A2 00 01     LDX #$0100
//   $B8:826B  E2 20        SEP #$20
//   $B8:826D  CA           DEX
//   $B8:826E  74 00        STZ $00,X
//   $B8:8270  E0 4A 00     CPX #$004A
//   $B8:8273  D0 F8        BNE $826D
//   $B8:8275  C2 20        REP #$20
//   $B8:8277  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B88268_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B88268_M0X0", 0xB88268);

    KIT_BLOCK(0xB88268, kit_cycles(kW16, kW16, {0xA2, 0xE2}));
    kit_ldx16(cpu, 0x0100);                                       // $B8:8268  LDX #$0100
    kit_sep(cpu, 0x20);                                           // $B8:826B  SEP #$20

block_826D:
    KIT_BLOCK(0xB8826D, kit_cycles(kW8, kW16, {0xCA, 0x74, 0xE0, 0xD0}));
    kit_dex16<kNoFlags>(cpu);                                     // $B8:826D  DEX
    kit_wr8(cpu, kit_dp_x_c(cpu, 0xB8826D, 0x00), 0);             // $B8:826E  STZ $00,X
    kit_cpx16(cpu, 0x004A);                                       // $B8:8270  CPX #$004A
    if (kit_branch(cpu, 0xB8826D, !cpu->flag_z)) goto block_826D; // $B8:8273  BNE $826D

    KIT_BLOCK(0xB88275, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_rep(cpu, 0x20);                                           // $B8:8275  REP #$20
    KIT_RTS(0xB88277);                                            // $B8:8277  RTS
}
