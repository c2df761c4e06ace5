// Queues the sprite palette rows of a fade for upload: for each slot n
// flagged in $1E1F (bit 8 + n, taken from the byte-swapped word in dp $76
// by ROR) writes the palette queue entry at the write index $1AD1: the
// source $7F:00E2 + 32n (2Y - $20 for Y = $81 + 16n), bank $7F and the
// first colour $81 + 16n; the byte offset wraps with AND #$3F. The ring is
// not checked for full. Ends with $1AD1 = the new write index, X = 4 times
// it and Y = $0101.
//
// Bytes reconstructed from the routine's steps; the block addresses and
// cycle counts fix the instruction lengths and forms.
//
// free bytes: $B6:B096 $B6:B0A1 $76 direct page, not absolute $0076 (shortest)
// extent: $B6:B092-$B0CF, the routine's stated addresses, up to the next label CODE_B6B0D0
// stated at: $B6:B092 block
// stated at: $B6:B0A1 block
// stated at: $B6:B0A5 block
// stated at: $B6:B0BE block
// stated at: $B6:B0C9 block
// stated at: $B6:B0CF RTL
//
// precision: reconstructed
//
//   $B6:B092  AD 1F 1E     LDA $1E1F  // cycles 26
//   $B6:B095  EB           XBA
//   $B6:B096  85 76        STA $76
//   $B6:B098  A0 81 00     LDY #$0081
//   $B6:B09B  AD D1 1A     LDA $1AD1
//   $B6:B09E  0A           ASL A
//   $B6:B09F  0A           ASL A
//   $B6:B0A0  AA           TAX
//   $B6:B0A1  66 76        ROR $76  // cycles 9
//   $B6:B0A3  90 19        BCC $B0BE
//   $B6:B0A5  98           TYA  // cycles 39
//   $B6:B0A6  0A           ASL A
//   $B6:B0A7  69 E0 FF     ADC #$FFE0
//   $B6:B0AA  9D 8F 1A     STA $1A8F,X
//   $B6:B0AD  98           TYA
//   $B6:B0AE  EB           XBA
//   $B6:B0AF  09 7F 00     ORA #$007F
//   $B6:B0B2  9D 91 1A     STA $1A91,X
//   $B6:B0B5  8A           TXA
//   $B6:B0B6  18           CLC
//   $B6:B0B7  69 04 00     ADC #$0004
//   $B6:B0BA  29 3F 00     AND #$003F
//   $B6:B0BD  AA           TAX
//   $B6:B0BE  98           TYA  // cycles 14
//   $B6:B0BF  18           CLC
//   $B6:B0C0  69 10 00     ADC #$0010
//   $B6:B0C3  A8           TAY
//   $B6:B0C4  C0 00 01     CPY #$0100
//   $B6:B0C7  30 D8        BMI $B0A1
//   $B6:B0C9  8A           TXA  // cycles 17
//   $B6:B0CA  4A           LSR A
//   $B6:B0CB  4A           LSR A
//   $B6:B0CC  8D D1 1A     STA $1AD1
//   $B6:B0CF  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6B092_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6B092_M0X0", 0xB6B092);

    KIT_BLOCK(0xB6B092, kit_cycles(kW16, kW16, {0xAD, 0xEB, 0x85, 0xA0, 0xAD, 0x0A, 0x0A, 0xAA}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E1F))); // $B6:B092  LDA $1E1F
    kit_xba<kNoFlags>(cpu);                                        // $B6:B095  XBA
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B092, 0x76), cpu->a);          // $B6:B096  STA $76
    kit_ldy16<kNoFlags>(cpu, 0x0081);                              // $B6:B098  LDY #$0081
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AD1))); // $B6:B09B  LDA $1AD1
    kit_asl_a16<kNoFlags>(cpu);                                    // $B6:B09E  ASL A
    kit_asl_a16<kFlagC>(cpu);                                      // $B6:B09F  ASL A
    kit_tax16<kNoFlags>(cpu);                                      // $B6:B0A0  TAX

block_B0A1:
    KIT_BLOCK(0xB6B0A1, kit_cycles(kW16, kW16, {0x66, 0x90}));
    kit_ror16<kFlagC>(cpu, kit_dp_c(cpu, 0xB6B0A1, 0x76));         // $B6:B0A1  ROR $76
    if (kit_branch(cpu, 0xB6B0A1, !cpu->flag_c)) goto block_B0BE;  // $B6:B0A3  BCC $B0BE

    KIT_BLOCK(0xB6B0A5, kit_cycles(kW16, kW16, {0x98, 0x0A, 0x69, 0x9D, 0x98, 0xEB, 0x09, 0x9D, 0x8A, 0x18, 0x69, 0x29, 0xAA}));
    kit_tya16<kNoFlags>(cpu);                                      // $B6:B0A5  TYA
    kit_asl_a16<kFlagC>(cpu);                                      // $B6:B0A6  ASL A
    kit_adc16<kNoFlags>(cpu, 0xFFE0);                              // $B6:B0A7  ADC #$FFE0
    kit_wr16(cpu, kit_abs_x(cpu, 0x1A8F), cpu->a);                 // $B6:B0AA  STA $1A8F,X
    kit_tya16<kNoFlags>(cpu);                                      // $B6:B0AD  TYA
    kit_xba<kNoFlags>(cpu);                                        // $B6:B0AE  XBA
    kit_ora16<kNoFlags>(cpu, 0x007F);                              // $B6:B0AF  ORA #$007F
    kit_wr16(cpu, kit_abs_x(cpu, 0x1A91), cpu->a);                 // $B6:B0B2  STA $1A91,X
    kit_txa16<kNoFlags>(cpu);                                      // $B6:B0B5  TXA
    kit_clc(cpu);                                                  // $B6:B0B6  CLC
    kit_adc16<kNoFlags>(cpu, 0x0004);                              // $B6:B0B7  ADC #$0004
    kit_and16<kNoFlags>(cpu, 0x003F);                              // $B6:B0BA  AND #$003F
    kit_tax16<kNoFlags>(cpu);                                      // $B6:B0BD  TAX

block_B0BE:
    KIT_BLOCK(0xB6B0BE, kit_cycles(kW16, kW16, {0x98, 0x18, 0x69, 0xA8, 0xC0, 0x30}));
    kit_tya16<kNoFlags>(cpu);                                      // $B6:B0BE  TYA
    kit_clc(cpu);                                                  // $B6:B0BF  CLC
    kit_adc16<kFlagV>(cpu, 0x0010);                                // $B6:B0C0  ADC #$0010
    kit_tay16<kNoFlags>(cpu);                                      // $B6:B0C3  TAY
    kit_cpy16<kFlagN | kFlagC>(cpu, 0x0100);                       // $B6:B0C4  CPY #$0100
    if (kit_branch(cpu, 0xB6B0BE, cpu->flag_n)) goto block_B0A1;   // $B6:B0C7  BMI $B0A1

    KIT_BLOCK(0xB6B0C9, kit_cycles(kW16, kW16, {0x8A, 0x4A, 0x4A, 0x8D, 0x6B}));
    kit_txa16<kNoFlags>(cpu);                                      // $B6:B0C9  TXA
    kit_lsr_a16<kNoFlags>(cpu);                                    // $B6:B0CA  LSR A
    kit_lsr_a16(cpu);                                              // $B6:B0CB  LSR A
    kit_wr16(cpu, kit_abs(cpu, 0x1AD1), cpu->a);                   // $B6:B0CC  STA $1AD1
    KIT_RTL(0xB6B0CF);                                             // $B6:B0CF  RTL
}
