// Level load chain, second entry (the shorter level start): clears the level
// WRAM and masks (CODE_808364), forces blank, starts the entrance's music,
// sets up its graphics and display extras, takes a sprite palette entry for
// palette $86F2, sets up the heroes and the screen-space element array, and
// jumps into the end of the level start (CODE_8083BF), which returns to this
// routine's caller. It keeps EntranceNumber as its caller set it and
// requests no palette but $86F2. Nine blocks, each ending with its call.
// extent: $80:8341-$8363, the routine's stated addresses, up to the next label CODE_808364
// stated at: $80:8344 JSR CODE_80892F
// stated at: $80:8347 block
// stated at: $80:834B JSL CODE_B98000
// stated at: $80:834F JSL CODE_B98010
// stated at: $80:8353 LDA
// stated at: $80:8356 JSL CODE_BDF1F0
// stated at: $80:835A JSR CODE_8084BC
// stated at: $80:835D JSL CODE_B8B580
// stated at: $80:8361 JMP
//
// precision: instruction
//
//   $80:8341  20 64 83     JSR $8364  // cycles 6
//   $80:8344  20 2F 89     JSR $892F  // cycles 6
//   $80:8347  22 17 80 B9  JSL $B9:8017  // cycles 8
//   $80:834B  22 00 80 B9  JSL $B9:8000  // cycles 8
//   $80:834F  22 10 80 B9  JSL $B9:8010  // cycles 8
//   $80:8353  A9 F2 86     LDA #$86F2  // cycles 11
//   $80:8356  22 F0 F1 BD  JSL $BD:F1F0
//   $80:835A  20 BC 84     JSR $84BC  // cycles 6
//   $80:835D  22 80 B5 B8  JSL $B8:B580  // cycles 8
//   $80:8361  4C BF 83     JMP $83BF  // cycles 3
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_808341_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808341_M0X0", 0x808341);

    KIT_BLOCK(0x808341, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_808364, 0x808341); // $80:8341  JSR $8364

    KIT_BLOCK(0x808344, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80892F, 0x808344); // $80:8344  JSR $892F

    KIT_BLOCK(0x808347, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B98017, 0x808347); // $80:8347  JSL $B9:8017

    KIT_BLOCK(0x80834B, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B98000, 0x80834B); // $80:834B  JSL $B9:8000

    KIT_BLOCK(0x80834F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B98010, 0x80834F); // $80:834F  JSL $B9:8010

    KIT_BLOCK(0x808353, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x86F2);              // $80:8353  LDA #$86F2
    KIT_JSL(lbl::CODE_BDF1F0, 0x808356); // $80:8356  JSL $BD:F1F0

    KIT_BLOCK(0x80835A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_8084BC, 0x80835A); // $80:835A  JSR $84BC

    KIT_BLOCK(0x80835D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B8B580, 0x80835D); // $80:835D  JSL $B8:B580

    KIT_BLOCK(0x808361, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_8083BF, 0x808361); // $80:8361  JMP $83BF
}
