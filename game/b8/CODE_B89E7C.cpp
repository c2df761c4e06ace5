// Hexadecimal number sprites: A shown as four digit sprites in the four OAM
// shadow entries at Y (position words X, X + 8, X + 16, X + 24; tile words
// from the table at $B8:9EE8 OR $3200). Returns Y = A = Y + 16, $76 = A.
//
// Bytes assembled from the routine's steps; they fit its block address and
// cycle count.
//
// free bytes: $B8:9E7C $B8:9E97 $B8:9EAB $B8:9EBD $B8:9ED0 $76 direct page, not absolute $0076 (shortest)
// stated at: $B8:9EE7 RTS
//
// precision: reconstructed
//
//   $B8:9E7C  85 76        STA $76  // cycles 178
//   $B8:9E7E  8A           TXA
//   $B8:9E7F  99 00 00     STA $0000,Y
//   $B8:9E82  18           CLC
//   $B8:9E83  69 08 00     ADC #$0008
//   $B8:9E86  99 04 00     STA $0004,Y
//   $B8:9E89  18           CLC
//   $B8:9E8A  69 08 00     ADC #$0008
//   $B8:9E8D  99 08 00     STA $0008,Y
//   $B8:9E90  18           CLC
//   $B8:9E91  69 08 00     ADC #$0008
//   $B8:9E94  99 0C 00     STA $000C,Y
//   $B8:9E97  A5 76        LDA $76
//   $B8:9E99  29 00 F0     AND #$F000
//   $B8:9E9C  EB           XBA
//   $B8:9E9D  4A           LSR A
//   $B8:9E9E  4A           LSR A
//   $B8:9E9F  4A           LSR A
//   $B8:9EA0  AA           TAX
//   $B8:9EA1  BF E8 9E B8  LDA $B8:9EE8,X
//   $B8:9EA5  09 00 32     ORA #$3200
//   $B8:9EA8  99 02 00     STA $0002,Y
//   $B8:9EAB  A5 76        LDA $76
//   $B8:9EAD  29 00 0F     AND #$0F00
//   $B8:9EB0  EB           XBA
//   $B8:9EB1  0A           ASL A
//   $B8:9EB2  AA           TAX
//   $B8:9EB3  BF E8 9E B8  LDA $B8:9EE8,X
//   $B8:9EB7  09 00 32     ORA #$3200
//   $B8:9EBA  99 06 00     STA $0006,Y
//   $B8:9EBD  A5 76        LDA $76
//   $B8:9EBF  29 F0 00     AND #$00F0
//   $B8:9EC2  4A           LSR A
//   $B8:9EC3  4A           LSR A
//   $B8:9EC4  4A           LSR A
//   $B8:9EC5  AA           TAX
//   $B8:9EC6  BF E8 9E B8  LDA $B8:9EE8,X
//   $B8:9ECA  09 00 32     ORA #$3200
//   $B8:9ECD  99 0A 00     STA $000A,Y
//   $B8:9ED0  A5 76        LDA $76
//   $B8:9ED2  29 0F 00     AND #$000F
//   $B8:9ED5  0A           ASL A
//   $B8:9ED6  AA           TAX
//   $B8:9ED7  BF E8 9E B8  LDA $B8:9EE8,X
//   $B8:9EDB  09 00 32     ORA #$3200
//   $B8:9EDE  99 0E 00     STA $000E,Y
//   $B8:9EE1  98           TYA
//   $B8:9EE2  18           CLC
//   $B8:9EE3  69 10 00     ADC #$0010
//   $B8:9EE6  A8           TAY
//   $B8:9EE7  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B89E7C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B89E7C_M0X0", 0xB89E7C);

    KIT_BLOCK(0xB89E7C, kit_cycles(kW16, kW16, {0x85, 0x8A, 0x99, 0x18, 0x69, 0x99, 0x18, 0x69, 0x99, 0x18, 0x69, 0x99, 0xA5, 0x29, 0xEB, 0x4A, 0x4A, 0x4A, 0xAA, 0xBF, 0x09, 0x99, 0xA5, 0x29, 0xEB, 0x0A, 0xAA, 0xBF, 0x09, 0x99, 0xA5, 0x29, 0x4A, 0x4A, 0x4A, 0xAA, 0xBF, 0x09, 0x99, 0xA5, 0x29, 0x0A, 0xAA, 0xBF, 0x09, 0x99, 0x98, 0x18, 0x69, 0xA8, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB89E7C, 0x76), cpu->a);                // $B8:9E7C  STA $76
    kit_txa16<kNoFlags>(cpu);                                            // $B8:9E7E  TXA
    kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);                       // $B8:9E7F  STA $0000,Y
    kit_clc(cpu);                                                        // $B8:9E82  CLC
    kit_adc16<kNoFlags>(cpu, 0x0008);                                    // $B8:9E83  ADC #$0008
    kit_wr16(cpu, kit_abs_y(cpu, 0x0004), cpu->a);                       // $B8:9E86  STA $0004,Y
    kit_clc(cpu);                                                        // $B8:9E89  CLC
    kit_adc16<kNoFlags>(cpu, 0x0008);                                    // $B8:9E8A  ADC #$0008
    kit_wr16(cpu, kit_abs_y(cpu, 0x0008), cpu->a);                       // $B8:9E8D  STA $0008,Y
    kit_clc(cpu);                                                        // $B8:9E90  CLC
    kit_adc16<kNoFlags>(cpu, 0x0008);                                    // $B8:9E91  ADC #$0008
    kit_wr16(cpu, kit_abs_y(cpu, 0x000C), cpu->a);                       // $B8:9E94  STA $000C,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89E7C, 0x76))); // $B8:9E97  LDA $76
    kit_and16<kNoFlags>(cpu, 0xF000);                                    // $B8:9E99  AND #$F000
    kit_xba<kNoFlags>(cpu);                                              // $B8:9E9C  XBA
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:9E9D  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:9E9E  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:9E9F  LSR A
    kit_tax16<kNoFlags>(cpu);                                            // $B8:9EA0  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB89EE8)));  // $B8:9EA1  LDA $B8:9EE8,X
    kit_ora16<kNoFlags>(cpu, 0x3200);                                    // $B8:9EA5  ORA #$3200
    kit_wr16(cpu, kit_abs_y(cpu, 0x0002), cpu->a);                       // $B8:9EA8  STA $0002,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89E7C, 0x76))); // $B8:9EAB  LDA $76
    kit_and16<kNoFlags>(cpu, 0x0F00);                                    // $B8:9EAD  AND #$0F00
    kit_xba<kNoFlags>(cpu);                                              // $B8:9EB0  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:9EB1  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $B8:9EB2  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB89EE8)));  // $B8:9EB3  LDA $B8:9EE8,X
    kit_ora16<kNoFlags>(cpu, 0x3200);                                    // $B8:9EB7  ORA #$3200
    kit_wr16(cpu, kit_abs_y(cpu, 0x0006), cpu->a);                       // $B8:9EBA  STA $0006,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89E7C, 0x76))); // $B8:9EBD  LDA $76
    kit_and16<kNoFlags>(cpu, 0x00F0);                                    // $B8:9EBF  AND #$00F0
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:9EC2  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:9EC3  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:9EC4  LSR A
    kit_tax16<kNoFlags>(cpu);                                            // $B8:9EC5  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB89EE8)));  // $B8:9EC6  LDA $B8:9EE8,X
    kit_ora16<kNoFlags>(cpu, 0x3200);                                    // $B8:9ECA  ORA #$3200
    kit_wr16(cpu, kit_abs_y(cpu, 0x000A), cpu->a);                       // $B8:9ECD  STA $000A,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89E7C, 0x76))); // $B8:9ED0  LDA $76
    kit_and16<kNoFlags>(cpu, 0x000F);                                    // $B8:9ED2  AND #$000F
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:9ED5  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $B8:9ED6  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB89EE8)));  // $B8:9ED7  LDA $B8:9EE8,X
    kit_ora16<kNoFlags>(cpu, 0x3200);                                    // $B8:9EDB  ORA #$3200
    kit_wr16(cpu, kit_abs_y(cpu, 0x000E), cpu->a);                       // $B8:9EDE  STA $000E,Y
    kit_tya16<kNoFlags>(cpu);                                            // $B8:9EE1  TYA
    kit_clc(cpu);                                                        // $B8:9EE2  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0010);                             // $B8:9EE3  ADC #$0010
    kit_tay16(cpu);                                                      // $B8:9EE6  TAY
    KIT_RTS(0xB89EE7);                                                   // $B8:9EE7  RTS
}
