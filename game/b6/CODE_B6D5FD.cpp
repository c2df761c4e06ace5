// Item display state 7, leaving: a display whose radius is 0 requests sound $22 and is despawned
// (a long jump to Sprite_Despawn); otherwise it counts itself in its controller's
// DisplayCommandArg, runs the sparkle burst, the animation tick, a radius step and the blink, and
// ends in its generic motion routine (a long jump to Player_CallStateRoutine_Far).
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D62A) fixes their length.
// free bytes: $B6:D5FD-$D5FE LDY $82 direct page (shortest)
// free bytes: $B6:D621-$D622 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:D5FD  A4 82        LDY $82
//   $B6:D5FF  B9 91 14     LDA $1491,Y
//   $B6:D602  D0 0B        BNE $D60F
//   $B6:D604  A9 22 00     LDA #$0022
//   $B6:D607  22 09 FB BF  JSL $BF:FB09
//   $B6:D60B  5C 76 F4 BD  JML $BD:F476
//   $B6:D60F  BE D5 11     LDX $11D5,Y
//   $B6:D612  FE F9 14     INC $14F9,X
//   $B6:D615  20 D9 D8     JSR $D8D9
//   $B6:D618  20 84 D7     JSR $D784
//   $B6:D61B  20 52 D8     JSR $D852
//   $B6:D61E  20 7B D8     JSR $D87B
//   $B6:D621  A6 82        LDX $82
//   $B6:D623  BD 2D 15     LDA $152D,X
//   $B6:D626  5C 75 F1 BF  JML $BF:F175
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D5FD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D5FD_M0X0", 0xB6D5FD);

    KIT_BLOCK(0xB6D5FD, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D5FD, 0x82))); // $B6:D5FD  LDY $82
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D5FD, 0x1491))); // $B6:D5FF  LDA $1491,Y
    if (kit_branch(cpu, 0xB6D5FD, !cpu->flag_z)) goto block_D60F;        // $B6:D602  BNE $D60F

    KIT_BLOCK(0xB6D604, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0022);                                              // $B6:D604  LDA #$0022
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB6D607);                          // $B6:D607  JSL $BF:FB09

    KIT_BLOCK(0xB6D60B, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Sprite_Despawn, 0xB6D60B);                              // $B6:D60B  JML $BD:F476

block_D60F:
    KIT_BLOCK(0xB6D60F, kit_cycles(kW16, kW16, {0xBE, 0xFE, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D60F, 0x11D5))); // $B6:D60F  LDX $11D5,Y
    kit_inc16(cpu, kit_abs_x(cpu, 0x14F9));                              // $B6:D612  INC $14F9,X
    KIT_JSR(lbl::CODE_B6D8D9, 0xB6D615);                                 // $B6:D615  JSR $D8D9

    KIT_BLOCK(0xB6D618, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6D784, 0xB6D618);                                 // $B6:D618  JSR $D784

    KIT_BLOCK(0xB6D61B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6D852, 0xB6D61B);                                 // $B6:D61B  JSR $D852

    KIT_BLOCK(0xB6D61E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6D87B, 0xB6D61E);                                 // $B6:D61E  JSR $D87B

    KIT_BLOCK(0xB6D621, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x5C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D621, 0x82))); // $B6:D621  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D621, 0x152D)));  // $B6:D623  LDA $152D,X
    KIT_JML(lbl::Player_CallStateRoutine_Far, 0xB6D626);                 // $B6:D626  JML $BF:F175
}
