// Copies the 278-byte record of the staging buffer $7E:79FC to the save
// record that $7A-$7C points at, from the last byte down.
//
// Bytes assembled from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B8:9606  E2 20        SEP #$20
//   $B8:9608  A2 15 01     LDX #$0115
//   $B8:960B  BF FC 79 7E  LDA $7E:79FC,X
//   $B8:960F  9B           TXY
//   $B8:9610  97 7A        STA [$7A],Y
//   $B8:9612  CA           DEX
//   $B8:9613  10 F6        BPL $960B
//   $B8:9615  C2 20        REP #$20
//   $B8:9617  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B89606_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B89606_M0X0", 0xB89606);

    KIT_BLOCK(0xB89606, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA2}));
    kit_sep(cpu, 0x20);                                               // $B8:9606  SEP #$20
    kit_ldx16<kNoFlags>(cpu, 0x0115);                                 // $B8:9608  LDX #$0115

block_960B:
    KIT_BLOCK(0xB8960B, kit_cycles(kW8, kW16, {0xBF, 0x9B, 0x97, 0xCA, 0x10}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_long_x(cpu, 0x7E79FC))); // $B8:960B  LDA $7E:79FC,X
    kit_txy16<kNoFlags>(cpu);                                         // $B8:960F  TXY
    kit_wr8(cpu, kit_dp_ind_long_y_c(cpu, 0xB8960B, 0x7A), cpu->a);   // $B8:9610  STA [$7A],Y
    kit_dex16(cpu);                                                   // $B8:9612  DEX
    if (kit_branch(cpu, 0xB8960B, !cpu->flag_n)) goto block_960B;     // $B8:9613  BPL $960B

    KIT_BLOCK(0xB89615, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_rep(cpu, 0x20);                                               // $B8:9615  REP #$20
    KIT_RTS(0xB89617);                                                // $B8:9617  RTS
}
