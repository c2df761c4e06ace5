// Far speed approach of the x speed of the slot in Y toward its target x
// speed plus the slope speed offset (SpriteXTargetSpeed + SlopeSpeedOffset,
// recomputed where needed): d = target - speed; the rate routine of the
// index in A (through the table call) gives the step from |d|; a step of 0
// snaps the speed to the target, else the step is added toward the target.
// The bytes are reconstructed from the routine's steps.
//
// Both JSR ($B255,X) call the rate routine of the index X / 2 by index
// (by_index) and read no table word: an index past the nine goes on after
// the JSR as though the rate routine had returned at once, so the speed
// becomes the target in that call. The rate table they stand for
// ($BF:B255-$B266, cartridge data) is listed as data, so that a cartridge
// with another table runs the routine interpreted.
//
// free bytes: none
// stated at: $BF:B191 block
// stated at: $BF:B1A0 block
// stated at: $BF:B1A4 JSR
// stated at: $BF:B1A7 block
// stated at: $BF:B1A9 block
// stated at: $BF:B1B4 RTL
// stated at: $BF:B1B5 block
// stated at: $BF:B1BF RTL
// stated at: $BF:B1C0 block
// stated at: $BF:B1C3 block
// stated at: $BF:B1C5 block
// stated at: $BF:B1CC RTL
//
// precision: reconstructed
//
//   $BF:B191  0A           ASL A  // cycles 25
//   $BF:B192  AA           TAX
//   $BF:B193  B9 25 0F     LDA $0F25,Y
//   $BF:B196  18           CLC
//   $BF:B197  79 3D 12     ADC $123D,Y
//   $BF:B19A  38           SEC
//   $BF:B19B  F9 89 0E     SBC $0E89,Y
//   $BF:B19E  10 20        BPL $B1C0
//   $BF:B1A0  49 FF FF     EOR #$FFFF
//   $BF:B1A3  1A           INC A
//   $BF:B1A4  FC 55 B2     JSR ($B255,X)  // by_index
//                          // targets CODE_BFB278 CODE_BFB277 CODE_BFB276 CODE_BFB275 CODE_BFB274
//                          // targets CODE_BFB273 CODE_BFB279 CODE_BFB27A CODE_BFB267
//   $BF:B1A7  F0 0C        BEQ $B1B5
//   $BF:B1A9  49 FF FF     EOR #$FFFF
//   $BF:B1AC  1A           INC A
//   $BF:B1AD  18           CLC
//   $BF:B1AE  79 89 0E     ADC $0E89,Y
//   $BF:B1B1  99 89 0E     STA $0E89,Y
//   $BF:B1B4  6B           RTL
//   $BF:B1B5  B9 25 0F     LDA $0F25,Y
//   $BF:B1B8  18           CLC
//   $BF:B1B9  79 3D 12     ADC $123D,Y
//   $BF:B1BC  99 89 0E     STA $0E89,Y
//   $BF:B1BF  6B           RTL
//   $BF:B1C0  FC 55 B2     JSR ($B255,X)  // by_index
//                          // targets CODE_BFB278 CODE_BFB277 CODE_BFB276 CODE_BFB275 CODE_BFB274
//                          // targets CODE_BFB273 CODE_BFB279 CODE_BFB27A CODE_BFB267
//   $BF:B1C3  F0 F0        BEQ $B1B5
//   $BF:B1C5  18           CLC  // cycles 19
//   $BF:B1C6  79 89 0E     ADC $0E89,Y
//   $BF:B1C9  99 89 0E     STA $0E89,Y
//   $BF:B1CC  6B           RTL
//
//   $BF:B255  78 B2 77 B2 76 B2 75 B2 74 B2 73 B2 79 B2 7A B2  .db
//   $BF:B265  67 B2  .db
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB191_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB191_M0X0", 0xBFB191);

    KIT_BLOCK(0xBFB191, kit_cycles(kW16, kW16, {0x0A, 0xAA, 0xB9, 0x18, 0x79, 0x38, 0xF9, 0x10}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $BF:B191  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $BF:B192  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB191, 0x0F25))); // $BF:B193  LDA $0F25,Y
    kit_clc(cpu);                                                        // $BF:B196  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB191, 0x123D))); // $BF:B197  ADC $123D,Y
    kit_sec(cpu);                                                        // $BF:B19A  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB191, 0x0E89)));  // $BF:B19B  SBC $0E89,Y
    if (kit_branch(cpu, 0xBFB191, !cpu->flag_n)) goto block_B1C0;        // $BF:B19E  BPL $B1C0

    KIT_BLOCK(0xBFB1A0, kit_cycles(kW16, kW16, {0x49, 0x1A, 0xFC}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:B1A0  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:B1A3  INC A
    KIT_JSR_INDEXED(0xBFB1A4, lbl::CODE_BFB278, lbl::CODE_BFB277, lbl::CODE_BFB276, lbl::CODE_BFB275, lbl::CODE_BFB274, lbl::CODE_BFB273, lbl::CODE_BFB279, lbl::CODE_BFB27A, lbl::CODE_BFB267); // $BF:B1A4  JSR ($B255,X)

    KIT_BLOCK(0xBFB1A7, kit_cycles(kW16, kW16, {0xF0}));
    if (kit_branch(cpu, 0xBFB1A7, cpu->flag_z)) goto block_B1B5;         // $BF:B1A7  BEQ $B1B5

    KIT_BLOCK(0xBFB1A9, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x18, 0x79, 0x99, 0x6B}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:B1A9  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:B1AC  INC A
    kit_clc(cpu);                                                        // $BF:B1AD  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB1A9, 0x0E89)));  // $BF:B1AE  ADC $0E89,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $BF:B1B1  STA $0E89,Y
    KIT_RTL(0xBFB1B4);                                                   // $BF:B1B4  RTL

block_B1B5:
    KIT_BLOCK(0xBFB1B5, kit_cycles(kW16, kW16, {0xB9, 0x18, 0x79, 0x99, 0x6B}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB1B5, 0x0F25))); // $BF:B1B5  LDA $0F25,Y
    kit_clc(cpu);                                                        // $BF:B1B8  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB1B5, 0x123D)));  // $BF:B1B9  ADC $123D,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $BF:B1BC  STA $0E89,Y
    KIT_RTL(0xBFB1BF);                                                   // $BF:B1BF  RTL

block_B1C0:
    KIT_BLOCK(0xBFB1C0, kit_cycles(kW16, kW16, {0xFC}));
    KIT_JSR_INDEXED(0xBFB1C0, lbl::CODE_BFB278, lbl::CODE_BFB277, lbl::CODE_BFB276, lbl::CODE_BFB275, lbl::CODE_BFB274, lbl::CODE_BFB273, lbl::CODE_BFB279, lbl::CODE_BFB27A, lbl::CODE_BFB267); // $BF:B1C0  JSR ($B255,X)

    KIT_BLOCK(0xBFB1C3, kit_cycles(kW16, kW16, {0xF0}));
    if (kit_branch(cpu, 0xBFB1C3, cpu->flag_z)) goto block_B1B5;         // $BF:B1C3  BEQ $B1B5

    KIT_BLOCK(0xBFB1C5, kit_cycles(kW16, kW16, {0x18, 0x79, 0x99, 0x6B}));
    kit_clc(cpu);                                                        // $BF:B1C5  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB1C5, 0x0E89)));  // $BF:B1C6  ADC $0E89,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $BF:B1C9  STA $0E89,Y
    KIT_RTL(0xBFB1CC);                                                   // $BF:B1CC  RTL
}
