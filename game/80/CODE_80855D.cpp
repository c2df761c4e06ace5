// The partner's set-up at level start for the entry kind in A (kept in DP
// $76); DP $82 holds the partner's slot, DP $84 becomes its index. The
// display word $0B8D = $D8 first; while the partner takes no part
// (GameStateFlags bit 0 clear) its frame $0D11, pose word $0AE5 and
// collision class $11A1 are cleared and its state is $0C, with no
// animation; otherwise kind 1 gives state $32 and animation 3, kind 3 state
// $32 and animation 2, any other kind state 2 and animation 1
// (Player_SetAnimation, after the state).
//
// Bytes reconstructed from the routine's steps; they fill the space up to
// CODE_8085B7 exactly, which takes the subtraction of 2 as two DEC A.
// free bytes: $80:8562-$8563 DEC A, DEC A for "A = A - 2", the extent leaving no room for SEC, SBC (shortest)
// free bytes: $80:8597-$85A8 BRA from each state and animation pair to the shared call (shortest)
//
// precision: reconstructed
//
//   $80:855D  85 76        STA $76
//   $80:855F  A5 82        LDA $82
//   $80:8561  AA           TAX
//   $80:8562  3A           DEC A
//   $80:8563  3A           DEC A
//   $80:8564  85 84        STA $84
//   $80:8566  A8           TAY
//   $80:8567  A6 82        LDX $82
//   $80:8569  A9 D8 00     LDA #$00D8
//   $80:856C  9D 8D 0B     STA $0B8D,X
//   $80:856F  AD 79 05     LDA $0579
//   $80:8572  29 01 00     AND #$0001
//   $80:8575  D0 10        BNE $8587
//   $80:8577  9E 11 0D     STZ $0D11,X
//   $80:857A  9E E5 0A     STZ $0AE5,X
//   $80:857D  9E A1 11     STZ $11A1,X
//   $80:8580  A9 0C 00     LDA #$000C
//   $80:8583  9D 29 10     STA $1029,X
//   $80:8586  60           RTS
//   $80:8587  A5 76        LDA $76
//   $80:8589  C9 01 00     CMP #$0001
//   $80:858C  D0 0B        BNE $8599
//   $80:858E  A9 32 00     LDA #$0032
//   $80:8591  9D 29 10     STA $1029,X
//   $80:8594  A9 03 00     LDA #$0003
//   $80:8597  80 19        BRA $85B2
//   $80:8599  C9 03 00     CMP #$0003
//   $80:859C  D0 0B        BNE $85A9
//   $80:859E  A9 32 00     LDA #$0032
//   $80:85A1  9D 29 10     STA $1029,X
//   $80:85A4  A9 02 00     LDA #$0002
//   $80:85A7  80 09        BRA $85B2
//   $80:85A9  A9 02 00     LDA #$0002
//   $80:85AC  9D 29 10     STA $1029,X
//   $80:85AF  A9 01 00     LDA #$0001
//   $80:85B2  22 A4 80 BE  JSL $BE:80A4
//   $80:85B6  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80855D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80855D_M0X0", 0x80855D);

    KIT_BLOCK(0x80855D, kit_cycles(kW16, kW16, {0x85, 0xA5, 0xAA, 0x3A, 0x3A, 0x85, 0xA8, 0xA6, 0xA9, 0x9D, 0xAD, 0x29, 0xD0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80855D, 0x76), cpu->a);                // $80:855D  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80855D, 0x82))); // $80:855F  LDA $82
    kit_tax16<kNoFlags>(cpu);                                            // $80:8561  TAX
    kit_dec_a16<kNoFlags>(cpu);                                          // $80:8562  DEC A
    kit_dec_a16<kNoFlags>(cpu);                                          // $80:8563  DEC A
    kit_wr16(cpu, kit_dp_c(cpu, 0x80855D, 0x84), cpu->a);                // $80:8564  STA $84
    kit_tay16<kNoFlags>(cpu);                                            // $80:8566  TAY
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80855D, 0x82))); // $80:8567  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x00D8);                                    // $80:8569  LDA #$00D8
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $80:856C  STA $0B8D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $80:856F  LDA $0579
    kit_and16<kFlagZ>(cpu, 0x0001);                                      // $80:8572  AND #$0001
    if (kit_branch(cpu, 0x80855D, !cpu->flag_z)) goto block_8587;        // $80:8575  BNE $8587

    KIT_BLOCK(0x808577, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0x9E, 0xA9, 0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                            // $80:8577  STZ $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), 0);                            // $80:857A  STZ $0AE5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $80:857D  STZ $11A1,X
    kit_lda16(cpu, 0x000C);                                              // $80:8580  LDA #$000C
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $80:8583  STA $1029,X
    KIT_RTS(0x808586);                                                   // $80:8586  RTS

block_8587:
    KIT_BLOCK(0x808587, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x808587, 0x76))); // $80:8587  LDA $76
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0001);                             // $80:8589  CMP #$0001
    if (kit_branch(cpu, 0x808587, !cpu->flag_z)) goto block_8599;        // $80:858C  BNE $8599

    KIT_BLOCK(0x80858E, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x80}));
    kit_lda16<kNoFlags>(cpu, 0x0032);                                    // $80:858E  LDA #$0032
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $80:8591  STA $1029,X
    kit_lda16(cpu, 0x0003);                                              // $80:8594  LDA #$0003
    goto block_85B2;                                                     // $80:8597  BRA $85B2

block_8599:
    KIT_BLOCK(0x808599, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0003);                             // $80:8599  CMP #$0003
    if (kit_branch(cpu, 0x808599, !cpu->flag_z)) goto block_85A9;        // $80:859C  BNE $85A9

    KIT_BLOCK(0x80859E, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x80}));
    kit_lda16<kNoFlags>(cpu, 0x0032);                                    // $80:859E  LDA #$0032
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $80:85A1  STA $1029,X
    kit_lda16(cpu, 0x0002);                                              // $80:85A4  LDA #$0002
    goto block_85B2;                                                     // $80:85A7  BRA $85B2

block_85A9:
    KIT_BLOCK(0x8085A9, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $80:85A9  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $80:85AC  STA $1029,X
    kit_lda16(cpu, 0x0001);                                              // $80:85AF  LDA #$0001

block_85B2:
    KIT_BLOCK(0x8085B2, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_SetAnimation, 0x8085B2);                         // $80:85B2  JSL $BE:80A4

    KIT_BLOCK(0x8085B6, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x8085B6);                                                   // $80:85B6  RTS
}
