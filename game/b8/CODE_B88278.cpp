// Low-WRAM half of the WRAM clear: byte stores of 0 from D + $1FFF down to
// D + $0687, one loop pass per byte (the loop head is where a yield resumes).
//
// Bytes reconstructed from the routine's steps; the cycle counts fix them.
//
// free bytes: $B8:827E $00 direct page, not absolute $0000 (shortest)
// stated at: $B8:827D block
//
// precision: reconstructed
//
//   $B8:8278  A2 00 20     LDX #$2000
//   $B8:827B  E2 20        SEP #$20
//   $B8:827D  CA           DEX
//   $B8:827E  74 00        STZ $00,X
//   $B8:8280  E0 87 06     CPX #$0687
//   $B8:8283  D0 F8        BNE $827D
//   $B8:8285  C2 20        REP #$20
//   $B8:8287  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B88278_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B88278_M0X0", 0xB88278);

    KIT_BLOCK(0xB88278, kit_cycles(kW16, kW16, {0xA2, 0xE2}));
    kit_ldx16(cpu, 0x2000);                                       // $B8:8278  LDX #$2000
    kit_sep(cpu, 0x20);                                           // $B8:827B  SEP #$20

block_827D:
    KIT_BLOCK(0xB8827D, kit_cycles(kW8, kW16, {0xCA, 0x74, 0xE0, 0xD0}));
    kit_dex16<kNoFlags>(cpu);                                     // $B8:827D  DEX
    kit_wr8(cpu, kit_dp_x_c(cpu, 0xB8827D, 0x00), 0);             // $B8:827E  STZ $00,X
    kit_cpx16(cpu, 0x0687);                                       // $B8:8280  CPX #$0687
    if (kit_branch(cpu, 0xB8827D, !cpu->flag_z)) goto block_827D; // $B8:8283  BNE $827D

    KIT_BLOCK(0xB88285, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_rep(cpu, 0x20);                                           // $B8:8285  REP #$20
    KIT_RTS(0xB88287);                                            // $B8:8287  RTS
}
