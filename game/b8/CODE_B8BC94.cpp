// Vertical placement of a collected item's sprite (A = the y-offset table
// word, only its low byte used; Y = SpawnedSpriteSlot): the screen y v = the
// offset + dp $58 (the element's y) - dp $4C (camera y). When v is not
// negative: $0BC1 = v with its bytes exchanged, $13E9 = -($0BC1 >> 5).
// Otherwise the slot is freed ($0D45 = 0) and the item counted at once
// (CODE_BFD8DA with 1). Both paths set HudCounterTimer ($052F) to 60 and queue
// sound 33. The collection steps call it with 8-bit index registers, which
// runs these bytes in the interpreter. RTS.
//
// Bytes reconstructed from the routine's steps; they fill the routine's
// range, and the three calls sit at the addresses the description gives
// ($B8:BCB9, $B8:BCCC, $B8:BCD3).
// free bytes: $B8:BC94-$BC97 CLC before AND #$00FF; the call sites fix the order (stated)
// free bytes: $B8:BCA0 TYX for the slot index (shortest)
// extent: $B8:BC94-$BCD7, the routine's stated addresses
// stated at: $B8:BCB9 JSL Sound_QueueSFX_Far
// stated at: $B8:BCCC JSL CODE_BFD8DA
// stated at: $B8:BCD3 JSL Sound_QueueSFX_Far
// stated at: $B8:BCD7 RTS
//
// precision: reconstructed
//
//   $B8:BC94  18           CLC
//   $B8:BC95  29 FF 00     AND #$00FF
//   $B8:BC98  65 58        ADC $58
//   $B8:BC9A  38           SEC
//   $B8:BC9B  E5 4C        SBC $4C
//   $B8:BC9D  30 1F        BMI $BCBE
//   $B8:BC9F  EB           XBA
//   $B8:BCA0  BB           TYX
//   $B8:BCA1  9D C1 0B     STA $0BC1,X
//   $B8:BCA4  4A           LSR A
//   $B8:BCA5  4A           LSR A
//   $B8:BCA6  4A           LSR A
//   $B8:BCA7  4A           LSR A
//   $B8:BCA8  4A           LSR A
//   $B8:BCA9  49 FF FF     EOR #$FFFF
//   $B8:BCAC  1A           INC A
//   $B8:BCAD  9D E9 13     STA $13E9,X
//   $B8:BCB0  A9 3C 00     LDA #$003C
//   $B8:BCB3  8D 2F 05     STA $052F
//   $B8:BCB6  A9 21 00     LDA #$0021
//   $B8:BCB9  22 09 FB BF  JSL $BF:FB09
//   $B8:BCBD  60           RTS
//   $B8:BCBE  A9 3C 00     LDA #$003C
//   $B8:BCC1  8D 2F 05     STA $052F
//   $B8:BCC4  A6 86        LDX $86
//   $B8:BCC6  9E 45 0D     STZ $0D45,X
//   $B8:BCC9  A9 01 00     LDA #$0001
//   $B8:BCCC  22 DA D8 BF  JSL $BF:D8DA
//   $B8:BCD0  A9 21 00     LDA #$0021
//   $B8:BCD3  22 09 FB BF  JSL $BF:FB09
//   $B8:BCD7  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8BC94_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8BC94_M0X0", 0xB8BC94);

    KIT_BLOCK(0xB8BC94, kit_cycles(kW16, kW16, {0x18, 0x29, 0x65, 0x38, 0xE5, 0x30}));
    kit_clc(cpu);                                                        // $B8:BC94  CLC
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B8:BC95  AND #$00FF
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8BC94, 0x58))); // $B8:BC98  ADC $58
    kit_sec(cpu);                                                        // $B8:BC9A  SEC
    kit_sbc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8BC94, 0x4C))); // $B8:BC9B  SBC $4C
    if (kit_branch(cpu, 0xB8BC94, cpu->flag_n)) goto block_BCBE;         // $B8:BC9D  BMI $BCBE

    KIT_BLOCK(0xB8BC9F, kit_cycles(kW16, kW16, {0xEB, 0xBB, 0x9D, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x49, 0x1A, 0x9D, 0xA9, 0x8D, 0xA9, 0x22}));
    kit_xba<kNoFlags>(cpu);                                              // $B8:BC9F  XBA
    kit_tyx16<kNoFlags>(cpu);                                            // $B8:BCA0  TYX
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B8:BCA1  STA $0BC1,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BCA4  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BCA5  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BCA6  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BCA7  LSR A
    kit_lsr_a16<kFlagC>(cpu);                                            // $B8:BCA8  LSR A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B8:BCA9  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B8:BCAC  INC A
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $B8:BCAD  STA $13E9,X
    kit_lda16<kNoFlags>(cpu, 0x003C);                                    // $B8:BCB0  LDA #$003C
    kit_wr16(cpu, kit_abs(cpu, 0x052F), cpu->a);                         // $B8:BCB3  STA $052F
    kit_lda16(cpu, 0x0021);                                              // $B8:BCB6  LDA #$0021
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB8BCB9);                          // $B8:BCB9  JSL $BF:FB09

    KIT_BLOCK(0xB8BCBD, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB8BCBD);                                                   // $B8:BCBD  RTS

block_BCBE:
    KIT_BLOCK(0xB8BCBE, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA6, 0x9E, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x003C);                                    // $B8:BCBE  LDA #$003C
    kit_wr16(cpu, kit_abs(cpu, 0x052F), cpu->a);                         // $B8:BCC1  STA $052F
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8BCBE, 0x86))); // $B8:BCC4  LDX $86
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D45), 0);                            // $B8:BCC6  STZ $0D45,X
    kit_lda16(cpu, 0x0001);                                              // $B8:BCC9  LDA #$0001
    KIT_JSL(lbl::CODE_BFD8DA, 0xB8BCCC);                                 // $B8:BCCC  JSL $BF:D8DA

    KIT_BLOCK(0xB8BCD0, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0021);                                              // $B8:BCD0  LDA #$0021
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB8BCD3);                          // $B8:BCD3  JSL $BF:FB09

    KIT_BLOCK(0xB8BCD7, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB8BCD7);                                                   // $B8:BCD7  RTS
}
