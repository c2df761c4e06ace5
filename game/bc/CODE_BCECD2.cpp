// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Landing below y $0064 (unsigned): y $0065, y velocity, deceleration and
// timer cleared, sound $0D.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// free bytes: none
// stated at: $BC:ECEC JSL Sound_QueueSFX_Far
// stated at: $BC:ECF0 RTS
//
// precision: reconstructed
//
//   $BC:ECD2  BD C1 0B     LDA $0BC1,X
//   $BC:ECD5  C9 64 00     CMP #$0064
//   $BC:ECD8  B0 16        BCS $ECF0
//   $BC:ECDA  A9 65 00     LDA #$0065
//   $BC:ECDD  9D C1 0B     STA $0BC1,X
//   $BC:ECE0  9E F1 0E     STZ $0EF1,X
//   $BC:ECE3  9E 8D 0F     STZ $0F8D,X
//   $BC:ECE6  9E D1 10     STZ $10D1,X
//   $BC:ECE9  A9 0D 00     LDA #$000D
//   $BC:ECEC  22 09 FB BF  JSL $BF:FB09
//   $BC:ECF0  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCECD2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCECD2_M0X0", 0xBCECD2);

    KIT_BLOCK(0xBCECD2, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCECD2, 0x0BC1))); // $BC:ECD2  LDA $0BC1,X
    kit_cmp16(cpu, 0x0064);                                              // $BC:ECD5  CMP #$0064
    if (kit_branch(cpu, 0xBCECD2, cpu->flag_c)) goto block_ECF0;         // $BC:ECD8  BCS $ECF0

    KIT_BLOCK(0xBCECDA, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x9E, 0x9E, 0x9E, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0065);                                    // $BC:ECDA  LDA #$0065
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BC:ECDD  STA $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $BC:ECE0  STZ $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), 0);                            // $BC:ECE3  STZ $0F8D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x10D1), 0);                            // $BC:ECE6  STZ $10D1,X
    kit_lda16(cpu, 0x000D);                                              // $BC:ECE9  LDA #$000D
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xBCECEC);                          // $BC:ECEC  JSL $BF:FB09

block_ECF0:
    KIT_BLOCK(0xBCECF0, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCECF0);                                                   // $BC:ECF0  RTS
}
