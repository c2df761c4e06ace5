// Minecart: pose or idle step of one rider (A = its frame base, Y = the
// rider), with X and A kept on the stack. Base $1CF0 first clears an idle
// step of 14 or more. A hidden rider (frame 0) gives A = 0, dp $4E = 0. At
// a pose index other than 8 the idle timer and step are cleared and the
// base returns (the frame is base + 4n). At pose index 8 dp $4E := the
// base; the timer $1105 counts down and, going negative, reloads 2 and
// advances the step (not past 14); A := the word at $B6:A18B + 2 x (k +
// step), k = 0 for base $0EB4 and 2 otherwise.
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// addresses of its three RTS fix the instruction lengths (k comes from SBC
// #$0EB4 as the branch's zero, else LDA #2).
//
// free bytes: $B6:A140 $4C direct page, not absolute $004C (shortest)
// free bytes: $B6:A153 $B6:A15C $B6:A175 $4E direct page, not absolute $004E (shortest)
// stated at: $B6:A126 block
// stated at: $B6:A12D block
// stated at: $B6:A135 block
// stated at: $B6:A13B block
// stated at: $B6:A140 block
// stated at: $B6:A147 block
// stated at: $B6:A152 RTS
// stated at: $B6:A153 block
// stated at: $B6:A15A RTS
// stated at: $B6:A15B block
// stated at: $B6:A164 block
// stated at: $B6:A172 block
// stated at: $B6:A175 block
// stated at: $B6:A17D block
// stated at: $B6:A180 block
// stated at: $B6:A18A RTS
//
// precision: reconstructed
//
//   $B6:A126  DA           PHX
//   $B6:A127  48           PHA
//   $B6:A128  C9 F0 1C     CMP #$1CF0
//   $B6:A12B  D0 0E        BNE $A13B
//   $B6:A12D  B9 6D 11     LDA $116D,Y
//   $B6:A130  C9 0E 00     CMP #$000E
//   $B6:A133  90 06        BCC $A13B
//   $B6:A135  A9 00 00     LDA #$0000
//   $B6:A138  99 6D 11     STA $116D,Y
//   $B6:A13B  B9 11 0D     LDA $0D11,Y
//   $B6:A13E  F0 13        BEQ $A153
//   $B6:A140  A5 4C        LDA $4C
//   $B6:A142  C9 08 00     CMP #$0008
//   $B6:A145  F0 14        BEQ $A15B
//   $B6:A147  A9 00 00     LDA #$0000
//   $B6:A14A  99 05 11     STA $1105,Y
//   $B6:A14D  99 6D 11     STA $116D,Y
//   $B6:A150  68           PLA
//   $B6:A151  FA           PLX
//   $B6:A152  60           RTS
//   $B6:A153  64 4E        STZ $4E
//   $B6:A155  68           PLA
//   $B6:A156  FA           PLX
//   $B6:A157  A9 00 00     LDA #$0000
//   $B6:A15A  60           RTS
//   $B6:A15B  68           PLA
//   $B6:A15C  85 4E        STA $4E
//   $B6:A15E  BB           TYX
//   $B6:A15F  DE 05 11     DEC $1105,X
//   $B6:A162  10 11        BPL $A175
//   $B6:A164  A9 02 00     LDA #$0002
//   $B6:A167  9D 05 11     STA $1105,X
//   $B6:A16A  BD 6D 11     LDA $116D,X
//   $B6:A16D  C9 0E 00     CMP #$000E
//   $B6:A170  F0 03        BEQ $A175
//   $B6:A172  FE 6D 11     INC $116D,X
//   $B6:A175  A5 4E        LDA $4E
//   $B6:A177  38           SEC
//   $B6:A178  E9 B4 0E     SBC #$0EB4
//   $B6:A17B  F0 03        BEQ $A180
//   $B6:A17D  A9 02 00     LDA #$0002
//   $B6:A180  18           CLC
//   $B6:A181  7D 6D 11     ADC $116D,X
//   $B6:A184  0A           ASL A
//   $B6:A185  AA           TAX
//   $B6:A186  BD 8B A1     LDA $A18B,X
//   $B6:A189  FA           PLX
//   $B6:A18A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A126_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A126_M0X0", 0xB6A126);

    KIT_BLOCK(0xB6A126, kit_cycles(kW16, kW16, {0xDA, 0x48, 0xC9, 0xD0}));
    kit_phx16(cpu);                                                      // $B6:A126  PHX
    kit_pha16(cpu);                                                      // $B6:A127  PHA
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x1CF0);                             // $B6:A128  CMP #$1CF0
    if (kit_branch(cpu, 0xB6A126, !cpu->flag_z)) goto block_A13B;        // $B6:A12B  BNE $A13B

    KIT_BLOCK(0xB6A12D, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6A12D, 0x116D))); // $B6:A12D  LDA $116D,Y
    kit_cmp16<kFlagC>(cpu, 0x000E);                                      // $B6:A130  CMP #$000E
    if (kit_branch(cpu, 0xB6A12D, !cpu->flag_c)) goto block_A13B;        // $B6:A133  BCC $A13B

    KIT_BLOCK(0xB6A135, kit_cycles(kW16, kW16, {0xA9, 0x99}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B6:A135  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x116D), cpu->a);                       // $B6:A138  STA $116D,Y

block_A13B:
    KIT_BLOCK(0xB6A13B, kit_cycles(kW16, kW16, {0xB9, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6A13B, 0x0D11))); // $B6:A13B  LDA $0D11,Y
    if (kit_branch(cpu, 0xB6A13B, cpu->flag_z)) goto block_A153;         // $B6:A13E  BEQ $A153

    KIT_BLOCK(0xB6A140, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A140, 0x4C))); // $B6:A140  LDA $4C
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0008);                             // $B6:A142  CMP #$0008
    if (kit_branch(cpu, 0xB6A140, cpu->flag_z)) goto block_A15B;         // $B6:A145  BEQ $A15B

    KIT_BLOCK(0xB6A147, kit_cycles(kW16, kW16, {0xA9, 0x99, 0x99, 0x68, 0xFA, 0x60}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B6:A147  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x1105), cpu->a);                       // $B6:A14A  STA $1105,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x116D), cpu->a);                       // $B6:A14D  STA $116D,Y
    kit_pla16<kNoFlags>(cpu);                                            // $B6:A150  PLA
    kit_plx16(cpu);                                                      // $B6:A151  PLX
    KIT_RTS(0xB6A152);                                                   // $B6:A152  RTS

block_A153:
    KIT_BLOCK(0xB6A153, kit_cycles(kW16, kW16, {0x64, 0x68, 0xFA, 0xA9, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6A153, 0x4E), 0);                     // $B6:A153  STZ $4E
    kit_pla16<kNoFlags>(cpu);                                            // $B6:A155  PLA
    kit_plx16<kNoFlags>(cpu);                                            // $B6:A156  PLX
    kit_lda16(cpu, 0x0000);                                              // $B6:A157  LDA #$0000
    KIT_RTS(0xB6A15A);                                                   // $B6:A15A  RTS

block_A15B:
    KIT_BLOCK(0xB6A15B, kit_cycles(kW16, kW16, {0x68, 0x85, 0xBB, 0xDE, 0x10}));
    kit_pla16<kNoFlags>(cpu);                                            // $B6:A15B  PLA
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6A15B, 0x4E), cpu->a);                // $B6:A15C  STA $4E
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:A15E  TYX
    kit_dec16<kFlagN>(cpu, kit_abs_x(cpu, 0x1105));                      // $B6:A15F  DEC $1105,X
    if (kit_branch(cpu, 0xB6A15B, !cpu->flag_n)) goto block_A175;        // $B6:A162  BPL $A175

    KIT_BLOCK(0xB6A164, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xBD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $B6:A164  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), cpu->a);                       // $B6:A167  STA $1105,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A164, 0x116D))); // $B6:A16A  LDA $116D,X
    kit_cmp16<kFlagZ>(cpu, 0x000E);                                      // $B6:A16D  CMP #$000E
    if (kit_branch(cpu, 0xB6A164, cpu->flag_z)) goto block_A175;         // $B6:A170  BEQ $A175

    KIT_BLOCK(0xB6A172, kit_cycles(kW16, kW16, {0xFE}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x116D));                    // $B6:A172  INC $116D,X

block_A175:
    KIT_BLOCK(0xB6A175, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A175, 0x4E))); // $B6:A175  LDA $4E
    kit_sec(cpu);                                                        // $B6:A177  SEC
    kit_sbc16<kFlagZ>(cpu, 0x0EB4);                                      // $B6:A178  SBC #$0EB4
    if (kit_branch(cpu, 0xB6A175, cpu->flag_z)) goto block_A180;         // $B6:A17B  BEQ $A180

    KIT_BLOCK(0xB6A17D, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $B6:A17D  LDA #$0002

block_A180:
    KIT_BLOCK(0xB6A180, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x0A, 0xAA, 0xBD, 0xFA, 0x60}));
    kit_clc(cpu);                                                        // $B6:A180  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A180, 0x116D))); // $B6:A181  ADC $116D,X
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:A184  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $B6:A185  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A180, 0xA18B))); // $B6:A186  LDA $A18B,X
    kit_plx16(cpu);                                                      // $B6:A189  PLX
    KIT_RTS(0xB6A18A);                                                   // $B6:A18A  RTS
}
