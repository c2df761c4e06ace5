// Minecart: one rider's frame (Y = the rider, just loaded, Z set when 0:
// nothing). The pose index n of dp $4C, mirrored to 16 - n when the rider's
// flip bit 14 is set, times 4 goes to dp $4E; the frame base by the rider's
// type ($06C4 for 1, $0EB4 for 2, $1CF0 else) goes through CODE_B6A126,
// and the frame $0D11,Y := A + dp $4E as it returns them.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths: each base has its own load and JSR CODE_B6A126,
// the two of the later types with a BRA to the frame store.
//
// free bytes: $B6:A0F2 $B6:A0F6 $4C direct page, not absolute $004C (shortest)
// free bytes: $B6:A0FA $B6:A120 $4E direct page, not absolute $004E (shortest)
// free bytes: $B6:A0F4 $B6:A10F $B6:A117 BRA, not JMP (shortest)
// stated at: $B6:A0E4 block
// stated at: $B6:A0E6 block
// stated at: $B6:A0EE block
// stated at: $B6:A0F6 block
// stated at: $B6:A0F8 block
// stated at: $B6:A104 block
// stated at: $B6:A109 block
// stated at: $B6:A10F block
// stated at: $B6:A111 block
// stated at: $B6:A117 block
// stated at: $B6:A119 block
// stated at: $B6:A11F block
// stated at: $B6:A125 block
// stated at: $B6:A125 RTS
//
// precision: reconstructed
//
//   $B6:A0E4  F0 3F        BEQ $A125
//   $B6:A0E6  B9 69 0C     LDA $0C69,Y
//   $B6:A0E9  29 00 40     AND #$4000
//   $B6:A0EC  F0 08        BEQ $A0F6
//   $B6:A0EE  A9 10 00     LDA #$0010
//   $B6:A0F1  38           SEC
//   $B6:A0F2  E5 4C        SBC $4C
//   $B6:A0F4  80 02        BRA $A0F8
//   $B6:A0F6  A5 4C        LDA $4C
//   $B6:A0F8  0A           ASL A
//   $B6:A0F9  0A           ASL A
//   $B6:A0FA  85 4E        STA $4E
//   $B6:A0FC  B9 45 0D     LDA $0D45,Y
//   $B6:A0FF  C9 01 00     CMP #$0001
//   $B6:A102  F0 15        BEQ $A119
//   $B6:A104  C9 02 00     CMP #$0002
//   $B6:A107  F0 08        BEQ $A111
//   $B6:A109  A9 F0 1C     LDA #$1CF0
//   $B6:A10C  20 26 A1     JSR $A126
//   $B6:A10F  80 0E        BRA $A11F
//   $B6:A111  A9 B4 0E     LDA #$0EB4
//   $B6:A114  20 26 A1     JSR $A126
//   $B6:A117  80 06        BRA $A11F
//   $B6:A119  A9 C4 06     LDA #$06C4
//   $B6:A11C  20 26 A1     JSR $A126
//   $B6:A11F  18           CLC
//   $B6:A120  65 4E        ADC $4E
//   $B6:A122  99 11 0D     STA $0D11,Y
//   $B6:A125  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A0E4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A0E4_M0X0", 0xB6A0E4);

    KIT_BLOCK(0xB6A0E4, kit_cycles(kW16, kW16, {0xF0}));
    if (kit_branch(cpu, 0xB6A0E4, cpu->flag_z)) goto block_A125;         // $B6:A0E4  BEQ $A125

    KIT_BLOCK(0xB6A0E6, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6A0E6, 0x0C69))); // $B6:A0E6  LDA $0C69,Y
    kit_and16<kFlagZ>(cpu, 0x4000);                                      // $B6:A0E9  AND #$4000
    if (kit_branch(cpu, 0xB6A0E6, cpu->flag_z)) goto block_A0F6;         // $B6:A0EC  BEQ $A0F6

    KIT_BLOCK(0xB6A0EE, kit_cycles(kW16, kW16, {0xA9, 0x38, 0xE5, 0x80}));
    kit_lda16<kNoFlags>(cpu, 0x0010);                                    // $B6:A0EE  LDA #$0010
    kit_sec(cpu);                                                        // $B6:A0F1  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A0EE, 0x4C)));        // $B6:A0F2  SBC $4C
    goto block_A0F8;                                                     // $B6:A0F4  BRA $A0F8

block_A0F6:
    KIT_BLOCK(0xB6A0F6, kit_cycles(kW16, kW16, {0xA5}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A0F6, 0x4C))); // $B6:A0F6  LDA $4C

block_A0F8:
    KIT_BLOCK(0xB6A0F8, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x85, 0xB9, 0xC9, 0xF0}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:A0F8  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:A0F9  ASL A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6A0F8, 0x4E), cpu->a);                // $B6:A0FA  STA $4E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6A0F8, 0x0D45))); // $B6:A0FC  LDA $0D45,Y
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0001);                             // $B6:A0FF  CMP #$0001
    if (kit_branch(cpu, 0xB6A0F8, cpu->flag_z)) goto block_A119;         // $B6:A102  BEQ $A119

    KIT_BLOCK(0xB6A104, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0002);                             // $B6:A104  CMP #$0002
    if (kit_branch(cpu, 0xB6A104, cpu->flag_z)) goto block_A111;         // $B6:A107  BEQ $A111

    KIT_BLOCK(0xB6A109, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x1CF0);                                              // $B6:A109  LDA #$1CF0
    KIT_JSR(lbl::CODE_B6A126, 0xB6A10C);                                 // $B6:A10C  JSR $A126

    KIT_BLOCK(0xB6A10F, kit_cycles(kW16, kW16, {0x80}));
    goto block_A11F;                                                     // $B6:A10F  BRA $A11F

block_A111:
    KIT_BLOCK(0xB6A111, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0EB4);                                              // $B6:A111  LDA #$0EB4
    KIT_JSR(lbl::CODE_B6A126, 0xB6A114);                                 // $B6:A114  JSR $A126

    KIT_BLOCK(0xB6A117, kit_cycles(kW16, kW16, {0x80}));
    goto block_A11F;                                                     // $B6:A117  BRA $A11F

block_A119:
    KIT_BLOCK(0xB6A119, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x06C4);                                              // $B6:A119  LDA #$06C4
    KIT_JSR(lbl::CODE_B6A126, 0xB6A11C);                                 // $B6:A11C  JSR $A126

block_A11F:
    KIT_BLOCK(0xB6A11F, kit_cycles(kW16, kW16, {0x18, 0x65, 0x99}));
    kit_clc(cpu);                                                        // $B6:A11F  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A11F, 0x4E)));        // $B6:A120  ADC $4E
    kit_wr16(cpu, kit_abs_y(cpu, 0x0D11), cpu->a);                       // $B6:A122  STA $0D11,Y

block_A125:
    KIT_BLOCK(0xB6A125, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6A125);                                                   // $B6:A125  RTS
}
