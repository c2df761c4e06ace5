// Screen shake step, in frames whose counter's low two bits are 0: the
// displacement +amplitude or -amplitude (phase $1B0D 0 or $FFFF) goes to
// $1AF5 and $1AF7, the phase toggles, and after each -amplitude the
// amplitude $1B0B loses half of itself (rounded down; 1 becomes 0).
//
// The instructions below are reconstructed from the routine's blocks, steps
// and base cycle counts.
//
// free bytes: $80:9BB0 $28 direct page, not absolute $0028 (shortest)
// stated at: $80:9BB0 block
// stated at: $80:9BB7 block
// stated at: $80:9BB8 block
// stated at: $80:9BC0 block
// stated at: $80:9BC4 block
// stated at: $80:9BD5 block
// stated at: $80:9BD6 block
// stated at: $80:9BDC block
// stated at: $80:9BE8 block
//
// precision: reconstructed
//
//   $80:9BB0  A5 28        LDA $28  // cycles 9
//   $80:9BB2  29 03 00     AND #$0003
//   $80:9BB5  F0 01        BEQ $9BB8
//   $80:9BB7  60           RTS  // cycles 6
//   $80:9BB8  AD 0B 1B     LDA $1B0B  // cycles 12
//   $80:9BBB  2C 0D 1B     BIT $1B0D
//   $80:9BBE  10 04        BPL $9BC4
//   $80:9BC0  49 FF FF     EOR #$FFFF  // cycles 5
//   $80:9BC3  1A           INC A
//   $80:9BC4  8D F5 1A     STA $1AF5  // cycles 25
//   $80:9BC7  8D F7 1A     STA $1AF7
//   $80:9BCA  AD 0D 1B     LDA $1B0D
//   $80:9BCD  49 FF FF     EOR #$FFFF
//   $80:9BD0  8D 0D 1B     STA $1B0D
//   $80:9BD3  F0 01        BEQ $9BD6
//   $80:9BD5  60           RTS  // cycles 6
//   $80:9BD6  AD 0B 1B     LDA $1B0B  // cycles 9
//   $80:9BD9  4A           LSR A
//   $80:9BDA  F0 0C        BEQ $9BE8
//   $80:9BDC  49 FF FF     EOR #$FFFF  // cycles 23
//   $80:9BDF  1A           INC A
//   $80:9BE0  18           CLC
//   $80:9BE1  6D 0B 1B     ADC $1B0B
//   $80:9BE4  8D 0B 1B     STA $1B0B
//   $80:9BE7  60           RTS
//   $80:9BE8  9C 0B 1B     STZ $1B0B  // cycles 11
//   $80:9BEB  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809BB0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809BB0_M0X0", 0x809BB0);

    KIT_BLOCK(0x809BB0, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809BB0, 0x28))); // $80:9BB0  LDA $28
    kit_and16(cpu, 0x0003);                                              // $80:9BB2  AND #$0003
    if (kit_branch(cpu, 0x809BB0, cpu->flag_z)) goto block_9BB8;         // $80:9BB5  BEQ $9BB8

    KIT_BLOCK(0x809BB7, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x809BB7);                                                   // $80:9BB7  RTS

block_9BB8:
    KIT_BLOCK(0x809BB8, kit_cycles(kW16, kW16, {0xAD, 0x2C, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B0B)));       // $80:9BB8  LDA $1B0B
    kit_bit16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B0D))); // $80:9BBB  BIT $1B0D
    if (kit_branch(cpu, 0x809BB8, !cpu->flag_n)) goto block_9BC4;        // $80:9BBE  BPL $9BC4

    KIT_BLOCK(0x809BC0, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $80:9BC0  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $80:9BC3  INC A

block_9BC4:
    KIT_BLOCK(0x809BC4, kit_cycles(kW16, kW16, {0x8D, 0x8D, 0xAD, 0x49, 0x8D, 0xF0}));
    kit_wr16(cpu, kit_abs(cpu, 0x1AF5), cpu->a);                         // $80:9BC4  STA $1AF5
    kit_wr16(cpu, kit_abs(cpu, 0x1AF7), cpu->a);                         // $80:9BC7  STA $1AF7
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B0D)));       // $80:9BCA  LDA $1B0D
    kit_eor16(cpu, 0xFFFF);                                              // $80:9BCD  EOR #$FFFF
    kit_wr16(cpu, kit_abs(cpu, 0x1B0D), cpu->a);                         // $80:9BD0  STA $1B0D
    if (kit_branch(cpu, 0x809BC4, cpu->flag_z)) goto block_9BD6;         // $80:9BD3  BEQ $9BD6

    KIT_BLOCK(0x809BD5, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x809BD5);                                                   // $80:9BD5  RTS

block_9BD6:
    KIT_BLOCK(0x809BD6, kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B0B)));       // $80:9BD6  LDA $1B0B
    kit_lsr_a16(cpu);                                                    // $80:9BD9  LSR A
    if (kit_branch(cpu, 0x809BD6, cpu->flag_z)) goto block_9BE8;         // $80:9BDA  BEQ $9BE8

    KIT_BLOCK(0x809BDC, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x18, 0x6D, 0x8D, 0x60}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $80:9BDC  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $80:9BDF  INC A
    kit_clc(cpu);                                                        // $80:9BE0  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B0B)));                 // $80:9BE1  ADC $1B0B
    kit_wr16(cpu, kit_abs(cpu, 0x1B0B), cpu->a);                         // $80:9BE4  STA $1B0B
    KIT_RTS(0x809BE7);                                                   // $80:9BE7  RTS

block_9BE8:
    KIT_BLOCK(0x809BE8, kit_cycles(kW16, kW16, {0x9C, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x1B0B), 0);                              // $80:9BE8  STZ $1B0B
    KIT_RTS(0x809BEB);                                                   // $80:9BEB  RTS
}
