// Wait for ground contact ('jump to routine' target): $12A5,X shifted right
// by one; with bit 0 (the carry) clear, a jump to CODE_BE811B (hold); with
// it set, $0EF1,X = $0200, sound effect $58 (a long call of
// Sound_QueueSFX_Far) and a jump to CODE_BE84D7 (continue from Y).
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:E8FF-$E903 BCS over a JMP $811B for "carry clear: hold", the hold out of a branch's reach (shortest)
//
// precision: reconstructed
//
//   $BE:E8FB  BD A5 12     LDA $12A5,X
//   $BE:E8FE  4A           LSR A
//   $BE:E8FF  B0 03        BCS $E904
//   $BE:E901  4C 1B 81     JMP $811B
//   $BE:E904  A9 00 02     LDA #$0200
//   $BE:E907  9D F1 0E     STA $0EF1,X
//   $BE:E90A  A9 58 00     LDA #$0058
//   $BE:E90D  22 09 FB BF  JSL $BF:FB09
//   $BE:E911  4C D7 84     JMP $84D7
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEE8FB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEE8FB_M0X0", 0xBEE8FB);

    KIT_BLOCK(0xBEE8FB, kit_cycles(kW16, kW16, {0xBD, 0x4A, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEE8FB, 0x12A5))); // $BE:E8FB  LDA $12A5,X
    kit_lsr_a16(cpu);                                                    // $BE:E8FE  LSR A
    if (kit_branch(cpu, 0xBEE8FB, cpu->flag_c)) goto block_E904;         // $BE:E8FF  BCS $E904

    KIT_BLOCK(0xBEE901, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BE811B, 0xBEE901);                                 // $BE:E901  JMP $811B

block_E904:
    KIT_BLOCK(0xBEE904, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0200);                                    // $BE:E904  LDA #$0200
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BE:E907  STA $0EF1,X
    kit_lda16(cpu, 0x0058);                                              // $BE:E90A  LDA #$0058
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xBEE90D);                          // $BE:E90D  JSL $BF:FB09

    KIT_BLOCK(0xBEE911, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BE84D7, 0xBEE911);                                 // $BE:E911  JMP $84D7
}
