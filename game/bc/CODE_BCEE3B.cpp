// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// A sprite moving down below y $0060 (unsigned) is stopped: deceleration,
// timer and x velocity cleared, y velocity $0060, sound $4E, and slot 6
// requests script $002C.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// The clear of $0F8D,X is LDA #$0000, STA (the JSL's address leaves room
// for no STZ there).
//
// free bytes: none
// stated at: $BC:EE40 block
// stated at: $BC:EE48 block
// stated at: $BC:EE51 JSL Sound_QueueSFX_Far
// stated at: $BC:EE55 block
// stated at: $BC:EE67 RTS
//
// precision: reconstructed
//
//   $BC:EE3B  BD F1 0E     LDA $0EF1,X
//   $BC:EE3E  10 27        BPL $EE67
//   $BC:EE40  BD C1 0B     LDA $0BC1,X
//   $BC:EE43  C9 60 00     CMP #$0060
//   $BC:EE46  B0 1F        BCS $EE67
//   $BC:EE48  A9 00 00     LDA #$0000
//   $BC:EE4B  9D 8D 0F     STA $0F8D,X
//   $BC:EE4E  A9 4E 00     LDA #$004E
//   $BC:EE51  22 09 FB BF  JSL $BF:FB09
//   $BC:EE55  9E D1 10     STZ $10D1,X
//   $BC:EE58  9E 89 0E     STZ $0E89,X
//   $BC:EE5B  A9 60 00     LDA #$0060
//   $BC:EE5E  9D F1 0E     STA $0EF1,X
//   $BC:EE61  A9 2C 00     LDA #$002C
//   $BC:EE64  8D 0B 11     STA $110B
//   $BC:EE67  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCEE3B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCEE3B_M0X0", 0xBCEE3B);

    KIT_BLOCK(0xBCEE3B, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCEE3B, 0x0EF1)));  // $BC:EE3B  LDA $0EF1,X
    if (kit_branch(cpu, 0xBCEE3B, !cpu->flag_n)) goto block_EE67;        // $BC:EE3E  BPL $EE67

    KIT_BLOCK(0xBCEE40, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCEE40, 0x0BC1))); // $BC:EE40  LDA $0BC1,X
    kit_cmp16(cpu, 0x0060);                                              // $BC:EE43  CMP #$0060
    if (kit_branch(cpu, 0xBCEE40, cpu->flag_c)) goto block_EE67;         // $BC:EE46  BCS $EE67

    KIT_BLOCK(0xBCEE48, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BC:EE48  LDA #$0000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), cpu->a);                       // $BC:EE4B  STA $0F8D,X
    kit_lda16(cpu, 0x004E);                                              // $BC:EE4E  LDA #$004E
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xBCEE51);                          // $BC:EE51  JSL $BF:FB09

    KIT_BLOCK(0xBCEE55, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0xA9, 0x9D, 0xA9, 0x8D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x10D1), 0);                            // $BC:EE55  STZ $10D1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $BC:EE58  STZ $0E89,X
    kit_lda16<kNoFlags>(cpu, 0x0060);                                    // $BC:EE5B  LDA #$0060
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BC:EE5E  STA $0EF1,X
    kit_lda16(cpu, 0x002C);                                              // $BC:EE61  LDA #$002C
    kit_wr16(cpu, kit_abs(cpu, 0x110B), cpu->a);                         // $BC:EE64  STA $110B

block_EE67:
    KIT_BLOCK(0xBCEE67, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCEE67);                                                   // $BC:EE67  RTS
}
