// Horizontal placement of a collected item's sprite (Y = the item column's
// offset): the screen x s = ItemColumnXOffsets[Y] ($B8:BD9C, ROM data) + dp
// $56 + $1B23 - $088B. A negative s frees the new slot (type word $0D45 = 0, A
// = 0); otherwise $0B19 = s with its bytes exchanged and $1375 = -($0B19 >>
// 5). Y = SpawnedSpriteSlot on both paths. The M0X1 variant, which the
// collection steps enter, indexes and loads the slot with 8 bits. RTS.
//
// Bytes reconstructed from the routine's steps; they fill the routine's range
// up to the next label.
// free bytes: $B8:BC76 BPL to the placement, the freeing path ending in its own RTS (shortest)
// free bytes: $B8:BC8C-$BC8F EOR #$FFFF, INC A for the negation (shortest)
// extent: $B8:BC68-$BC93, the routine's stated addresses, up to the next label CODE_B8BC94
// stated at: $B8:BC93 RTS
//
// precision: reconstructed
//
//   $B8:BC68  B9 9C BD     LDA $BD9C,Y
//   $B8:BC6B  18           CLC
//   $B8:BC6C  65 56        ADC $56
//   $B8:BC6E  18           CLC
//   $B8:BC6F  6D 23 1B     ADC $1B23
//   $B8:BC72  38           SEC
//   $B8:BC73  ED 8B 08     SBC $088B
//   $B8:BC76  10 09        BPL $BC81
//   $B8:BC78  A4 86        LDY $86
//   $B8:BC7A  A9 00 00     LDA #$0000
//   $B8:BC7D  99 45 0D     STA $0D45,Y
//   $B8:BC80  60           RTS
//   $B8:BC81  EB           XBA
//   $B8:BC82  A4 86        LDY $86
//   $B8:BC84  99 19 0B     STA $0B19,Y
//   $B8:BC87  4A           LSR A
//   $B8:BC88  4A           LSR A
//   $B8:BC89  4A           LSR A
//   $B8:BC8A  4A           LSR A
//   $B8:BC8B  4A           LSR A
//   $B8:BC8C  49 FF FF     EOR #$FFFF
//   $B8:BC8F  1A           INC A
//   $B8:BC90  99 75 13     STA $1375,Y
//   $B8:BC93  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8BC68_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8BC68_M0X0", 0xB8BC68);

    KIT_BLOCK(0xB8BC68, kit_cycles(kW16, kW16, {0xB9, 0x18, 0x65, 0x18, 0x6D, 0x38, 0xED, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB8BC68, 0xBD9C))); // $B8:BC68  LDA $BD9C,Y
    kit_clc(cpu);                                                        // $B8:BC6B  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8BC68, 0x56))); // $B8:BC6C  ADC $56
    kit_clc(cpu);                                                        // $B8:BC6E  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B23)));       // $B8:BC6F  ADC $1B23
    kit_sec(cpu);                                                        // $B8:BC72  SEC
    kit_sbc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $B8:BC73  SBC $088B
    if (kit_branch(cpu, 0xB8BC68, !cpu->flag_n)) goto block_BC81;        // $B8:BC76  BPL $BC81

    KIT_BLOCK(0xB8BC78, kit_cycles(kW16, kW16, {0xA4, 0xA9, 0x99, 0x60}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8BC78, 0x86))); // $B8:BC78  LDY $86
    kit_lda16(cpu, 0x0000);                                              // $B8:BC7A  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0D45), cpu->a);                       // $B8:BC7D  STA $0D45,Y
    KIT_RTS(0xB8BC80);                                                   // $B8:BC80  RTS

block_BC81:
    KIT_BLOCK(0xB8BC81, kit_cycles(kW16, kW16, {0xEB, 0xA4, 0x99, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x49, 0x1A, 0x99, 0x60}));
    kit_xba<kNoFlags>(cpu);                                              // $B8:BC81  XBA
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8BC81, 0x86))); // $B8:BC82  LDY $86
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $B8:BC84  STA $0B19,Y
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BC87  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BC88  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BC89  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BC8A  LSR A
    kit_lsr_a16<kFlagC>(cpu);                                            // $B8:BC8B  LSR A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B8:BC8C  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $B8:BC8F  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                       // $B8:BC90  STA $1375,Y
    KIT_RTS(0xB8BC93);                                                   // $B8:BC93  RTS
}

int CODE_B8BC68_M0X1(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8BC68_M0X1", 0xB8BC68);

    KIT_BLOCK(0xB8BC68, kit_cycles(kW16, kW8, {0xB9, 0x18, 0x65, 0x18, 0x6D, 0x38, 0xED, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB8BC68, 0xBD9C))); // $B8:BC68  LDA $BD9C,Y
    kit_clc(cpu);                                                        // $B8:BC6B  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8BC68, 0x56))); // $B8:BC6C  ADC $56
    kit_clc(cpu);                                                        // $B8:BC6E  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B23)));       // $B8:BC6F  ADC $1B23
    kit_sec(cpu);                                                        // $B8:BC72  SEC
    kit_sbc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $B8:BC73  SBC $088B
    if (kit_branch(cpu, 0xB8BC68, !cpu->flag_n)) goto block_BC81;        // $B8:BC76  BPL $BC81

    KIT_BLOCK(0xB8BC78, kit_cycles(kW16, kW8, {0xA4, 0xA9, 0x99, 0x60}));
    kit_ldy8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xB8BC78, 0x86))); // $B8:BC78  LDY $86
    kit_lda16(cpu, 0x0000);                                              // $B8:BC7A  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0D45), cpu->a);                       // $B8:BC7D  STA $0D45,Y
    KIT_RTS(0xB8BC80);                                                   // $B8:BC80  RTS

block_BC81:
    KIT_BLOCK(0xB8BC81, kit_cycles(kW16, kW8, {0xEB, 0xA4, 0x99, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x49, 0x1A, 0x99, 0x60}));
    kit_xba<kNoFlags>(cpu);                                              // $B8:BC81  XBA
    kit_ldy8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xB8BC81, 0x86))); // $B8:BC82  LDY $86
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $B8:BC84  STA $0B19,Y
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BC87  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BC88  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BC89  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BC8A  LSR A
    kit_lsr_a16<kFlagC>(cpu);                                            // $B8:BC8B  LSR A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B8:BC8C  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $B8:BC8F  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                       // $B8:BC90  STA $1375,Y
    KIT_RTS(0xB8BC93);                                                   // $B8:BC93  RTS
}
