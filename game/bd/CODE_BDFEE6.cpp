// Section stepping, once a frame for a sectioned entrance. With no boundary
// pending (pointer $1E05 = 0) it tests the boundary under the current
// section, then the one over it (CODE_BDFF9B, called from $BD:FEF6 and
// $BD:FEFE); the first found inside the boundary window becomes pending:
// pointer = its address, and the range on its far side (its above range when
// its below range starts at current, else its below range) goes to pending,
// PendingCursor and pending_limit as byte stores. With a boundary pending it
// tests that boundary again (left bound 1 when camera x is below the host's
// margin): inside, nothing changes; out through the left or bottom edge with
// its below range starting at current, the section above takes over
// (state + 2, bytes exchanged); out through the right or top edge with its
// above range starting at current, the section below takes over (bytes
// exchanged, - 2); a take-over copies pending, pending_limit and
// PendingCursor to current, limit and CurrentCursor. Any exit clears
// PendingCursor and pointer.
//
// The bytes are reconstructed from the routine's steps; they fit the two
// JSRs and fill the stretch up to the boundary test exactly.
//
// free bytes: $BD:FEEB $3E direct page, not absolute $003E (shortest)
// free bytes: $BD:FF1C $BD:FF91 $BD:FF95 $A2 direct page, not absolute $00A2 (shortest)
// free bytes: $BD:FF41 $4A direct page, not absolute $004A (shortest)
// free bytes: $BD:FF47 $BD:FF51 $76 direct page, not absolute $0076 (shortest)
// free bytes: $BD:FF93 $A0 direct page, not absolute $00A0 (shortest)
// free bytes: $BD:FF6D BRA, not JMP (shortest)
//
// stated at: $BD:FEF6 JSR CODE_BDFF9B
//
// precision: reconstructed
//
//   $BD:FEE6  AD 05 1E     LDA $1E05
//   $BD:FEE9  D0 3C        BNE $FF27
//   $BD:FEEB  A5 3E        LDA $3E
//   $BD:FEED  0A           ASL A
//   $BD:FEEE  AA           TAX
//   $BD:FEEF  BD 00 80     LDA $8000,X
//   $BD:FEF2  AA           TAX
//   $BD:FEF3  AD 03 1E     LDA $1E03
//   $BD:FEF6  20 9B FF     JSR $FF9B
//   $BD:FEF9  B0 08        BCS $FF03
//   $BD:FEFB  AD 04 1E     LDA $1E04
//   $BD:FEFE  20 9B FF     JSR $FF9B
//   $BD:FF01  90 23        BCC $FF26
//   $BD:FF03  8C 05 1E     STY $1E05
//   $BD:FF06  E2 20        SEP #$20
//   $BD:FF08  B9 00 00     LDA $0000,Y
//   $BD:FF0B  CD 07 1E     CMP $1E07
//   $BD:FF0E  D0 06        BNE $FF16
//   $BD:FF10  C8           INY
//   $BD:FF11  C8           INY
//   $BD:FF12  C8           INY
//   $BD:FF13  C8           INY
//   $BD:FF14  C8           INY
//   $BD:FF15  C8           INY
//   $BD:FF16  B9 00 00     LDA $0000,Y
//   $BD:FF19  8D 09 1E     STA $1E09
//   $BD:FF1C  85 A2        STA $A2
//   $BD:FF1E  B9 01 00     LDA $0001,Y
//   $BD:FF21  8D 0D 1E     STA $1E0D
//   $BD:FF24  C2 20        REP #$20
//   $BD:FF26  60           RTS
//   $BD:FF27  AC 05 1E     LDY $1E05
//   $BD:FF2A  AD 8B 08     LDA $088B
//   $BD:FF2D  38           SEC
//   $BD:FF2E  E9 20 00     SBC #$0020  // host_value screen_x_adjust
//   $BD:FF31  B0 03        BCS $FF36
//   $BD:FF33  A9 01 00     LDA #$0001
//   $BD:FF36  38           SEC
//   $BD:FF37  F9 02 00     SBC $0002,Y
//   $BD:FF3A  B0 1E        BCS $FF5A
//   $BD:FF3C  69 40 01     ADC #$0140  // host_value screen_x_adjust_right
//   $BD:FF3F  90 2E        BCC $FF6F
//   $BD:FF41  A5 4A        LDA $4A
//   $BD:FF43  38           SEC
//   $BD:FF44  F9 04 00     SBC $0004,Y
//   $BD:FF47  85 76        STA $76
//   $BD:FF49  AD 95 08     LDA $0895
//   $BD:FF4C  38           SEC
//   $BD:FF4D  E9 20 00     SBC #$0020
//   $BD:FF50  38           SEC
//   $BD:FF51  E5 76        SBC $76
//   $BD:FF53  B0 1A        BCS $FF6F
//   $BD:FF55  69 20 01     ADC #$0120
//   $BD:FF58  B0 40        BCS $FF9A
//   $BD:FF5A  B9 00 00     LDA $0000,Y
//   $BD:FF5D  29 FF 00     AND #$00FF
//   $BD:FF60  CD 07 1E     CMP $1E07
//   $BD:FF63  D0 30        BNE $FF95
//   $BD:FF65  AD 03 1E     LDA $1E03
//   $BD:FF68  18           CLC
//   $BD:FF69  69 02 00     ADC #$0002
//   $BD:FF6C  EB           XBA
//   $BD:FF6D  80 13        BRA $FF82
//   $BD:FF6F  B9 06 00     LDA $0006,Y
//   $BD:FF72  29 FF 00     AND #$00FF
//   $BD:FF75  CD 07 1E     CMP $1E07
//   $BD:FF78  D0 1B        BNE $FF95
//   $BD:FF7A  AD 03 1E     LDA $1E03
//   $BD:FF7D  EB           XBA
//   $BD:FF7E  38           SEC
//   $BD:FF7F  E9 02 00     SBC #$0002
//   $BD:FF82  8D 03 1E     STA $1E03
//   $BD:FF85  AD 09 1E     LDA $1E09
//   $BD:FF88  8D 07 1E     STA $1E07
//   $BD:FF8B  AD 0D 1E     LDA $1E0D
//   $BD:FF8E  8D 0B 1E     STA $1E0B
//   $BD:FF91  A5 A2        LDA $A2
//   $BD:FF93  85 A0        STA $A0
//   $BD:FF95  64 A2        STZ $A2
//   $BD:FF97  9C 05 1E     STZ $1E05
//   $BD:FF9A  60           RTS
#include "host_calls.h"
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFEE6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFEE6_M0X0", 0xBDFEE6);

    KIT_BLOCK(0xBDFEE6, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E05)));         // $BD:FEE6  LDA $1E05
    if (kit_branch(cpu, 0xBDFEE6, !cpu->flag_z)) goto block_FF27;        // $BD:FEE9  BNE $FF27

    KIT_BLOCK(0xBDFEEB, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0xAA, 0xBD, 0xAA, 0xAD, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFEEB, 0x3E))); // $BD:FEEB  LDA $3E
    kit_asl_a16<kFlagC>(cpu);                                            // $BD:FEED  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $BD:FEEE  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDFEEB, 0x8000))); // $BD:FEEF  LDA $8000,X
    kit_tax16<kNoFlags>(cpu);                                            // $BD:FEF2  TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E03)));                 // $BD:FEF3  LDA $1E03
    KIT_JSR(lbl::CODE_BDFF9B, 0xBDFEF6);                                 // $BD:FEF6  JSR $FF9B

    KIT_BLOCK(0xBDFEF9, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBDFEF9, cpu->flag_c)) goto block_FF03;         // $BD:FEF9  BCS $FF03

    KIT_BLOCK(0xBDFEFB, kit_cycles(kW16, kW16, {0xAD, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E04)));                 // $BD:FEFB  LDA $1E04
    KIT_JSR(lbl::CODE_BDFF9B, 0xBDFEFE);                                 // $BD:FEFE  JSR $FF9B

    KIT_BLOCK(0xBDFF01, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBDFF01, !cpu->flag_c)) goto block_FF26;        // $BD:FF01  BCC $FF26

block_FF03:
    KIT_BLOCK(0xBDFF03, kit_cycles(kW16, kW16, {0x8C, 0xE2}) + kit_cycles(kW8, kW16, {0xB9, 0xCD, 0xD0}));
    kit_wr16(cpu, kit_abs(cpu, 0x1E05), cpu->y);                         // $BD:FF03  STY $1E05
    kit_sep(cpu, 0x20);                                                  // $BD:FF06  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_y_rd(cpu, 0xBDFF03, 0x0000))); // $BD:FF08  LDA $0000,Y
    kit_cmp8<kFlagZ | kFlagC>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x1E07)));  // $BD:FF0B  CMP $1E07
    if (kit_branch(cpu, 0xBDFF03, !cpu->flag_z)) goto block_FF16;        // $BD:FF0E  BNE $FF16

    KIT_BLOCK(0xBDFF10, kit_cycles(kW8, kW16, {0xC8, 0xC8, 0xC8, 0xC8, 0xC8, 0xC8}));
    kit_iny16<kNoFlags>(cpu);                                            // $BD:FF10  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BD:FF11  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BD:FF12  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BD:FF13  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BD:FF14  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BD:FF15  INY

block_FF16:
    KIT_BLOCK(0xBDFF16, kit_cycles(kW8, kW16, {0xB9, 0x8D, 0x85, 0xB9, 0x8D, 0xC2}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_y_rd(cpu, 0xBDFF16, 0x0000))); // $BD:FF16  LDA $0000,Y
    kit_wr8(cpu, kit_abs(cpu, 0x1E09), cpu->a);                          // $BD:FF19  STA $1E09
    kit_wr8(cpu, kit_dp_c(cpu, 0xBDFF16, 0xA2), cpu->a);                 // $BD:FF1C  STA $A2
    kit_lda8(cpu, kit_rd8(cpu, kit_abs_y_rd(cpu, 0xBDFF16, 0x0001)));    // $BD:FF1E  LDA $0001,Y
    kit_wr8(cpu, kit_abs(cpu, 0x1E0D), cpu->a);                          // $BD:FF21  STA $1E0D
    kit_rep(cpu, 0x20);                                                  // $BD:FF24  REP #$20

block_FF26:
    KIT_BLOCK(0xBDFF26, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBDFF26);                                                   // $BD:FF26  RTS

block_FF27:
    KIT_BLOCK(0xBDFF27, kit_cycles(kW16, kW16, {0xAC, 0xAD, 0x38, 0xE9, 0xB0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E05)));       // $BD:FF27  LDY $1E05
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $BD:FF2A  LDA $088B
    kit_sec(cpu);                                                        // $BD:FF2D  SEC
    kit_sbc16<kFlagC>(cpu, kit_host_value(cpu, host_call::screen_x_adjust, 0x0020)); // $BD:FF2E  SBC #$0020
    if (kit_branch(cpu, 0xBDFF27, cpu->flag_c)) goto block_FF36;         // $BD:FF31  BCS $FF36

    KIT_BLOCK(0xBDFF33, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BD:FF33  LDA #$0001

block_FF36:
    KIT_BLOCK(0xBDFF36, kit_cycles(kW16, kW16, {0x38, 0xF9, 0xB0}));
    kit_sec(cpu);                                                        // $BD:FF36  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFF36, 0x0002)));  // $BD:FF37  SBC $0002,Y
    if (kit_branch(cpu, 0xBDFF36, cpu->flag_c)) goto block_FF5A;         // $BD:FF3A  BCS $FF5A

    KIT_BLOCK(0xBDFF3C, kit_cycles(kW16, kW16, {0x69, 0x90}));
    kit_adc16<kFlagV | kFlagC>(cpu, kit_host_value(cpu, host_call::screen_x_adjust_right, 0x0140)); // $BD:FF3C  ADC #$0140
    if (kit_branch(cpu, 0xBDFF3C, !cpu->flag_c)) goto block_FF6F;        // $BD:FF3F  BCC $FF6F

    KIT_BLOCK(0xBDFF41, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xF9, 0x85, 0xAD, 0x38, 0xE9, 0x38, 0xE5, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFF41, 0x4A))); // $BD:FF41  LDA $4A
    kit_sec(cpu);                                                        // $BD:FF43  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFF41, 0x0004))); // $BD:FF44  SBC $0004,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDFF41, 0x76), cpu->a);                // $BD:FF47  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $BD:FF49  LDA $0895
    kit_sec(cpu);                                                        // $BD:FF4C  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0020);                                    // $BD:FF4D  SBC #$0020
    kit_sec(cpu);                                                        // $BD:FF50  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFF41, 0x76))); // $BD:FF51  SBC $76
    if (kit_branch(cpu, 0xBDFF41, cpu->flag_c)) goto block_FF6F;         // $BD:FF53  BCS $FF6F

    KIT_BLOCK(0xBDFF55, kit_cycles(kW16, kW16, {0x69, 0xB0}));
    kit_adc16(cpu, 0x0120);                                              // $BD:FF55  ADC #$0120
    if (kit_branch(cpu, 0xBDFF55, cpu->flag_c)) goto block_FF9A;         // $BD:FF58  BCS $FF9A

block_FF5A:
    KIT_BLOCK(0xBDFF5A, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xCD, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFF5A, 0x0000))); // $BD:FF5A  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BD:FF5D  AND #$00FF
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E07)));                 // $BD:FF60  CMP $1E07
    if (kit_branch(cpu, 0xBDFF5A, !cpu->flag_z)) goto block_FF95;        // $BD:FF63  BNE $FF95

    KIT_BLOCK(0xBDFF65, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69, 0xEB, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E03)));       // $BD:FF65  LDA $1E03
    kit_clc(cpu);                                                        // $BD:FF68  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0002);                             // $BD:FF69  ADC #$0002
    kit_xba(cpu);                                                        // $BD:FF6C  XBA
    goto block_FF82;                                                     // $BD:FF6D  BRA $FF82

block_FF6F:
    KIT_BLOCK(0xBDFF6F, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xCD, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFF6F, 0x0006))); // $BD:FF6F  LDA $0006,Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BD:FF72  AND #$00FF
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E07)));                 // $BD:FF75  CMP $1E07
    if (kit_branch(cpu, 0xBDFF6F, !cpu->flag_z)) goto block_FF95;        // $BD:FF78  BNE $FF95

    KIT_BLOCK(0xBDFF7A, kit_cycles(kW16, kW16, {0xAD, 0xEB, 0x38, 0xE9}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E03)));       // $BD:FF7A  LDA $1E03
    kit_xba<kNoFlags>(cpu);                                              // $BD:FF7D  XBA
    kit_sec(cpu);                                                        // $BD:FF7E  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x0002);                             // $BD:FF7F  SBC #$0002

block_FF82:
    KIT_BLOCK(0xBDFF82, kit_cycles(kW16, kW16, {0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xA5, 0x85}));
    kit_wr16(cpu, kit_abs(cpu, 0x1E03), cpu->a);                         // $BD:FF82  STA $1E03
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E09)));       // $BD:FF85  LDA $1E09
    kit_wr16(cpu, kit_abs(cpu, 0x1E07), cpu->a);                         // $BD:FF88  STA $1E07
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E0D)));       // $BD:FF8B  LDA $1E0D
    kit_wr16(cpu, kit_abs(cpu, 0x1E0B), cpu->a);                         // $BD:FF8E  STA $1E0B
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFF82, 0xA2)));        // $BD:FF91  LDA $A2
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDFF82, 0xA0), cpu->a);                // $BD:FF93  STA $A0

block_FF95:
    KIT_BLOCK(0xBDFF95, kit_cycles(kW16, kW16, {0x64, 0x9C}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDFF95, 0xA2), 0);                     // $BD:FF95  STZ $A2
    kit_wr16(cpu, kit_abs(cpu, 0x1E05), 0);                              // $BD:FF97  STZ $1E05

block_FF9A:
    KIT_BLOCK(0xBDFF9A, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBDFF9A);                                                   // $BD:FF9A  RTS
}
