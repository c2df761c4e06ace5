// Sub-state 3 of state 15: the slot's state routine ($152D), the script
// tick; from x $0174 on it stops (x velocity 0), moves to sub-state 4,
// starts script $EC54 and exchanges the display words $0B8D of the slots
// named by $7F:36C3 and $7F:36C5 (neither is checked: equal offsets
// leave the word as it was).
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and exits fix the instruction lengths.
//
// free bytes: $81:D7C6 $82 direct page, not absolute $0082 (shortest)
// stated at: $81:D7BA block
// stated at: $81:D7BE JSL Player_CallStateRoutine_Far
// stated at: $81:D7C2 block
// stated at: $81:D7C2 JSL CODE_81D8E4
// stated at: $81:D7C6 block
// stated at: $81:D7CE BCC $D7F5
// stated at: $81:D7D0 block
// stated at: $81:D7D9 JSL CODE_81D8CB
// stated at: $81:D7DD block
// stated at: $81:D7F5 block
// stated at: $81:D7F5 RTL
//
// precision: reconstructed
//
//   $81:D7BA  BB           TYX
//   $81:D7BB  BD 2D 15     LDA $152D,X
//   $81:D7BE  22 75 F1 BF  JSL $BF:F175
//   $81:D7C2  22 E4 D8 81  JSL $81:D8E4
//   $81:D7C6  A6 82        LDX $82
//   $81:D7C8  BD 19 0B     LDA $0B19,X
//   $81:D7CB  C9 74 01     CMP #$0174
//   $81:D7CE  90 25        BCC $D7F5
//   $81:D7D0  9E 89 0E     STZ $0E89,X
//   $81:D7D3  FE 61 15     INC $1561,X
//   $81:D7D6  A9 54 EC     LDA #$EC54
//   $81:D7D9  22 CB D8 81  JSL $81:D8CB
//   $81:D7DD  AF C3 36 7F  LDA $7F:36C3
//   $81:D7E1  AA           TAX
//   $81:D7E2  AF C5 36 7F  LDA $7F:36C5
//   $81:D7E6  A8           TAY
//   $81:D7E7  BD 8D 0B     LDA $0B8D,X
//   $81:D7EA  48           PHA
//   $81:D7EB  B9 8D 0B     LDA $0B8D,Y
//   $81:D7EE  9D 8D 0B     STA $0B8D,X
//   $81:D7F1  68           PLA
//   $81:D7F2  99 8D 0B     STA $0B8D,Y
//   $81:D7F5  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D7BA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D7BA_M0X0", 0x81D7BA);

    KIT_BLOCK(0x81D7BA, kit_cycles(kW16, kW16, {0xBB, 0xBD, 0x22}));
    kit_tyx16<kNoFlags>(cpu);                                            // $81:D7BA  TYX
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D7BA, 0x152D)));  // $81:D7BB  LDA $152D,X
    KIT_JSL(lbl::Player_CallStateRoutine_Far, 0x81D7BE);                 // $81:D7BE  JSL $BF:F175

    KIT_BLOCK(0x81D7C2, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_81D8E4, 0x81D7C2);                                 // $81:D7C2  JSL $81:D8E4

    KIT_BLOCK(0x81D7C6, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0x90}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81D7C6, 0x82))); // $81:D7C6  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D7C6, 0x0B19))); // $81:D7C8  LDA $0B19,X
    kit_cmp16(cpu, 0x0174);                                              // $81:D7CB  CMP #$0174
    if (kit_branch(cpu, 0x81D7C6, !cpu->flag_c)) goto block_D7F5;        // $81:D7CE  BCC $D7F5

    KIT_BLOCK(0x81D7D0, kit_cycles(kW16, kW16, {0x9E, 0xFE, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $81:D7D0  STZ $0E89,X
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1561));                    // $81:D7D3  INC $1561,X
    kit_lda16(cpu, 0xEC54);                                              // $81:D7D6  LDA #$EC54
    KIT_JSL(lbl::CODE_81D8CB, 0x81D7D9);                                 // $81:D7D9  JSL $81:D8CB

    KIT_BLOCK(0x81D7DD, kit_cycles(kW16, kW16, {0xAF, 0xAA, 0xAF, 0xA8, 0xBD, 0x48, 0xB9, 0x9D, 0x68, 0x99}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F36C3)));    // $81:D7DD  LDA $7F:36C3
    kit_tax16<kNoFlags>(cpu);                                            // $81:D7E1  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F36C5)));    // $81:D7E2  LDA $7F:36C5
    kit_tay16<kNoFlags>(cpu);                                            // $81:D7E6  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D7DD, 0x0B8D))); // $81:D7E7  LDA $0B8D,X
    kit_pha16(cpu);                                                      // $81:D7EA  PHA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x81D7DD, 0x0B8D))); // $81:D7EB  LDA $0B8D,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $81:D7EE  STA $0B8D,X
    kit_pla16(cpu);                                                      // $81:D7F1  PLA
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B8D), cpu->a);                       // $81:D7F2  STA $0B8D,Y

block_D7F5:
    KIT_BLOCK(0x81D7F5, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x81D7F5);                                                   // $81:D7F5  RTL
}
