// One frame of the text roll (DB saved and set to $81; text through the
// long pointer DP $4C-$4E in bank $81, pen in DP $50): ends the roll
// (state word $7F:36B5 = 0) once TextRollLine reaches TextRollEnd; on odd
// frames raises the text one row and, when the top line's row passes zero,
// drops that line (and a blank line after it), adding 24 rows back, and
// returns without drawing when the drop reaches the end; otherwise draws
// the visible lines: each line centred (column base + (last index x 4) EOR
// $7F), one OAM entry per character (y = row - 8, tile word $7F:36BB +
// the code), none for a space; lines 24 rows apart, a $00 after a line a
// blank line, two $00 the end, nothing from row $E8 down. Every pass of a
// line search is a pass at the label's address, so a line without an end
// byte ends in the frame watchdog's abort.
//
// The console's code does not test the end of the OAM buffer: here no entry
// is made at or past $0400 and the pointer stays there; the lines' layout
// goes on as before.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs; the
// label and the text at $81:EFDE, right after the code, fix their length.
//
// precision: effect
//
//   $81:EED0  8B           PHB
//   $81:EED1  4B           PHK
//   $81:EED2  AB           PLB
//   $81:EED3  A9 81 00     LDA #$0081
//   $81:EED6  85 4E        STA $4E
//   $81:EED8  AF 6B 37 7F  LDA $7F:376B
//   $81:EEDC  85 4C        STA $4C
//   $81:EEDE  CF 6F 37 7F  CMP $7F:376F
//   $81:EEE2  D0 09        BNE $EEED
//   $81:EEE4  A9 00 00     LDA #$0000
//   $81:EEE7  8F B5 36 7F  STA $7F:36B5
//   $81:EEEB  AB           PLB
//   $81:EEEC  6B           RTL
//   $81:EEED  A5 28        LDA $28
//   $81:EEEF  4A           LSR A
//   $81:EEF0  90 52        BCC $EF44
//   $81:EEF2  AF 6D 37 7F  LDA $7F:376D
//   $81:EEF6  38           SEC
//   $81:EEF7  E9 00 01     SBC #$0100
//   $81:EEFA  8F 6D 37 7F  STA $7F:376D
//   $81:EEFE  B0 44        BCS $EF44
//   $81:EF00  E2 20        SEP #$20
//   $81:EF02  A0 00 00     LDY #$0000
//   $81:EF05  B7 4C        LDA [$4C],Y
//   $81:EF07  30 03        BMI $EF0C
//   $81:EF09  C8           INY
//   $81:EF0A  80 F9        BRA $EF05
//   $81:EF0C  C2 20        REP #$20
//   $81:EF0E  98           TYA
//   $81:EF0F  38           SEC
//   $81:EF10  65 4C        ADC $4C
//   $81:EF12  85 4C        STA $4C
//   $81:EF14  E2 20        SEP #$20
//   $81:EF16  A7 4C        LDA [$4C]
//   $81:EF18  C2 20        REP #$20
//   $81:EF1A  D0 0E        BNE $EF2A
//   $81:EF1C  E6 4C        INC $4C
//   $81:EF1E  AF 6D 37 7F  LDA $7F:376D
//   $81:EF22  18           CLC
//   $81:EF23  69 00 18     ADC #$1800
//   $81:EF26  8F 6D 37 7F  STA $7F:376D
//   $81:EF2A  AF 6D 37 7F  LDA $7F:376D
//   $81:EF2E  18           CLC
//   $81:EF2F  69 00 18     ADC #$1800
//   $81:EF32  8F 6D 37 7F  STA $7F:376D
//   $81:EF36  A5 4C        LDA $4C
//   $81:EF38  8F 6B 37 7F  STA $7F:376B
//   $81:EF3C  CF 6F 37 7F  CMP $7F:376F
//   $81:EF40  D0 02        BNE $EF44
//   $81:EF42  AB           PLB
//   $81:EF43  6B           RTL
//   $81:EF44  AF 6D 37 7F  LDA $7F:376D
//   $81:EF48  85 50        STA $50
//   $81:EF4A  E2 20        SEP #$20
//   $81:EF4C  A0 00 00     LDY #$0000
//   $81:EF4F  B7 4C        LDA [$4C],Y
//   $81:EF51  30 03        BMI $EF56
//   $81:EF53  C8           INY
//   $81:EF54  80 F9        BRA $EF4F
//   $81:EF56  C2 20        REP #$20
//   $81:EF58  98           TYA
//   $81:EF59  0A           ASL A
//   $81:EF5A  0A           ASL A
//   $81:EF5B  49 7F 00     EOR #$007F
//   $81:EF5E  18           CLC
//   $81:EF5F  65 50        ADC $50
//   $81:EF61  85 50        STA $50
//   $81:EF63  A0 00 00     LDY #$0000
//   $81:EF66  A6 8E        LDX $8E
//   $81:EF68  B7 4C        LDA [$4C],Y
//   $81:EF6A  29 7F 00     AND #$007F
//   $81:EF6D  C9 20 00     CMP #$0020
//   $81:EF70  F0 1B        BEQ $EF8D
//   $81:EF72  18           CLC
//   $81:EF73  6F BB 36 7F  ADC $7F:36BB
//   $81:EF77  95 02        STA $02,X
//   $81:EF79  A5 50        LDA $50
//   $81:EF7B  38           SEC
//   $81:EF7C  E9 00 08     SBC #$0800
//   $81:EF7F  95 00        STA $00,X
//   $81:EF81  18           CLC
//   $81:EF82  69 08 08     ADC #$0808
//   $81:EF85  85 50        STA $50
//   $81:EF87  E8           INX
//   $81:EF88  E8           INX
//   $81:EF89  E8           INX
//   $81:EF8A  E8           INX
//   $81:EF8B  80 08        BRA $EF95
//   $81:EF8D  A5 50        LDA $50
//   $81:EF8F  18           CLC
//   $81:EF90  69 08 00     ADC #$0008
//   $81:EF93  85 50        STA $50
//   $81:EF95  B7 4C        LDA [$4C],Y
//   $81:EF97  C8           INY
//   $81:EF98  29 80 00     AND #$0080
//   $81:EF9B  F0 CB        BEQ $EF68
//   $81:EF9D  86 8E        STX $8E
//   $81:EF9F  A5 50        LDA $50
//   $81:EFA1  29 00 FF     AND #$FF00
//   $81:EFA4  18           CLC
//   $81:EFA5  69 FD 17     ADC #$17FD
//   $81:EFA8  C9 00 E8     CMP #$E800
//   $81:EFAB  B0 2F        BCS $EFDC
//   $81:EFAD  85 50        STA $50
//   $81:EFAF  B7 4C        LDA [$4C],Y
//   $81:EFB1  29 FF 00     AND #$00FF
//   $81:EFB4  F0 08        BEQ $EFBE
//   $81:EFB6  98           TYA
//   $81:EFB7  18           CLC
//   $81:EFB8  65 4C        ADC $4C
//   $81:EFBA  85 4C        STA $4C
//   $81:EFBC  80 8C        BRA $EF4A
//   $81:EFBE  C8           INY
//   $81:EFBF  B7 4C        LDA [$4C],Y
//   $81:EFC1  29 FF 00     AND #$00FF
//   $81:EFC4  F0 16        BEQ $EFDC
//   $81:EFC6  A5 50        LDA $50
//   $81:EFC8  18           CLC
//   $81:EFC9  69 00 18     ADC #$1800
//   $81:EFCC  C9 00 E8     CMP #$E800
//   $81:EFCF  B0 0B        BCS $EFDC
//   $81:EFD1  85 50        STA $50
//   $81:EFD3  98           TYA
//   $81:EFD4  18           CLC
//   $81:EFD5  65 4C        ADC $4C
//   $81:EFD7  85 4C        STA $4C
//   $81:EFD9  4C 4A EF     JMP $EF4A
//   $81:EFDC  AB           PLB
//   $81:EFDD  6B           RTL
#include "recomp_labels.h"
#include "sequencer_formats.h"
#include "wram/credits.h"
#include "wram/shared.h"

namespace CODE_81EED0_ns {

constexpr uint16_t kOamEnd = 0x0400;
constexpr uint8_t kText = 0x4C; // DP $4C-$4E: the long pointer to the text
constexpr uint8_t kPen = 0x50;

// Y = the index from DP $4C of the first byte with bit 7 set (8-bit reads);
// each pass is a block at the label's address, which a frame abort ends.
#define ROLL_FIND_LINE_END()                                                                                \
    do {                                                                                                    \
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW8, kW16, {0xE2, 0xA0}));                               \
        kit_sep(cpu, 0x20);                                                                                 \
        kit_ldy16(cpu, 0x0000);                                                                             \
        for (;;) {                                                                                          \
            KIT_BLOCK(kf_.entry_addr, kit_cycles(kW8, kW16, {0xB7, 0x30}));                                 \
            kit_lda8(cpu, kit_rd8(cpu, kit_dp_ind_long_y(cpu, kText)));                                     \
            if (cpu->flag_n) break;                                                                         \
            kit_charge(cpu, kf_.entry_addr, kit_cycles(kW8, kW16, {0xC8, 0x80}) + 1);                       \
            kit_iny16(cpu);                                                                                 \
        }                                                                                                   \
        kit_charge(cpu, kf_.entry_addr, 1 + kit_cycles(kW8, kW16, {0xC2}));                                 \
        kit_rep(cpu, 0x20);                                                                                 \
    } while (0)

static void add_position(RecompCpu* cpu, uint16_t rows) {
    kit_lda16(cpu, kit_rd16(cpu, kit_long(cpu, wram::TextRollPosition)));
    kit_clc(cpu);
    kit_adc16(cpu, rows);
    kit_wr16(cpu, kit_long(cpu, wram::TextRollPosition), cpu->a);
}

static int leave(RecompCpu* cpu, KitFrame& kf_) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xAB, 0x6B}));
    kit_plb(cpu);
    KIT_RTL(kf_.entry_addr);
}

KIT_EFFECT_BODY(roll_frame) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x8B, 0x4B, 0xAB, 0xA9, 0x85, 0xAF, 0x85, 0xCF, 0xD0}));
    kit_phb(cpu);
    kit_phk(cpu);
    kit_plb(cpu);
    kit_lda16(cpu, 0x0081);
    kit_wr16(cpu, kit_dp(cpu, kText + 2), cpu->a);
    kit_lda16(cpu, kit_rd16(cpu, kit_long(cpu, wram::TextRollLine)));
    kit_wr16(cpu, kit_dp(cpu, kText), cpu->a);
    kit_cmp16(cpu, kit_rd16(cpu, kit_long(cpu, wram::TextRollEnd)));
    if (cpu->flag_z) {
        // The top line has reached the end: the roll is over.
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA9, 0x8F}));
        kit_lda16(cpu, 0x0000);
        kit_wr16(cpu, kit_long(cpu, wram::CaptionLine), cpu->a);
        return leave(cpu, kf_);
    }

    // Odd frames raise the text by one row.
    kit_charge(cpu, kf_.entry_addr, 1 + kit_cycles(kW16, kW16, {0xA5, 0x4A, 0x90}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::FrameCounter)));
    kit_lsr_a16(cpu);
    bool draw = !cpu->flag_c;
    if (!draw) {
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xAF, 0x38, 0xE9, 0x8F, 0xB0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_long(cpu, wram::TextRollPosition)));
        kit_sec(cpu);
        kit_sbc16(cpu, 0x0100);
        kit_wr16(cpu, kit_long(cpu, wram::TextRollPosition), cpu->a);
        draw = cpu->flag_c;
    }
    if (!draw) {
        // The top line has left the screen: drop it (and a blank line after it).
        ROLL_FIND_LINE_END();
        kit_charge(cpu, kf_.entry_addr,
                   kit_cycles(kW16, kW16, {0x98, 0x38, 0x65, 0x85, 0xE2}) + kit_cycles(kW8, kW16, {0xA7, 0xC2}) +
                       kit_cycles(kW16, kW16, {0xD0}));
        kit_tya16(cpu);
        kit_sec(cpu);
        kit_adc16(cpu, kit_rd16(cpu, kit_dp(cpu, kText)));
        kit_wr16(cpu, kit_dp(cpu, kText), cpu->a);
        kit_sep(cpu, 0x20);
        kit_lda8(cpu, kit_rd8(cpu, kit_dp_ind_long(cpu, kText)));
        kit_rep(cpu, 0x20);
        if (cpu->flag_z) {
            kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xE6, 0xAF, 0x18, 0x69, 0x8F}));
            kit_inc16(cpu, kit_dp(cpu, kText));
            add_position(cpu, sequencer_formats::kRollLineRows);
        } else {
            kit_extra_cycle(cpu, kf_.entry_addr);
        }
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xAF, 0x18, 0x69, 0x8F, 0xA5, 0x8F, 0xCF, 0xD0}));
        add_position(cpu, sequencer_formats::kRollLineRows);
        kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, kText)));
        kit_wr16(cpu, kit_long(cpu, wram::TextRollLine), cpu->a);
        kit_cmp16(cpu, kit_rd16(cpu, kit_long(cpu, wram::TextRollEnd)));
        if (cpu->flag_z) return leave(cpu, kf_);
        kit_extra_cycle(cpu, kf_.entry_addr);
    }

    // Draw the visible lines.
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xAF, 0x85}));
    kit_lda16(cpu, kit_rd16(cpu, kit_long(cpu, wram::TextRollPosition)));
    kit_wr16(cpu, kit_dp(cpu, kPen), cpu->a);
    for (;;) {
        ROLL_FIND_LINE_END();
        // Centring: pen += (last index x 4) EOR $7F.
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x98, 0x0A, 0x0A, 0x49, 0x18, 0x65, 0x85, 0xA0, 0xA6}));
        kit_tya16(cpu);
        kit_asl_a16(cpu);
        kit_asl_a16(cpu);
        kit_eor16(cpu, 0x007F);
        kit_clc(cpu);
        kit_adc16(cpu, kit_rd16(cpu, kit_dp(cpu, kPen)));
        kit_wr16(cpu, kit_dp(cpu, kPen), cpu->a);
        kit_ldy16(cpu, 0x0000);
        kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::OamWritePointer)));
        for (;;) {
            KIT_BLOCK(kf_.entry_addr, kit_cycles(kW16, kW16, {0xB7, 0x29, 0xC9, 0xF0}));
            kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_long_y(cpu, kText)));
            kit_and16(cpu, 0x007F);
            kit_cmp16(cpu, 0x0020);
            if (!cpu->flag_z) {
                kit_charge(cpu, kf_.entry_addr,
                           kit_cycles(kW16, kW16, {0x18, 0x6F, 0x95, 0xA5, 0x38, 0xE9, 0x95, 0x18, 0x69, 0x85, 0xE8,
                                                   0xE8, 0xE8, 0xE8, 0x80}) + 1);
                kit_clc(cpu);
                kit_adc16(cpu, kit_rd16(cpu, kit_long(cpu, wram::CaptionAttribute)));
                // No entry at or past the end of the buffer (the console's
                // code writes on); the pen moves on all the same.
                const bool room = cpu->x <= kOamEnd - 4;
                if (room) kit_wr16(cpu, kit_dp_x(cpu, 0x02), cpu->a);
                kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, kPen)));
                kit_sec(cpu);
                kit_sbc16(cpu, 0x0800);
                if (room) kit_wr16(cpu, kit_dp_x(cpu, 0x00), cpu->a);
                kit_clc(cpu);
                kit_adc16(cpu, 0x0808);
                kit_wr16(cpu, kit_dp(cpu, kPen), cpu->a);
                if (room)
                    for (int i = 0; i < 4; ++i) kit_inx16(cpu);
            } else {
                kit_charge(cpu, kf_.entry_addr, 1 + kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x85}));
                kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, kPen)));
                kit_clc(cpu);
                kit_adc16(cpu, 0x0008);
                kit_wr16(cpu, kit_dp(cpu, kPen), cpu->a);
            }
            kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xB7, 0xC8, 0x29, 0xF0}));
            kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_long_y(cpu, kText)));
            kit_iny16(cpu);
            kit_and16(cpu, sequencer_formats::kLineEndBit);
            if (!cpu->flag_z) break;
            kit_extra_cycle(cpu, kf_.entry_addr);
        }
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x86, 0xA5, 0x29, 0x18, 0x69, 0xC9, 0xB0}));
        kit_wr16(cpu, kit_dp(cpu, wram::OamWritePointer), cpu->x);
        // The next line's base row, and whether it is still on screen.
        kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, kPen)));
        kit_and16(cpu, 0xFF00);
        kit_clc(cpu);
        kit_adc16(cpu, 0x17FD);
        kit_cmp16(cpu, sequencer_formats::kRollBottomRow);
        if (cpu->flag_c) break;
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x85, 0xB7, 0x29, 0xF0}));
        kit_wr16(cpu, kit_dp(cpu, kPen), cpu->a);
        kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_long_y(cpu, kText)));
        kit_and16(cpu, 0x00FF);
        if (cpu->flag_z) {
            // A $00 after the line: a blank line, or with a second $00 the end.
            kit_charge(cpu, kf_.entry_addr, 1 + kit_cycles(kW16, kW16, {0xC8, 0xB7, 0x29, 0xF0}));
            kit_iny16(cpu);
            kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_long_y(cpu, kText)));
            kit_and16(cpu, 0x00FF);
            if (cpu->flag_z) break;
            kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0xC9, 0xB0}));
            kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, kPen)));
            kit_clc(cpu);
            kit_adc16(cpu, sequencer_formats::kRollLineRows);
            kit_cmp16(cpu, sequencer_formats::kRollBottomRow);
            if (cpu->flag_c) break;
            kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x85, 0x98, 0x18, 0x65, 0x85, 0x4C}));
            kit_wr16(cpu, kit_dp(cpu, kPen), cpu->a);
        } else {
            kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x98, 0x18, 0x65, 0x85, 0x80}) + 1);
        }
        kit_tya16(cpu);
        kit_clc(cpu);
        kit_adc16(cpu, kit_rd16(cpu, kit_dp(cpu, kText)));
        kit_wr16(cpu, kit_dp(cpu, kText), cpu->a);
    }
    kit_extra_cycle(cpu, kf_.entry_addr);
    return leave(cpu, kf_);
}

#undef ROLL_FIND_LINE_END

} // namespace CODE_81EED0_ns

int CODE_81EED0_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_81EED0_M0X0", 0x81EED0, CODE_81EED0_ns::roll_frame); }
