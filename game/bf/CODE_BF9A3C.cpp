// Follower state waiting on the partner's state $29: marks the frame in
// bit 15 of the hero's $1271. While the partner (slot offset XOR 6) is in
// state $29 the hero's frame word stays 0; on the first frame in any other
// state the hero takes the partner's position, state 2 and animation $17,
// the follow path is rebuilt, and its frame and pose words are cleared
// after both calls. Entered by the hero state dispatcher's tail jump with
// Y = CurrentSpriteSlot; its RTL returns into the sprite pass.
//
// free bytes: $BF:9A74 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:9A6C JSL Player_SetAnimation
// stated at: $BF:9A70 JSL CODE_BCB872
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its call sites ($9A6C,
// $9A70), resume points ($9A53, $9A57, $9A74) and the next routine at
// $9A7D fix every instruction length.
//
//   $BF:9A3C  B9 71 12     LDA $1271,Y
//   $BF:9A3F  09 00 80     ORA #$8000
//   $BF:9A42  99 71 12     STA $1271,Y
//   $BF:9A45  BB           TYX
//   $BF:9A46  98           TYA
//   $BF:9A47  49 06 00     EOR #$0006
//   $BF:9A4A  A8           TAY
//   $BF:9A4B  B9 29 10     LDA $1029,Y
//   $BF:9A4E  C9 29 00     CMP #$0029
//   $BF:9A51  D0 04        BNE $9A57
//   $BF:9A53  9E 11 0D     STZ $0D11,X
//   $BF:9A56  6B           RTL
//   $BF:9A57  B9 19 0B     LDA $0B19,Y
//   $BF:9A5A  9D 19 0B     STA $0B19,X
//   $BF:9A5D  B9 C1 0B     LDA $0BC1,Y
//   $BF:9A60  9D C1 0B     STA $0BC1,X
//   $BF:9A63  A9 02 00     LDA #$0002
//   $BF:9A66  9D 29 10     STA $1029,X
//   $BF:9A69  A9 17 00     LDA #$0017
//   $BF:9A6C  22 A4 80 BE  JSL $BE:80A4
//   $BF:9A70  22 72 B8 BC  JSL $BC:B872
//   $BF:9A74  A6 82        LDX $82
//   $BF:9A76  9E 11 0D     STZ $0D11,X
//   $BF:9A79  9E E5 0A     STZ $0AE5,X
//   $BF:9A7C  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9A3C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9A3C_M0X0", 0xBF9A3C);

    KIT_BLOCK(0xBF9A3C, kit_cycles(kW16, kW16, {0xB9, 0x09, 0x99, 0xBB, 0x98, 0x49, 0xA8, 0xB9, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF9A3C, 0x1271))); // $BF:9A3C  LDA $1271,Y
    kit_ora16<kNoFlags>(cpu, 0x8000);                                    // $BF:9A3F  ORA #$8000
    kit_wr16(cpu, kit_abs_y(cpu, 0x1271), cpu->a);                       // $BF:9A42  STA $1271,Y
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:9A45  TYX
    kit_tya16<kNoFlags>(cpu);                                            // $BF:9A46  TYA
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $BF:9A47  EOR #$0006
    kit_tay16<kNoFlags>(cpu);                                            // $BF:9A4A  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF9A3C, 0x1029))); // $BF:9A4B  LDA $1029,Y
    kit_cmp16(cpu, 0x0029);                                              // $BF:9A4E  CMP #$0029
    if (kit_branch(cpu, 0xBF9A3C, !cpu->flag_z)) goto block_9A57;        // $BF:9A51  BNE $9A57

    KIT_BLOCK(0xBF9A53, kit_cycles(kW16, kW16, {0x9E, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                            // $BF:9A53  STZ $0D11,X
    KIT_RTL(0xBF9A56);                                                   // $BF:9A56  RTL

block_9A57:
    KIT_BLOCK(0xBF9A57, kit_cycles(kW16, kW16, {0xB9, 0x9D, 0xB9, 0x9D, 0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF9A57, 0x0B19))); // $BF:9A57  LDA $0B19,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:9A5A  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF9A57, 0x0BC1))); // $BF:9A5D  LDA $0BC1,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:9A60  STA $0BC1,X
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $BF:9A63  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:9A66  STA $1029,X
    kit_lda16(cpu, 0x0017);                                              // $BF:9A69  LDA #$0017
    KIT_JSL(lbl::Player_SetAnimation, 0xBF9A6C);                         // $BF:9A6C  JSL $BE:80A4

    KIT_BLOCK(0xBF9A70, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCB872, 0xBF9A70);                                 // $BF:9A70  JSL $BC:B872

    KIT_BLOCK(0xBF9A74, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x9E, 0x6B}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9A74, 0x82)));        // $BF:9A74  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                            // $BF:9A76  STZ $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), 0);                            // $BF:9A79  STZ $0AE5,X
    KIT_RTL(0xBF9A7C);                                                   // $BF:9A7C  RTL
}
