// Hero swap (scene mode 3): the heroes exchange places and roles in one
// step. Clears the held and new buttons (DP $7E, DP $80) so the running
// input step sees no more buttons this frame, requests sound effect $3E
// (CODE_BFC0FB), sets SpritePassFlags to 3 and $1E19 to 1 (the input step
// returns carry set), puts the hero being run (X = DP $82) into state $38
// and the other hero (Y = X XOR 6) into state $37 with both collision
// classes 0, sets both glide speeds (CODE_BFC13F), toggles
// ActiveHeroSelector (CODE_BFC16E), records each hero's position for the
// other (CODE_BFC0D0) and sets the palettes by the new selector (JSL
// CODE_B880CE). Reached by the hero-switch action's tail jump; its RTS
// returns to the input step.
//
// Bytes reconstructed from the routine's steps; the continuation address of
// every call fixes the instruction lengths. The two clears of $11A1 (nine
// bytes) could equally be LDA #0 and two stores; the cycles are the same.
//
// extent: $BF:C102-$C13E, the routine's stated addresses
// free bytes: $BF:C102 $7E direct page, not absolute $007E (shortest)
// free bytes: $BF:C104 $80 direct page, not absolute $0080 (shortest)
// free bytes: $BF:C115 $82 direct page, not absolute $0082 (shortest)
//
// stated at: $BF:C109 block
// stated at: $BF:C134 block
// stated at: $BF:C137 block
// stated at: $BF:C13A block
// stated at: $BF:C13E block
//
// precision: reconstructed
//
//   $BF:C102  64 7E        STZ $7E
//   $BF:C104  64 80        STZ $80
//   $BF:C106  20 FB C0     JSR $C0FB
//   $BF:C109  A9 03 00     LDA #$0003
//   $BF:C10C  8D 29 19     STA $1929
//   $BF:C10F  A9 01 00     LDA #$0001
//   $BF:C112  8D 19 1E     STA $1E19
//   $BF:C115  A5 82        LDA $82
//   $BF:C117  AA           TAX
//   $BF:C118  49 06 00     EOR #$0006
//   $BF:C11B  A8           TAY
//   $BF:C11C  A9 38 00     LDA #$0038
//   $BF:C11F  9D 29 10     STA $1029,X
//   $BF:C122  A9 37 00     LDA #$0037
//   $BF:C125  99 29 10     STA $1029,Y
//   $BF:C128  9E A1 11     STZ $11A1,X
//   $BF:C12B  A9 00 00     LDA #$0000
//   $BF:C12E  99 A1 11     STA $11A1,Y
//   $BF:C131  20 3F C1     JSR $C13F
//   $BF:C134  20 6E C1     JSR $C16E
//   $BF:C137  20 D0 C0     JSR $C0D0
//   $BF:C13A  22 CE 80 B8  JSL $B8:80CE
//   $BF:C13E  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC102_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC102_M0X0", 0xBFC102);

    KIT_BLOCK(0xBFC102, kit_cycles(kW16, kW16, {0x64, 0x64, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFC102, 0x7E), 0);                     // $BF:C102  STZ $7E
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFC102, 0x80), 0);                     // $BF:C104  STZ $80
    KIT_JSR(lbl::CODE_BFC0FB, 0xBFC106);                                 // $BF:C106  JSR $C0FB

    KIT_BLOCK(0xBFC109, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA5, 0xAA, 0x49, 0xA8, 0xA9, 0x9D, 0xA9, 0x99, 0x9E, 0xA9, 0x99, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0003);                                    // $BF:C109  LDA #$0003
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);                         // $BF:C10C  STA $1929
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:C10F  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x1E19), cpu->a);                         // $BF:C112  STA $1E19
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC109, 0x82))); // $BF:C115  LDA $82
    kit_tax16<kNoFlags>(cpu);                                            // $BF:C117  TAX
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $BF:C118  EOR #$0006
    kit_tay16<kNoFlags>(cpu);                                            // $BF:C11B  TAY
    kit_lda16<kNoFlags>(cpu, 0x0038);                                    // $BF:C11C  LDA #$0038
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:C11F  STA $1029,X
    kit_lda16<kNoFlags>(cpu, 0x0037);                                    // $BF:C122  LDA #$0037
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                       // $BF:C125  STA $1029,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $BF:C128  STZ $11A1,X
    kit_lda16(cpu, 0x0000);                                              // $BF:C12B  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x11A1), cpu->a);                       // $BF:C12E  STA $11A1,Y
    KIT_JSR(lbl::CODE_BFC13F, 0xBFC131);                                 // $BF:C131  JSR $C13F

    KIT_BLOCK(0xBFC134, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC16E, 0xBFC134);                                 // $BF:C134  JSR $C16E

    KIT_BLOCK(0xBFC137, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC0D0, 0xBFC137);                                 // $BF:C137  JSR $C0D0

    KIT_BLOCK(0xBFC13A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B880CE, 0xBFC13A);                                 // $BF:C13A  JSL $B8:80CE

    KIT_BLOCK(0xBFC13E, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFC13E);                                                   // $BF:C13E  RTS
}
