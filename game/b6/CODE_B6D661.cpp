// Item display state 10, the collapse: the sparkle burst, the animation tick, the show
// (CODE_B6D8CD on the X the tick leaves) and two radius steps; at radius 0 the target radius comes
// back from DisplaySavedRadius, the state word becomes 5, the controller's DisplayPointer is
// cleared and an item code of $80 or more takes the palette $86F2 (CODE_B6D1FA, then X =
// CurrentSpriteSlot again); every frame ends in the generic motion routine (a long jump to
// Player_CallStateRoutine_Far).
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D6A3) fixes their length.
// free bytes: $B6:D670-$D671 LDX $82 direct page (shortest)
// free bytes: $B6:D69A-$D69B LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:D661  20 D9 D8     JSR $D8D9
//   $B6:D664  20 84 D7     JSR $D784
//   $B6:D667  20 CD D8     JSR $D8CD
//   $B6:D66A  20 52 D8     JSR $D852
//   $B6:D66D  20 52 D8     JSR $D852
//   $B6:D670  A6 82        LDX $82
//   $B6:D672  BD 91 14     LDA $1491,X
//   $B6:D675  D0 25        BNE $D69C
//   $B6:D677  BD 31 16     LDA $1631,X
//   $B6:D67A  9D 8D 0F     STA $0F8D,X
//   $B6:D67D  A9 05 00     LDA #$0005
//   $B6:D680  9D 29 10     STA $1029,X
//   $B6:D683  BC D5 11     LDY $11D5,X
//   $B6:D686  A9 00 00     LDA #$0000
//   $B6:D689  99 75 13     STA $1375,Y
//   $B6:D68C  BD C5 14     LDA $14C5,X
//   $B6:D68F  C9 80 00     CMP #$0080
//   $B6:D692  90 08        BCC $D69C
//   $B6:D694  A9 F2 86     LDA #$86F2
//   $B6:D697  20 FA D1     JSR $D1FA
//   $B6:D69A  A6 82        LDX $82
//   $B6:D69C  BD 2D 15     LDA $152D,X
//   $B6:D69F  5C 75 F1 BF  JML $BF:F175
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D661_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D661_M0X0", 0xB6D661);

    KIT_BLOCK(0xB6D661, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6D8D9, 0xB6D661);                                 // $B6:D661  JSR $D8D9

    KIT_BLOCK(0xB6D664, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6D784, 0xB6D664);                                 // $B6:D664  JSR $D784

    KIT_BLOCK(0xB6D667, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6D8CD, 0xB6D667);                                 // $B6:D667  JSR $D8CD

    KIT_BLOCK(0xB6D66A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6D852, 0xB6D66A);                                 // $B6:D66A  JSR $D852

    KIT_BLOCK(0xB6D66D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6D852, 0xB6D66D);                                 // $B6:D66D  JSR $D852

    KIT_BLOCK(0xB6D670, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D670, 0x82))); // $B6:D670  LDX $82
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D670, 0x1491))); // $B6:D672  LDA $1491,X
    if (kit_branch(cpu, 0xB6D670, !cpu->flag_z)) goto block_D69C;        // $B6:D675  BNE $D69C

    KIT_BLOCK(0xB6D677, kit_cycles(kW16, kW16, {0xBD, 0x9D, 0xA9, 0x9D, 0xBC, 0xA9, 0x99, 0xBD, 0xC9, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D677, 0x1631))); // $B6:D677  LDA $1631,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), cpu->a);                       // $B6:D67A  STA $0F8D,X
    kit_lda16<kNoFlags>(cpu, 0x0005);                                    // $B6:D67D  LDA #$0005
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:D680  STA $1029,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D677, 0x11D5))); // $B6:D683  LDY $11D5,X
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B6:D686  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                       // $B6:D689  STA $1375,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D677, 0x14C5))); // $B6:D68C  LDA $14C5,X
    kit_cmp16<kFlagC>(cpu, 0x0080);                                      // $B6:D68F  CMP #$0080
    if (kit_branch(cpu, 0xB6D677, !cpu->flag_c)) goto block_D69C;        // $B6:D692  BCC $D69C

    KIT_BLOCK(0xB6D694, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x86F2);                                              // $B6:D694  LDA #$86F2
    KIT_JSR(lbl::CODE_B6D1FA, 0xB6D697);                                 // $B6:D697  JSR $D1FA

    KIT_BLOCK(0xB6D69A, kit_cycles(kW16, kW16, {0xA6}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D69A, 0x82))); // $B6:D69A  LDX $82

block_D69C:
    KIT_BLOCK(0xB6D69C, kit_cycles(kW16, kW16, {0xBD, 0x5C}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D69C, 0x152D)));  // $B6:D69C  LDA $152D,X
    KIT_JML(lbl::Player_CallStateRoutine_Far, 0xB6D69F);                 // $B6:D69F  JML $BF:F175
}
