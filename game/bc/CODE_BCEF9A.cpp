// Map animation-script interpreter: steps the script of the overworld slot X
// once per call. Entered by JSL with 16-bit registers and D = 0; it sets
// DB = $BC (the byte $80 pushed with it stays on the stack and becomes DB at
// the exit). The script number in $1105,X indexes the table at $BC:C388;
// a script is a row of 8-byte entries (command, mode, duration, frame). A
// zero duration in entry 0 makes it a pose script ($116D,X an entry index,
// only mode-2 commands), else a timed one ($116D,X a byte offset, $10D1,X
// the calls left). Duration $FFFE goes back to entry 0 and $FFFF chains to
// the script in +6, both in the same call; the number of those a call
// follows is not bounded (the game's scripts always reach an ordinary
// entry). Commands run through CODE_BCF0A9 inside the JSRs at $BC:F02B and
// $BC:F073.
//
// Bytes reconstructed from the routine's steps; its block and
// call addresses and the next routine's address fix their lengths.
//
// Not fixed by those addresses: the reload of $116D,X after its store in
// the entry step, the subtraction (SEC, SBC) rather than a compare in the
// frame step, the place of the two INY before it, and the mode tests' order
// (0, 2, then 1 with the entered flag, the same in both forms).
//
// free bytes: $BC:EFD3 JMP $F04E, not BRA: the stated addresses fix its length (stated)
// free bytes: $BC:EF9E $BC:EFF4 $BC:F021 $BC:F069 $6C direct page, not absolute $006C (shortest)
// free bytes: $BC:EFB2 $BC:EFCA $7A direct page, not absolute $007A (shortest)
// free bytes: $BC:F029 $BC:F071 $7C direct page, not absolute $007C (shortest)
// free bytes: $BC:EFC4 BRA, not JMP (shortest)
// stated at: $BC:EF9A PEA
// stated at: $BC:EF9E block
// stated at: $BC:EFA8 block
// stated at: $BC:EFBE block
// stated at: $BC:EFC6 block
// stated at: $BC:EFD6 block
// stated at: $BC:EFDB block
// stated at: $BC:EFE2 block
// stated at: $BC:EFF6 block
// stated at: $BC:F00A block
// stated at: $BC:F00F block
// stated at: $BC:F017 block
// stated at: $BC:F025 block
// stated at: $BC:F02E block
// stated at: $BC:F040 block
// stated at: $BC:F042 block
// stated at: $BC:F04C block
// stated at: $BC:F04E block
// stated at: $BC:F05F block
// stated at: $BC:F06D block
// stated at: $BC:F076 block
// stated at: $BC:F08B block
// stated at: $BC:F08D block
// stated at: $BC:F097 block
// stated at: $BC:F0A0 block
//
// precision: reconstructed
//
//   $BC:EF9A  F4 BC 80     PEA $80BC
//   $BC:EF9D  AB           PLB
//   $BC:EF9E  64 6C        STZ $6C
//   $BC:EFA0  BD 05 11     LDA $1105,X
//   $BC:EFA3  DD 39 11     CMP $1139,X
//   $BC:EFA6  F0 1E        BEQ $EFC6
//   $BC:EFA8  9E 6D 11     STZ $116D,X
//   $BC:EFAB  9D 39 11     STA $1139,X
//   $BC:EFAE  A8           TAY
//   $BC:EFAF  B9 88 C3     LDA $C388,Y
//   $BC:EFB2  85 7A        STA $7A
//   $BC:EFB4  A0 04 00     LDY #$0004
//   $BC:EFB7  B1 7A        LDA ($7A),Y
//   $BC:EFB9  D0 03        BNE $EFBE
//   $BC:EFBB  4C 4E F0     JMP $F04E
//   $BC:EFBE  9D D1 10     STA $10D1,X
//   $BC:EFC1  A9 00 00     LDA #$0000
//   $BC:EFC4  80 1C        BRA $EFE2
//   $BC:EFC6  A8           TAY
//   $BC:EFC7  B9 88 C3     LDA $C388,Y
//   $BC:EFCA  85 7A        STA $7A
//   $BC:EFCC  A0 04 00     LDY #$0004
//   $BC:EFCF  B1 7A        LDA ($7A),Y
//   $BC:EFD1  D0 03        BNE $EFD6
//   $BC:EFD3  4C 4E F0     JMP $F04E
//   $BC:EFD6  DE D1 10     DEC $10D1,X
//   $BC:EFD9  10 1B        BPL $EFF6
//   $BC:EFDB  BD 6D 11     LDA $116D,X
//   $BC:EFDE  18           CLC
//   $BC:EFDF  69 08 00     ADC #$0008
//   $BC:EFE2  9D 6D 11     STA $116D,X
//   $BC:EFE5  BD 6D 11     LDA $116D,X
//   $BC:EFE8  09 04 00     ORA #$0004
//   $BC:EFEB  A8           TAY
//   $BC:EFEC  B1 7A        LDA ($7A),Y
//   $BC:EFEE  9D D1 10     STA $10D1,X
//   $BC:EFF1  A9 01 00     LDA #$0001
//   $BC:EFF4  85 6C        STA $6C
//   $BC:EFF6  BD 6D 11     LDA $116D,X
//   $BC:EFF9  29 F8 0F     AND #$0FF8
//   $BC:EFFC  09 04 00     ORA #$0004
//   $BC:EFFF  A8           TAY
//   $BC:F000  B1 7A        LDA ($7A),Y
//   $BC:F002  C8           INY
//   $BC:F003  C8           INY
//   $BC:F004  38           SEC
//   $BC:F005  E9 FE FF     SBC #$FFFE
//   $BC:F008  B0 05        BCS $F00F
//   $BC:F00A  B1 7A        LDA ($7A),Y
//   $BC:F00C  9D 11 0D     STA $0D11,X
//   $BC:F00F  88           DEY
//   $BC:F010  88           DEY
//   $BC:F011  88           DEY
//   $BC:F012  88           DEY
//   $BC:F013  B1 7A        LDA ($7A),Y
//   $BC:F015  F0 17        BEQ $F02E
//   $BC:F017  C9 02 00     CMP #$0002
//   $BC:F01A  F0 09        BEQ $F025
//   $BC:F01C  C9 01 00     CMP #$0001
//   $BC:F01F  D0 0D        BNE $F02E
//   $BC:F021  A5 6C        LDA $6C
//   $BC:F023  F0 09        BEQ $F02E
//   $BC:F025  88           DEY
//   $BC:F026  88           DEY
//   $BC:F027  B1 7A        LDA ($7A),Y
//   $BC:F029  85 7C        STA $7C
//   $BC:F02B  20 A9 F0     JSR $F0A9
//   $BC:F02E  BD 6D 11     LDA $116D,X
//   $BC:F031  29 F8 0F     AND #$0FF8
//   $BC:F034  09 04 00     ORA #$0004
//   $BC:F037  A8           TAY
//   $BC:F038  B1 7A        LDA ($7A),Y
//   $BC:F03A  38           SEC
//   $BC:F03B  E9 FE FF     SBC #$FFFE
//   $BC:F03E  F0 A2        BEQ $EFE2
//   $BC:F040  90 0A        BCC $F04C
//   $BC:F042  C8           INY
//   $BC:F043  C8           INY
//   $BC:F044  B1 7A        LDA ($7A),Y
//   $BC:F046  9D 05 11     STA $1105,X
//   $BC:F049  4C 9E EF     JMP $EF9E
//   $BC:F04C  AB           PLB
//   $BC:F04D  6B           RTL
//   $BC:F04E  BD 6D 11     LDA $116D,X
//   $BC:F051  0A           ASL A
//   $BC:F052  0A           ASL A
//   $BC:F053  0A           ASL A
//   $BC:F054  29 F8 0F     AND #$0FF8
//   $BC:F057  09 02 00     ORA #$0002
//   $BC:F05A  A8           TAY
//   $BC:F05B  B1 7A        LDA ($7A),Y
//   $BC:F05D  F0 17        BEQ $F076
//   $BC:F05F  C9 02 00     CMP #$0002
//   $BC:F062  F0 09        BEQ $F06D
//   $BC:F064  C9 01 00     CMP #$0001
//   $BC:F067  D0 0D        BNE $F076
//   $BC:F069  A5 6C        LDA $6C
//   $BC:F06B  F0 09        BEQ $F076
//   $BC:F06D  88           DEY
//   $BC:F06E  88           DEY
//   $BC:F06F  B1 7A        LDA ($7A),Y
//   $BC:F071  85 7C        STA $7C
//   $BC:F073  20 A9 F0     JSR $F0A9
//   $BC:F076  BD 6D 11     LDA $116D,X
//   $BC:F079  0A           ASL A
//   $BC:F07A  0A           ASL A
//   $BC:F07B  0A           ASL A
//   $BC:F07C  29 F8 0F     AND #$0FF8
//   $BC:F07F  09 04 00     ORA #$0004
//   $BC:F082  A8           TAY
//   $BC:F083  B1 7A        LDA ($7A),Y
//   $BC:F085  38           SEC
//   $BC:F086  E9 FE FF     SBC #$FFFE
//   $BC:F089  F0 0C        BEQ $F097
//   $BC:F08B  90 13        BCC $F0A0
//   $BC:F08D  C8           INY
//   $BC:F08E  C8           INY
//   $BC:F08F  B1 7A        LDA ($7A),Y
//   $BC:F091  9D 05 11     STA $1105,X
//   $BC:F094  4C 9E EF     JMP $EF9E
//   $BC:F097  A0 04 00     LDY #$0004
//   $BC:F09A  9E D1 10     STZ $10D1,X
//   $BC:F09D  9E 6D 11     STZ $116D,X
//   $BC:F0A0  C8           INY
//   $BC:F0A1  C8           INY
//   $BC:F0A2  B1 7A        LDA ($7A),Y
//   $BC:F0A4  9D 11 0D     STA $0D11,X
//   $BC:F0A7  AB           PLB
//   $BC:F0A8  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCEF9A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCEF9A_M0X0", 0xBCEF9A);

    KIT_BLOCK(0xBCEF9A, kit_cycles(kW16, kW16, {0xF4, 0xAB}));
    kit_pea(cpu, 0x80BC);                                                // $BC:EF9A  PEA $80BC
    kit_plb<kNoFlags>(cpu);                                              // $BC:EF9D  PLB

block_EF9E:
    KIT_BLOCK(0xBCEF9E, kit_cycles(kW16, kW16, {0x64, 0xBD, 0xDD, 0xF0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCEF9E, 0x6C), 0);                     // $BC:EF9E  STZ $6C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCEF9E, 0x1105))); // $BC:EFA0  LDA $1105,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCEF9E, 0x1139))); // $BC:EFA3  CMP $1139,X
    if (kit_branch(cpu, 0xBCEF9E, cpu->flag_z)) goto block_EFC6;         // $BC:EFA6  BEQ $EFC6

    KIT_BLOCK(0xBCEFA8, kit_cycles(kW16, kW16, {0x9E, 0x9D, 0xA8, 0xB9, 0x85, 0xA0, 0xB1, 0xD0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x116D), 0);                            // $BC:EFA8  STZ $116D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $BC:EFAB  STA $1139,X
    kit_tay16<kNoFlags>(cpu);                                            // $BC:EFAE  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCEFA8, 0xC388))); // $BC:EFAF  LDA $C388,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCEFA8, 0x7A), cpu->a);                // $BC:EFB2  STA $7A
    kit_ldy16<kNoFlags>(cpu, 0x0004);                                    // $BC:EFB4  LDY #$0004
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xBCEFA8, 0x7A))); // $BC:EFB7  LDA ($7A),Y
    if (kit_branch(cpu, 0xBCEFA8, !cpu->flag_z)) goto block_EFBE;        // $BC:EFB9  BNE $EFBE

    KIT_BLOCK(0xBCEFBB, kit_cycles(kW16, kW16, {0x4C}));
    goto block_F04E;                                                     // $BC:EFBB  JMP $F04E

block_EFBE:
    KIT_BLOCK(0xBCEFBE, kit_cycles(kW16, kW16, {0x9D, 0xA9, 0x80}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x10D1), cpu->a);                       // $BC:EFBE  STA $10D1,X
    kit_lda16(cpu, 0x0000);                                              // $BC:EFC1  LDA #$0000
    goto block_EFE2;                                                     // $BC:EFC4  BRA $EFE2

block_EFC6:
    KIT_BLOCK(0xBCEFC6, kit_cycles(kW16, kW16, {0xA8, 0xB9, 0x85, 0xA0, 0xB1, 0xD0}));
    kit_tay16<kNoFlags>(cpu);                                            // $BC:EFC6  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCEFC6, 0xC388))); // $BC:EFC7  LDA $C388,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCEFC6, 0x7A), cpu->a);                // $BC:EFCA  STA $7A
    kit_ldy16<kNoFlags>(cpu, 0x0004);                                    // $BC:EFCC  LDY #$0004
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xBCEFC6, 0x7A))); // $BC:EFCF  LDA ($7A),Y
    if (kit_branch(cpu, 0xBCEFC6, !cpu->flag_z)) goto block_EFD6;        // $BC:EFD1  BNE $EFD6

    KIT_BLOCK(0xBCEFD3, kit_cycles(kW16, kW16, {0x4C}));
    goto block_F04E;                                                     // $BC:EFD3  JMP $F04E

block_EFD6:
    KIT_BLOCK(0xBCEFD6, kit_cycles(kW16, kW16, {0xDE, 0x10}));
    kit_dec16<kFlagN>(cpu, kit_abs_x(cpu, 0x10D1));                      // $BC:EFD6  DEC $10D1,X
    if (kit_branch(cpu, 0xBCEFD6, !cpu->flag_n)) goto block_EFF6;        // $BC:EFD9  BPL $EFF6

    KIT_BLOCK(0xBCEFDB, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x69}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCEFDB, 0x116D))); // $BC:EFDB  LDA $116D,X
    kit_clc(cpu);                                                        // $BC:EFDE  CLC
    kit_adc16<kNoFlags>(cpu, 0x0008);                                    // $BC:EFDF  ADC #$0008

block_EFE2:
    KIT_BLOCK(0xBCEFE2, kit_cycles(kW16, kW16, {0x9D, 0xBD, 0x09, 0xA8, 0xB1, 0x9D, 0xA9, 0x85}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x116D), cpu->a);                       // $BC:EFE2  STA $116D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCEFE2, 0x116D))); // $BC:EFE5  LDA $116D,X
    kit_ora16<kNoFlags>(cpu, 0x0004);                                    // $BC:EFE8  ORA #$0004
    kit_tay16<kNoFlags>(cpu);                                            // $BC:EFEB  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xBCEFE2, 0x7A))); // $BC:EFEC  LDA ($7A),Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x10D1), cpu->a);                       // $BC:EFEE  STA $10D1,X
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BC:EFF1  LDA #$0001
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCEFE2, 0x6C), cpu->a);                // $BC:EFF4  STA $6C

block_EFF6:
    KIT_BLOCK(0xBCEFF6, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x09, 0xA8, 0xB1, 0xC8, 0xC8, 0x38, 0xE9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCEFF6, 0x116D))); // $BC:EFF6  LDA $116D,X
    kit_and16<kNoFlags>(cpu, 0x0FF8);                                    // $BC:EFF9  AND #$0FF8
    kit_ora16<kNoFlags>(cpu, 0x0004);                                    // $BC:EFFC  ORA #$0004
    kit_tay16<kNoFlags>(cpu);                                            // $BC:EFFF  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xBCEFF6, 0x7A))); // $BC:F000  LDA ($7A),Y
    kit_iny16<kNoFlags>(cpu);                                            // $BC:F002  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BC:F003  INY
    kit_sec(cpu);                                                        // $BC:F004  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0xFFFE);                             // $BC:F005  SBC #$FFFE
    if (kit_branch(cpu, 0xBCEFF6, cpu->flag_c)) goto block_F00F;         // $BC:F008  BCS $F00F

    KIT_BLOCK(0xBCF00A, kit_cycles(kW16, kW16, {0xB1, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xBCF00A, 0x7A))); // $BC:F00A  LDA ($7A),Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $BC:F00C  STA $0D11,X

block_F00F:
    KIT_BLOCK(0xBCF00F, kit_cycles(kW16, kW16, {0x88, 0x88, 0x88, 0x88, 0xB1, 0xF0}));
    kit_dey16<kNoFlags>(cpu);                                            // $BC:F00F  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BC:F010  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BC:F011  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BC:F012  DEY
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xBCF00F, 0x7A))); // $BC:F013  LDA ($7A),Y
    if (kit_branch(cpu, 0xBCF00F, cpu->flag_z)) goto block_F02E;         // $BC:F015  BEQ $F02E

    KIT_BLOCK(0xBCF017, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0002);                             // $BC:F017  CMP #$0002
    if (kit_branch(cpu, 0xBCF017, cpu->flag_z)) goto block_F025;         // $BC:F01A  BEQ $F025

    KIT_BLOCK(0xBCF01C, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0001);                             // $BC:F01C  CMP #$0001
    if (kit_branch(cpu, 0xBCF01C, !cpu->flag_z)) goto block_F02E;        // $BC:F01F  BNE $F02E

    KIT_BLOCK(0xBCF021, kit_cycles(kW16, kW16, {0xA5, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCF021, 0x6C))); // $BC:F021  LDA $6C
    if (kit_branch(cpu, 0xBCF021, cpu->flag_z)) goto block_F02E;         // $BC:F023  BEQ $F02E

block_F025:
    KIT_BLOCK(0xBCF025, kit_cycles(kW16, kW16, {0x88, 0x88, 0xB1, 0x85, 0x20}));
    kit_dey16<kNoFlags>(cpu);                                            // $BC:F025  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BC:F026  DEY
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xBCF025, 0x7A))); // $BC:F027  LDA ($7A),Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCF025, 0x7C), cpu->a);                // $BC:F029  STA $7C
    KIT_JSR(lbl::CODE_BCF0A9, 0xBCF02B);                                 // $BC:F02B  JSR $F0A9

block_F02E:
    KIT_BLOCK(0xBCF02E, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x09, 0xA8, 0xB1, 0x38, 0xE9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCF02E, 0x116D))); // $BC:F02E  LDA $116D,X
    kit_and16<kNoFlags>(cpu, 0x0FF8);                                    // $BC:F031  AND #$0FF8
    kit_ora16<kNoFlags>(cpu, 0x0004);                                    // $BC:F034  ORA #$0004
    kit_tay16<kNoFlags>(cpu);                                            // $BC:F037  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xBCF02E, 0x7A))); // $BC:F038  LDA ($7A),Y
    kit_sec(cpu);                                                        // $BC:F03A  SEC
    kit_sbc16<kFlagV | kFlagZ | kFlagC>(cpu, 0xFFFE);                    // $BC:F03B  SBC #$FFFE
    if (kit_branch(cpu, 0xBCF02E, cpu->flag_z)) goto block_EFE2;         // $BC:F03E  BEQ $EFE2

    KIT_BLOCK(0xBCF040, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBCF040, !cpu->flag_c)) goto block_F04C;        // $BC:F040  BCC $F04C

    KIT_BLOCK(0xBCF042, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0xB1, 0x9D, 0x4C}));
    kit_iny16<kNoFlags>(cpu);                                            // $BC:F042  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BC:F043  INY
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xBCF042, 0x7A))); // $BC:F044  LDA ($7A),Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), cpu->a);                       // $BC:F046  STA $1105,X
    goto block_EF9E;                                                     // $BC:F049  JMP $EF9E

block_F04C:
    KIT_BLOCK(0xBCF04C, kit_cycles(kW16, kW16, {0xAB, 0x6B}));
    kit_plb(cpu);                                                        // $BC:F04C  PLB
    KIT_RTL(0xBCF04D);                                                   // $BC:F04D  RTL

block_F04E:
    KIT_BLOCK(0xBCF04E, kit_cycles(kW16, kW16, {0xBD, 0x0A, 0x0A, 0x0A, 0x29, 0x09, 0xA8, 0xB1, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCF04E, 0x116D))); // $BC:F04E  LDA $116D,X
    kit_asl_a16<kNoFlags>(cpu);                                          // $BC:F051  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BC:F052  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BC:F053  ASL A
    kit_and16<kNoFlags>(cpu, 0x0FF8);                                    // $BC:F054  AND #$0FF8
    kit_ora16<kNoFlags>(cpu, 0x0002);                                    // $BC:F057  ORA #$0002
    kit_tay16<kNoFlags>(cpu);                                            // $BC:F05A  TAY
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xBCF04E, 0x7A))); // $BC:F05B  LDA ($7A),Y
    if (kit_branch(cpu, 0xBCF04E, cpu->flag_z)) goto block_F076;         // $BC:F05D  BEQ $F076

    KIT_BLOCK(0xBCF05F, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0002);                             // $BC:F05F  CMP #$0002
    if (kit_branch(cpu, 0xBCF05F, cpu->flag_z)) goto block_F06D;         // $BC:F062  BEQ $F06D

    KIT_BLOCK(0xBCF064, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0001);                             // $BC:F064  CMP #$0001
    if (kit_branch(cpu, 0xBCF064, !cpu->flag_z)) goto block_F076;        // $BC:F067  BNE $F076

    KIT_BLOCK(0xBCF069, kit_cycles(kW16, kW16, {0xA5, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCF069, 0x6C))); // $BC:F069  LDA $6C
    if (kit_branch(cpu, 0xBCF069, cpu->flag_z)) goto block_F076;         // $BC:F06B  BEQ $F076

block_F06D:
    KIT_BLOCK(0xBCF06D, kit_cycles(kW16, kW16, {0x88, 0x88, 0xB1, 0x85, 0x20}));
    kit_dey16<kNoFlags>(cpu);                                            // $BC:F06D  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BC:F06E  DEY
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xBCF06D, 0x7A))); // $BC:F06F  LDA ($7A),Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCF06D, 0x7C), cpu->a);                // $BC:F071  STA $7C
    KIT_JSR(lbl::CODE_BCF0A9, 0xBCF073);                                 // $BC:F073  JSR $F0A9

block_F076:
    KIT_BLOCK(0xBCF076, kit_cycles(kW16, kW16, {0xBD, 0x0A, 0x0A, 0x0A, 0x29, 0x09, 0xA8, 0xB1, 0x38, 0xE9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCF076, 0x116D))); // $BC:F076  LDA $116D,X
    kit_asl_a16<kNoFlags>(cpu);                                          // $BC:F079  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BC:F07A  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BC:F07B  ASL A
    kit_and16<kNoFlags>(cpu, 0x0FF8);                                    // $BC:F07C  AND #$0FF8
    kit_ora16<kNoFlags>(cpu, 0x0004);                                    // $BC:F07F  ORA #$0004
    kit_tay16<kNoFlags>(cpu);                                            // $BC:F082  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xBCF076, 0x7A))); // $BC:F083  LDA ($7A),Y
    kit_sec(cpu);                                                        // $BC:F085  SEC
    kit_sbc16<kFlagV | kFlagZ | kFlagC>(cpu, 0xFFFE);                    // $BC:F086  SBC #$FFFE
    if (kit_branch(cpu, 0xBCF076, cpu->flag_z)) goto block_F097;         // $BC:F089  BEQ $F097

    KIT_BLOCK(0xBCF08B, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBCF08B, !cpu->flag_c)) goto block_F0A0;        // $BC:F08B  BCC $F0A0

    KIT_BLOCK(0xBCF08D, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0xB1, 0x9D, 0x4C}));
    kit_iny16<kNoFlags>(cpu);                                            // $BC:F08D  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BC:F08E  INY
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xBCF08D, 0x7A))); // $BC:F08F  LDA ($7A),Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), cpu->a);                       // $BC:F091  STA $1105,X
    goto block_EF9E;                                                     // $BC:F094  JMP $EF9E

block_F097:
    KIT_BLOCK(0xBCF097, kit_cycles(kW16, kW16, {0xA0, 0x9E, 0x9E}));
    kit_ldy16<kNoFlags>(cpu, 0x0004);                                    // $BC:F097  LDY #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x10D1), 0);                            // $BC:F09A  STZ $10D1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x116D), 0);                            // $BC:F09D  STZ $116D,X

block_F0A0:
    KIT_BLOCK(0xBCF0A0, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0xB1, 0x9D, 0xAB, 0x6B}));
    kit_iny16<kNoFlags>(cpu);                                            // $BC:F0A0  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BC:F0A1  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xBCF0A0, 0x7A))); // $BC:F0A2  LDA ($7A),Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $BC:F0A4  STA $0D11,X
    kit_plb(cpu);                                                        // $BC:F0A7  PLB
    KIT_RTL(0xBCF0A8);                                                   // $BC:F0A8  RTL
}
