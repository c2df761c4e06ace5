// Speed approach of the current sprite's x speed toward its target x speed
// (the slot in CurrentSpriteSlot, left in Y; the rate index in A): the rate
// routine of the index (through the table call) gives the step from the
// magnitude of target - speed; a step of 0 snaps the speed to the target,
// else the step is added toward the target. The bytes are reconstructed from
// the routine's steps.
//
// Both JSR ($B255,X) call the rate routine of the index X / 2 by index
// (by_index) and read no table word: an index past the nine goes on after
// the JSR as though the rate routine had returned at once, so the speed
// becomes the target in that call. The rate table they stand for
// ($BF:B255-$B266, cartridge data) is listed as data, so that a cartridge
// with another table runs the routine interpreted.
//
// free bytes: $BF:B221 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:B21F block
// stated at: $BF:B22C block
// stated at: $BF:B230 JSR
// stated at: $BF:B233 block
// stated at: $BF:B235 block
// stated at: $BF:B240 RTS
// stated at: $BF:B241 block
// stated at: $BF:B247 RTS
// stated at: $BF:B248 block
// stated at: $BF:B24B block
// stated at: $BF:B24D block
// stated at: $BF:B254 RTS
//
// precision: reconstructed
//
//   $BF:B21F  0A           ASL A  // cycles 22
//   $BF:B220  AA           TAX
//   $BF:B221  A4 82        LDY $82
//   $BF:B223  B9 25 0F     LDA $0F25,Y
//   $BF:B226  38           SEC
//   $BF:B227  F9 89 0E     SBC $0E89,Y
//   $BF:B22A  10 1C        BPL $B248
//   $BF:B22C  49 FF FF     EOR #$FFFF  // cycles 13
//   $BF:B22F  1A           INC A
//   $BF:B230  FC 55 B2     JSR ($B255,X)  // by_index
//                          // targets CODE_BFB278 CODE_BFB277 CODE_BFB276 CODE_BFB275 CODE_BFB274
//                          // targets CODE_BFB273 CODE_BFB279 CODE_BFB27A CODE_BFB267
//   $BF:B233  F0 0C        BEQ $B241  // cycles 2
//   $BF:B235  49 FF FF     EOR #$FFFF  // cycles 24
//   $BF:B238  1A           INC A
//   $BF:B239  18           CLC
//   $BF:B23A  79 89 0E     ADC $0E89,Y
//   $BF:B23D  99 89 0E     STA $0E89,Y
//   $BF:B240  60           RTS
//   $BF:B241  B9 25 0F     LDA $0F25,Y  // cycles 17
//   $BF:B244  99 89 0E     STA $0E89,Y
//   $BF:B247  60           RTS
//   $BF:B248  FC 55 B2     JSR ($B255,X)  // cycles 8  // by_index
//                          // targets CODE_BFB278 CODE_BFB277 CODE_BFB276 CODE_BFB275 CODE_BFB274
//                          // targets CODE_BFB273 CODE_BFB279 CODE_BFB27A CODE_BFB267
//   $BF:B24B  F0 F4        BEQ $B241  // cycles 2
//   $BF:B24D  18           CLC  // cycles 19
//   $BF:B24E  79 89 0E     ADC $0E89,Y
//   $BF:B251  99 89 0E     STA $0E89,Y
//   $BF:B254  60           RTS
//   $BF:B255  78 B2 77 B2 76 B2 75 B2 74 B2 73 B2 79 B2 7A B2  .db
//   $BF:B265  67 B2  .db
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB21F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB21F_M0X0", 0xBFB21F);

    KIT_BLOCK(0xBFB21F, kit_cycles(kW16, kW16, {0x0A, 0xAA, 0xA4, 0xB9, 0x38, 0xF9, 0x10}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $BF:B21F  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $BF:B220  TAX
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB21F, 0x82))); // $BF:B221  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB21F, 0x0F25))); // $BF:B223  LDA $0F25,Y
    kit_sec(cpu);                                                        // $BF:B226  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB21F, 0x0E89)));  // $BF:B227  SBC $0E89,Y
    if (kit_branch(cpu, 0xBFB21F, !cpu->flag_n)) goto block_B248;        // $BF:B22A  BPL $B248

    KIT_BLOCK(0xBFB22C, kit_cycles(kW16, kW16, {0x49, 0x1A, 0xFC}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:B22C  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:B22F  INC A
    KIT_JSR_INDEXED(0xBFB230, lbl::CODE_BFB278, lbl::CODE_BFB277, lbl::CODE_BFB276, lbl::CODE_BFB275, lbl::CODE_BFB274, lbl::CODE_BFB273, lbl::CODE_BFB279, lbl::CODE_BFB27A, lbl::CODE_BFB267); // $BF:B230  JSR ($B255,X)

    KIT_BLOCK(0xBFB233, kit_cycles(kW16, kW16, {0xF0}));
    if (kit_branch(cpu, 0xBFB233, cpu->flag_z)) goto block_B241;         // $BF:B233  BEQ $B241

    KIT_BLOCK(0xBFB235, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x18, 0x79, 0x99, 0x60}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:B235  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:B238  INC A
    kit_clc(cpu);                                                        // $BF:B239  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB235, 0x0E89)));  // $BF:B23A  ADC $0E89,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $BF:B23D  STA $0E89,Y
    KIT_RTS(0xBFB240);                                                   // $BF:B240  RTS

block_B241:
    KIT_BLOCK(0xBFB241, kit_cycles(kW16, kW16, {0xB9, 0x99, 0x60}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB241, 0x0F25)));  // $BF:B241  LDA $0F25,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $BF:B244  STA $0E89,Y
    KIT_RTS(0xBFB247);                                                   // $BF:B247  RTS

block_B248:
    KIT_BLOCK(0xBFB248, kit_cycles(kW16, kW16, {0xFC}));
    KIT_JSR_INDEXED(0xBFB248, lbl::CODE_BFB278, lbl::CODE_BFB277, lbl::CODE_BFB276, lbl::CODE_BFB275, lbl::CODE_BFB274, lbl::CODE_BFB273, lbl::CODE_BFB279, lbl::CODE_BFB27A, lbl::CODE_BFB267); // $BF:B248  JSR ($B255,X)

    KIT_BLOCK(0xBFB24B, kit_cycles(kW16, kW16, {0xF0}));
    if (kit_branch(cpu, 0xBFB24B, cpu->flag_z)) goto block_B241;         // $BF:B24B  BEQ $B241

    KIT_BLOCK(0xBFB24D, kit_cycles(kW16, kW16, {0x18, 0x79, 0x99, 0x60}));
    kit_clc(cpu);                                                        // $BF:B24D  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB24D, 0x0E89)));  // $BF:B24E  ADC $0E89,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $BF:B251  STA $0E89,Y
    KIT_RTS(0xBFB254);                                                   // $BF:B254  RTS
}
