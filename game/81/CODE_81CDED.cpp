// Random flash bursts of one level, once per frame that its frame routine
// runs in full (JSL from CODE_80992F). Data bank $81 (PHB, PHK, PLB), the
// caller's restored before the RTL.
//
// The countdown $1DFD is decremented; when bit 15 of the result is set it
// is reloaded from three pseudo-random draws (CODE_BFFA4D): $1DF5 = r AND
// $0060, $1DF7 = (r AND $0060) - $0040, $1DFD = (r AND $007F) + $0028
// (40-167). While the countdown is 32 or more nothing else happens. In the
// last 32 frames: at t AND 7 = 0 a new layer position is drawn (q = r AND
// $003F; $1DF9 = q + $1DF7; $1DFB = ((($1DF9 - $1DF7) XOR $00FF) - $0010)
// + $1DF5 = $1DF5 + $00EF - q). Then, with an 8-bit accumulator, the
// brightness factor f = ((t << 5, folded at bit 7 by XOR $FF) << 1) AND
// $FF goes to M7A (f, then 0), and for each colour i = 0-15 byte i of the
// level table at $81:CEA5 goes to M7B and MPYM (the middle byte of the
// hardware product f x signed byte) gives c = MPYM AND $1F: colour i of
// FadeColourBuffer becomes c in red and green and min(3c / 2, 31) in blue.
// The products come from the console's multiplier, read right after each
// M7B write. Leaves X = $0020, Y = $0010 when the colours were written.
//
// The bytes are reconstructed from the routine's steps; they end one byte
// before the level table FlashBurstLevels at $81:CEA5, which stays unlisted.
// free bytes: $81:CDF0-$CDF4 DEC $1DFD, BPL for the countdown's decrement and sign test (shortest)
// free bytes: $81:CE1E BIT #$FFE0 for "t AND $FFE0": an AND would need t loaded again and a long jump past the table (stated)
// free bytes: $81:CE4D-$CE56 the brightness factor as ASL, BPL, EOR #$FF, ASL on the 8-bit accumulator (shortest)
// free bytes: $81:CE5A STZ $211B for the $00 written to M7A (shortest)
// free bytes: $81:CE5D-$CE60 LDX #$0000, TXY for i = 0 (shortest)
// free bytes: $81:CE9C-$CEA1 SEP #$20 before the loop's branch back and REP #$20 after it, so that each pass and the quiet exit meet with one width each (shortest)
// free bytes: $81:CE8D-$CE91 CLC, ADC $4E, ADC $4C: blue and green never carry, so the second addition has no CLC (shortest)
//
// precision: reconstructed
//
//   $81:CDED  8B           PHB
//   $81:CDEE  4B           PHK
//   $81:CDEF  AB           PLB
//   $81:CDF0  CE FD 1D     DEC $1DFD
//   $81:CDF3  10 26        BPL $CE1B
//   $81:CDF5  22 4D FA BF  JSL $BF:FA4D
//   $81:CDF9  29 60 00     AND #$0060
//   $81:CDFC  8D F5 1D     STA $1DF5
//   $81:CDFF  22 4D FA BF  JSL $BF:FA4D
//   $81:CE03  29 60 00     AND #$0060
//   $81:CE06  38           SEC
//   $81:CE07  E9 40 00     SBC #$0040
//   $81:CE0A  8D F7 1D     STA $1DF7
//   $81:CE0D  22 4D FA BF  JSL $BF:FA4D
//   $81:CE11  29 7F 00     AND #$007F
//   $81:CE14  18           CLC
//   $81:CE15  69 28 00     ADC #$0028
//   $81:CE18  8D FD 1D     STA $1DFD
//   $81:CE1B  AD FD 1D     LDA $1DFD
//   $81:CE1E  89 E0 FF     BIT #$FFE0
//   $81:CE21  D0 7F        BNE $CEA2
//   $81:CE23  29 07 00     AND #$0007
//   $81:CE26  D0 20        BNE $CE48
//   $81:CE28  22 4D FA BF  JSL $BF:FA4D
//   $81:CE2C  29 3F 00     AND #$003F
//   $81:CE2F  18           CLC
//   $81:CE30  6D F7 1D     ADC $1DF7
//   $81:CE33  8D F9 1D     STA $1DF9
//   $81:CE36  38           SEC
//   $81:CE37  ED F7 1D     SBC $1DF7
//   $81:CE3A  49 FF 00     EOR #$00FF
//   $81:CE3D  38           SEC
//   $81:CE3E  E9 10 00     SBC #$0010
//   $81:CE41  18           CLC
//   $81:CE42  6D F5 1D     ADC $1DF5
//   $81:CE45  8D FB 1D     STA $1DFB
//   $81:CE48  E2 20        SEP #$20
//   $81:CE4A  AD FD 1D     LDA $1DFD
//   $81:CE4D  0A           ASL A
//   $81:CE4E  0A           ASL A
//   $81:CE4F  0A           ASL A
//   $81:CE50  0A           ASL A
//   $81:CE51  0A           ASL A
//   $81:CE52  10 02        BPL $CE56
//   $81:CE54  49 FF        EOR #$FF
//   $81:CE56  0A           ASL A
//   $81:CE57  8D 1B 21     STA $211B
//   $81:CE5A  9C 1B 21     STZ $211B
//   $81:CE5D  A2 00 00     LDX #$0000
//   $81:CE60  9B           TXY
//   $81:CE61  B9 A5 CE     LDA $CEA5,Y
//   $81:CE64  8D 1C 21     STA $211C
//   $81:CE67  AD 35 21     LDA $2135
//   $81:CE6A  C2 20        REP #$20
//   $81:CE6C  29 1F 00     AND #$001F
//   $81:CE6F  85 4C        STA $4C
//   $81:CE71  0A           ASL A
//   $81:CE72  0A           ASL A
//   $81:CE73  0A           ASL A
//   $81:CE74  0A           ASL A
//   $81:CE75  0A           ASL A
//   $81:CE76  85 4E        STA $4E
//   $81:CE78  0A           ASL A
//   $81:CE79  0A           ASL A
//   $81:CE7A  0A           ASL A
//   $81:CE7B  0A           ASL A
//   $81:CE7C  85 50        STA $50
//   $81:CE7E  0A           ASL A
//   $81:CE7F  18           CLC
//   $81:CE80  65 50        ADC $50
//   $81:CE82  C9 00 7C     CMP #$7C00
//   $81:CE85  90 03        BCC $CE8A
//   $81:CE87  A9 00 7C     LDA #$7C00
//   $81:CE8A  29 00 7C     AND #$7C00
//   $81:CE8D  18           CLC
//   $81:CE8E  65 4E        ADC $4E
//   $81:CE90  65 4C        ADC $4C
//   $81:CE92  9F 00 00 7F  STA $7F:0000,X
//   $81:CE96  E8           INX
//   $81:CE97  E8           INX
//   $81:CE98  C8           INY
//   $81:CE99  C0 10 00     CPY #$0010
//   $81:CE9C  E2 20        SEP #$20
//   $81:CE9E  D0 C1        BNE $CE61
//   $81:CEA0  C2 20        REP #$20
//   $81:CEA2  AB           PLB
//   $81:CEA3  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81CDED_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81CDED_M0X0", 0x81CDED);

    KIT_BLOCK(0x81CDED, kit_cycles(kW16, kW16, {0x8B, 0x4B, 0xAB, 0xCE, 0x10}));
    kit_phb(cpu);                                                        // $81:CDED  PHB
    kit_phk(cpu);                                                        // $81:CDEE  PHK
    kit_plb<kNoFlags>(cpu);                                              // $81:CDEF  PLB
    kit_dec16(cpu, kit_abs(cpu, 0x1DFD));                                // $81:CDF0  DEC $1DFD
    if (kit_branch(cpu, 0x81CDED, !cpu->flag_n)) goto block_CE1B;        // $81:CDF3  BPL $CE1B

    KIT_BLOCK(0x81CDF5, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFFA4D, 0x81CDF5);                                 // $81:CDF5  JSL $BF:FA4D

    KIT_BLOCK(0x81CDF9, kit_cycles(kW16, kW16, {0x29, 0x8D, 0x22}));
    kit_and16(cpu, 0x0060);                                              // $81:CDF9  AND #$0060
    kit_wr16(cpu, kit_abs(cpu, 0x1DF5), cpu->a);                         // $81:CDFC  STA $1DF5
    KIT_JSL(lbl::CODE_BFFA4D, 0x81CDFF);                                 // $81:CDFF  JSL $BF:FA4D

    KIT_BLOCK(0x81CE03, kit_cycles(kW16, kW16, {0x29, 0x38, 0xE9, 0x8D, 0x22}));
    kit_and16<kNoFlags>(cpu, 0x0060);                                    // $81:CE03  AND #$0060
    kit_sec(cpu);                                                        // $81:CE06  SEC
    kit_sbc16(cpu, 0x0040);                                              // $81:CE07  SBC #$0040
    kit_wr16(cpu, kit_abs(cpu, 0x1DF7), cpu->a);                         // $81:CE0A  STA $1DF7
    KIT_JSL(lbl::CODE_BFFA4D, 0x81CE0D);                                 // $81:CE0D  JSL $BF:FA4D

    KIT_BLOCK(0x81CE11, kit_cycles(kW16, kW16, {0x29, 0x18, 0x69, 0x8D}));
    kit_and16<kNoFlags>(cpu, 0x007F);                                    // $81:CE11  AND #$007F
    kit_clc(cpu);                                                        // $81:CE14  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0028);                             // $81:CE15  ADC #$0028
    kit_wr16(cpu, kit_abs(cpu, 0x1DFD), cpu->a);                         // $81:CE18  STA $1DFD

block_CE1B:
    KIT_BLOCK(0x81CE1B, kit_cycles(kW16, kW16, {0xAD, 0x89, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DFD)));       // $81:CE1B  LDA $1DFD
    kit_bit_imm16(cpu, 0xFFE0);                                          // $81:CE1E  BIT #$FFE0
    if (kit_branch(cpu, 0x81CE1B, !cpu->flag_z)) goto block_CEA2;        // $81:CE21  BNE $CEA2

    KIT_BLOCK(0x81CE23, kit_cycles(kW16, kW16, {0x29, 0xD0}));
    kit_and16(cpu, 0x0007);                                              // $81:CE23  AND #$0007
    if (kit_branch(cpu, 0x81CE23, !cpu->flag_z)) goto block_CE48;        // $81:CE26  BNE $CE48

    KIT_BLOCK(0x81CE28, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFFA4D, 0x81CE28);                                 // $81:CE28  JSL $BF:FA4D

    KIT_BLOCK(0x81CE2C, kit_cycles(kW16, kW16, {0x29, 0x18, 0x6D, 0x8D, 0x38, 0xED, 0x49, 0x38, 0xE9, 0x18, 0x6D, 0x8D}));
    kit_and16<kNoFlags>(cpu, 0x003F);                                    // $81:CE2C  AND #$003F
    kit_clc(cpu);                                                        // $81:CE2F  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF7)));       // $81:CE30  ADC $1DF7
    kit_wr16(cpu, kit_abs(cpu, 0x1DF9), cpu->a);                         // $81:CE33  STA $1DF9
    kit_sec(cpu);                                                        // $81:CE36  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF7)));       // $81:CE37  SBC $1DF7
    kit_eor16<kNoFlags>(cpu, 0x00FF);                                    // $81:CE3A  EOR #$00FF
    kit_sec(cpu);                                                        // $81:CE3D  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0010);                                    // $81:CE3E  SBC #$0010
    kit_clc(cpu);                                                        // $81:CE41  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF5)));                 // $81:CE42  ADC $1DF5
    kit_wr16(cpu, kit_abs(cpu, 0x1DFB), cpu->a);                         // $81:CE45  STA $1DFB

block_CE48:
    KIT_BLOCK(0x81CE48, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x10}));
    kit_sep(cpu, 0x20);                                                  // $81:CE48  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x1DFD)));         // $81:CE4A  LDA $1DFD
    kit_asl_a8<kNoFlags>(cpu);                                           // $81:CE4D  ASL A
    kit_asl_a8<kNoFlags>(cpu);                                           // $81:CE4E  ASL A
    kit_asl_a8<kNoFlags>(cpu);                                           // $81:CE4F  ASL A
    kit_asl_a8<kNoFlags>(cpu);                                           // $81:CE50  ASL A
    kit_asl_a8<kFlagN>(cpu);                                             // $81:CE51  ASL A
    if (kit_branch(cpu, 0x81CE48, !cpu->flag_n)) goto block_CE56;        // $81:CE52  BPL $CE56

    KIT_BLOCK(0x81CE54, kit_cycles(kW8, kW16, {0x49}));
    kit_eor8<kNoFlags>(cpu, 0xFF);                                       // $81:CE54  EOR #$FF

block_CE56:
    KIT_BLOCK(0x81CE56, kit_cycles(kW8, kW16, {0x0A, 0x8D, 0x9C, 0xA2, 0x9B}));
    kit_asl_a8<kFlagC>(cpu);                                             // $81:CE56  ASL A
    kit_wr8(cpu, kit_abs(cpu, 0x211B), cpu->a);                          // $81:CE57  STA $211B
    kit_wr8(cpu, kit_abs(cpu, 0x211B), 0);                               // $81:CE5A  STZ $211B
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $81:CE5D  LDX #$0000
    kit_txy16<kNoFlags>(cpu);                                            // $81:CE60  TXY

block_CE61:
    KIT_BLOCK(0x81CE61, kit_cycles(kW8, kW16, {0xB9, 0x8D, 0xAD, 0xC2}) + kit_cycles(kW16, kW16, {0x29, 0x85, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x85, 0x0A, 0x0A, 0x0A, 0x0A, 0x85, 0x0A, 0x18, 0x65, 0xC9, 0x90}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_y_rd(cpu, 0x81CE61, 0xCEA5))); // $81:CE61  LDA $CEA5,Y
    kit_wr8(cpu, kit_abs(cpu, 0x211C), cpu->a);                          // $81:CE64  STA $211C
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x2135)));                   // $81:CE67  LDA $2135
    kit_rep(cpu, 0x20);                                                  // $81:CE6A  REP #$20
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $81:CE6C  AND #$001F
    kit_wr16(cpu, kit_dp_c(cpu, 0x81CE61, 0x4C), cpu->a);                // $81:CE6F  STA $4C
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:CE71  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:CE72  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:CE73  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:CE74  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:CE75  ASL A
    kit_wr16(cpu, kit_dp_c(cpu, 0x81CE61, 0x4E), cpu->a);                // $81:CE76  STA $4E
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:CE78  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:CE79  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:CE7A  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:CE7B  ASL A
    kit_wr16(cpu, kit_dp_c(cpu, 0x81CE61, 0x50), cpu->a);                // $81:CE7C  STA $50
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:CE7E  ASL A
    kit_clc(cpu);                                                        // $81:CE7F  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81CE61, 0x50))); // $81:CE80  ADC $50
    kit_cmp16<kFlagC>(cpu, 0x7C00);                                      // $81:CE82  CMP #$7C00
    if (kit_branch(cpu, 0x81CE61, !cpu->flag_c)) goto block_CE8A;        // $81:CE85  BCC $CE8A

    KIT_BLOCK(0x81CE87, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x7C00);                                    // $81:CE87  LDA #$7C00

block_CE8A:
    KIT_BLOCK(0x81CE8A, kit_cycles(kW16, kW16, {0x29, 0x18, 0x65, 0x65, 0x9F, 0xE8, 0xE8, 0xC8, 0xC0, 0xE2}) + kit_cycles(kW8, kW16, {0xD0}));
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $81:CE8A  AND #$7C00
    kit_clc(cpu);                                                        // $81:CE8D  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81CE8A, 0x4E))); // $81:CE8E  ADC $4E
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81CE8A, 0x4C))); // $81:CE90  ADC $4C
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0000), cpu->a);                    // $81:CE92  STA $7F:0000,X
    kit_inx16<kNoFlags>(cpu);                                            // $81:CE96  INX
    kit_inx16<kNoFlags>(cpu);                                            // $81:CE97  INX
    kit_iny16<kNoFlags>(cpu);                                            // $81:CE98  INY
    kit_cpy16(cpu, 0x0010);                                              // $81:CE99  CPY #$0010
    kit_sep(cpu, 0x20);                                                  // $81:CE9C  SEP #$20
    if (kit_branch(cpu, 0x81CE8A, !cpu->flag_z)) goto block_CE61;        // $81:CE9E  BNE $CE61

    KIT_BLOCK(0x81CEA0, kit_cycles(kW8, kW16, {0xC2}));
    kit_rep(cpu, 0x20);                                                  // $81:CEA0  REP #$20

block_CEA2:
    KIT_BLOCK(0x81CEA2, kit_cycles(kW16, kW16, {0xAB, 0x6B}));
    kit_plb(cpu);                                                        // $81:CEA2  PLB
    KIT_RTL(0x81CEA3);                                                   // $81:CEA3  RTL
}
