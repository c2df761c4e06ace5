// Timed move hero state: while the frame counter $1375 of the current slot
// runs (it is decremented every frame; bit 15 set ends it) the hero only
// moves by its speeds and advances its animation. On the frame it runs out
// both heroes go back to the saved positions of their hero records and stop:
// the current hero gets collision class $C1 and state $2B, its partner
// (slot XOR 6) the state CODE_BFA02C chooses ($36 in scene mode 3, else
// $02), the two heroes exchange their $0B8D words (through dp $76/$78),
// SpritePassFlags is cleared, bit 3 of the current hero's $1699 flag word is
// cleared, both heroes start animation $60 and the follow path is rebuilt.
//
// free bytes: $BF:9A9A $BF:9AA9 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:9ABD $BF:9ACF $76 direct page, not absolute $0076 (shortest)
// free bytes: $BF:9ABF $BF:9AD4 $78 direct page, not absolute $0078 (shortest)
// free bytes: $BF:9AE0 $84 direct page, not absolute $0084 (shortest)
// stated at: $BF:9AA1 JSR Sprite_ApplyVelocity
// stated at: $BF:9AA4 JSL Anim_Advance
// stated at: $BF:9AB1 JSR CODE_BF9B1A
// stated at: $BF:9AC6 JSR CODE_BF9B1A
// stated at: $BF:9AC9 JSR CODE_BFA02C
// stated at: $BF:9AEB JSR CODE_BF9AF3
// stated at: $BF:9AEE JSL CODE_BCB872
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its block starts and call
// sites fix every instruction length except three bytes between $9ACC and
// $9AEB, taken here by clearing SpritePassFlags with LDA #0 / STA (the
// description does not say which instruction holds them).
//
//   $BF:9A9A  A6 82        LDX $82
//   $BF:9A9C  DE 75 13     DEC $1375,X
//   $BF:9A9F  30 08        BMI $9AA9
//   $BF:9AA1  20 75 B0     JSR $B075
//   $BF:9AA4  22 E1 80 BE  JSL $BE:80E1
//   $BF:9AA8  6B           RTL
//   $BF:9AA9  A6 82        LDX $82
//   $BF:9AAB  A9 C1 00     LDA #$00C1
//   $BF:9AAE  9D A1 11     STA $11A1,X
//   $BF:9AB1  20 1A 9B     JSR $9B1A
//   $BF:9AB4  A9 2B 00     LDA #$002B
//   $BF:9AB7  9D 29 10     STA $1029,X
//   $BF:9ABA  BD 8D 0B     LDA $0B8D,X
//   $BF:9ABD  85 76        STA $76
//   $BF:9ABF  86 78        STX $78
//   $BF:9AC1  8A           TXA
//   $BF:9AC2  49 06 00     EOR #$0006
//   $BF:9AC5  AA           TAX
//   $BF:9AC6  20 1A 9B     JSR $9B1A
//   $BF:9AC9  20 2C A0     JSR $A02C
//   $BF:9ACC  BC 8D 0B     LDY $0B8D,X
//   $BF:9ACF  A5 76        LDA $76
//   $BF:9AD1  9D 8D 0B     STA $0B8D,X
//   $BF:9AD4  A6 78        LDX $78
//   $BF:9AD6  98           TYA
//   $BF:9AD7  9D 8D 0B     STA $0B8D,X
//   $BF:9ADA  A9 00 00     LDA #$0000
//   $BF:9ADD  8D 29 19     STA $1929
//   $BF:9AE0  A4 84        LDY $84
//   $BF:9AE2  B9 99 16     LDA $1699,Y
//   $BF:9AE5  29 F7 FF     AND #$FFF7
//   $BF:9AE8  99 99 16     STA $1699,Y
//   $BF:9AEB  20 F3 9A     JSR $9AF3
//   $BF:9AEE  22 72 B8 BC  JSL $BC:B872
//   $BF:9AF2  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9A9A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9A9A_M0X0", 0xBF9A9A);

    KIT_BLOCK(0xBF9A9A, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9A9A, 0x82))); // $BF:9A9A  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x1375));                              // $BF:9A9C  DEC $1375,X
    if (kit_branch(cpu, 0xBF9A9A, cpu->flag_n)) goto block_9AA9;         // $BF:9A9F  BMI $9AA9

    KIT_BLOCK(0xBF9AA1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity, 0xBF9AA1);                        // $BF:9AA1  JSR $B075

    KIT_BLOCK(0xBF9AA4, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBF9AA4);                                // $BF:9AA4  JSL $BE:80E1

    KIT_BLOCK(0xBF9AA8, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9AA8);                                                   // $BF:9AA8  RTL

block_9AA9:
    KIT_BLOCK(0xBF9AA9, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9AA9, 0x82))); // $BF:9AA9  LDX $82
    kit_lda16(cpu, 0x00C1);                                              // $BF:9AAB  LDA #$00C1
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $BF:9AAE  STA $11A1,X
    KIT_JSR(lbl::CODE_BF9B1A, 0xBF9AB1);                                 // $BF:9AB1  JSR $9B1A

    KIT_BLOCK(0xBF9AB4, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xBD, 0x85, 0x86, 0x8A, 0x49, 0xAA, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x002B);                                    // $BF:9AB4  LDA #$002B
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:9AB7  STA $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9AB4, 0x0B8D))); // $BF:9ABA  LDA $0B8D,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF9AB4, 0x76), cpu->a);                // $BF:9ABD  STA $76
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF9AB4, 0x78), cpu->x);                // $BF:9ABF  STX $78
    kit_txa16<kNoFlags>(cpu);                                            // $BF:9AC1  TXA
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $BF:9AC2  EOR #$0006
    kit_tax16(cpu);                                                      // $BF:9AC5  TAX
    KIT_JSR(lbl::CODE_BF9B1A, 0xBF9AC6);                                 // $BF:9AC6  JSR $9B1A

    KIT_BLOCK(0xBF9AC9, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA02C, 0xBF9AC9);                                 // $BF:9AC9  JSR $A02C

    KIT_BLOCK(0xBF9ACC, kit_cycles(kW16, kW16, {0xBC, 0xA5, 0x9D, 0xA6, 0x98, 0x9D, 0xA9, 0x8D, 0xA4, 0xB9, 0x29, 0x99, 0x20}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9ACC, 0x0B8D))); // $BF:9ACC  LDY $0B8D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9ACC, 0x76))); // $BF:9ACF  LDA $76
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $BF:9AD1  STA $0B8D,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9ACC, 0x78))); // $BF:9AD4  LDX $78
    kit_tya16<kNoFlags>(cpu);                                            // $BF:9AD6  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $BF:9AD7  STA $0B8D,X
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:9ADA  LDA #$0000
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);                         // $BF:9ADD  STA $1929
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9ACC, 0x84))); // $BF:9AE0  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF9ACC, 0x1699))); // $BF:9AE2  LDA $1699,Y
    kit_and16(cpu, 0xFFF7);                                              // $BF:9AE5  AND #$FFF7
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BF:9AE8  STA $1699,Y
    KIT_JSR(lbl::CODE_BF9AF3, 0xBF9AEB);                                 // $BF:9AEB  JSR $9AF3

    KIT_BLOCK(0xBF9AEE, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCB872, 0xBF9AEE);                                 // $BF:9AEE  JSL $BC:B872

    KIT_BLOCK(0xBF9AF2, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9AF2);                                                   // $BF:9AF2  RTL
}
