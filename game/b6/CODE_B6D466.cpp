// Item display frame setter (JSR; A = an item code, X = the sprite, its ItemCode = A): DB = $B6.
// Codes below $80: Y = 2 x (2 x A + ItemCode) (6 x the code), frame = the word at ItemDisplayTable
// ($B6:F0C8) + Y; codes $80 and up: frame = code + $18DF + the carry of the comparison (code +
// $18E0), Y = 6 (record 1). y = the record's offset ($B6:F0CC + Y) + the y of the sprite in
// CurrentSpriteSlot. The record's palette id ($B6:F0CA + Y): 0 or equal to ItemPalette returns;
// otherwise ItemPalette = the id and the palette change CODE_B6D1FA is entered by a jump,
// returning to the caller. No range check; DB is left at $B6.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D4A3) fixes their length.
// free bytes: $B6:D479-$D47A BRA $D484 over JMP (shortest)
// free bytes: $B6:D488-$D489 LDY $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:D466  4B           PHK
//   $B6:D467  AB           PLB
//   $B6:D468  C9 80 00     CMP #$0080
//   $B6:D46B  B0 0E        BCS $D47B
//   $B6:D46D  0A           ASL A
//   $B6:D46E  7D C5 14     ADC $14C5,X
//   $B6:D471  0A           ASL A
//   $B6:D472  A8           TAY
//   $B6:D473  B9 C8 F0     LDA $F0C8,Y
//   $B6:D476  9D 11 0D     STA $0D11,X
//   $B6:D479  80 09        BRA $D484
//   $B6:D47B  69 DF 18     ADC #$18DF
//   $B6:D47E  9D 11 0D     STA $0D11,X
//   $B6:D481  A0 06 00     LDY #$0006
//   $B6:D484  B9 CC F0     LDA $F0CC,Y
//   $B6:D487  5A           PHY
//   $B6:D488  A4 82        LDY $82
//   $B6:D48A  18           CLC
//   $B6:D48B  79 C1 0B     ADC $0BC1,Y
//   $B6:D48E  9D C1 0B     STA $0BC1,X
//   $B6:D491  7A           PLY
//   $B6:D492  B9 CA F0     LDA $F0CA,Y
//   $B6:D495  F0 0B        BEQ $D4A2
//   $B6:D497  DD 5D 14     CMP $145D,X
//   $B6:D49A  F0 06        BEQ $D4A2
//   $B6:D49C  9D 5D 14     STA $145D,X
//   $B6:D49F  4C FA D1     JMP $D1FA
//   $B6:D4A2  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D466_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D466_M0X0", 0xB6D466);

    KIT_BLOCK(0xB6D466, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xC9, 0xB0}));
    kit_phk(cpu);                                                        // $B6:D466  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B6:D467  PLB
    kit_cmp16<kFlagC>(cpu, 0x0080);                                      // $B6:D468  CMP #$0080
    if (kit_branch(cpu, 0xB6D466, cpu->flag_c)) goto block_D47B;         // $B6:D46B  BCS $D47B

    KIT_BLOCK(0xB6D46D, kit_cycles(kW16, kW16, {0x0A, 0x7D, 0x0A, 0xA8, 0xB9, 0x9D, 0x80}));
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:D46D  ASL A
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D46D, 0x14C5))); // $B6:D46E  ADC $14C5,X
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:D471  ASL A
    kit_tay16<kNoFlags>(cpu);                                            // $B6:D472  TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D46D, 0xF0C8)));  // $B6:D473  LDA $F0C8,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $B6:D476  STA $0D11,X
    goto block_D484;                                                     // $B6:D479  BRA $D484

block_D47B:
    KIT_BLOCK(0xB6D47B, kit_cycles(kW16, kW16, {0x69, 0x9D, 0xA0}));
    kit_adc16<kNoFlags>(cpu, 0x18DF);                                    // $B6:D47B  ADC #$18DF
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $B6:D47E  STA $0D11,X
    kit_ldy16<kNoFlags>(cpu, 0x0006);                                    // $B6:D481  LDY #$0006

block_D484:
    KIT_BLOCK(0xB6D484, kit_cycles(kW16, kW16, {0xB9, 0x5A, 0xA4, 0x18, 0x79, 0x9D, 0x7A, 0xB9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D484, 0xF0CC))); // $B6:D484  LDA $F0CC,Y
    kit_phy16(cpu);                                                      // $B6:D487  PHY
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D484, 0x82))); // $B6:D488  LDY $82
    kit_clc(cpu);                                                        // $B6:D48A  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D484, 0x0BC1))); // $B6:D48B  ADC $0BC1,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B6:D48E  STA $0BC1,X
    kit_ply16<kNoFlags>(cpu);                                            // $B6:D491  PLY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D484, 0xF0CA)));  // $B6:D492  LDA $F0CA,Y
    if (kit_branch(cpu, 0xB6D484, cpu->flag_z)) goto block_D4A2;         // $B6:D495  BEQ $D4A2

    KIT_BLOCK(0xB6D497, kit_cycles(kW16, kW16, {0xDD, 0xF0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D497, 0x145D)));  // $B6:D497  CMP $145D,X
    if (kit_branch(cpu, 0xB6D497, cpu->flag_z)) goto block_D4A2;         // $B6:D49A  BEQ $D4A2

    KIT_BLOCK(0xB6D49C, kit_cycles(kW16, kW16, {0x9D, 0x4C}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:D49C  STA $145D,X
    KIT_JMP(lbl::CODE_B6D1FA, 0xB6D49F);                                 // $B6:D49F  JMP $D1FA

block_D4A2:
    KIT_BLOCK(0xB6D4A2, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6D4A2);                                                   // $B6:D4A2  RTS
}
