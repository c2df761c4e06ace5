// Sparkle burst of an item display (JSR): X = CurrentSpriteSlot; while DisplaySparkles is non-
// zero it goes down by one, and in even frames (FrameCounter bit 0 clear) a sparkle of the init
// script $B5:8C5F is spawned (CODE_B5801C; carry set: none) whose rate becomes $0300 and whose x
// and then y get a random 4 to 11 each (CODE_BFFA4D twice, x first: (word AND 7) - $FFFC). DB is
// left as the spawn leaves it. RTS.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D922) fixes their length.
// free bytes: $B6:D8D9-$D8DA LDX $82 direct page (shortest)
// free bytes: $B6:D8E3-$D8E4 LDA $28 direct page (shortest)
// free bytes: $B6:D8E5-$D8E7 AND #$0001 for the step's bit test (mnemonic)
// free bytes: $B6:D8F3-$D8F4 LDY $86 direct page (shortest)
// free bytes: $B6:D8FB-$D8FC LDX $82 direct page (shortest)
// free bytes: $B6:D901-$D903 AND #$0007 for the step's bit test (mnemonic)
// free bytes: $B6:D913-$D915 AND #$0007 for the step's bit test (mnemonic)
//
// precision: reconstructed
//
//   $B6:D8D9  A6 82        LDX $82
//   $B6:D8DB  BD ED 0D     LDA $0DED,X
//   $B6:D8DE  F0 41        BEQ $D921
//   $B6:D8E0  DE ED 0D     DEC $0DED,X
//   $B6:D8E3  A5 28        LDA $28
//   $B6:D8E5  29 01 00     AND #$0001
//   $B6:D8E8  D0 37        BNE $D921
//   $B6:D8EA  A0 5F 8C     LDY #$8C5F
//   $B6:D8ED  22 1C 80 B5  JSL $B5:801C
//   $B6:D8F1  B0 2E        BCS $D921
//   $B6:D8F3  A4 86        LDY $86
//   $B6:D8F5  A9 00 03     LDA #$0300
//   $B6:D8F8  99 39 11     STA $1139,Y
//   $B6:D8FB  A6 82        LDX $82
//   $B6:D8FD  22 4D FA BF  JSL $BF:FA4D
//   $B6:D901  29 07 00     AND #$0007
//   $B6:D904  38           SEC
//   $B6:D905  E9 FC FF     SBC #$FFFC
//   $B6:D908  18           CLC
//   $B6:D909  79 19 0B     ADC $0B19,Y
//   $B6:D90C  99 19 0B     STA $0B19,Y
//   $B6:D90F  22 4D FA BF  JSL $BF:FA4D
//   $B6:D913  29 07 00     AND #$0007
//   $B6:D916  38           SEC
//   $B6:D917  E9 FC FF     SBC #$FFFC
//   $B6:D91A  18           CLC
//   $B6:D91B  79 C1 0B     ADC $0BC1,Y
//   $B6:D91E  99 C1 0B     STA $0BC1,Y
//   $B6:D921  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D8D9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D8D9_M0X0", 0xB6D8D9);

    KIT_BLOCK(0xB6D8D9, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D8D9, 0x82))); // $B6:D8D9  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D8D9, 0x0DED)));  // $B6:D8DB  LDA $0DED,X
    if (kit_branch(cpu, 0xB6D8D9, cpu->flag_z)) goto block_D921;         // $B6:D8DE  BEQ $D921

    KIT_BLOCK(0xB6D8E0, kit_cycles(kW16, kW16, {0xDE, 0xA5, 0x29, 0xD0}));
    kit_dec16<kNoFlags>(cpu, kit_abs_x(cpu, 0x0DED));                    // $B6:D8E0  DEC $0DED,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D8E0, 0x28))); // $B6:D8E3  LDA $28
    kit_and16(cpu, 0x0001);                                              // $B6:D8E5  AND #$0001
    if (kit_branch(cpu, 0xB6D8E0, !cpu->flag_z)) goto block_D921;        // $B6:D8E8  BNE $D921

    KIT_BLOCK(0xB6D8EA, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8C5F);                                              // $B6:D8EA  LDY #$8C5F
    KIT_JSL(lbl::CODE_B5801C, 0xB6D8ED);                                 // $B6:D8ED  JSL $B5:801C

    KIT_BLOCK(0xB6D8F1, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6D8F1, cpu->flag_c)) goto block_D921;         // $B6:D8F1  BCS $D921

    KIT_BLOCK(0xB6D8F3, kit_cycles(kW16, kW16, {0xA4, 0xA9, 0x99, 0xA6, 0x22}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D8F3, 0x86))); // $B6:D8F3  LDY $86
    kit_lda16<kNoFlags>(cpu, 0x0300);                                    // $B6:D8F5  LDA #$0300
    kit_wr16(cpu, kit_abs_y(cpu, 0x1139), cpu->a);                       // $B6:D8F8  STA $1139,Y
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D8F3, 0x82)));        // $B6:D8FB  LDX $82
    KIT_JSL(lbl::CODE_BFFA4D, 0xB6D8FD);                                 // $B6:D8FD  JSL $BF:FA4D

    KIT_BLOCK(0xB6D901, kit_cycles(kW16, kW16, {0x29, 0x38, 0xE9, 0x18, 0x79, 0x99, 0x22}));
    kit_and16<kNoFlags>(cpu, 0x0007);                                    // $B6:D901  AND #$0007
    kit_sec(cpu);                                                        // $B6:D904  SEC
    kit_sbc16<kNoFlags>(cpu, 0xFFFC);                                    // $B6:D905  SBC #$FFFC
    kit_clc(cpu);                                                        // $B6:D908  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D901, 0x0B19)));  // $B6:D909  ADC $0B19,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $B6:D90C  STA $0B19,Y
    KIT_JSL(lbl::CODE_BFFA4D, 0xB6D90F);                                 // $B6:D90F  JSL $BF:FA4D

    KIT_BLOCK(0xB6D913, kit_cycles(kW16, kW16, {0x29, 0x38, 0xE9, 0x18, 0x79, 0x99}));
    kit_and16<kNoFlags>(cpu, 0x0007);                                    // $B6:D913  AND #$0007
    kit_sec(cpu);                                                        // $B6:D916  SEC
    kit_sbc16<kNoFlags>(cpu, 0xFFFC);                                    // $B6:D917  SBC #$FFFC
    kit_clc(cpu);                                                        // $B6:D91A  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D913, 0x0BC1)));  // $B6:D91B  ADC $0BC1,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $B6:D91E  STA $0BC1,Y

block_D921:
    KIT_BLOCK(0xB6D921, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6D921);                                                   // $B6:D921  RTS
}
