// Timer and animal-buddy token displays, from the OAM pass (JSL), each icon
// one call of CODE_BBA772 with Y = the sprite's slot, X and A its position
// words. TimerDisplaySlot ($1E2D) non-zero: the timer sprite ($0B19,
// $145D of its slot), then its companion (slot in the timer's $14C5, not
// tested). BuddyTokenDisplaySlot ($1E27) non-zero with an icon count
// ($14F9 of its slot) above 0: for a count of 3 or more (unsigned) the
// third icon ($0F25, $0F59), from 2 the second ($0E89, $0EBD), then the
// first ($0B19, $0B8D). The data bank is kept.
//
// Bytes reconstructed from the routine's steps, each of their three returns
// an RTL of its own; they meet CODE_B8B580.
// free bytes: $B8:B554-$B55A CMP #$0002, BCC to the first icon, BEQ to the second (shortest)
// free bytes: $B8:B565-$B574 the token slot reloaded from $1E27 before each further icon (shortest)
// free bytes: $B8:B54B-$B553 BNE over an RTL of its own for each of the two returns of steps
// 3 and 4, not a BEQ to the RTL of step 9: the next label's address needs the two bytes (stated)
//
// precision: reconstructed
//
//   $B8:B529  AC 2D 1E     LDY $1E2D
//   $B8:B52C  F0 1A        BEQ $B548
//   $B8:B52E  BE 19 0B     LDX $0B19,Y
//   $B8:B531  B9 5D 14     LDA $145D,Y
//   $B8:B534  22 72 A7 BB  JSL $BB:A772
//   $B8:B538  AE 2D 1E     LDX $1E2D
//   $B8:B53B  BC C5 14     LDY $14C5,X
//   $B8:B53E  BE 19 0B     LDX $0B19,Y
//   $B8:B541  B9 5D 14     LDA $145D,Y
//   $B8:B544  22 72 A7 BB  JSL $BB:A772
//   $B8:B548  AC 27 1E     LDY $1E27
//   $B8:B54B  D0 01        BNE $B54E
//   $B8:B54D  6B           RTL
//   $B8:B54E  B9 F9 14     LDA $14F9,Y
//   $B8:B551  D0 01        BNE $B554
//   $B8:B553  6B           RTL
//   $B8:B554  C9 02 00     CMP #$0002
//   $B8:B557  90 19        BCC $B572
//   $B8:B559  F0 0A        BEQ $B565
//   $B8:B55B  BE 25 0F     LDX $0F25,Y
//   $B8:B55E  B9 59 0F     LDA $0F59,Y
//   $B8:B561  22 72 A7 BB  JSL $BB:A772
//   $B8:B565  AC 27 1E     LDY $1E27
//   $B8:B568  BE 89 0E     LDX $0E89,Y
//   $B8:B56B  B9 BD 0E     LDA $0EBD,Y
//   $B8:B56E  22 72 A7 BB  JSL $BB:A772
//   $B8:B572  AC 27 1E     LDY $1E27
//   $B8:B575  BE 19 0B     LDX $0B19,Y
//   $B8:B578  B9 8D 0B     LDA $0B8D,Y
//   $B8:B57B  22 72 A7 BB  JSL $BB:A772
//   $B8:B57F  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8B529_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8B529_M0X0", 0xB8B529);

    KIT_BLOCK(0xB8B529, kit_cycles(kW16, kW16, {0xAC, 0xF0}));
    kit_ldy16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E2D)));         // $B8:B529  LDY $1E2D
    if (kit_branch(cpu, 0xB8B529, cpu->flag_z)) goto block_B548;         // $B8:B52C  BEQ $B548

    KIT_BLOCK(0xB8B52E, kit_cycles(kW16, kW16, {0xBE, 0xB9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB8B52E, 0x0B19))); // $B8:B52E  LDX $0B19,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB8B52E, 0x145D)));  // $B8:B531  LDA $145D,Y
    KIT_JSL(lbl::CODE_BBA772, 0xB8B534);                                 // $B8:B534  JSL $BB:A772

    KIT_BLOCK(0xB8B538, kit_cycles(kW16, kW16, {0xAE, 0xBC, 0xBE, 0xB9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E2D)));       // $B8:B538  LDX $1E2D
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB8B538, 0x14C5))); // $B8:B53B  LDY $14C5,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB8B538, 0x0B19))); // $B8:B53E  LDX $0B19,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB8B538, 0x145D)));  // $B8:B541  LDA $145D,Y
    KIT_JSL(lbl::CODE_BBA772, 0xB8B544);                                 // $B8:B544  JSL $BB:A772

block_B548:
    KIT_BLOCK(0xB8B548, kit_cycles(kW16, kW16, {0xAC, 0xD0}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E27)));                 // $B8:B548  LDY $1E27
    if (kit_branch(cpu, 0xB8B548, !cpu->flag_z)) goto block_B54E;        // $B8:B54B  BNE $B54E

    KIT_BLOCK(0xB8B54D, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB8B54D);                                                   // $B8:B54D  RTL

block_B54E:
    KIT_BLOCK(0xB8B54E, kit_cycles(kW16, kW16, {0xB9, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB8B54E, 0x14F9)));  // $B8:B54E  LDA $14F9,Y
    if (kit_branch(cpu, 0xB8B54E, !cpu->flag_z)) goto block_B554;        // $B8:B551  BNE $B554

    KIT_BLOCK(0xB8B553, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB8B553);                                                   // $B8:B553  RTL

block_B554:
    KIT_BLOCK(0xB8B554, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0002);                             // $B8:B554  CMP #$0002
    if (kit_branch(cpu, 0xB8B554, !cpu->flag_c)) goto block_B572;        // $B8:B557  BCC $B572

    KIT_BLOCK(0xB8B559, kit_cycles(kW16, kW16, {0xF0}));
    if (kit_branch(cpu, 0xB8B559, cpu->flag_z)) goto block_B565;         // $B8:B559  BEQ $B565

    KIT_BLOCK(0xB8B55B, kit_cycles(kW16, kW16, {0xBE, 0xB9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB8B55B, 0x0F25))); // $B8:B55B  LDX $0F25,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB8B55B, 0x0F59)));  // $B8:B55E  LDA $0F59,Y
    KIT_JSL(lbl::CODE_BBA772, 0xB8B561);                                 // $B8:B561  JSL $BB:A772

block_B565:
    KIT_BLOCK(0xB8B565, kit_cycles(kW16, kW16, {0xAC, 0xBE, 0xB9, 0x22}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E27)));       // $B8:B565  LDY $1E27
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB8B565, 0x0E89))); // $B8:B568  LDX $0E89,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB8B565, 0x0EBD)));  // $B8:B56B  LDA $0EBD,Y
    KIT_JSL(lbl::CODE_BBA772, 0xB8B56E);                                 // $B8:B56E  JSL $BB:A772

block_B572:
    KIT_BLOCK(0xB8B572, kit_cycles(kW16, kW16, {0xAC, 0xBE, 0xB9, 0x22}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E27)));       // $B8:B572  LDY $1E27
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB8B572, 0x0B19))); // $B8:B575  LDX $0B19,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB8B572, 0x0B8D)));  // $B8:B578  LDA $0B8D,Y
    KIT_JSL(lbl::CODE_BBA772, 0xB8B57B);                                 // $B8:B57B  JSL $BB:A772

    KIT_BLOCK(0xB8B57F, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB8B57F);                                                   // $B8:B57F  RTL
}
