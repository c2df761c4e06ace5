// Minecart: the first rider's jump button. Its HeroRecord index is the
// rider's slot offset - 2; a B press in this frame (bit 15 of $16E9,Y), or
// FrameCounter minus the stamp of its last press ($16A5,Y) from 0 to 11,
// continues through the two-word table at $B6:A1EF by the jump mode
// $152D,X: the rider's leap CODE_B6A1F3 or the cart's jump CODE_B6A209; any
// other table word goes to the interpreter.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths (the index by LDA, DEC A twice and TAY; the press
// test by AND #$8000, the sixteen bytes to $B6:A1D9), and the jump's table
// lies right behind it at $B6:A1EF.
//
// free bytes: $B6:A1C9 $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:A1D9 $28 direct page, not absolute $0028 (shortest)
// stated at: $B6:A1C9 block
// stated at: $B6:A1D9 block
// stated at: $B6:A1E1 block
// stated at: $B6:A1E6 block
// stated at: $B6:A1E6 RTS
// stated at: $B6:A1E7 block
//
// precision: reconstructed
//
//   $B6:A1C9  A6 82        LDX $82
//   $B6:A1CB  BD 75 13     LDA $1375,X
//   $B6:A1CE  3A           DEC A
//   $B6:A1CF  3A           DEC A
//   $B6:A1D0  A8           TAY
//   $B6:A1D1  B9 E9 16     LDA $16E9,Y
//   $B6:A1D4  29 00 80     AND #$8000
//   $B6:A1D7  D0 0E        BNE $A1E7
//   $B6:A1D9  A5 28        LDA $28
//   $B6:A1DB  38           SEC
//   $B6:A1DC  F9 A5 16     SBC $16A5,Y
//   $B6:A1DF  30 05        BMI $A1E6
//   $B6:A1E1  C9 0C 00     CMP #$000C
//   $B6:A1E4  30 01        BMI $A1E7
//   $B6:A1E6  60           RTS
//   $B6:A1E7  BD 2D 15     LDA $152D,X
//   $B6:A1EA  0A           ASL A
//   $B6:A1EB  AA           TAX
//   $B6:A1EC  7C EF A1     JMP ($A1EF,X)  // targets CODE_B6A1F3 CODE_B6A209
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A1C9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A1C9_M0X0", 0xB6A1C9);

    KIT_BLOCK(0xB6A1C9, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x3A, 0x3A, 0xA8, 0xB9, 0x29, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A1C9, 0x82))); // $B6:A1C9  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A1C9, 0x1375))); // $B6:A1CB  LDA $1375,X
    kit_dec_a16<kNoFlags>(cpu);                                          // $B6:A1CE  DEC A
    kit_dec_a16<kNoFlags>(cpu);                                          // $B6:A1CF  DEC A
    kit_tay16<kNoFlags>(cpu);                                            // $B6:A1D0  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6A1C9, 0x16E9))); // $B6:A1D1  LDA $16E9,Y
    kit_and16<kFlagZ>(cpu, 0x8000);                                      // $B6:A1D4  AND #$8000
    if (kit_branch(cpu, 0xB6A1C9, !cpu->flag_z)) goto block_A1E7;        // $B6:A1D7  BNE $A1E7

    KIT_BLOCK(0xB6A1D9, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xF9, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A1D9, 0x28))); // $B6:A1D9  LDA $28
    kit_sec(cpu);                                                        // $B6:A1DB  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6A1D9, 0x16A5)));  // $B6:A1DC  SBC $16A5,Y
    if (kit_branch(cpu, 0xB6A1D9, cpu->flag_n)) goto block_A1E6;         // $B6:A1DF  BMI $A1E6

    KIT_BLOCK(0xB6A1E1, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16(cpu, 0x000C);                                              // $B6:A1E1  CMP #$000C
    if (kit_branch(cpu, 0xB6A1E1, cpu->flag_n)) goto block_A1E7;         // $B6:A1E4  BMI $A1E7

block_A1E6:
    KIT_BLOCK(0xB6A1E6, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6A1E6);                                                   // $B6:A1E6  RTS

block_A1E7:
    KIT_BLOCK(0xB6A1E7, kit_cycles(kW16, kW16, {0xBD, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A1E7, 0x152D))); // $B6:A1E7  LDA $152D,X
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:A1EA  ASL A
    kit_tax16(cpu);                                                      // $B6:A1EB  TAX
    KIT_JMP_TABLE(0xB6A1EC, 0xA1EF, lbl::CODE_B6A1F3, lbl::CODE_B6A209); // $B6:A1EC  JMP ($A1EF,X)
}
