// Hero state with fixed speeds and a published hitbox: handles the hero's
// pending hit event (a handled event ends the frame), sets bit 7 of
// GameStateFlags and bit 9 of the hero's flag word, writes the speeds
// (Y $F000, X 0) without applying them, reads the pad with input set $10,
// computes the hitbox from record $0C and publishes it in level-relative
// form, then runs the blink timers, the fall-out check and the handling of
// the event word $1E2B. Entered by the hero state dispatcher's tail jump;
// its RTL returns into the sprite pass.
//
// free bytes: $BF:9800 $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:980B $BF:982C $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:97F2 block
// stated at: $BF:97F2 JSR Player_HandleHitEvents
// stated at: $BF:97F5 block
// stated at: $BF:97F7 block
// stated at: $BF:981C JSR Player_ProcessInput
// stated at: $BF:981F block
// stated at: $BF:9822 JSL CODE_BBA4C8
// stated at: $BF:9826 block
// stated at: $BF:9826 JSR CODE_BF8711
// stated at: $BF:9829 block
// stated at: $BF:9829 JSR CODE_BFA44A
// stated at: $BF:982C block
// stated at: $BF:982E JSR CODE_BFA697
// stated at: $BF:9831 block
// stated at: $BF:9831 JSR CODE_BF876C
// stated at: $BF:9834 block
// stated at: $BF:9834 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its call sites ($97F2,
// $981C, $9822, $9826, $9829, $982E, $9831), resume points ($97F5, $97F7,
// $981F, $982C) and return at $9834 fix the lengths. Between $980B and
// $981C the steps leave six bytes more than LDX, the Y speed's store,
// an STZ of the X speed and the input set's load need: the X speed is
// taken here as stored through A = 0, which fits them; that split is not
// fixed by the description.
//
//   $BF:97F2  20 F7 A0     JSR $A0F7
//   $BF:97F5  B0 3D        BCS $9834
//   $BF:97F7  AD 79 05     LDA $0579
//   $BF:97FA  09 80 00     ORA #$0080
//   $BF:97FD  8D 79 05     STA $0579
//   $BF:9800  A4 84        LDY $84
//   $BF:9802  B9 99 16     LDA $1699,Y
//   $BF:9805  09 00 02     ORA #$0200
//   $BF:9808  99 99 16     STA $1699,Y
//   $BF:980B  A6 82        LDX $82
//   $BF:980D  A9 00 F0     LDA #$F000
//   $BF:9810  9D F1 0E     STA $0EF1,X
//   $BF:9813  A9 00 00     LDA #$0000
//   $BF:9816  9D 89 0E     STA $0E89,X
//   $BF:9819  A9 10 00     LDA #$0010
//   $BF:981C  20 7C B2     JSR $B27C
//   $BF:981F  A9 0C 00     LDA #$000C
//   $BF:9822  22 C8 A4 BB  JSL $BB:A4C8
//   $BF:9826  20 11 87     JSR $8711
//   $BF:9829  20 4A A4     JSR $A44A
//   $BF:982C  A6 82        LDX $82
//   $BF:982E  20 97 A6     JSR $A697
//   $BF:9831  20 6C 87     JSR $876C
//   $BF:9834  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF97F2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF97F2_M0X0", 0xBF97F2);

    KIT_BLOCK(0xBF97F2, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Player_HandleHitEvents, 0xBF97F2);                      // $BF:97F2  JSR $A0F7

    KIT_BLOCK(0xBF97F5, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBF97F5, cpu->flag_c)) goto block_9834;         // $BF:97F5  BCS $9834

    KIT_BLOCK(0xBF97F7, kit_cycles(kW16, kW16, {0xAD, 0x09, 0x8D, 0xA4, 0xB9, 0x09, 0x99, 0xA6, 0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:97F7  LDA $0579
    kit_ora16<kNoFlags>(cpu, 0x0080);                                    // $BF:97FA  ORA #$0080
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $BF:97FD  STA $0579
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF97F7, 0x84))); // $BF:9800  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF97F7, 0x1699))); // $BF:9802  LDA $1699,Y
    kit_ora16<kNoFlags>(cpu, 0x0200);                                    // $BF:9805  ORA #$0200
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BF:9808  STA $1699,Y
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF97F7, 0x82))); // $BF:980B  LDX $82
    kit_lda16<kNoFlags>(cpu, 0xF000);                                    // $BF:980D  LDA #$F000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:9810  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:9813  LDA #$0000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:9816  STA $0E89,X
    kit_lda16(cpu, 0x0010);                                              // $BF:9819  LDA #$0010
    KIT_JSR(lbl::Player_ProcessInput, 0xBF981C);                         // $BF:981C  JSR $B27C

    KIT_BLOCK(0xBF981F, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x000C);                                              // $BF:981F  LDA #$000C
    KIT_JSL(lbl::CODE_BBA4C8, 0xBF9822);                                 // $BF:9822  JSL $BB:A4C8

    KIT_BLOCK(0xBF9826, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF8711, 0xBF9826);                                 // $BF:9826  JSR $8711

    KIT_BLOCK(0xBF9829, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA44A, 0xBF9829);                                 // $BF:9829  JSR $A44A

    KIT_BLOCK(0xBF982C, kit_cycles(kW16, kW16, {0xA6, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF982C, 0x82)));        // $BF:982C  LDX $82
    KIT_JSR(lbl::CODE_BFA697, 0xBF982E);                                 // $BF:982E  JSR $A697

    KIT_BLOCK(0xBF9831, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF876C, 0xBF9831);                                 // $BF:9831  JSR $876C

block_9834:
    KIT_BLOCK(0xBF9834, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9834);                                                   // $BF:9834  RTL
}
