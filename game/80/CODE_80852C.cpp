// Fixed set-up of the active hero for the in-place entry: DP $84 = DP $82 -
// 2; with a mount (any non-zero mount word) state $30 and on into the
// mount's creation CODE_80862B; otherwise state $2B, animation $60
// (Player_SetAnimation) and then the display word $0B8D = $E4.
//
// Bytes reconstructed from the routine's steps; they fill the space up to
// CODE_808558 exactly, which takes the subtraction of 2 as two DEC A. The
// mounted path jumps to CODE_80862B.
// free bytes: $80:852F-$8530 DEC A, DEC A for "A = A - 2", the extent leaving no room for SEC, SBC (shortest)
//
// precision: reconstructed
//
//   $80:852C  A5 82        LDA $82
//   $80:852E  AA           TAX
//   $80:852F  3A           DEC A
//   $80:8530  3A           DEC A
//   $80:8531  85 84        STA $84
//   $80:8533  A8           TAY
//   $80:8534  B9 12 05     LDA $0512,Y
//   $80:8537  F0 09        BEQ $8542
//   $80:8539  A9 30 00     LDA #$0030
//   $80:853C  9D 29 10     STA $1029,X
//   $80:853F  4C 2B 86     JMP $862B
//   $80:8542  A9 2B 00     LDA #$002B
//   $80:8545  9D 29 10     STA $1029,X
//   $80:8548  A9 60 00     LDA #$0060
//   $80:854B  22 A4 80 BE  JSL $BE:80A4
//   $80:854F  A6 82        LDX $82
//   $80:8551  A9 E4 00     LDA #$00E4
//   $80:8554  9D 8D 0B     STA $0B8D,X
//   $80:8557  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80852C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80852C_M0X0", 0x80852C);

    KIT_BLOCK(0x80852C, kit_cycles(kW16, kW16, {0xA5, 0xAA, 0x3A, 0x3A, 0x85, 0xA8, 0xB9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80852C, 0x82))); // $80:852C  LDA $82
    kit_tax16<kNoFlags>(cpu);                                            // $80:852E  TAX
    kit_dec_a16<kNoFlags>(cpu);                                          // $80:852F  DEC A
    kit_dec_a16<kNoFlags>(cpu);                                          // $80:8530  DEC A
    kit_wr16(cpu, kit_dp_c(cpu, 0x80852C, 0x84), cpu->a);                // $80:8531  STA $84
    kit_tay16<kNoFlags>(cpu);                                            // $80:8533  TAY
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80852C, 0x0512))); // $80:8534  LDA $0512,Y
    if (kit_branch(cpu, 0x80852C, cpu->flag_z)) goto block_8542;         // $80:8537  BEQ $8542

    KIT_BLOCK(0x808539, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x4C}));
    kit_lda16(cpu, 0x0030);                                              // $80:8539  LDA #$0030
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $80:853C  STA $1029,X
    KIT_JMP(lbl::CODE_80862B, 0x80853F);                                 // $80:853F  JMP $862B

block_8542:
    KIT_BLOCK(0x808542, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x002B);                                    // $80:8542  LDA #$002B
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $80:8545  STA $1029,X
    kit_lda16(cpu, 0x0060);                                              // $80:8548  LDA #$0060
    KIT_JSL(lbl::Player_SetAnimation, 0x80854B);                         // $80:854B  JSL $BE:80A4

    KIT_BLOCK(0x80854F, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80854F, 0x82))); // $80:854F  LDX $82
    kit_lda16(cpu, 0x00E4);                                              // $80:8551  LDA #$00E4
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $80:8554  STA $0B8D,X
    KIT_RTS(0x808557);                                                   // $80:8557  RTS
}
