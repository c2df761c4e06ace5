// Hero state reset: when bit 15 of the hero's slot word $1271,X is clear
// (the player drives the hero in this frame), the collision class $11A1,X
// becomes $00C1 and the state word $1029,X 0, in this order; with bit 15
// set nothing is stored. In: X = the hero's slot offset; entered by JSR.
// Out: A = 0 after the stores (Z set), else the word $1271,X (N set); the
// carry, X and Y are kept.
//
// Bytes reconstructed from the routine's steps; its block and return
// addresses ($BE:9F32, RTS at $BE:9F3E and $BE:9F3F) fix the instruction
// lengths, and A = 0 after the stores fixes the load of 0 before the
// second store.
//
// free bytes: none
// stated at: $BE:9F32 block
// stated at: $BE:9F3E RTS
// stated at: $BE:9F3F RTS
//
// precision: reconstructed
//
//   $BE:9F2D  BD 71 12     LDA $1271,X
//   $BE:9F30  30 0D        BMI $9F3F
//   $BE:9F32  A9 C1 00     LDA #$00C1
//   $BE:9F35  9D A1 11     STA $11A1,X
//   $BE:9F38  A9 00 00     LDA #$0000
//   $BE:9F3B  9D 29 10     STA $1029,X
//   $BE:9F3E  60           RTS
//   $BE:9F3F  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE9F2D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE9F2D_M0X0", 0xBE9F2D);

    KIT_BLOCK(0xBE9F2D, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE9F2D, 0x1271))); // $BE:9F2D  LDA $1271,X
    if (kit_branch(cpu, 0xBE9F2D, cpu->flag_n)) goto block_9F3F;        // $BE:9F30  BMI $9F3F

    KIT_BLOCK(0xBE9F32, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x9D, 0x60}));
    kit_lda16<kNoFlags>(cpu, 0x00C1);                                   // $BE:9F32  LDA #$00C1
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                      // $BE:9F35  STA $11A1,X
    kit_lda16(cpu, 0x0000);                                             // $BE:9F38  LDA #$0000
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                      // $BE:9F3B  STA $1029,X
    KIT_RTS(0xBE9F3E);                                                  // $BE:9F3E  RTS

block_9F3F:
    KIT_BLOCK(0xBE9F3F, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBE9F3F);                                                  // $BE:9F3F  RTS
}
