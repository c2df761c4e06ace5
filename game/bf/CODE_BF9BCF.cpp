// Walk off the screen to the right: each frame sets the hero's X speed and
// target X speed to two pixels per frame and its Y speed to $0020, moves
// it and ticks its animation. Once its x stands $0100 to $80FF right of
// the camera's left edge it takes state $3E and starts the fade to black
// ($820F at the brightness byte and its fade control). Entered by the
// hero state dispatcher's tail jump; its RTL returns into the sprite pass.
//
// free bytes: $BF:9BCF $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:9BCF block
// stated at: $BF:9BE0 JSR Sprite_ApplyVelocity
// stated at: $BF:9BE3 block
// stated at: $BF:9BE3 JSL CODE_BE80D2
// stated at: $BF:9BE7 block
// stated at: $BF:9BF3 block
// stated at: $BF:9BF3 RTL
// stated at: $BF:9BF4 block
// stated at: $BF:9BFA JSR CODE_BF9276
// stated at: $BF:9BFD block
// stated at: $BF:9C03 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its call sites ($9BE0,
// $9BE3, $9BFA), returns ($9BF3, $9C03) and resume points ($9BE7, $9BF4,
// $9BFD) fix every instruction length. X is not reloaded after the
// animation tick, which returns with the hero's slot.
//
//   $BF:9BCF  A6 82        LDX $82
//   $BF:9BD1  A9 00 02     LDA #$0200
//   $BF:9BD4  9D 89 0E     STA $0E89,X
//   $BF:9BD7  9D 25 0F     STA $0F25,X
//   $BF:9BDA  A9 20 00     LDA #$0020
//   $BF:9BDD  9D F1 0E     STA $0EF1,X
//   $BF:9BE0  20 75 B0     JSR $B075
//   $BF:9BE3  22 D2 80 BE  JSL $BE:80D2
//   $BF:9BE7  BD 19 0B     LDA $0B19,X
//   $BF:9BEA  38           SEC
//   $BF:9BEB  ED 8B 08     SBC $088B
//   $BF:9BEE  C9 00 01     CMP #$0100
//   $BF:9BF1  10 01        BPL $9BF4
//   $BF:9BF3  6B           RTL
//   $BF:9BF4  A9 3E 00     LDA #$003E
//   $BF:9BF7  9D 29 10     STA $1029,X
//   $BF:9BFA  20 76 92     JSR $9276
//   $BF:9BFD  A9 0F 82     LDA #$820F
//   $BF:9C00  8D 1A 05     STA $051A
//   $BF:9C03  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9BCF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9BCF_M0X0", 0xBF9BCF);

    KIT_BLOCK(0xBF9BCF, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x9D, 0xA9, 0x9D, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9BCF, 0x82))); // $BF:9BCF  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0200);                                    // $BF:9BD1  LDA #$0200
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:9BD4  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:9BD7  STA $0F25,X
    kit_lda16(cpu, 0x0020);                                              // $BF:9BDA  LDA #$0020
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:9BDD  STA $0EF1,X
    KIT_JSR(lbl::Sprite_ApplyVelocity, 0xBF9BE0);                        // $BF:9BE0  JSR $B075

    KIT_BLOCK(0xBF9BE3, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BE80D2, 0xBF9BE3);                                 // $BF:9BE3  JSL $BE:80D2

    KIT_BLOCK(0xBF9BE7, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xED, 0xC9, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9BE7, 0x0B19))); // $BF:9BE7  LDA $0B19,X
    kit_sec(cpu);                                                        // $BF:9BEA  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));         // $BF:9BEB  SBC $088B
    kit_cmp16(cpu, 0x0100);                                              // $BF:9BEE  CMP #$0100
    if (kit_branch(cpu, 0xBF9BE7, !cpu->flag_n)) goto block_9BF4;        // $BF:9BF1  BPL $9BF4

    KIT_BLOCK(0xBF9BF3, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9BF3);                                                   // $BF:9BF3  RTL

block_9BF4:
    KIT_BLOCK(0xBF9BF4, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x20}));
    kit_lda16(cpu, 0x003E);                                              // $BF:9BF4  LDA #$003E
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:9BF7  STA $1029,X
    KIT_JSR(lbl::CODE_BF9276, 0xBF9BFA);                                 // $BF:9BFA  JSR $9276

    KIT_BLOCK(0xBF9BFD, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x6B}));
    kit_lda16(cpu, 0x820F);                                              // $BF:9BFD  LDA #$820F
    kit_wr16(cpu, kit_abs(cpu, 0x051A), cpu->a);                         // $BF:9C00  STA $051A
    KIT_RTL(0xBF9C03);                                                   // $BF:9C03  RTL
}
