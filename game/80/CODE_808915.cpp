// In-place hero entry with the fixed set-ups: the active hero's CODE_80852C,
// then DP $82 XOR 6 (the partner) and DP $84 = its index, the partner's
// CODE_808558, and the partner's display word $0B8D = $D8 whatever that
// set-up did. Leaves X = the partner's slot and A = $D8.
//
// Bytes reconstructed from the routine's steps; they fill the space up to
// CODE_80892F exactly, which takes the subtraction of 2 as two DEC A.
// free bytes: $80:891F-$8920 DEC A, DEC A for "A = A - 2" (shortest)
//
// precision: reconstructed
//
//   $80:8915  20 2C 85     JSR $852C
//   $80:8918  A5 82        LDA $82
//   $80:891A  49 06 00     EOR #$0006
//   $80:891D  85 82        STA $82
//   $80:891F  3A           DEC A
//   $80:8920  3A           DEC A
//   $80:8921  85 84        STA $84
//   $80:8923  20 58 85     JSR $8558
//   $80:8926  A6 82        LDX $82
//   $80:8928  A9 D8 00     LDA #$00D8
//   $80:892B  9D 8D 0B     STA $0B8D,X
//   $80:892E  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_808915_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808915_M0X0", 0x808915);

    KIT_BLOCK(0x808915, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80852C, 0x808915);                                 // $80:8915  JSR $852C

    KIT_BLOCK(0x808918, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x85, 0x3A, 0x3A, 0x85, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x808918, 0x82))); // $80:8918  LDA $82
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $80:891A  EOR #$0006
    kit_wr16(cpu, kit_dp_c(cpu, 0x808918, 0x82), cpu->a);                // $80:891D  STA $82
    kit_dec_a16<kNoFlags>(cpu);                                          // $80:891F  DEC A
    kit_dec_a16(cpu);                                                    // $80:8920  DEC A
    kit_wr16(cpu, kit_dp_c(cpu, 0x808918, 0x84), cpu->a);                // $80:8921  STA $84
    KIT_JSR(lbl::CODE_808558, 0x808923);                                 // $80:8923  JSR $8558

    KIT_BLOCK(0x808926, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x808926, 0x82))); // $80:8926  LDX $82
    kit_lda16(cpu, 0x00D8);                                              // $80:8928  LDA #$00D8
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $80:892B  STA $0B8D,X
    KIT_RTS(0x80892E);                                                   // $80:892E  RTS
}
