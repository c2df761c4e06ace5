// Step-script boss, spawn-run set-up: the contact test CODE_BFC6EE (carry not used); animation
// $1AA (Anim_Start); the controller's list pointer ($145D, bank in the low byte of $1491; dp
// $4C-$4E) advances by 12 past the next spawn-run record, its $14C5 is cleared and the record's
// six words become its $14F9, $0EF1, $1105, $0F8D, $11D5 and $1631; the boss's $1375 is cleared
// and the sub-state moves on by one; the long jump to Anim_Advance ticks the new animation in the
// same frame.
//
// Bytes reconstructed from the routine's steps; they reach CODE_B6EA0A exactly.
// free bytes: $B6:E9BC-$E9BD LDY $82 direct page (shortest)
// free bytes: $B6:E9C4-$E9C5 STA $4C direct page (shortest)
// free bytes: $B6:E9D0-$E9D1 STA $4E direct page (shortest)
// free bytes: $B6:E9E2 INY for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:E9E3 INY for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:E9E9 INY for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:E9EA INY for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:E9F0 INY for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:E9F1 INY for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:E9F7 INY for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:E9F8 INY for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:E9FE-$E9FF LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:E9B1  22 EE C6 BF  JSL $BF:C6EE
//   $B6:E9B5  A9 AA 01     LDA #$01AA
//   $B6:E9B8  22 AF 80 BE  JSL $BE:80AF
//   $B6:E9BC  A4 82        LDY $82
//   $B6:E9BE  BE ED 0D     LDX $0DED,Y
//   $B6:E9C1  BD 5D 14     LDA $145D,X
//   $B6:E9C4  85 4C        STA $4C
//   $B6:E9C6  18           CLC
//   $B6:E9C7  69 0C 00     ADC #$000C
//   $B6:E9CA  9D 5D 14     STA $145D,X
//   $B6:E9CD  BD 91 14     LDA $1491,X
//   $B6:E9D0  85 4E        STA $4E
//   $B6:E9D2  9E C5 14     STZ $14C5,X
//   $B6:E9D5  A7 4C        LDA [$4C]
//   $B6:E9D7  9D F9 14     STA $14F9,X
//   $B6:E9DA  A0 02 00     LDY #$0002
//   $B6:E9DD  B7 4C        LDA [$4C],Y
//   $B6:E9DF  9D F1 0E     STA $0EF1,X
//   $B6:E9E2  C8           INY
//   $B6:E9E3  C8           INY
//   $B6:E9E4  B7 4C        LDA [$4C],Y
//   $B6:E9E6  9D 05 11     STA $1105,X
//   $B6:E9E9  C8           INY
//   $B6:E9EA  C8           INY
//   $B6:E9EB  B7 4C        LDA [$4C],Y
//   $B6:E9ED  9D 8D 0F     STA $0F8D,X
//   $B6:E9F0  C8           INY
//   $B6:E9F1  C8           INY
//   $B6:E9F2  B7 4C        LDA [$4C],Y
//   $B6:E9F4  9D D5 11     STA $11D5,X
//   $B6:E9F7  C8           INY
//   $B6:E9F8  C8           INY
//   $B6:E9F9  B7 4C        LDA [$4C],Y
//   $B6:E9FB  9D 31 16     STA $1631,X
//   $B6:E9FE  A6 82        LDX $82
//   $B6:EA00  9E 75 13     STZ $1375,X
//   $B6:EA03  FE 2D 15     INC $152D,X
//   $B6:EA06  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E9B1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E9B1_M0X0", 0xB6E9B1);

    KIT_BLOCK(0xB6E9B1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6EE, 0xB6E9B1);                                 // $B6:E9B1  JSL $BF:C6EE

    KIT_BLOCK(0xB6E9B5, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x01AA);                                              // $B6:E9B5  LDA #$01AA
    KIT_JSL(lbl::Anim_Start, 0xB6E9B8);                                  // $B6:E9B8  JSL $BE:80AF

    KIT_BLOCK(0xB6E9BC, kit_cycles(kW16, kW16, {0xA4, 0xBE, 0xBD, 0x85, 0x18, 0x69, 0x9D, 0xBD, 0x85, 0x9E, 0xA7, 0x9D, 0xA0, 0xB7, 0x9D, 0xC8, 0xC8, 0xB7, 0x9D, 0xC8, 0xC8, 0xB7, 0x9D, 0xC8, 0xC8, 0xB7, 0x9D, 0xC8, 0xC8, 0xB7, 0x9D, 0xA6, 0x9E, 0xFE, 0x5C}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E9BC, 0x82))); // $B6:E9BC  LDY $82
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E9BC, 0x0DED))); // $B6:E9BE  LDX $0DED,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E9BC, 0x145D))); // $B6:E9C1  LDA $145D,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6E9BC, 0x4C), cpu->a);                // $B6:E9C4  STA $4C
    kit_clc(cpu);                                                        // $B6:E9C6  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x000C);                             // $B6:E9C7  ADC #$000C
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:E9CA  STA $145D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E9BC, 0x1491))); // $B6:E9CD  LDA $1491,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6E9BC, 0x4E), cpu->a);                // $B6:E9D0  STA $4E
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), 0);                            // $B6:E9D2  STZ $14C5,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_c(cpu, 0xB6E9BC, 0x4C))); // $B6:E9D5  LDA [$4C]
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $B6:E9D7  STA $14F9,X
    kit_ldy16<kNoFlags>(cpu, 0x0002);                                    // $B6:E9DA  LDY #$0002
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6E9BC, 0x4C))); // $B6:E9DD  LDA [$4C],Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:E9DF  STA $0EF1,X
    kit_iny16<kNoFlags>(cpu);                                            // $B6:E9E2  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:E9E3  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6E9BC, 0x4C))); // $B6:E9E4  LDA [$4C],Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), cpu->a);                       // $B6:E9E6  STA $1105,X
    kit_iny16<kNoFlags>(cpu);                                            // $B6:E9E9  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:E9EA  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6E9BC, 0x4C))); // $B6:E9EB  LDA [$4C],Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), cpu->a);                       // $B6:E9ED  STA $0F8D,X
    kit_iny16<kNoFlags>(cpu);                                            // $B6:E9F0  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:E9F1  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6E9BC, 0x4C))); // $B6:E9F2  LDA [$4C],Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x11D5), cpu->a);                       // $B6:E9F4  STA $11D5,X
    kit_iny16<kNoFlags>(cpu);                                            // $B6:E9F7  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:E9F8  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6E9BC, 0x4C))); // $B6:E9F9  LDA [$4C],Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x1631), cpu->a);                       // $B6:E9FB  STA $1631,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E9BC, 0x82))); // $B6:E9FE  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), 0);                            // $B6:EA00  STZ $1375,X
    kit_inc16(cpu, kit_abs_x(cpu, 0x152D));                              // $B6:EA03  INC $152D,X
    KIT_JML(lbl::Anim_Advance, 0xB6EA06);                                // $B6:EA06  JML $BE:80E1
}
