// Checkpoint-star spawner (type $65): removed when off screen (CODE_BDF43B);
// else the countdown $13E9 runs and at 0 is reloaded from the period $145D
// and one star (template $8FDF, CODE_B5802F) is placed at the spawner's
// position plus the signed bytes of (random AND $0F0F) - $0808; the star
// count $1375 is decremented and the spawner frees its slot at 0.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: $B6:C0AA $B6:C0D2 $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:C0D0 $B6:C0D6 $4C direct page, not absolute $004C (shortest)
// free bytes: $B6:C0D4 $86 direct page, not absolute $0086 (shortest)
// free bytes: $B6:C0E2 $4D direct page, not absolute $004D (shortest)
// stated at: $B6:C0A6 block
// stated at: $B6:C0AA block
// stated at: $B6:C0B1 block
// stated at: $B6:C0B6 block
// stated at: $B6:C0C3 block
// stated at: $B6:C0C5 block
// stated at: $B6:C0C9 block
// stated at: $B6:C0DB block
// stated at: $B6:C0E7 block
// stated at: $B6:C0F3 block
// stated at: $B6:C0F7 block
//
// precision: reconstructed
//
//   $B6:C0A6  22 3B F4 BD  JSL $BD:F43B
//   $B6:C0AA  A6 82        LDX $82
//   $B6:C0AC  BD 45 0D     LDA $0D45,X
//   $B6:C0AF  F0 46        BEQ $C0F7
//   $B6:C0B1  DE E9 13     DEC $13E9,X
//   $B6:C0B4  D0 41        BNE $C0F7
//   $B6:C0B6  BD 5D 14     LDA $145D,X
//   $B6:C0B9  9D E9 13     STA $13E9,X
//   $B6:C0BC  A0 DF 8F     LDY #$8FDF
//   $B6:C0BF  22 2F 80 B5  JSL $B5:802F
//   $B6:C0C3  B0 32        BCS $C0F7
//   $B6:C0C5  22 4D FA BF  JSL $BF:FA4D
//   $B6:C0C9  29 0F 0F     AND #$0F0F
//   $B6:C0CC  38           SEC
//   $B6:C0CD  E9 08 08     SBC #$0808
//   $B6:C0D0  85 4C        STA $4C
//   $B6:C0D2  A6 82        LDX $82
//   $B6:C0D4  A4 86        LDY $86
//   $B6:C0D6  A5 4C        LDA $4C
//   $B6:C0D8  20 BE A0     JSR $A0BE
//   $B6:C0DB  18           CLC
//   $B6:C0DC  7D 19 0B     ADC $0B19,X
//   $B6:C0DF  99 19 0B     STA $0B19,Y
//   $B6:C0E2  A5 4D        LDA $4D
//   $B6:C0E4  20 BE A0     JSR $A0BE
//   $B6:C0E7  18           CLC
//   $B6:C0E8  7D C1 0B     ADC $0BC1,X
//   $B6:C0EB  99 C1 0B     STA $0BC1,Y
//   $B6:C0EE  DE 75 13     DEC $1375,X
//   $B6:C0F1  D0 04        BNE $C0F7
//   $B6:C0F3  22 88 F4 BD  JSL $BD:F488
//   $B6:C0F7  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C0A6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C0A6_M0X0", 0xB6C0A6);

    KIT_BLOCK(0xB6C0A6, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF43B, 0xB6C0A6);                                 // $B6:C0A6  JSL $BD:F43B

    KIT_BLOCK(0xB6C0AA, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C0AA, 0x82))); // $B6:C0AA  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C0AA, 0x0D45)));  // $B6:C0AC  LDA $0D45,X
    if (kit_branch(cpu, 0xB6C0AA, cpu->flag_z)) goto block_C0F7;         // $B6:C0AF  BEQ $C0F7

    KIT_BLOCK(0xB6C0B1, kit_cycles(kW16, kW16, {0xDE, 0xD0}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x13E9));                              // $B6:C0B1  DEC $13E9,X
    if (kit_branch(cpu, 0xB6C0B1, !cpu->flag_z)) goto block_C0F7;        // $B6:C0B4  BNE $C0F7

    KIT_BLOCK(0xB6C0B6, kit_cycles(kW16, kW16, {0xBD, 0x9D, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C0B6, 0x145D))); // $B6:C0B6  LDA $145D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $B6:C0B9  STA $13E9,X
    kit_ldy16(cpu, 0x8FDF);                                              // $B6:C0BC  LDY #$8FDF
    KIT_JSL(lbl::CODE_B5802F, 0xB6C0BF);                                 // $B6:C0BF  JSL $B5:802F

    KIT_BLOCK(0xB6C0C3, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6C0C3, cpu->flag_c)) goto block_C0F7;         // $B6:C0C3  BCS $C0F7

    KIT_BLOCK(0xB6C0C5, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFFA4D, 0xB6C0C5);                                 // $B6:C0C5  JSL $BF:FA4D

    KIT_BLOCK(0xB6C0C9, kit_cycles(kW16, kW16, {0x29, 0x38, 0xE9, 0x85, 0xA6, 0xA4, 0xA5, 0x20}));
    kit_and16<kNoFlags>(cpu, 0x0F0F);                                    // $B6:C0C9  AND #$0F0F
    kit_sec(cpu);                                                        // $B6:C0CC  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x0808);                             // $B6:C0CD  SBC #$0808
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6C0C9, 0x4C), cpu->a);                // $B6:C0D0  STA $4C
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C0C9, 0x82))); // $B6:C0D2  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C0C9, 0x86))); // $B6:C0D4  LDY $86
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C0C9, 0x4C)));        // $B6:C0D6  LDA $4C
    KIT_JSR(lbl::CODE_B6A0BE, 0xB6C0D8);                                 // $B6:C0D8  JSR $A0BE

    KIT_BLOCK(0xB6C0DB, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x99, 0xA5, 0x20}));
    kit_clc(cpu);                                                        // $B6:C0DB  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C0DB, 0x0B19))); // $B6:C0DC  ADC $0B19,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $B6:C0DF  STA $0B19,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C0DB, 0x4D)));        // $B6:C0E2  LDA $4D
    KIT_JSR(lbl::CODE_B6A0BE, 0xB6C0E4);                                 // $B6:C0E4  JSR $A0BE

    KIT_BLOCK(0xB6C0E7, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x99, 0xDE, 0xD0}));
    kit_clc(cpu);                                                        // $B6:C0E7  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C0E7, 0x0BC1))); // $B6:C0E8  ADC $0BC1,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $B6:C0EB  STA $0BC1,Y
    kit_dec16(cpu, kit_abs_x(cpu, 0x1375));                              // $B6:C0EE  DEC $1375,X
    if (kit_branch(cpu, 0xB6C0E7, !cpu->flag_z)) goto block_C0F7;        // $B6:C0F1  BNE $C0F7

    KIT_BLOCK(0xB6C0F3, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF488, 0xB6C0F3);                                 // $B6:C0F3  JSL $BD:F488

block_C0F7:
    KIT_BLOCK(0xB6C0F7, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C0F7);                                                   // $B6:C0F7  RTL
}
