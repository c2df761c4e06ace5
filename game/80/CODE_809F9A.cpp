// Vertical camera target from the hero's slot (Y): the slot to DP $82 and X,
// the target $1A4F-$1A52 rebuilt as L x 256 + $80 (L sign-extended), with
// $1AF3 = the slot's downward y P (YReference DP $4A - $0BC1). The candidate
// is P when bit 3 of GameStateFlags is set or the slot has no ground ($0C35
// negative); else, when the slot is on screen lines 0-47, the camera y itself
// (also into $1AF3); else the ground under the slot (P - $1631). L is the
// candidate less 160, limited by the camera zones (CODE_80A144). Returns with
// A = L, X = Y = the slot, data bank $80.
//
// Bytes reconstructed from the routine's steps; they end with the RTS, 21
// bytes before CODE_80A004.
// free bytes: $80:9FB2 AND #$0008 for "bit 3 of GameStateFlags is set" (mnemonic)
// free bytes: $80:9FC6-$9FDB BCS to the ground, BRA from each candidate to the one subtraction of 160 (shortest)
// free bytes: $80:9FE3 BIT #$8000 for "when L has bit 15 set", A kept for the store (mnemonic)
//
// precision: reconstructed
//
//   $80:9F9A  84 82        STY $82
//   $80:9F9C  BB           TYX
//   $80:9F9D  A9 80 00     LDA #$0080
//   $80:9FA0  8D 4F 1A     STA $1A4F
//   $80:9FA3  9C 51 1A     STZ $1A51
//   $80:9FA6  A5 4A        LDA $4A
//   $80:9FA8  38           SEC
//   $80:9FA9  FD C1 0B     SBC $0BC1,X
//   $80:9FAC  8D F3 1A     STA $1AF3
//   $80:9FAF  AD 79 05     LDA $0579
//   $80:9FB2  29 08 00     AND #$0008
//   $80:9FB5  D0 22        BNE $9FD9
//   $80:9FB7  BD 35 0C     LDA $0C35,X
//   $80:9FBA  30 1D        BMI $9FD9
//   $80:9FBC  AD F3 1A     LDA $1AF3
//   $80:9FBF  38           SEC
//   $80:9FC0  ED 95 08     SBC $0895
//   $80:9FC3  C9 30 00     CMP #$0030
//   $80:9FC6  B0 08        BCS $9FD0
//   $80:9FC8  AD 95 08     LDA $0895
//   $80:9FCB  8D F3 1A     STA $1AF3
//   $80:9FCE  80 0C        BRA $9FDC
//   $80:9FD0  AD F3 1A     LDA $1AF3
//   $80:9FD3  38           SEC
//   $80:9FD4  FD 31 16     SBC $1631,X
//   $80:9FD7  80 03        BRA $9FDC
//   $80:9FD9  AD F3 1A     LDA $1AF3
//   $80:9FDC  38           SEC
//   $80:9FDD  E9 A0 00     SBC #$00A0
//   $80:9FE0  20 44 A1     JSR $A144
//   $80:9FE3  89 00 80     BIT #$8000
//   $80:9FE6  F0 03        BEQ $9FEB
//   $80:9FE8  CE 51 1A     DEC $1A51
//   $80:9FEB  8D 50 1A     STA $1A50
//   $80:9FEE  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809F9A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809F9A_M0X0", 0x809F9A);

    KIT_BLOCK(0x809F9A, kit_cycles(kW16, kW16, {0x84, 0xBB, 0xA9, 0x8D, 0x9C, 0xA5, 0x38, 0xFD, 0x8D, 0xAD, 0x29, 0xD0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x809F9A, 0x82), cpu->y);                // $80:9F9A  STY $82
    kit_tyx16<kNoFlags>(cpu);                                            // $80:9F9C  TYX
    kit_lda16<kNoFlags>(cpu, 0x0080);                                    // $80:9F9D  LDA #$0080
    kit_wr16(cpu, kit_abs(cpu, 0x1A4F), cpu->a);                         // $80:9FA0  STA $1A4F
    kit_wr16(cpu, kit_abs(cpu, 0x1A51), 0);                              // $80:9FA3  STZ $1A51
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809F9A, 0x4A))); // $80:9FA6  LDA $4A
    kit_sec(cpu);                                                        // $80:9FA8  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x809F9A, 0x0BC1))); // $80:9FA9  SBC $0BC1,X
    kit_wr16(cpu, kit_abs(cpu, 0x1AF3), cpu->a);                         // $80:9FAC  STA $1AF3
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $80:9FAF  LDA $0579
    kit_and16<kFlagZ>(cpu, 0x0008);                                      // $80:9FB2  AND #$0008
    if (kit_branch(cpu, 0x809F9A, !cpu->flag_z)) goto block_9FD9;        // $80:9FB5  BNE $9FD9

    KIT_BLOCK(0x809FB7, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x809FB7, 0x0C35))); // $80:9FB7  LDA $0C35,X
    if (kit_branch(cpu, 0x809FB7, cpu->flag_n)) goto block_9FD9;         // $80:9FBA  BMI $9FD9

    KIT_BLOCK(0x809FBC, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xED, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AF3)));       // $80:9FBC  LDA $1AF3
    kit_sec(cpu);                                                        // $80:9FBF  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));         // $80:9FC0  SBC $0895
    kit_cmp16<kFlagC>(cpu, 0x0030);                                      // $80:9FC3  CMP #$0030
    if (kit_branch(cpu, 0x809FBC, cpu->flag_c)) goto block_9FD0;         // $80:9FC6  BCS $9FD0

    KIT_BLOCK(0x809FC8, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x80}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));                 // $80:9FC8  LDA $0895
    kit_wr16(cpu, kit_abs(cpu, 0x1AF3), cpu->a);                         // $80:9FCB  STA $1AF3
    goto block_9FDC;                                                     // $80:9FCE  BRA $9FDC

block_9FD0:
    KIT_BLOCK(0x809FD0, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xFD, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AF3)));       // $80:9FD0  LDA $1AF3
    kit_sec(cpu);                                                        // $80:9FD3  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x809FD0, 0x1631)));  // $80:9FD4  SBC $1631,X
    goto block_9FDC;                                                     // $80:9FD7  BRA $9FDC

block_9FD9:
    KIT_BLOCK(0x809FD9, kit_cycles(kW16, kW16, {0xAD}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AF3)));       // $80:9FD9  LDA $1AF3

block_9FDC:
    KIT_BLOCK(0x809FDC, kit_cycles(kW16, kW16, {0x38, 0xE9, 0x20}));
    kit_sec(cpu);                                                        // $80:9FDC  SEC
    kit_sbc16(cpu, 0x00A0);                                              // $80:9FDD  SBC #$00A0
    KIT_JSR(lbl::CODE_80A144, 0x809FE0);                                 // $80:9FE0  JSR $A144

    KIT_BLOCK(0x809FE3, kit_cycles(kW16, kW16, {0x89, 0xF0}));
    kit_bit_imm16(cpu, 0x8000);                                          // $80:9FE3  BIT #$8000
    if (kit_branch(cpu, 0x809FE3, cpu->flag_z)) goto block_9FEB;         // $80:9FE6  BEQ $9FEB

    KIT_BLOCK(0x809FE8, kit_cycles(kW16, kW16, {0xCE}));
    kit_dec16(cpu, kit_abs(cpu, 0x1A51));                                // $80:9FE8  DEC $1A51

block_9FEB:
    KIT_BLOCK(0x809FEB, kit_cycles(kW16, kW16, {0x8D, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x1A50), cpu->a);                         // $80:9FEB  STA $1A50
    KIT_RTS(0x809FEE);                                                   // $80:9FEE  RTS
}
