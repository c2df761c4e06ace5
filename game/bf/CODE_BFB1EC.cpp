// Second half of the y speed approach: with A = the target y speed, X = 2 x
// the rate index and Y = the slot, the rate routine (through the table call)
// gives the step from the magnitude of target - speed; a step of 0 snaps
// the y speed to the target, else the step is added toward the target. The
// bytes are reconstructed from the routine's steps.
//
// Both JSR ($B255,X) call the rate routine of the index X / 2 by index
// (by_index) and read no table word: an index past the nine goes on after
// the JSR as though the rate routine had returned at once, so the speed
// becomes the target in that call. The rate table they stand for
// ($BF:B255-$B266, cartridge data) is listed as data, so that a cartridge
// with another table runs the routine interpreted.
//
// free bytes: none
// stated at: $BF:B1EC block
// stated at: $BF:B1F2 block
// stated at: $BF:B1F6 JSR
// stated at: $BF:B1F9 block
// stated at: $BF:B1FB block
// stated at: $BF:B206 RTS
// stated at: $BF:B207 block
// stated at: $BF:B20D RTS
// stated at: $BF:B20E block
// stated at: $BF:B211 block
// stated at: $BF:B213 block
// stated at: $BF:B21A RTS
//
// precision: reconstructed
//
//   $BF:B1EC  38           SEC  // cycles 9
//   $BF:B1ED  F9 F1 0E     SBC $0EF1,Y
//   $BF:B1F0  10 1C        BPL $B20E
//   $BF:B1F2  49 FF FF     EOR #$FFFF  // cycles 13
//   $BF:B1F5  1A           INC A
//   $BF:B1F6  FC 55 B2     JSR ($B255,X)  // by_index
//                          // targets CODE_BFB278 CODE_BFB277 CODE_BFB276 CODE_BFB275 CODE_BFB274
//                          // targets CODE_BFB273 CODE_BFB279 CODE_BFB27A CODE_BFB267
//   $BF:B1F9  F0 0C        BEQ $B207
//   $BF:B1FB  49 FF FF     EOR #$FFFF  // cycles 24
//   $BF:B1FE  1A           INC A
//   $BF:B1FF  18           CLC
//   $BF:B200  79 F1 0E     ADC $0EF1,Y
//   $BF:B203  99 F1 0E     STA $0EF1,Y
//   $BF:B206  60           RTS
//   $BF:B207  B9 8D 0F     LDA $0F8D,Y
//   $BF:B20A  99 F1 0E     STA $0EF1,Y
//   $BF:B20D  60           RTS
//   $BF:B20E  FC 55 B2     JSR ($B255,X)  // by_index
//                          // targets CODE_BFB278 CODE_BFB277 CODE_BFB276 CODE_BFB275 CODE_BFB274
//                          // targets CODE_BFB273 CODE_BFB279 CODE_BFB27A CODE_BFB267
//   $BF:B211  F0 F4        BEQ $B207
//   $BF:B213  18           CLC
//   $BF:B214  79 F1 0E     ADC $0EF1,Y
//   $BF:B217  99 F1 0E     STA $0EF1,Y
//   $BF:B21A  60           RTS
//
//   $BF:B255  78 B2 77 B2 76 B2 75 B2 74 B2 73 B2 79 B2 7A B2  .db
//   $BF:B265  67 B2  .db
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB1EC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB1EC_M0X0", 0xBFB1EC);

    KIT_BLOCK(0xBFB1EC, kit_cycles(kW16, kW16, {0x38, 0xF9, 0x10}));
    kit_sec(cpu);                                                        // $BF:B1EC  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB1EC, 0x0EF1)));  // $BF:B1ED  SBC $0EF1,Y
    if (kit_branch(cpu, 0xBFB1EC, !cpu->flag_n)) goto block_B20E;        // $BF:B1F0  BPL $B20E

    KIT_BLOCK(0xBFB1F2, kit_cycles(kW16, kW16, {0x49, 0x1A, 0xFC}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:B1F2  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:B1F5  INC A
    KIT_JSR_INDEXED(0xBFB1F6, lbl::CODE_BFB278, lbl::CODE_BFB277, lbl::CODE_BFB276, lbl::CODE_BFB275, lbl::CODE_BFB274, lbl::CODE_BFB273, lbl::CODE_BFB279, lbl::CODE_BFB27A, lbl::CODE_BFB267); // $BF:B1F6  JSR ($B255,X)

    KIT_BLOCK(0xBFB1F9, kit_cycles(kW16, kW16, {0xF0}));
    if (kit_branch(cpu, 0xBFB1F9, cpu->flag_z)) goto block_B207;         // $BF:B1F9  BEQ $B207

    KIT_BLOCK(0xBFB1FB, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x18, 0x79, 0x99, 0x60}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:B1FB  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:B1FE  INC A
    kit_clc(cpu);                                                        // $BF:B1FF  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB1FB, 0x0EF1)));  // $BF:B200  ADC $0EF1,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);                       // $BF:B203  STA $0EF1,Y
    KIT_RTS(0xBFB206);                                                   // $BF:B206  RTS

block_B207:
    KIT_BLOCK(0xBFB207, kit_cycles(kW16, kW16, {0xB9, 0x99, 0x60}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB207, 0x0F8D)));  // $BF:B207  LDA $0F8D,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);                       // $BF:B20A  STA $0EF1,Y
    KIT_RTS(0xBFB20D);                                                   // $BF:B20D  RTS

block_B20E:
    KIT_BLOCK(0xBFB20E, kit_cycles(kW16, kW16, {0xFC}));
    KIT_JSR_INDEXED(0xBFB20E, lbl::CODE_BFB278, lbl::CODE_BFB277, lbl::CODE_BFB276, lbl::CODE_BFB275, lbl::CODE_BFB274, lbl::CODE_BFB273, lbl::CODE_BFB279, lbl::CODE_BFB27A, lbl::CODE_BFB267); // $BF:B20E  JSR ($B255,X)

    KIT_BLOCK(0xBFB211, kit_cycles(kW16, kW16, {0xF0}));
    if (kit_branch(cpu, 0xBFB211, cpu->flag_z)) goto block_B207;         // $BF:B211  BEQ $B207

    KIT_BLOCK(0xBFB213, kit_cycles(kW16, kW16, {0x18, 0x79, 0x99, 0x60}));
    kit_clc(cpu);                                                        // $BF:B213  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB213, 0x0EF1)));  // $BF:B214  ADC $0EF1,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);                       // $BF:B217  STA $0EF1,Y
    KIT_RTS(0xBFB21A);                                                   // $BF:B21A  RTS
}
