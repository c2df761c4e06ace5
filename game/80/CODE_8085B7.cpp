// The active hero's set-up at level start for the entry kind in A (kept in
// DP $76); DP $82 holds the hero's slot (2 or 4), DP $84 becomes its index.
// Without a mount (mount word $0512 + index 0) the display word $0B8D = $E4
// and, by entry kind: 1 state $31 and animation 3; 2 state $41 and
// animation 3; 3 state $46 and animation 2; any other kind no state and
// animation 1 for the second hero's type (2), else 9 (Player_SetAnimation).
// With a mount the state is $46 for kind 3, $31 for kind 1, else $14, and it
// runs on into the mount's creation CODE_80862B with X = the hero's slot and
// Y = its index.
//
// Bytes reconstructed from the routine's steps; they fill the space up to
// CODE_80862B exactly, into which the mounted path runs on: the subtraction
// of 2 is two DEC A, and the entry kinds 1 and 2 share the state store and
// animation 3.
// free bytes: $80:85BC-$85BD DEC A, DEC A for "A = A - 2", the extent leaving no room for SEC, SBC (shortest)
// free bytes: $80:85D5-$85D9 LDA #$0031, BRA into the state store of kind 2, the extent leaving no room for a store of its own (shortest)
// free bytes: $80:8619-$8627 the mounted states chosen into A, one store at $80:8628 (shortest)
//
// precision: reconstructed
//
//   $80:85B7  85 76        STA $76
//   $80:85B9  A5 82        LDA $82
//   $80:85BB  AA           TAX
//   $80:85BC  3A           DEC A
//   $80:85BD  3A           DEC A
//   $80:85BE  85 84        STA $84
//   $80:85C0  A8           TAY
//   $80:85C1  B9 12 05     LDA $0512,Y
//   $80:85C4  D0 49        BNE $860F
//   $80:85C6  A6 82        LDX $82
//   $80:85C8  A9 E4 00     LDA #$00E4
//   $80:85CB  9D 8D 0B     STA $0B8D,X
//   $80:85CE  A5 76        LDA $76
//   $80:85D0  C9 01 00     CMP #$0001
//   $80:85D3  D0 05        BNE $85DA
//   $80:85D5  A9 31 00     LDA #$0031
//   $80:85D8  80 08        BRA $85E2
//   $80:85DA  C9 02 00     CMP #$0002
//   $80:85DD  D0 0B        BNE $85EA
//   $80:85DF  A9 41 00     LDA #$0041
//   $80:85E2  9D 29 10     STA $1029,X
//   $80:85E5  A9 03 00     LDA #$0003
//   $80:85E8  80 20        BRA $860A
//   $80:85EA  C9 03 00     CMP #$0003
//   $80:85ED  D0 0B        BNE $85FA
//   $80:85EF  A9 46 00     LDA #$0046
//   $80:85F2  9D 29 10     STA $1029,X
//   $80:85F5  A9 02 00     LDA #$0002
//   $80:85F8  80 10        BRA $860A
//   $80:85FA  BD 45 0D     LDA $0D45,X
//   $80:85FD  C9 02 00     CMP #$0002
//   $80:8600  D0 05        BNE $8607
//   $80:8602  A9 01 00     LDA #$0001
//   $80:8605  80 03        BRA $860A
//   $80:8607  A9 09 00     LDA #$0009
//   $80:860A  22 A4 80 BE  JSL $BE:80A4
//   $80:860E  60           RTS
//   $80:860F  A5 76        LDA $76
//   $80:8611  C9 03 00     CMP #$0003
//   $80:8614  D0 05        BNE $861B
//   $80:8616  A9 46 00     LDA #$0046
//   $80:8619  80 0D        BRA $8628
//   $80:861B  C9 01 00     CMP #$0001
//   $80:861E  D0 05        BNE $8625
//   $80:8620  A9 31 00     LDA #$0031
//   $80:8623  80 03        BRA $8628
//   $80:8625  A9 14 00     LDA #$0014
//   $80:8628  9D 29 10     STA $1029,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8085B7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8085B7_M0X0", 0x8085B7);

    KIT_BLOCK(0x8085B7, kit_cycles(kW16, kW16, {0x85, 0xA5, 0xAA, 0x3A, 0x3A, 0x85, 0xA8, 0xB9, 0xD0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x8085B7, 0x76), cpu->a);                // $80:85B7  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8085B7, 0x82))); // $80:85B9  LDA $82
    kit_tax16<kNoFlags>(cpu);                                            // $80:85BB  TAX
    kit_dec_a16<kNoFlags>(cpu);                                          // $80:85BC  DEC A
    kit_dec_a16<kNoFlags>(cpu);                                          // $80:85BD  DEC A
    kit_wr16(cpu, kit_dp_c(cpu, 0x8085B7, 0x84), cpu->a);                // $80:85BE  STA $84
    kit_tay16<kNoFlags>(cpu);                                            // $80:85C0  TAY
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x8085B7, 0x0512))); // $80:85C1  LDA $0512,Y
    if (kit_branch(cpu, 0x8085B7, !cpu->flag_z)) goto block_860F;        // $80:85C4  BNE $860F

    KIT_BLOCK(0x8085C6, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA5, 0xC9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8085C6, 0x82))); // $80:85C6  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x00E4);                                    // $80:85C8  LDA #$00E4
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $80:85CB  STA $0B8D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8085C6, 0x76))); // $80:85CE  LDA $76
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0001);                             // $80:85D0  CMP #$0001
    if (kit_branch(cpu, 0x8085C6, !cpu->flag_z)) goto block_85DA;        // $80:85D3  BNE $85DA

    KIT_BLOCK(0x8085D5, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0031);                                              // $80:85D5  LDA #$0031
    goto block_85E2;                                                     // $80:85D8  BRA $85E2

block_85DA:
    KIT_BLOCK(0x8085DA, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0002);                             // $80:85DA  CMP #$0002
    if (kit_branch(cpu, 0x8085DA, !cpu->flag_z)) goto block_85EA;        // $80:85DD  BNE $85EA

    KIT_BLOCK(0x8085DF, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0041);                                    // $80:85DF  LDA #$0041

block_85E2:
    KIT_BLOCK(0x8085E2, kit_cycles(kW16, kW16, {0x9D, 0xA9, 0x80}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $80:85E2  STA $1029,X
    kit_lda16(cpu, 0x0003);                                              // $80:85E5  LDA #$0003
    goto block_860A;                                                     // $80:85E8  BRA $860A

block_85EA:
    KIT_BLOCK(0x8085EA, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0003);                             // $80:85EA  CMP #$0003
    if (kit_branch(cpu, 0x8085EA, !cpu->flag_z)) goto block_85FA;        // $80:85ED  BNE $85FA

    KIT_BLOCK(0x8085EF, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x80}));
    kit_lda16<kNoFlags>(cpu, 0x0046);                                    // $80:85EF  LDA #$0046
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $80:85F2  STA $1029,X
    kit_lda16(cpu, 0x0002);                                              // $80:85F5  LDA #$0002
    goto block_860A;                                                     // $80:85F8  BRA $860A

block_85FA:
    KIT_BLOCK(0x8085FA, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x8085FA, 0x0D45))); // $80:85FA  LDA $0D45,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0002);                             // $80:85FD  CMP #$0002
    if (kit_branch(cpu, 0x8085FA, !cpu->flag_z)) goto block_8607;        // $80:8600  BNE $8607

    KIT_BLOCK(0x808602, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0001);                                              // $80:8602  LDA #$0001
    goto block_860A;                                                     // $80:8605  BRA $860A

block_8607:
    KIT_BLOCK(0x808607, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0009);                                              // $80:8607  LDA #$0009

block_860A:
    KIT_BLOCK(0x80860A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_SetAnimation, 0x80860A);                         // $80:860A  JSL $BE:80A4

    KIT_BLOCK(0x80860E, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80860E);                                                   // $80:860E  RTS

block_860F:
    KIT_BLOCK(0x80860F, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80860F, 0x76))); // $80:860F  LDA $76
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0003);                             // $80:8611  CMP #$0003
    if (kit_branch(cpu, 0x80860F, !cpu->flag_z)) goto block_861B;        // $80:8614  BNE $861B

    KIT_BLOCK(0x808616, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0046);                                              // $80:8616  LDA #$0046
    goto block_8628;                                                     // $80:8619  BRA $8628

block_861B:
    KIT_BLOCK(0x80861B, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0001);                             // $80:861B  CMP #$0001
    if (kit_branch(cpu, 0x80861B, !cpu->flag_z)) goto block_8625;        // $80:861E  BNE $8625

    KIT_BLOCK(0x808620, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0031);                                              // $80:8620  LDA #$0031
    goto block_8628;                                                     // $80:8623  BRA $8628

block_8625:
    KIT_BLOCK(0x808625, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0014);                                              // $80:8625  LDA #$0014

block_8628:
    KIT_BLOCK(0x808628, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $80:8628  STA $1029,X
    KIT_JMP(lbl::CODE_80862B, 0x808628);                                 // falls into $80:862B
}
