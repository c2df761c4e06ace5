// Bouncing projectile, sub-state 1 (after the bounce): the y speed drops by
// $40 a frame without a limit (the slot through Y, as the dispatcher left
// it), the projectile moves (Sprite_ApplyVelocity_Map), then the contact
// test CODE_BFC6EE, Anim_Advance and the long jump to the off-screen removal
// CODE_BDF421. It never bounces again.
//
// Bytes reconstructed from the routine's steps; its block addresses and call
// sites fix the instruction lengths.
//
// free bytes: none
// stated at: $B6:E75C block
// stated at: $B6:E766 JSR Sprite_ApplyVelocity_Map
// stated at: $B6:E769 block
// stated at: $B6:E769 JSL CODE_BFC6EE
// stated at: $B6:E76D block
// stated at: $B6:E76D JSL Anim_Advance
// stated at: $B6:E771 block
// stated at: $B6:E771 JML
//
// precision: reconstructed
//
//   $B6:E75C  B9 F1 0E     LDA $0EF1,Y
//   $B6:E75F  38           SEC
//   $B6:E760  E9 40 00     SBC #$0040
//   $B6:E763  99 F1 0E     STA $0EF1,Y
//   $B6:E766  20 90 93     JSR $9390
//   $B6:E769  22 EE C6 BF  JSL $BF:C6EE
//   $B6:E76D  22 E1 80 BE  JSL $BE:80E1
//   $B6:E771  5C 21 F4 BD  JML $BD:F421
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E75C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E75C_M0X0", 0xB6E75C);

    KIT_BLOCK(0xB6E75C, kit_cycles(kW16, kW16, {0xB9, 0x38, 0xE9, 0x99, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E75C, 0x0EF1))); // $B6:E75C  LDA $0EF1,Y
    kit_sec(cpu);                                                        // $B6:E75F  SEC
    kit_sbc16(cpu, 0x0040);                                              // $B6:E760  SBC #$0040
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);                       // $B6:E763  STA $0EF1,Y
    KIT_JSR(lbl::Sprite_ApplyVelocity_Map, 0xB6E766);                    // $B6:E766  JSR $9390

    KIT_BLOCK(0xB6E769, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6EE, 0xB6E769);                                 // $B6:E769  JSL $BF:C6EE

    KIT_BLOCK(0xB6E76D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6E76D);                                // $B6:E76D  JSL $BE:80E1

    KIT_BLOCK(0xB6E771, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF421, 0xB6E771);                                 // $B6:E771  JML $BD:F421
}
