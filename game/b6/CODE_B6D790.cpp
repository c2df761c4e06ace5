// Command dispatch of an item display (JSR from the ring state): Y = its controller; X = 2 x the
// command number (the low byte of the controller's DisplayCommand), A = the selector (its high
// byte), carry = (selector >= $80); the jump through the six-word table at $B6:D7AA to the command
// routine, whose RTS returns to the caller. Any other table word runs in the interpreter at
// $B6:word.
//
// Bytes reconstructed from the routine's steps; the table at $B6:D7AA, which ends where the first
// command routine begins, fixes their length.
// free bytes: $B6:D790-$D791 LDX $82 direct page (shortest)
// free bytes: $B6:D798-$D79A AND #$00FF for the step's bit test (mnemonic)
// free bytes: $B6:D7A1-$D7A3 AND #$00FF for the step's bit test (mnemonic)
//
// precision: reconstructed
//
//   $B6:D790  A6 82        LDX $82
//   $B6:D792  BC D5 11     LDY $11D5,X
//   $B6:D795  B9 C5 14     LDA $14C5,Y
//   $B6:D798  29 FF 00     AND #$00FF
//   $B6:D79B  0A           ASL A
//   $B6:D79C  AA           TAX
//   $B6:D79D  B9 C5 14     LDA $14C5,Y
//   $B6:D7A0  EB           XBA
//   $B6:D7A1  29 FF 00     AND #$00FF
//   $B6:D7A4  C9 80 00     CMP #$0080
//   $B6:D7A7  7C AA D7     JMP ($D7AA,X)
//                          // targets CODE_B6D7B6 CODE_B6D7B7 CODE_B6D7CC CODE_B6D7EE CODE_B6D81F
//                          // targets CODE_B6D836
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D790_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D790_M0X0", 0xB6D790);

    KIT_BLOCK(0xB6D790, kit_cycles(kW16, kW16, {0xA6, 0xBC, 0xB9, 0x29, 0x0A, 0xAA, 0xB9, 0xEB, 0x29, 0xC9, 0x7C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D790, 0x82))); // $B6:D790  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D790, 0x11D5))); // $B6:D792  LDY $11D5,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D790, 0x14C5))); // $B6:D795  LDA $14C5,Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B6:D798  AND #$00FF
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:D79B  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $B6:D79C  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D790, 0x14C5))); // $B6:D79D  LDA $14C5,Y
    kit_xba<kNoFlags>(cpu);                                              // $B6:D7A0  XBA
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B6:D7A1  AND #$00FF
    kit_cmp16(cpu, 0x0080);                                              // $B6:D7A4  CMP #$0080
    KIT_JMP_TABLE(0xB6D7A7, 0xD7AA, lbl::CODE_B6D7B6, lbl::CODE_B6D7B7, lbl::CODE_B6D7CC, lbl::CODE_B6D7EE, lbl::CODE_B6D81F, lbl::CODE_B6D836); // $B6:D7A7  JMP ($D7AA,X)
}
