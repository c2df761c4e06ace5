// Points the WRAM port at the current player's state block: $7F:2331 for
// player 0, $7F:2555 for any other value. Returns A = $007F.
//
// Bytes assembled from the routine's steps.
//
// precision: instruction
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
#include "wram/shared.h"

int CODE_B89333_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B89333_M0X0", 0xB89333);

    KIT_BLOCK(0xB89333, kit_cycles(kW16, kW16, {0xA5, 0xF0}));
    kit_charge_dp(cpu, 0xB89333);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ActivePlayer))); // LDA $44
    if (cpu->flag_z) { kit_charge_branch(cpu, 0xB89333); goto block_9348; }  // BEQ $9348

    KIT_BLOCK(0xB89337, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_lda16(cpu, 0x2555);                                      // LDA #$2555
    kit_wr16(cpu, kit_abs(cpu, 0x2181), cpu->a);                 // STA $2181
    kit_lda16(cpu, 0x007F);                                      // LDA #$007F
    kit_sep(cpu, 0x20);                                          // SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2183), cpu->a);                  // STA $2183
    kit_rep(cpu, 0x20);                                          // REP #$20
    KIT_RTS(0xB89347);                                           // RTS

block_9348:
    KIT_BLOCK(0xB89348, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_lda16(cpu, 0x2331);                                      // LDA #$2331
    kit_wr16(cpu, kit_abs(cpu, 0x2181), cpu->a);                 // STA $2181
    kit_lda16(cpu, 0x007F);                                      // LDA #$007F
    kit_sep(cpu, 0x20);                                          // SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2183), cpu->a);                  // STA $2183
    kit_rep(cpu, 0x20);                                          // REP #$20
    KIT_RTS(0xB89358);                                           // RTS
}
