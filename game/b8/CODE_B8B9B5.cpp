// Element drawing body: draws the present items of the element at X
// ($7E:C000 + X) as large OAM entries through the WRAM data port (WMDATA
// $2180, through DB $B8) and packs their high-table pairs into
// OamHighBitsAccumulator (dp $64), storing each completed byte at $03A0 +
// OamHighTableCursor (dp $52). Row mask (dp $5A) by dy = y - dp $C0 (dp
// $58): ItemRowMasksTopClip $B8:BCD8 at ((dy + $8F) >> 3) x 2 above the view,
// else ItemRowMasksBottomClip $B8:BCFA at 0 for dy below 96 or ((dy - 96) >>
// 3) x 2. Columns from dx = x - dp $BE: from the first column (x base dx) up
// to the right limit ws_x_to_wide($0107) when x is at or right of dp $BE or
// at most ws_x_to_wide($000F) left of it, else skipping the columns left of
// that threshold (their count x 2 kept in dp $5C until the frame base).
// Frame base dp $5C from FrameCounter, x, y and the skipped columns; per
// item: x word = ws_obj_size_bit(x base + ItemColumnXOffsets $B8:BD9C[Y]),
// y = dy + ItemRowYOffsetsHigh/Low[s], tile from the frame base, the
// column's frame offset ($B8:BD5C) and the row, attribute byte dp $5D; the
// rows of each column walked through ItemRowBitsNext ($B8:BDDE), bits 8-15
// first (the column's masked word kept on the stack meanwhile), the last
// drawn column first. The store of the 32nd high-table byte sets
// OamWritePointer to $0400 and ends the call. RTS with 16-bit registers.
//
// Two cases the console code leaves open are closed here: while
// OamHighTableCursor has bit 7 set (the OAM shadow is full) the body returns
// at once (mend oam_shadow_full_B9B5 at $B8:B9B5, on to the RTS at $BA51), so
// no entry or high-table byte is written past $041F; and a record whose +4
// is 0 (no column) draws nothing (mend element_no_column_B9B5 at $B8:B9DF,
// on to the same RTS), where the console's skipping path would count columns
// from its width alone.
//
// The widened view's values are host calls that also act where the
// interpreter runs the routine: the two thresholds replace the immediate
// operands of their load and addition, and the size bit rewrites the x word
// in A right after the addition that forms it.
//
// Bytes reconstructed from the routine's steps; the loop end $BA4E, its RTS
// $BA51, the loop head $BA58, the per-item code $BA67 and $BACA, the
// full-shadow returns $BAAE and $BB12 and the next label fix their lengths.
// gap: $B8:BA52-$BA53 $B8:BAAF-$BAB9 $B8:BB13-$BB1E bytes no step names and no path runs
// free bytes: $B8:B9B5 $B8:B9DF $B8:B9EF $B8:B9F9 $B8:BA03 $B8:BA1D $B8:BA23 $B8:BA29 $B8:BA37 $B8:BA3C
// record fields read long indexed, the data bank being $B8 (shortest)
// free bytes: $B8:B9C0 $B8:B9CD the row-mask offsets' "+ $8F" and "- 96" without CLC or SEC: the
// borrow test leaves the carry as they need it (shortest)
// free bytes: $B8:B9D0 BCS over the zero load for "0 when dy is below 96" (shortest)
// free bytes: $B8:B9C3-$B9C6 $B8:B9D5-$B9D8 $B8:B9F3-$B9F6 $B8:BA19-$BA1C ">> 3, x 2" as three
// LSR and an ASL (shortest)
// free bytes: $B8:B9C7 $B8:B9D9 the row-mask offset through Y (shortest)
// free bytes: $B8:B9CB $B8:BA12 $B8:BA4C BRA to the mask store, to the frame base and over the
// loop end to the loop's entry (shortest)
// free bytes: $B8:BA00 $B8:BA09 $B8:BA2F $B8:BA43 the skipped columns x 2 kept in dp $5C, the frame
// base's own scratch word, until the frame base adds them (shortest)
// free bytes: $B8:BA17 SBC without SEC: both ways into the first-column path take a carry set
// (shortest)
// free bytes: $B8:BA1D-$BA26 the unsigned minimum as CMP, BCC over the load of +4 (shortest)
// free bytes: $B8:BA50 NOP: the stated loop end $BA4E and RTS $BA51 leave one byte after the
// REP #$10; no step names an instruction there, so it is one without an effect the steps would
// give (the load-time check finds another byte there and runs the routine interpreted) (stated)
// free bytes: $B8:BA54 SEP #$10 and LDY $4C right before the loop head (shortest)
// free bytes: $B8:BA62 the masked word pushed for the rows of bits 0-7, its high byte taken by
// XBA and TAX: the stated head $BA58 and per-item code $BA67 leave these five bytes (stated)
// free bytes: $B8:BA6D $B8:BAD0 SEP #$20 for the byte stores to WMDATA, A keeping the x word's
// high byte in B (shortest)
// free bytes: $B8:BA72 $B8:BA7B $B8:BAD5 $B8:BADE the row's y offset read twice from its table, as
// the per-item lengths up to the returns at $BAAE and $BB12 need (stated)
// free bytes: $B8:BA91-$BA97 $B8:BAF4-$BAFA the pair entered by XBA, ASL for x bit 8 and ROR,
// SEC, ROR of the accumulator in A, the marker left in the carry (shortest)
// free bytes: $B8:BA9A-$BAA2 $B8:BAFD-$BB05 the completed byte stored through X = the cursor,
// the row set kept by PHX and PLX, the cursor advanced by INC (shortest)
// free bytes: $B8:BAA5-$BAAD OamWritePointer = $0400 by STZ and a byte store of $04, then REP
// #$30 and the pushed word dropped by PLA, as the RTS at $BAAE needs (stated)
// free bytes: $B8:BB08-$BB11 OamWritePointer = $0400 by two byte loads and stores, then REP #$30
// as the RTS at $BB12 needs (stated)
// free bytes: $B8:BABE $B8:BB23 REP #$20, the next row set read as a word and taken by TAX
// (shortest)
// free bytes: $B8:BB2B JMP back to the loop head, out of a BRA's reach (shortest)
// Not listed: $B8:BA52-$BA53 (between the RTS and the loop's entry), $B8:BAAF-$BAB9 and
// $B8:BB13-$BB1E (after the full-shadow returns), bytes no step names and no path runs.
// extent: $B8:B9B5-$BB2D, the routine's stated addresses, up to the next label CODE_B8BB2E
// stated at: $B8:BA4E block
// stated at: $B8:BA51 RTS
// stated at: $B8:BA58 block
// stated at: $B8:BA67 block
// stated at: $B8:BAAE RTS
// stated at: $B8:BACA block
// stated at: $B8:BB12 RTS
//
// precision: reconstructed
//
//   $B8:B9B5  BF 02 C0 7E  LDA $7E:C002,X  // mend oam_shadow_full_B9B5 $BA51
//   $B8:B9B9  38           SEC
//   $B8:B9BA  E5 C0        SBC $C0
//   $B8:B9BC  85 58        STA $58
//   $B8:B9BE  B0 0D        BCS $B9CD
//   $B8:B9C0  69 8F 00     ADC #$008F
//   $B8:B9C3  4A           LSR A
//   $B8:B9C4  4A           LSR A
//   $B8:B9C5  4A           LSR A
//   $B8:B9C6  0A           ASL A
//   $B8:B9C7  A8           TAY
//   $B8:B9C8  B9 D8 BC     LDA $BCD8,Y
//   $B8:B9CB  80 10        BRA $B9DD
//   $B8:B9CD  E9 60 00     SBC #$0060
//   $B8:B9D0  B0 03        BCS $B9D5
//   $B8:B9D2  A9 00 00     LDA #$0000
//   $B8:B9D5  4A           LSR A
//   $B8:B9D6  4A           LSR A
//   $B8:B9D7  4A           LSR A
//   $B8:B9D8  0A           ASL A
//   $B8:B9D9  A8           TAY
//   $B8:B9DA  B9 FA BC     LDA $BCFA,Y
//   $B8:B9DD  85 5A        STA $5A
//   $B8:B9DF  BF 00 C0 7E  LDA $7E:C000,X  // mend element_no_column_B9B5 $BA51
//   $B8:B9E3  38           SEC
//   $B8:B9E4  E5 BE        SBC $BE
//   $B8:B9E6  85 56        STA $56
//   $B8:B9E8  B0 2A        BCS $BA14
//   $B8:B9EA  69 0F 00     ADC #$000F  // host_value x_to_wide
//   $B8:B9ED  B0 25        BCS $BA14
//   $B8:B9EF  7F 06 C0 7E  ADC $7E:C006,X
//   $B8:B9F3  4A           LSR A
//   $B8:B9F4  4A           LSR A
//   $B8:B9F5  4A           LSR A
//   $B8:B9F6  0A           ASL A
//   $B8:B9F7  85 4C        STA $4C
//   $B8:B9F9  BF 04 C0 7E  LDA $7E:C004,X
//   $B8:B9FD  38           SEC
//   $B8:B9FE  E5 4C        SBC $4C
//   $B8:BA00  85 5C        STA $5C
//   $B8:BA02  18           CLC
//   $B8:BA03  7F 0A C0 7E  ADC $7E:C00A,X
//   $B8:BA07  85 53        STA $53
//   $B8:BA09  A5 5C        LDA $5C
//   $B8:BA0B  0A           ASL A
//   $B8:BA0C  0A           ASL A
//   $B8:BA0D  18           CLC
//   $B8:BA0E  65 56        ADC $56
//   $B8:BA10  85 56        STA $56
//   $B8:BA12  80 1D        BRA $BA31
//   $B8:BA14  A9 07 01     LDA #$0107  // host_value x_to_wide
//   $B8:BA17  E5 56        SBC $56
//   $B8:BA19  4A           LSR A
//   $B8:BA1A  4A           LSR A
//   $B8:BA1B  4A           LSR A
//   $B8:BA1C  0A           ASL A
//   $B8:BA1D  DF 04 C0 7E  CMP $7E:C004,X
//   $B8:BA21  90 04        BCC $BA27
//   $B8:BA23  BF 04 C0 7E  LDA $7E:C004,X
//   $B8:BA27  85 4C        STA $4C
//   $B8:BA29  BF 0A C0 7E  LDA $7E:C00A,X
//   $B8:BA2D  85 53        STA $53
//   $B8:BA2F  64 5C        STZ $5C
//   $B8:BA31  A5 28        LDA $28
//   $B8:BA33  29 FE FF     AND #$FFFE
//   $B8:BA36  0A           ASL A
//   $B8:BA37  7F 00 C0 7E  ADC $7E:C000,X
//   $B8:BA3B  18           CLC
//   $B8:BA3C  7F 02 C0 7E  ADC $7E:C002,X
//   $B8:BA40  4A           LSR A
//   $B8:BA41  4A           LSR A
//   $B8:BA42  18           CLC
//   $B8:BA43  65 5C        ADC $5C
//   $B8:BA45  29 0E 00     AND #$000E
//   $B8:BA48  05 D1        ORA $D1
//   $B8:BA4A  85 5C        STA $5C
//   $B8:BA4C  80 06        BRA $BA54
//   $B8:BA4E  C2 10        REP #$10
//   $B8:BA50  EA           NOP
//   $B8:BA51  60           RTS
//
//   $B8:BA54  E2 10        SEP #$10
//   $B8:BA56  A4 4C        LDY $4C
//   $B8:BA58  88           DEY
//   $B8:BA59  88           DEY
//   $B8:BA5A  30 F2        BMI $BA4E
//   $B8:BA5C  B7 53        LDA [$53],Y
//   $B8:BA5E  25 5A        AND $5A
//   $B8:BA60  F0 F6        BEQ $BA58
//   $B8:BA62  48           PHA
//   $B8:BA63  EB           XBA
//   $B8:BA64  AA           TAX
//   $B8:BA65  F0 5F        BEQ $BAC6
//   $B8:BA67  A5 56        LDA $56
//   $B8:BA69  18           CLC
//   $B8:BA6A  79 9C BD     ADC $BD9C,Y
//   $B8:BA6D  E2 20        SEP #$20  // host obj_size_bit
//   $B8:BA6F  8D 80 21     STA $2180
//   $B8:BA72  BD DE BE     LDA $BEDE,X
//   $B8:BA75  18           CLC
//   $B8:BA76  65 58        ADC $58
//   $B8:BA78  8D 80 21     STA $2180
//   $B8:BA7B  BD DE BE     LDA $BEDE,X
//   $B8:BA7E  4A           LSR A
//   $B8:BA7F  4A           LSR A
//   $B8:BA80  79 5C BD     ADC $BD5C,Y
//   $B8:BA83  29 0E        AND #$0E
//   $B8:BA85  65 5C        ADC $5C
//   $B8:BA87  29 EE        AND #$EE
//   $B8:BA89  8D 80 21     STA $2180
//   $B8:BA8C  A5 5D        LDA $5D
//   $B8:BA8E  8D 80 21     STA $2180
//   $B8:BA91  EB           XBA
//   $B8:BA92  0A           ASL A
//   $B8:BA93  A5 64        LDA $64
//   $B8:BA95  6A           ROR A
//   $B8:BA96  38           SEC
//   $B8:BA97  6A           ROR A
//   $B8:BA98  90 22        BCC $BABC
//   $B8:BA9A  DA           PHX
//   $B8:BA9B  A6 52        LDX $52
//   $B8:BA9D  9D A0 03     STA $03A0,X
//   $B8:BAA0  FA           PLX
//   $B8:BAA1  E6 52        INC $52
//   $B8:BAA3  10 15        BPL $BABA
//   $B8:BAA5  64 8E        STZ $8E
//   $B8:BAA7  A9 04        LDA #$04
//   $B8:BAA9  85 8F        STA $8F
//   $B8:BAAB  C2 30        REP #$30
//   $B8:BAAD  68           PLA
//   $B8:BAAE  60           RTS
//
//   $B8:BABA  A9 80        LDA #$80
//   $B8:BABC  85 64        STA $64
//   $B8:BABE  C2 20        REP #$20
//   $B8:BAC0  BD DE BD     LDA $BDDE,X
//   $B8:BAC3  AA           TAX
//   $B8:BAC4  D0 A1        BNE $BA67
//   $B8:BAC6  68           PLA
//   $B8:BAC7  AA           TAX
//   $B8:BAC8  F0 8E        BEQ $BA58
//   $B8:BACA  A5 56        LDA $56
//   $B8:BACC  18           CLC
//   $B8:BACD  79 9C BD     ADC $BD9C,Y
//   $B8:BAD0  E2 20        SEP #$20  // host obj_size_bit
//   $B8:BAD2  8D 80 21     STA $2180
//   $B8:BAD5  BD DE BF     LDA $BFDE,X
//   $B8:BAD8  18           CLC
//   $B8:BAD9  65 58        ADC $58
//   $B8:BADB  8D 80 21     STA $2180
//   $B8:BADE  BD DE BF     LDA $BFDE,X
//   $B8:BAE1  4A           LSR A
//   $B8:BAE2  4A           LSR A
//   $B8:BAE3  79 5C BD     ADC $BD5C,Y
//   $B8:BAE6  29 0E        AND #$0E
//   $B8:BAE8  65 5C        ADC $5C
//   $B8:BAEA  29 EE        AND #$EE
//   $B8:BAEC  8D 80 21     STA $2180
//   $B8:BAEF  A5 5D        LDA $5D
//   $B8:BAF1  8D 80 21     STA $2180
//   $B8:BAF4  EB           XBA
//   $B8:BAF5  0A           ASL A
//   $B8:BAF6  A5 64        LDA $64
//   $B8:BAF8  6A           ROR A
//   $B8:BAF9  38           SEC
//   $B8:BAFA  6A           ROR A
//   $B8:BAFB  90 24        BCC $BB21
//   $B8:BAFD  DA           PHX
//   $B8:BAFE  A6 52        LDX $52
//   $B8:BB00  9D A0 03     STA $03A0,X
//   $B8:BB03  FA           PLX
//   $B8:BB04  E6 52        INC $52
//   $B8:BB06  10 17        BPL $BB1F
//   $B8:BB08  A9 00        LDA #$00
//   $B8:BB0A  85 8E        STA $8E
//   $B8:BB0C  A9 04        LDA #$04
//   $B8:BB0E  85 8F        STA $8F
//   $B8:BB10  C2 30        REP #$30
//   $B8:BB12  60           RTS
//
//   $B8:BB1F  A9 80        LDA #$80
//   $B8:BB21  85 64        STA $64
//   $B8:BB23  C2 20        REP #$20
//   $B8:BB25  BD DE BD     LDA $BDDE,X
//   $B8:BB28  AA           TAX
//   $B8:BB29  D0 9F        BNE $BACA
//   $B8:BB2B  4C 58 BA     JMP $BA58
#include "recomp_labels.h"
#include "host_calls.h"
#include "mends.h"

// The OAM shadow is full (OamHighTableCursor has bit 7 set): nothing more
// is drawn this frame.
GAME_MEND(oam_shadow_full_B9B5) { return (mend_ram16(cpu, static_cast<uint16_t>(cpu->d + 0x52)) & 0x0080) != 0; }

// The record has no column (+4 is 0): nothing is drawn for it.
GAME_MEND(element_no_column_B9B5) { return mend_ram16(cpu, 0xC004u + cpu->x) == 0; }

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8B9B5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8B9B5_M0X0", 0xB8B9B5);

    if (mend::oam_shadow_full_B9B5(cpu)) goto block_BA51;                // mend oam_shadow_full_B9B5
    KIT_BLOCK(0xB8B9B5, kit_cycles(kW16, kW16, {0xBF, 0x38, 0xE5, 0x85, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC002)));  // $B8:B9B5  LDA $7E:C002,X
    kit_sec(cpu);                                                        // $B8:B9B9  SEC
    kit_sbc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B9B5, 0xC0))); // $B8:B9BA  SBC $C0
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B9B5, 0x58), cpu->a);                // $B8:B9BC  STA $58
    if (kit_branch(cpu, 0xB8B9B5, cpu->flag_c)) goto block_B9CD;         // $B8:B9BE  BCS $B9CD

    KIT_BLOCK(0xB8B9C0, kit_cycles(kW16, kW16, {0x69, 0x4A, 0x4A, 0x4A, 0x0A, 0xA8, 0xB9, 0x80}));
    kit_adc16<kFlagV>(cpu, 0x008F);                                      // $B8:B9C0  ADC #$008F
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:B9C3  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:B9C4  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:B9C5  LSR A
    kit_asl_a16<kFlagC>(cpu);                                            // $B8:B9C6  ASL A
    kit_tay16<kNoFlags>(cpu);                                            // $B8:B9C7  TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB8B9C0, 0xBCD8)));  // $B8:B9C8  LDA $BCD8,Y
    goto block_B9DD;                                                     // $B8:B9CB  BRA $B9DD

block_B9CD:
    KIT_BLOCK(0xB8B9CD, kit_cycles(kW16, kW16, {0xE9, 0xB0}));
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x0060);                             // $B8:B9CD  SBC #$0060
    if (kit_branch(cpu, 0xB8B9CD, cpu->flag_c)) goto block_B9D5;         // $B8:B9D0  BCS $B9D5

    KIT_BLOCK(0xB8B9D2, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B8:B9D2  LDA #$0000

block_B9D5:
    KIT_BLOCK(0xB8B9D5, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x4A, 0x0A, 0xA8, 0xB9}));
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:B9D5  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:B9D6  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:B9D7  LSR A
    kit_asl_a16<kFlagC>(cpu);                                            // $B8:B9D8  ASL A
    kit_tay16<kNoFlags>(cpu);                                            // $B8:B9D9  TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB8B9D5, 0xBCFA)));  // $B8:B9DA  LDA $BCFA,Y

block_B9DD:
    KIT_BLOCK(0xB8B9DD, kit_cycles(kW16, kW16, {0x85}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B9DD, 0x5A), cpu->a);                // $B8:B9DD  STA $5A
    if (mend::element_no_column_B9B5(cpu)) goto block_BA51;              // mend element_no_column_B9B5
    kit_charge(cpu, 0xB8B9DD, kit_cycles(kW16, kW16, {0xBF, 0x38, 0xE5, 0x85, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC000)));  // $B8:B9DF  LDA $7E:C000,X
    kit_sec(cpu);                                                        // $B8:B9E3  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B9DD, 0xBE)));        // $B8:B9E4  SBC $BE
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B9DD, 0x56), cpu->a);                // $B8:B9E6  STA $56
    if (kit_branch(cpu, 0xB8B9DD, cpu->flag_c)) goto block_BA14;         // $B8:B9E8  BCS $BA14

    KIT_BLOCK(0xB8B9EA, kit_cycles(kW16, kW16, {0x69, 0xB0}));
    kit_adc16(cpu, kit_host_value(cpu, host_call::x_to_wide, 0x000F));   // $B8:B9EA  ADC #$000F
    if (kit_branch(cpu, 0xB8B9EA, cpu->flag_c)) goto block_BA14;         // $B8:B9ED  BCS $BA14

    KIT_BLOCK(0xB8B9EF, kit_cycles(kW16, kW16, {0x7F, 0x4A, 0x4A, 0x4A, 0x0A, 0x85, 0xBF, 0x38, 0xE5, 0x85, 0x18, 0x7F, 0x85, 0xA5, 0x0A, 0x0A, 0x18, 0x65, 0x85, 0x80}));
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC006)));  // $B8:B9EF  ADC $7E:C006,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:B9F3  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:B9F4  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:B9F5  LSR A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:B9F6  ASL A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B9EF, 0x4C), cpu->a);                // $B8:B9F7  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC004)));  // $B8:B9F9  LDA $7E:C004,X
    kit_sec(cpu);                                                        // $B8:B9FD  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B9EF, 0x4C))); // $B8:B9FE  SBC $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B9EF, 0x5C), cpu->a);                // $B8:BA00  STA $5C
    kit_clc(cpu);                                                        // $B8:BA02  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC00A)));  // $B8:BA03  ADC $7E:C00A,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B9EF, 0x53), cpu->a);                // $B8:BA07  STA $53
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B9EF, 0x5C))); // $B8:BA09  LDA $5C
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:BA0B  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:BA0C  ASL A
    kit_clc(cpu);                                                        // $B8:BA0D  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B9EF, 0x56)));        // $B8:BA0E  ADC $56
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B9EF, 0x56), cpu->a);                // $B8:BA10  STA $56
    goto block_BA31;                                                     // $B8:BA12  BRA $BA31

block_BA14:
    KIT_BLOCK(0xB8BA14, kit_cycles(kW16, kW16, {0xA9, 0xE5, 0x4A, 0x4A, 0x4A, 0x0A, 0xDF, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_host_value(cpu, host_call::x_to_wide, 0x0107)); // $B8:BA14  LDA #$0107
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8BA14, 0x56))); // $B8:BA17  SBC $56
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BA19  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BA1A  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BA1B  LSR A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:BA1C  ASL A
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC004)));    // $B8:BA1D  CMP $7E:C004,X
    if (kit_branch(cpu, 0xB8BA14, !cpu->flag_c)) goto block_BA27;        // $B8:BA21  BCC $BA27

    KIT_BLOCK(0xB8BA23, kit_cycles(kW16, kW16, {0xBF}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC004)));  // $B8:BA23  LDA $7E:C004,X

block_BA27:
    KIT_BLOCK(0xB8BA27, kit_cycles(kW16, kW16, {0x85, 0xBF, 0x85, 0x64}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8BA27, 0x4C), cpu->a);                // $B8:BA27  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC00A)));  // $B8:BA29  LDA $7E:C00A,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8BA27, 0x53), cpu->a);                // $B8:BA2D  STA $53
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8BA27, 0x5C), 0);                     // $B8:BA2F  STZ $5C

block_BA31:
    KIT_BLOCK(0xB8BA31, kit_cycles(kW16, kW16, {0xA5, 0x29, 0x0A, 0x7F, 0x18, 0x7F, 0x4A, 0x4A, 0x18, 0x65, 0x29, 0x05, 0x85, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8BA31, 0x28))); // $B8:BA31  LDA $28
    kit_and16<kNoFlags>(cpu, 0xFFFE);                                    // $B8:BA33  AND #$FFFE
    kit_asl_a16<kFlagC>(cpu);                                            // $B8:BA36  ASL A
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC000)));  // $B8:BA37  ADC $7E:C000,X
    kit_clc(cpu);                                                        // $B8:BA3B  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC002)));  // $B8:BA3C  ADC $7E:C002,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BA40  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BA41  LSR A
    kit_clc(cpu);                                                        // $B8:BA42  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8BA31, 0x5C))); // $B8:BA43  ADC $5C
    kit_and16<kNoFlags>(cpu, 0x000E);                                    // $B8:BA45  AND #$000E
    kit_ora16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8BA31, 0xD1)));        // $B8:BA48  ORA $D1
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8BA31, 0x5C), cpu->a);                // $B8:BA4A  STA $5C
    goto block_BA54;                                                     // $B8:BA4C  BRA $BA54

block_BA4E:
    KIT_BLOCK(0xB8BA4E, kit_cycles(kW16, kW8, {0xC2}) + kit_cycles(kW16, kW16, {0xEA}));
    kit_rep(cpu, 0x10);                                                  // $B8:BA4E  REP #$10
                                                                        // $B8:BA50  NOP

block_BA51:
    KIT_BLOCK(0xB8BA51, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB8BA51);                                                   // $B8:BA51  RTS

block_BA54:
    KIT_BLOCK(0xB8BA54, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW16, kW8, {0xA4}));
    kit_sep(cpu, 0x10);                                                  // $B8:BA54  SEP #$10
    kit_ldy8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xB8BA54, 0x4C))); // $B8:BA56  LDY $4C

block_BA58:
    KIT_BLOCK(0xB8BA58, kit_cycles(kW16, kW8, {0x88, 0x88, 0x30}));
    kit_dey8<kNoFlags>(cpu);                                             // $B8:BA58  DEY
    kit_dey8(cpu);                                                       // $B8:BA59  DEY
    if (kit_branch(cpu, 0xB8BA58, cpu->flag_n)) goto block_BA4E;         // $B8:BA5A  BMI $BA4E

    KIT_BLOCK(0xB8BA5C, kit_cycles(kW16, kW8, {0xB7, 0x25, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xB8BA5C, 0x53))); // $B8:BA5C  LDA [$53],Y
    kit_and16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8BA5C, 0x5A))); // $B8:BA5E  AND $5A
    if (kit_branch(cpu, 0xB8BA5C, cpu->flag_z)) goto block_BA58;         // $B8:BA60  BEQ $BA58

    KIT_BLOCK(0xB8BA62, kit_cycles(kW16, kW8, {0x48, 0xEB, 0xAA, 0xF0}));
    kit_pha16(cpu);                                                      // $B8:BA62  PHA
    kit_xba<kNoFlags>(cpu);                                              // $B8:BA63  XBA
    kit_tax8<kFlagZ>(cpu);                                               // $B8:BA64  TAX
    if (kit_branch(cpu, 0xB8BA62, cpu->flag_z)) goto block_BAC6;         // $B8:BA65  BEQ $BAC6

block_BA67:
    KIT_BLOCK(0xB8BA67, kit_cycles(kW16, kW8, {0xA5, 0x18, 0x79, 0xE2}) + kit_cycles(kW8, kW8, {0x8D, 0xBD, 0x18, 0x65, 0x8D, 0xBD, 0x4A, 0x4A, 0x79, 0x29, 0x65, 0x29, 0x8D, 0xA5, 0x8D, 0xEB, 0x0A, 0xA5, 0x6A, 0x38, 0x6A, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8BA67, 0x56))); // $B8:BA67  LDA $56
    kit_clc(cpu);                                                        // $B8:BA69  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB8BA67, 0xBD9C)));  // $B8:BA6A  ADC $BD9C,Y
    kit_host_hook(cpu, host_call::obj_size_bit);
    kit_sep(cpu, 0x20);                                                  // $B8:BA6D  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2180), cpu->a);                          // $B8:BA6F  STA $2180
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_x_rd(cpu, 0xB8BA67, 0xBEDE))); // $B8:BA72  LDA $BEDE,X
    kit_clc(cpu);                                                        // $B8:BA75  CLC
    kit_adc8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xB8BA67, 0x58))); // $B8:BA76  ADC $58
    kit_wr8(cpu, kit_abs(cpu, 0x2180), cpu->a);                          // $B8:BA78  STA $2180
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_x_rd(cpu, 0xB8BA67, 0xBEDE))); // $B8:BA7B  LDA $BEDE,X
    kit_lsr_a8<kNoFlags>(cpu);                                           // $B8:BA7E  LSR A
    kit_lsr_a8<kFlagC>(cpu);                                             // $B8:BA7F  LSR A
    kit_adc8<kFlagC>(cpu, kit_rd8(cpu, kit_abs_y_rd(cpu, 0xB8BA67, 0xBD5C))); // $B8:BA80  ADC $BD5C,Y
    kit_and8<kNoFlags>(cpu, 0x0E);                                       // $B8:BA83  AND #$0E
    kit_adc8<kFlagV>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xB8BA67, 0x5C)));  // $B8:BA85  ADC $5C
    kit_and8<kNoFlags>(cpu, 0xEE);                                       // $B8:BA87  AND #$EE
    kit_wr8(cpu, kit_abs(cpu, 0x2180), cpu->a);                          // $B8:BA89  STA $2180
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xB8BA67, 0x5D))); // $B8:BA8C  LDA $5D
    kit_wr8(cpu, kit_abs(cpu, 0x2180), cpu->a);                          // $B8:BA8E  STA $2180
    kit_xba<kNoFlags>(cpu);                                              // $B8:BA91  XBA
    kit_asl_a8<kFlagC>(cpu);                                             // $B8:BA92  ASL A
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xB8BA67, 0x64))); // $B8:BA93  LDA $64
    kit_ror_a8<kNoFlags>(cpu);                                           // $B8:BA95  ROR A
    kit_sec(cpu);                                                        // $B8:BA96  SEC
    kit_ror_a8(cpu);                                                     // $B8:BA97  ROR A
    if (kit_branch(cpu, 0xB8BA67, !cpu->flag_c)) goto block_BABC;        // $B8:BA98  BCC $BABC

    KIT_BLOCK(0xB8BA9A, kit_cycles(kW8, kW8, {0xDA, 0xA6, 0x9D, 0xFA, 0xE6, 0x10}));
    kit_phx8(cpu);                                                       // $B8:BA9A  PHX
    kit_ldx8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xB8BA9A, 0x52))); // $B8:BA9B  LDX $52
    kit_wr8(cpu, kit_abs_x(cpu, 0x03A0), cpu->a);                        // $B8:BA9D  STA $03A0,X
    kit_plx8<kNoFlags>(cpu);                                             // $B8:BAA0  PLX
    kit_inc8<kFlagN>(cpu, kit_dp_c(cpu, 0xB8BA9A, 0x52));                // $B8:BAA1  INC $52
    if (kit_branch(cpu, 0xB8BA9A, !cpu->flag_n)) goto block_BABA;        // $B8:BAA3  BPL $BABA

    KIT_BLOCK(0xB8BAA5, kit_cycles(kW8, kW8, {0x64, 0xA9, 0x85, 0xC2}) + kit_cycles(kW16, kW16, {0x68, 0x60}));
    kit_wr8(cpu, kit_dp_c(cpu, 0xB8BAA5, 0x8E), 0);                      // $B8:BAA5  STZ $8E
    kit_lda8(cpu, 0x04);                                                 // $B8:BAA7  LDA #$04
    kit_wr8(cpu, kit_dp_c(cpu, 0xB8BAA5, 0x8F), cpu->a);                 // $B8:BAA9  STA $8F
    kit_rep(cpu, 0x30);                                                  // $B8:BAAB  REP #$30
    kit_pla16(cpu);                                                      // $B8:BAAD  PLA
    KIT_RTS(0xB8BAAE);                                                   // $B8:BAAE  RTS

block_BABA:
    KIT_BLOCK(0xB8BABA, kit_cycles(kW8, kW8, {0xA9}));
    kit_lda8(cpu, 0x80);                                                 // $B8:BABA  LDA #$80

block_BABC:
    KIT_BLOCK(0xB8BABC, kit_cycles(kW8, kW8, {0x85, 0xC2}) + kit_cycles(kW16, kW8, {0xBD, 0xAA, 0xD0}));
    kit_wr8(cpu, kit_dp_c(cpu, 0xB8BABC, 0x64), cpu->a);                 // $B8:BABC  STA $64
    kit_rep(cpu, 0x20);                                                  // $B8:BABE  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB8BABC, 0xBDDE))); // $B8:BAC0  LDA $BDDE,X
    kit_tax8<kFlagZ>(cpu);                                               // $B8:BAC3  TAX
    if (kit_branch(cpu, 0xB8BABC, !cpu->flag_z)) goto block_BA67;        // $B8:BAC4  BNE $BA67

block_BAC6:
    KIT_BLOCK(0xB8BAC6, kit_cycles(kW16, kW8, {0x68, 0xAA, 0xF0}));
    kit_pla16<kNoFlags>(cpu);                                            // $B8:BAC6  PLA
    kit_tax8<kFlagZ>(cpu);                                               // $B8:BAC7  TAX
    if (kit_branch(cpu, 0xB8BAC6, cpu->flag_z)) goto block_BA58;         // $B8:BAC8  BEQ $BA58

block_BACA:
    KIT_BLOCK(0xB8BACA, kit_cycles(kW16, kW8, {0xA5, 0x18, 0x79, 0xE2}) + kit_cycles(kW8, kW8, {0x8D, 0xBD, 0x18, 0x65, 0x8D, 0xBD, 0x4A, 0x4A, 0x79, 0x29, 0x65, 0x29, 0x8D, 0xA5, 0x8D, 0xEB, 0x0A, 0xA5, 0x6A, 0x38, 0x6A, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8BACA, 0x56))); // $B8:BACA  LDA $56
    kit_clc(cpu);                                                        // $B8:BACC  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB8BACA, 0xBD9C)));  // $B8:BACD  ADC $BD9C,Y
    kit_host_hook(cpu, host_call::obj_size_bit);
    kit_sep(cpu, 0x20);                                                  // $B8:BAD0  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2180), cpu->a);                          // $B8:BAD2  STA $2180
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_x_rd(cpu, 0xB8BACA, 0xBFDE))); // $B8:BAD5  LDA $BFDE,X
    kit_clc(cpu);                                                        // $B8:BAD8  CLC
    kit_adc8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xB8BACA, 0x58))); // $B8:BAD9  ADC $58
    kit_wr8(cpu, kit_abs(cpu, 0x2180), cpu->a);                          // $B8:BADB  STA $2180
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_x_rd(cpu, 0xB8BACA, 0xBFDE))); // $B8:BADE  LDA $BFDE,X
    kit_lsr_a8<kNoFlags>(cpu);                                           // $B8:BAE1  LSR A
    kit_lsr_a8<kFlagC>(cpu);                                             // $B8:BAE2  LSR A
    kit_adc8<kFlagC>(cpu, kit_rd8(cpu, kit_abs_y_rd(cpu, 0xB8BACA, 0xBD5C))); // $B8:BAE3  ADC $BD5C,Y
    kit_and8<kNoFlags>(cpu, 0x0E);                                       // $B8:BAE6  AND #$0E
    kit_adc8<kFlagV>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xB8BACA, 0x5C)));  // $B8:BAE8  ADC $5C
    kit_and8<kNoFlags>(cpu, 0xEE);                                       // $B8:BAEA  AND #$EE
    kit_wr8(cpu, kit_abs(cpu, 0x2180), cpu->a);                          // $B8:BAEC  STA $2180
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xB8BACA, 0x5D))); // $B8:BAEF  LDA $5D
    kit_wr8(cpu, kit_abs(cpu, 0x2180), cpu->a);                          // $B8:BAF1  STA $2180
    kit_xba<kNoFlags>(cpu);                                              // $B8:BAF4  XBA
    kit_asl_a8<kFlagC>(cpu);                                             // $B8:BAF5  ASL A
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xB8BACA, 0x64))); // $B8:BAF6  LDA $64
    kit_ror_a8<kNoFlags>(cpu);                                           // $B8:BAF8  ROR A
    kit_sec(cpu);                                                        // $B8:BAF9  SEC
    kit_ror_a8(cpu);                                                     // $B8:BAFA  ROR A
    if (kit_branch(cpu, 0xB8BACA, !cpu->flag_c)) goto block_BB21;        // $B8:BAFB  BCC $BB21

    KIT_BLOCK(0xB8BAFD, kit_cycles(kW8, kW8, {0xDA, 0xA6, 0x9D, 0xFA, 0xE6, 0x10}));
    kit_phx8(cpu);                                                       // $B8:BAFD  PHX
    kit_ldx8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xB8BAFD, 0x52))); // $B8:BAFE  LDX $52
    kit_wr8(cpu, kit_abs_x(cpu, 0x03A0), cpu->a);                        // $B8:BB00  STA $03A0,X
    kit_plx8<kNoFlags>(cpu);                                             // $B8:BB03  PLX
    kit_inc8<kFlagN>(cpu, kit_dp_c(cpu, 0xB8BAFD, 0x52));                // $B8:BB04  INC $52
    if (kit_branch(cpu, 0xB8BAFD, !cpu->flag_n)) goto block_BB1F;        // $B8:BB06  BPL $BB1F

    KIT_BLOCK(0xB8BB08, kit_cycles(kW8, kW8, {0xA9, 0x85, 0xA9, 0x85, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_lda8<kNoFlags>(cpu, 0x00);                                       // $B8:BB08  LDA #$00
    kit_wr8(cpu, kit_dp_c(cpu, 0xB8BB08, 0x8E), cpu->a);                 // $B8:BB0A  STA $8E
    kit_lda8(cpu, 0x04);                                                 // $B8:BB0C  LDA #$04
    kit_wr8(cpu, kit_dp_c(cpu, 0xB8BB08, 0x8F), cpu->a);                 // $B8:BB0E  STA $8F
    kit_rep(cpu, 0x30);                                                  // $B8:BB10  REP #$30
    KIT_RTS(0xB8BB12);                                                   // $B8:BB12  RTS

block_BB1F:
    KIT_BLOCK(0xB8BB1F, kit_cycles(kW8, kW8, {0xA9}));
    kit_lda8(cpu, 0x80);                                                 // $B8:BB1F  LDA #$80

block_BB21:
    KIT_BLOCK(0xB8BB21, kit_cycles(kW8, kW8, {0x85, 0xC2}) + kit_cycles(kW16, kW8, {0xBD, 0xAA, 0xD0}));
    kit_wr8(cpu, kit_dp_c(cpu, 0xB8BB21, 0x64), cpu->a);                 // $B8:BB21  STA $64
    kit_rep(cpu, 0x20);                                                  // $B8:BB23  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB8BB21, 0xBDDE))); // $B8:BB25  LDA $BDDE,X
    kit_tax8(cpu);                                                       // $B8:BB28  TAX
    if (kit_branch(cpu, 0xB8BB21, !cpu->flag_z)) goto block_BACA;        // $B8:BB29  BNE $BACA

    KIT_BLOCK(0xB8BB2B, kit_cycles(kW16, kW8, {0x4C}));
    goto block_BA58;                                                     // $B8:BB2B  JMP $BA58
}
