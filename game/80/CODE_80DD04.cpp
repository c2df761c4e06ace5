// Second rising BG1 band effect of the raster-effect screen, driven by the
// countdown DP $78 (the caller loads $0180): while it is not zero each call
// decrements it (n = the new value), moves channel 3's table start A1T3 to
// $DAE0 - 2n while n is at most $0101, and rewrites ScrollLineTable from
// line n - $A0 down: a band of up to 128 lines on the rows (b >> 1) + n -
// $30 of the row table $BC:F0AC (offset 0 where that row is $E0 or more),
// offset $0100 below the band, lines above the screen skipped; then the end
// mark at $0927.
//
// A countdown above $0180 would run the loop about 65,536 rounds while X
// wraps, storing into the table's count bytes on the way. The translation
// counts a countdown above $0180 as $0180 (mend countdown_bound_80DD04 at
// $80:DD08, before the decrement): it writes $0180 over the larger value
// and goes on as listed, so the stored countdown, X and everything after
// follow from it, translated or interpreted, and the loop stays within the
// table. The screen's set-up clears the word and its caller only loads
// $0180, so play is unchanged.
// extent: $80:DD04-$DD7A, the routine's stated addresses
// stated at: $80:DD04 block
// stated at: $80:DD08 block
// stated at: $80:DD12 block
// stated at: $80:DD1D block
// stated at: $80:DD35 block
// stated at: $80:DD3C block
// stated at: $80:DD41 block
// stated at: $80:DD46 LDA
// stated at: $80:DD59 block
// stated at: $80:DD5E block
// stated at: $80:DD61 block
// stated at: $80:DD66 block
// stated at: $80:DD69 block
// stated at: $80:DD76 block
// stated at: $80:DD7A block
// stated at: $80:DD7A RTS
//
// precision: instruction
//
//   $80:DD04  A5 78        LDA $78  // cycles 6
//   $80:DD06  F0 72        BEQ $DD7A
//   $80:DD08  C6 78        DEC $78  // cycles 18  // mend countdown_bound_80DD04 $DD7A
//   $80:DD0A  A9 01 01     LDA #$0101
//   $80:DD0D  38           SEC
//   $80:DD0E  E5 78        SBC $78
//   $80:DD10  30 0B        BMI $DD1D
//   $80:DD12  69 0B 00     ADC #$000B  // cycles 15
//   $80:DD15  0A           ASL A
//   $80:DD16  18           CLC
//   $80:DD17  69 C6 D8     ADC #$D8C6
//   $80:DD1A  8D 32 43     STA $4332
//   $80:DD1D  A5 78        LDA $78  // cycles 43
//   $80:DD1F  38           SEC
//   $80:DD20  E9 A0 00     SBC #$00A0
//   $80:DD23  85 4C        STA $4C
//   $80:DD25  85 4E        STA $4E
//   $80:DD27  0A           ASL A
//   $80:DD28  18           CLC
//   $80:DD29  65 4C        ADC $4C
//   $80:DD2B  AA           TAX
//   $80:DD2C  F4 BC 80     PEA $80BC
//   $80:DD2F  AB           PLB
//   $80:DD30  64 4C        STZ $4C
//   $80:DD32  A0 FF FF     LDY #$FFFF
//   $80:DD35  A5 4C        LDA $4C  // cycles 9
//   $80:DD37  C9 80 00     CMP #$0080
//   $80:DD3A  90 05        BCC $DD41
//   $80:DD3C  A9 00 01     LDA #$0100  // cycles 6
//   $80:DD3F  80 20        BRA $DD61
//   $80:DD41  98           TYA  // cycles 33
//   $80:DD42  29 7F 00     AND #$007F
//   $80:DD45  A8           TAY
//   $80:DD46  B9 AC F0     LDA $F0AC,Y
//   $80:DD49  29 FF 00     AND #$00FF
//   $80:DD4C  4A           LSR A
//   $80:DD4D  18           CLC
//   $80:DD4E  65 78        ADC $78
//   $80:DD50  38           SEC
//   $80:DD51  E9 30 00     SBC #$0030
//   $80:DD54  C9 E0 00     CMP #$00E0
//   $80:DD57  90 05        BCC $DD5E
//   $80:DD59  A9 00 00     LDA #$0000  // cycles 6
//   $80:DD5C  80 03        BRA $DD61
//   $80:DD5E  38           SEC  // cycles 6
//   $80:DD5F  E5 4E        SBC $4E
//   $80:DD61  E0 A0 02     CPX #$02A0  // cycles 5
//   $80:DD64  B0 03        BCS $DD69
//   $80:DD66  9D 88 06     STA $0688,X  // cycles 6
//   $80:DD69  E6 4C        INC $4C  // cycles 27
//   $80:DD6B  E6 4E        INC $4E
//   $80:DD6D  88           DEY
//   $80:DD6E  E8           INX
//   $80:DD6F  E8           INX
//   $80:DD70  E8           INX
//   $80:DD71  E0 A0 02     CPX #$02A0
//   $80:DD74  D0 BF        BNE $DD35
//   $80:DD76  AB           PLB  // cycles 10
//   $80:DD77  9E 87 06     STZ $0687,X
//   $80:DD7A  60           RTS  // cycles 6
#include "recomp_labels.h"
#include "mends.h"

// A countdown above $0180 counts as $0180: the bound is written in its
// place and the flow goes on as listed (the mend never holds; $DD7A is
// never taken).
GAME_MEND(countdown_bound_80DD04) {
    const int32_t off = kit_wram_word(kit_dp(cpu, 0x78));
    if (off >= 0 && mend_ram16(cpu, static_cast<uint32_t>(off)) > 0x0180)
        mend_ram_wr16(cpu, static_cast<uint32_t>(off), 0x0180);
    return false;
}

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80DD04_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80DD04_M0X0", 0x80DD04);

    KIT_BLOCK(0x80DD04, kit_cycles(kW16, kW16, {0xA5, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80DD04, 0x78)));        // $80:DD04  LDA $78
    if (kit_branch(cpu, 0x80DD04, cpu->flag_z)) goto block_DD7A;         // $80:DD06  BEQ $DD7A

    if (mend::countdown_bound_80DD04(cpu)) goto block_DD7A;              // mend countdown_bound_80DD04
    KIT_BLOCK(0x80DD08, kit_cycles(kW16, kW16, {0xC6, 0xA9, 0x38, 0xE5, 0x30}));
    kit_dec16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80DD08, 0x78));             // $80:DD08  DEC $78
    kit_lda16<kNoFlags>(cpu, 0x0101);                                    // $80:DD0A  LDA #$0101
    kit_sec(cpu);                                                        // $80:DD0D  SEC
    kit_sbc16<kFlagN | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80DD08, 0x78))); // $80:DD0E  SBC $78
    if (kit_branch(cpu, 0x80DD08, cpu->flag_n)) goto block_DD1D;         // $80:DD10  BMI $DD1D

    KIT_BLOCK(0x80DD12, kit_cycles(kW16, kW16, {0x69, 0x0A, 0x18, 0x69, 0x8D}));
    kit_adc16<kNoFlags>(cpu, 0x000B);                                    // $80:DD12  ADC #$000B
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:DD15  ASL A
    kit_clc(cpu);                                                        // $80:DD16  CLC
    kit_adc16<kNoFlags>(cpu, 0xD8C6);                                    // $80:DD17  ADC #$D8C6
    kit_wr16(cpu, kit_abs(cpu, 0x4332), cpu->a);                         // $80:DD1A  STA $4332

block_DD1D:
    KIT_BLOCK(0x80DD1D, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9, 0x85, 0x85, 0x0A, 0x18, 0x65, 0xAA, 0xF4, 0xAB, 0x64, 0xA0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80DD1D, 0x78))); // $80:DD1D  LDA $78
    kit_sec(cpu);                                                        // $80:DD1F  SEC
    kit_sbc16<kNoFlags>(cpu, 0x00A0);                                    // $80:DD20  SBC #$00A0
    kit_wr16(cpu, kit_dp_c(cpu, 0x80DD1D, 0x4C), cpu->a);                // $80:DD23  STA $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0x80DD1D, 0x4E), cpu->a);                // $80:DD25  STA $4E
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:DD27  ASL A
    kit_clc(cpu);                                                        // $80:DD28  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80DD1D, 0x4C))); // $80:DD29  ADC $4C
    kit_tax16<kNoFlags>(cpu);                                            // $80:DD2B  TAX
    kit_pea(cpu, 0x80BC);                                                // $80:DD2C  PEA $80BC
    kit_plb<kNoFlags>(cpu);                                              // $80:DD2F  PLB
    kit_wr16(cpu, kit_dp_c(cpu, 0x80DD1D, 0x4C), 0);                     // $80:DD30  STZ $4C
    kit_ldy16<kNoFlags>(cpu, 0xFFFF);                                    // $80:DD32  LDY #$FFFF

block_DD35:
    KIT_BLOCK(0x80DD35, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80DD35, 0x4C))); // $80:DD35  LDA $4C
    kit_cmp16<kFlagC>(cpu, 0x0080);                                      // $80:DD37  CMP #$0080
    if (kit_branch(cpu, 0x80DD35, !cpu->flag_c)) goto block_DD41;        // $80:DD3A  BCC $DD41

    KIT_BLOCK(0x80DD3C, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0100);                                              // $80:DD3C  LDA #$0100
    goto block_DD61;                                                     // $80:DD3F  BRA $DD61

block_DD41:
    KIT_BLOCK(0x80DD41, kit_cycles(kW16, kW16, {0x98, 0x29, 0xA8, 0xB9, 0x29, 0x4A, 0x18, 0x65, 0x38, 0xE9, 0xC9, 0x90}));
    kit_tya16<kNoFlags>(cpu);                                            // $80:DD41  TYA
    kit_and16<kNoFlags>(cpu, 0x007F);                                    // $80:DD42  AND #$007F
    kit_tay16<kNoFlags>(cpu);                                            // $80:DD45  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80DD41, 0xF0AC))); // $80:DD46  LDA $F0AC,Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:DD49  AND #$00FF
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:DD4C  LSR A
    kit_clc(cpu);                                                        // $80:DD4D  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80DD41, 0x78))); // $80:DD4E  ADC $78
    kit_sec(cpu);                                                        // $80:DD50  SEC
    kit_sbc16<kFlagV>(cpu, 0x0030);                                      // $80:DD51  SBC #$0030
    kit_cmp16<kFlagC>(cpu, 0x00E0);                                      // $80:DD54  CMP #$00E0
    if (kit_branch(cpu, 0x80DD41, !cpu->flag_c)) goto block_DD5E;        // $80:DD57  BCC $DD5E

    KIT_BLOCK(0x80DD59, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0000);                                              // $80:DD59  LDA #$0000
    goto block_DD61;                                                     // $80:DD5C  BRA $DD61

block_DD5E:
    KIT_BLOCK(0x80DD5E, kit_cycles(kW16, kW16, {0x38, 0xE5}));
    kit_sec(cpu);                                                        // $80:DD5E  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80DD5E, 0x4E))); // $80:DD5F  SBC $4E

block_DD61:
    KIT_BLOCK(0x80DD61, kit_cycles(kW16, kW16, {0xE0, 0xB0}));
    kit_cpx16<kFlagC>(cpu, 0x02A0);                                      // $80:DD61  CPX #$02A0
    if (kit_branch(cpu, 0x80DD61, cpu->flag_c)) goto block_DD69;         // $80:DD64  BCS $DD69

    KIT_BLOCK(0x80DD66, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0688), cpu->a);                       // $80:DD66  STA $0688,X

block_DD69:
    KIT_BLOCK(0x80DD69, kit_cycles(kW16, kW16, {0xE6, 0xE6, 0x88, 0xE8, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80DD69, 0x4C));             // $80:DD69  INC $4C
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80DD69, 0x4E));             // $80:DD6B  INC $4E
    kit_dey16<kNoFlags>(cpu);                                            // $80:DD6D  DEY
    kit_inx16<kNoFlags>(cpu);                                            // $80:DD6E  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:DD6F  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:DD70  INX
    kit_cpx16<kFlagZ | kFlagC>(cpu, 0x02A0);                             // $80:DD71  CPX #$02A0
    if (kit_branch(cpu, 0x80DD69, !cpu->flag_z)) goto block_DD35;        // $80:DD74  BNE $DD35

    KIT_BLOCK(0x80DD76, kit_cycles(kW16, kW16, {0xAB, 0x9E}));
    kit_plb(cpu);                                                        // $80:DD76  PLB
    kit_wr16(cpu, kit_abs_x(cpu, 0x0687), 0);                            // $80:DD77  STZ $0687,X

block_DD7A:
    KIT_BLOCK(0x80DD7A, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80DD7A);                                                   // $80:DD7A  RTS
}
