// Start of a slow walk to the right, for one frame: sets SpritePassFlags
// to 1, raises the display priority of both heroes and the active hero's
// mount, gives the hero an X speed and target X speed of one pixel per
// frame to the right, picks the walking animation and writes state $3D.
// Entered by the hero state dispatcher's tail jump; its RTL returns into
// the sprite pass.
//
// free bytes: $BF:9BA0 $BF:9BB1 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:9B9A block
// stated at: $BF:9BA2 JSR CODE_BF92E5
// stated at: $BF:9BA5 block
// stated at: $BF:9BAE JSR CODE_BF9BBA
// stated at: $BF:9BB1 block
// stated at: $BF:9BB9 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its call sites ($9BA2,
// $9BAE), resume points ($9BA5, $9BB1) and return at $9BB9 fix every
// instruction length. The speeds are stored with X as the priority
// routine returns it (the hero's slot).
//
//   $BF:9B9A  A9 01 00     LDA #$0001
//   $BF:9B9D  8D 29 19     STA $1929
//   $BF:9BA0  A6 82        LDX $82
//   $BF:9BA2  20 E5 92     JSR $92E5
//   $BF:9BA5  A9 00 01     LDA #$0100
//   $BF:9BA8  9D 89 0E     STA $0E89,X
//   $BF:9BAB  9D 25 0F     STA $0F25,X
//   $BF:9BAE  20 BA 9B     JSR $9BBA
//   $BF:9BB1  A6 82        LDX $82
//   $BF:9BB3  A9 3D 00     LDA #$003D
//   $BF:9BB6  9D 29 10     STA $1029,X
//   $BF:9BB9  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9B9A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9B9A_M0X0", 0xBF9B9A);

    KIT_BLOCK(0xBF9B9A, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA6, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:9B9A  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);                         // $BF:9B9D  STA $1929
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9B9A, 0x82)));        // $BF:9BA0  LDX $82
    KIT_JSR(lbl::CODE_BF92E5, 0xBF9BA2);                                 // $BF:9BA2  JSR $92E5

    KIT_BLOCK(0xBF9BA5, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x9D, 0x20}));
    kit_lda16(cpu, 0x0100);                                              // $BF:9BA5  LDA #$0100
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:9BA8  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:9BAB  STA $0F25,X
    KIT_JSR(lbl::CODE_BF9BBA, 0xBF9BAE);                                 // $BF:9BAE  JSR $9BBA

    KIT_BLOCK(0xBF9BB1, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9BB1, 0x82))); // $BF:9BB1  LDX $82
    kit_lda16(cpu, 0x003D);                                              // $BF:9BB3  LDA #$003D
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:9BB6  STA $1029,X
    KIT_RTL(0xBF9BB9);                                                   // $BF:9BB9  RTL
}
