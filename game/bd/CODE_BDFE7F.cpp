// Cursor advance: moves the cursor at dp $A0 + X (X = 0 CurrentCursor, 2
// PendingCursor) along the entrance's placement list, inside its section's
// bounds ($1E07 + X lowest, $1E0B + X highest), to the first entry whose x
// lies right of the left edge E = camera x - the host's margin (32), 0 when
// that borrows; returns Y = that entry's address, X kept, dp $76 = the list
// address, dp $78 = E. It goes back while the entry at the cursor is the
// terminator or lies right of E, stopping at the section's first index or
// on a left-of-edge entry whose whole command word is 5 (a group head);
// otherwise it goes forward past every entry at or left of E, stopping on
// the terminator or at the section's last index.
//
// The bytes are reconstructed from the routine's steps; the byte
// at $BD:FEE5, before the section stepping, is not fixed by them.
//
// gap: $BD:FEE5 before the next label CODE_BDFEE6: one byte inside the routine's extent that the steps' forms leave over; the description gives none of them, not known
// free bytes: $BD:FE7F $3E direct page, not absolute $003E (shortest)
// free bytes: $BD:FE86 $BD:FE8E $76 direct page, not absolute $0076 (shortest)
// free bytes: $BD:FE88 $BD:FEAB $BD:FEB8 $BD:FECE $BD:FED5 $A0 direct page, not absolute $00A0 (shortest)
// free bytes: $BD:FE9D $BD:FEA4 $BD:FEBA $BD:FEDD $78 direct page, not absolute $0078 (shortest)
//
// precision: reconstructed
//
//   $BD:FE7F  A5 3E        LDA $3E
//   $BD:FE81  0A           ASL A
//   $BD:FE82  A8           TAY
//   $BD:FE83  B9 00 80     LDA $8000,Y
//   $BD:FE86  85 76        STA $76
//   $BD:FE88  B5 A0        LDA $A0,X
//   $BD:FE8A  0A           ASL A
//   $BD:FE8B  0A           ASL A
//   $BD:FE8C  0A           ASL A
//   $BD:FE8D  18           CLC
//   $BD:FE8E  65 76        ADC $76
//   $BD:FE90  A8           TAY
//   $BD:FE91  AD 8B 08     LDA $088B
//   $BD:FE94  38           SEC
//   $BD:FE95  E9 20 00     SBC #$0020  // host_value screen_x_adjust
//   $BD:FE98  B0 03        BCS $FE9D
//   $BD:FE9A  A9 00 00     LDA #$0000
//   $BD:FE9D  85 78        STA $78
//   $BD:FE9F  B9 00 00     LDA $0000,Y
//   $BD:FEA2  F0 07        BEQ $FEAB
//   $BD:FEA4  A5 78        LDA $78
//   $BD:FEA6  D9 02 00     CMP $0002,Y
//   $BD:FEA9  B0 1E        BCS $FEC9
//   $BD:FEAB  B5 A0        LDA $A0,X
//   $BD:FEAD  DD 07 1E     CMP $1E07,X
//   $BD:FEB0  F0 32        BEQ $FEE4
//   $BD:FEB2  98           TYA
//   $BD:FEB3  38           SEC
//   $BD:FEB4  E9 08 00     SBC #$0008
//   $BD:FEB7  A8           TAY
//   $BD:FEB8  D6 A0        DEC $A0,X
//   $BD:FEBA  A5 78        LDA $78
//   $BD:FEBC  D9 02 00     CMP $0002,Y
//   $BD:FEBF  90 EA        BCC $FEAB
//   $BD:FEC1  B9 00 00     LDA $0000,Y
//   $BD:FEC4  C9 05 00     CMP #$0005
//   $BD:FEC7  F0 1B        BEQ $FEE4
//   $BD:FEC9  B9 00 00     LDA $0000,Y
//   $BD:FECC  F0 16        BEQ $FEE4
//   $BD:FECE  B5 A0        LDA $A0,X
//   $BD:FED0  DD 0B 1E     CMP $1E0B,X
//   $BD:FED3  F0 0F        BEQ $FEE4
//   $BD:FED5  F6 A0        INC $A0,X
//   $BD:FED7  98           TYA
//   $BD:FED8  18           CLC
//   $BD:FED9  69 08 00     ADC #$0008
//   $BD:FEDC  A8           TAY
//   $BD:FEDD  A5 78        LDA $78
//   $BD:FEDF  D9 02 00     CMP $0002,Y
//   $BD:FEE2  B0 E5        BCS $FEC9
//   $BD:FEE4  60           RTS
#include "host_calls.h"
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFE7F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFE7F_M0X0", 0xBDFE7F);

    KIT_BLOCK(0xBDFE7F, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0xA8, 0xB9, 0x85, 0xB5, 0x0A, 0x0A, 0x0A, 0x18, 0x65, 0xA8, 0xAD, 0x38, 0xE9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFE7F, 0x3E))); // $BD:FE7F  LDA $3E
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:FE81  ASL A
    kit_tay16<kNoFlags>(cpu);                                            // $BD:FE82  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFE7F, 0x8000))); // $BD:FE83  LDA $8000,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDFE7F, 0x76), cpu->a);                // $BD:FE86  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_x_c(cpu, 0xBDFE7F, 0xA0))); // $BD:FE88  LDA $A0,X
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:FE8A  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:FE8B  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:FE8C  ASL A
    kit_clc(cpu);                                                        // $BD:FE8D  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFE7F, 0x76))); // $BD:FE8E  ADC $76
    kit_tay16<kNoFlags>(cpu);                                            // $BD:FE90  TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $BD:FE91  LDA $088B
    kit_sec(cpu);                                                        // $BD:FE94  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, kit_host_value(cpu, host_call::screen_x_adjust, 0x0020)); // $BD:FE95  SBC #$0020
    if (kit_branch(cpu, 0xBDFE7F, cpu->flag_c)) goto block_FE9D;         // $BD:FE98  BCS $FE9D

    KIT_BLOCK(0xBDFE9A, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BD:FE9A  LDA #$0000

block_FE9D:
    KIT_BLOCK(0xBDFE9D, kit_cycles(kW16, kW16, {0x85, 0xB9, 0xF0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDFE9D, 0x78), cpu->a);                // $BD:FE9D  STA $78
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFE9D, 0x0000))); // $BD:FE9F  LDA $0000,Y
    if (kit_branch(cpu, 0xBDFE9D, cpu->flag_z)) goto block_FEAB;         // $BD:FEA2  BEQ $FEAB

    KIT_BLOCK(0xBDFEA4, kit_cycles(kW16, kW16, {0xA5, 0xD9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFEA4, 0x78))); // $BD:FEA4  LDA $78
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFEA4, 0x0002))); // $BD:FEA6  CMP $0002,Y
    if (kit_branch(cpu, 0xBDFEA4, cpu->flag_c)) goto block_FEC9;         // $BD:FEA9  BCS $FEC9

block_FEAB:
    KIT_BLOCK(0xBDFEAB, kit_cycles(kW16, kW16, {0xB5, 0xDD, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_x_c(cpu, 0xBDFEAB, 0xA0))); // $BD:FEAB  LDA $A0,X
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDFEAB, 0x1E07)));  // $BD:FEAD  CMP $1E07,X
    if (kit_branch(cpu, 0xBDFEAB, cpu->flag_z)) goto block_FEE4;         // $BD:FEB0  BEQ $FEE4

    KIT_BLOCK(0xBDFEB2, kit_cycles(kW16, kW16, {0x98, 0x38, 0xE9, 0xA8, 0xD6, 0xA5, 0xD9, 0x90}));
    kit_tya16<kNoFlags>(cpu);                                            // $BD:FEB2  TYA
    kit_sec(cpu);                                                        // $BD:FEB3  SEC
    kit_sbc16<kFlagV>(cpu, 0x0008);                                      // $BD:FEB4  SBC #$0008
    kit_tay16<kNoFlags>(cpu);                                            // $BD:FEB7  TAY
    kit_dec16<kNoFlags>(cpu, kit_dp_x_c(cpu, 0xBDFEB2, 0xA0));           // $BD:FEB8  DEC $A0,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFEB2, 0x78))); // $BD:FEBA  LDA $78
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFEB2, 0x0002))); // $BD:FEBC  CMP $0002,Y
    if (kit_branch(cpu, 0xBDFEB2, !cpu->flag_c)) goto block_FEAB;        // $BD:FEBF  BCC $FEAB

    KIT_BLOCK(0xBDFEC1, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFEC1, 0x0000))); // $BD:FEC1  LDA $0000,Y
    kit_cmp16(cpu, 0x0005);                                              // $BD:FEC4  CMP #$0005
    if (kit_branch(cpu, 0xBDFEC1, cpu->flag_z)) goto block_FEE4;         // $BD:FEC7  BEQ $FEE4

block_FEC9:
    KIT_BLOCK(0xBDFEC9, kit_cycles(kW16, kW16, {0xB9, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFEC9, 0x0000)));  // $BD:FEC9  LDA $0000,Y
    if (kit_branch(cpu, 0xBDFEC9, cpu->flag_z)) goto block_FEE4;         // $BD:FECC  BEQ $FEE4

    KIT_BLOCK(0xBDFECE, kit_cycles(kW16, kW16, {0xB5, 0xDD, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_x_c(cpu, 0xBDFECE, 0xA0))); // $BD:FECE  LDA $A0,X
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDFECE, 0x1E0B)));  // $BD:FED0  CMP $1E0B,X
    if (kit_branch(cpu, 0xBDFECE, cpu->flag_z)) goto block_FEE4;         // $BD:FED3  BEQ $FEE4

    KIT_BLOCK(0xBDFED5, kit_cycles(kW16, kW16, {0xF6, 0x98, 0x18, 0x69, 0xA8, 0xA5, 0xD9, 0xB0}));
    kit_inc16<kNoFlags>(cpu, kit_dp_x_c(cpu, 0xBDFED5, 0xA0));           // $BD:FED5  INC $A0,X
    kit_tya16<kNoFlags>(cpu);                                            // $BD:FED7  TYA
    kit_clc(cpu);                                                        // $BD:FED8  CLC
    kit_adc16<kFlagV>(cpu, 0x0008);                                      // $BD:FED9  ADC #$0008
    kit_tay16<kNoFlags>(cpu);                                            // $BD:FEDC  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFED5, 0x78))); // $BD:FEDD  LDA $78
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFED5, 0x0002)));  // $BD:FEDF  CMP $0002,Y
    if (kit_branch(cpu, 0xBDFED5, cpu->flag_c)) goto block_FEC9;         // $BD:FEE2  BCS $FEC9

block_FEE4:
    KIT_BLOCK(0xBDFEE4, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBDFEE4);                                                   // $BD:FEE4  RTS
}
