// Two-player exchange, restore: the next 256 bytes of the WRAM port into the
// map progress table $7E:F9FC.
//
// Bytes assembled from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B8:92E9  E2 20        SEP #$20
//   $B8:92EB  A2 00 00     LDX #$0000
//   $B8:92EE  AD 80 21     LDA $2180
//   $B8:92F1  9F FC F9 7E  STA $7E:F9FC,X
//   $B8:92F5  E8           INX
//   $B8:92F6  E0 00 01     CPX #$0100
//   $B8:92F9  D0 F3        BNE $92EE
//   $B8:92FB  C2 20        REP #$20
//   $B8:92FD  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B892E9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B892E9_M0X0", 0xB892E9);

    KIT_BLOCK(0xB892E9, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA2}));
    kit_sep(cpu, 0x20);                                           // $B8:92E9  SEP #$20
    kit_ldx16<kNoFlags>(cpu, 0x0000);                             // $B8:92EB  LDX #$0000

block_92EE:
    KIT_BLOCK(0xB892EE, kit_cycles(kW8, kW16, {0xAD, 0x9F, 0xE8, 0xE0, 0xD0}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x2180)));  // $B8:92EE  LDA $2180
    kit_wr8(cpu, kit_long_x(cpu, 0x7EF9FC), cpu->a);              // $B8:92F1  STA $7E:F9FC,X
    kit_inx16<kNoFlags>(cpu);                                     // $B8:92F5  INX
    kit_cpx16(cpu, 0x0100);                                       // $B8:92F6  CPX #$0100
    if (kit_branch(cpu, 0xB892EE, !cpu->flag_z)) goto block_92EE; // $B8:92F9  BNE $92EE

    KIT_BLOCK(0xB892FB, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_rep(cpu, 0x20);                                           // $B8:92FB  REP #$20
    KIT_RTS(0xB892FD);                                            // $B8:92FD  RTS
}
