// Points the WRAM port at the current player's state block: $7F:2331 for
// player 0, $7F:2555 for any other value. Returns A = $007F.
//
// Bytes assembled from the routine's steps.
//
// free bytes: $B8:9333 $44 direct page, not absolute $0044 (shortest)
//
// precision: reconstructed
//
//   $B8:9333  A5 44        LDA $44
//   $B8:9335  F0 11        BEQ $9348
//   $B8:9337  A9 55 25     LDA #$2555
//   $B8:933A  8D 81 21     STA $2181
//   $B8:933D  A9 7F 00     LDA #$007F
//   $B8:9340  E2 20        SEP #$20
//   $B8:9342  8D 83 21     STA $2183
//   $B8:9345  C2 20        REP #$20
//   $B8:9347  60           RTS
//   $B8:9348  A9 31 23     LDA #$2331
//   $B8:934B  8D 81 21     STA $2181
//   $B8:934E  A9 7F 00     LDA #$007F
//   $B8:9351  E2 20        SEP #$20
//   $B8:9353  8D 83 21     STA $2183
//   $B8:9356  C2 20        REP #$20
//   $B8:9358  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B89333_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B89333_M0X0", 0xB89333);

    KIT_BLOCK(0xB89333, kit_cycles(kW16, kW16, {0xA5, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89333, 0x44))); // $B8:9333  LDA $44
    if (kit_branch(cpu, 0xB89333, cpu->flag_z)) goto block_9348;         // $B8:9335  BEQ $9348

    KIT_BLOCK(0xB89337, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_lda16<kNoFlags>(cpu, 0x2555);                                    // $B8:9337  LDA #$2555
    kit_wr16(cpu, kit_abs(cpu, 0x2181), cpu->a);                         // $B8:933A  STA $2181
    kit_lda16(cpu, 0x007F);                                              // $B8:933D  LDA #$007F
    kit_sep(cpu, 0x20);                                                  // $B8:9340  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2183), cpu->a);                          // $B8:9342  STA $2183
    kit_rep(cpu, 0x20);                                                  // $B8:9345  REP #$20
    KIT_RTS(0xB89347);                                                   // $B8:9347  RTS

block_9348:
    KIT_BLOCK(0xB89348, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_lda16<kNoFlags>(cpu, 0x2331);                                    // $B8:9348  LDA #$2331
    kit_wr16(cpu, kit_abs(cpu, 0x2181), cpu->a);                         // $B8:934B  STA $2181
    kit_lda16(cpu, 0x007F);                                              // $B8:934E  LDA #$007F
    kit_sep(cpu, 0x20);                                                  // $B8:9351  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2183), cpu->a);                          // $B8:9353  STA $2183
    kit_rep(cpu, 0x20);                                                  // $B8:9356  REP #$20
    KIT_RTS(0xB89358);                                                   // $B8:9358  RTS
}
