// Centred sprite text line: the string at X (bank $B8, ended by a byte with
// bit 7 set) drawn 8 pixels per character at y = $4E, centred on the
// 256-pixel line; table entry t of a character gives tile t + $80, 0 a blank.
// Leaves DB = $B8.
//
// Bytes assembled from the routine's steps; they fit its block addresses and
// block cycle counts.
//
// free bytes: $B8:9CA7 BIT #$0080 as the steps name it (mnemonic)
// free bytes: $B8:9C6E $B8:9C71 $B8:9C91 $B8:9C9C $B8:9CA2 $4C direct page, not absolute $004C (shortest)
// free bytes: $B8:9C82 $B8:9C9A $8E direct page, not absolute $008E (shortest)
// free bytes: $B8:9C8E $4E direct page, not absolute $004E (shortest)
// free bytes: $B8:9C73 BRA, not JMP (shortest)
// stated at: $B8:9C66 JSR CODE_B89CAD
// stated at: $B8:9C69 PLX
// stated at: $B8:9C75 block
// stated at: $B8:9C82 block
// stated at: $B8:9C9C block
// stated at: $B8:9CA4 block
// stated at: $B8:9CAC RTS
//
// precision: reconstructed
//
//   $B8:9C63  4B           PHK  // cycles 17
//   $B8:9C64  AB           PLB
//   $B8:9C65  DA           PHX
//   $B8:9C66  20 AD 9C     JSR $9CAD
//   $B8:9C69  FA           PLX  // cycles 23
//   $B8:9C6A  A9 00 01     LDA #$0100
//   $B8:9C6D  38           SEC
//   $B8:9C6E  E5 4C        SBC $4C
//   $B8:9C70  4A           LSR A
//   $B8:9C71  85 4C        STA $4C
//   $B8:9C73  80 2F        BRA $9CA4
//   $B8:9C75  E8           INX
//   $B8:9C76  29 FF 00     AND #$00FF
//   $B8:9C79  A8           TAY
//   $B8:9C7A  B9 C3 9C     LDA $9CC3,Y
//   $B8:9C7D  29 FF 00     AND #$00FF
//   $B8:9C80  F0 1A        BEQ $9C9C
//   $B8:9C82  A4 8E        LDY $8E
//   $B8:9C84  18           CLC
//   $B8:9C85  69 80 00     ADC #$0080
//   $B8:9C88  09 00 30     ORA #$3000
//   $B8:9C8B  99 02 00     STA $0002,Y
//   $B8:9C8E  A5 4E        LDA $4E
//   $B8:9C90  EB           XBA
//   $B8:9C91  05 4C        ORA $4C
//   $B8:9C93  99 00 00     STA $0000,Y
//   $B8:9C96  C8           INY
//   $B8:9C97  C8           INY
//   $B8:9C98  C8           INY
//   $B8:9C99  C8           INY
//   $B8:9C9A  84 8E        STY $8E
//   $B8:9C9C  A5 4C        LDA $4C
//   $B8:9C9E  18           CLC
//   $B8:9C9F  69 08 00     ADC #$0008
//   $B8:9CA2  85 4C        STA $4C
//   $B8:9CA4  BD 00 00     LDA $0000,X  // cycles 10
//   $B8:9CA7  89 80 00     BIT #$0080
//   $B8:9CAA  F0 C9        BEQ $9C75
//   $B8:9CAC  60           RTS  // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B89C63_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B89C63_M0X0", 0xB89C63);

    KIT_BLOCK(0xB89C63, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xDA, 0x20}));
    kit_phk(cpu);                                                        // $B8:9C63  PHK
    kit_plb(cpu);                                                        // $B8:9C64  PLB
    kit_phx16(cpu);                                                      // $B8:9C65  PHX
    KIT_JSR(lbl::CODE_B89CAD, 0xB89C66);                                 // $B8:9C66  JSR $9CAD

    KIT_BLOCK(0xB89C69, kit_cycles(kW16, kW16, {0xFA, 0xA9, 0x38, 0xE5, 0x4A, 0x85, 0x80}));
    kit_plx16<kNoFlags>(cpu);                                            // $B8:9C69  PLX
    kit_lda16<kNoFlags>(cpu, 0x0100);                                    // $B8:9C6A  LDA #$0100
    kit_sec(cpu);                                                        // $B8:9C6D  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89C69, 0x4C))); // $B8:9C6E  SBC $4C
    kit_lsr_a16(cpu);                                                    // $B8:9C70  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB89C69, 0x4C), cpu->a);                // $B8:9C71  STA $4C
    goto block_9CA4;                                                     // $B8:9C73  BRA $9CA4

block_9C75:
    KIT_BLOCK(0xB89C75, kit_cycles(kW16, kW16, {0xE8, 0x29, 0xA8, 0xB9, 0x29, 0xF0}));
    kit_inx16<kNoFlags>(cpu);                                            // $B8:9C75  INX
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B8:9C76  AND #$00FF
    kit_tay16<kNoFlags>(cpu);                                            // $B8:9C79  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB89C75, 0x9CC3))); // $B8:9C7A  LDA $9CC3,Y
    kit_and16<kFlagZ>(cpu, 0x00FF);                                      // $B8:9C7D  AND #$00FF
    if (kit_branch(cpu, 0xB89C75, cpu->flag_z)) goto block_9C9C;         // $B8:9C80  BEQ $9C9C

    KIT_BLOCK(0xB89C82, kit_cycles(kW16, kW16, {0xA4, 0x18, 0x69, 0x09, 0x99, 0xA5, 0xEB, 0x05, 0x99, 0xC8, 0xC8, 0xC8, 0xC8, 0x84}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89C82, 0x8E))); // $B8:9C82  LDY $8E
    kit_clc(cpu);                                                        // $B8:9C84  CLC
    kit_adc16<kNoFlags>(cpu, 0x0080);                                    // $B8:9C85  ADC #$0080
    kit_ora16<kNoFlags>(cpu, 0x3000);                                    // $B8:9C88  ORA #$3000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0002), cpu->a);                       // $B8:9C8B  STA $0002,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89C82, 0x4E))); // $B8:9C8E  LDA $4E
    kit_xba<kNoFlags>(cpu);                                              // $B8:9C90  XBA
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89C82, 0x4C))); // $B8:9C91  ORA $4C
    kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);                       // $B8:9C93  STA $0000,Y
    kit_iny16<kNoFlags>(cpu);                                            // $B8:9C96  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:9C97  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:9C98  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:9C99  INY
    kit_wr16(cpu, kit_dp_c(cpu, 0xB89C82, 0x8E), cpu->y);                // $B8:9C9A  STY $8E

block_9C9C:
    KIT_BLOCK(0xB89C9C, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x85}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89C9C, 0x4C))); // $B8:9C9C  LDA $4C
    kit_clc(cpu);                                                        // $B8:9C9E  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0008);                             // $B8:9C9F  ADC #$0008
    kit_wr16(cpu, kit_dp_c(cpu, 0xB89C9C, 0x4C), cpu->a);                // $B8:9CA2  STA $4C

block_9CA4:
    KIT_BLOCK(0xB89CA4, kit_cycles(kW16, kW16, {0xBD, 0x89, 0xF0}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB89CA4, 0x0000))); // $B8:9CA4  LDA $0000,X
    kit_bit_imm16(cpu, 0x0080);                                          // $B8:9CA7  BIT #$0080
    if (kit_branch(cpu, 0xB89CA4, cpu->flag_z)) goto block_9C75;         // $B8:9CAA  BEQ $9C75

    KIT_BLOCK(0xB89CAC, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB89CAC);                                                   // $B8:9CAC  RTS
}
