// Caption draw (X = OamWritePointer, Y = the first byte of the line at DP
// $7A, 8-bit accumulator inside): per byte an OAM entry at X with x = the
// low byte of DP $4C, y = the low byte of DP $4E, attribute = the low byte
// of $7F:36BB and tile = byte + $80; a space ($20) takes its cell but
// no entry, except as the last byte (bit 7 set), whose entry is always
// made; the x byte steps by 8 per cell. Leaves X = OamWritePointer.
//
// The console's code does not test the end of the OAM buffer: here no entry
// is made at or past $0400. Once the pointer reaches it the rest of the
// line is dropped and the pointer stays there (no write past $03FF).
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs; the
// labels fix their lengths.
//
// precision: effect
//
//   $81:D3B7  E2 20        SEP #$20
//   $81:D3B9  A6 8E        LDX $8E
//   $81:D3BB  A5 4C        LDA $4C
//   $81:D3BD  95 00        STA $00,X
//   $81:D3BF  A5 4E        LDA $4E
//   $81:D3C1  95 01        STA $01,X
//   $81:D3C3  AF BB 36 7F  LDA $7F:36BB
//   $81:D3C7  95 03        STA $03,X
//   $81:D3C9  B1 7A        LDA ($7A),Y
//   $81:D3CB  30 17        BMI $D3E4
//   $81:D3CD  C9 20        CMP #$20
//   $81:D3CF  F0 09        BEQ $D3DA
//   $81:D3D1  18           CLC
//   $81:D3D2  69 80        ADC #$80
//   $81:D3D4  95 02        STA $02,X
//   $81:D3D6  E8           INX
//   $81:D3D7  E8           INX
//   $81:D3D8  E8           INX
//   $81:D3D9  E8           INX
//   $81:D3DA  A5 4C        LDA $4C
//   $81:D3DC  18           CLC
//   $81:D3DD  69 08        ADC #$08
//   $81:D3DF  85 4C        STA $4C
//   $81:D3E1  C8           INY
//   $81:D3E2  80 D7        BRA $D3BB
//   $81:D3E4  29 7F        AND #$7F
//   $81:D3E6  18           CLC
//   $81:D3E7  69 80        ADC #$80
//   $81:D3E9  95 02        STA $02,X
//   $81:D3EB  E8           INX
//   $81:D3EC  E8           INX
//   $81:D3ED  E8           INX
//   $81:D3EE  E8           INX
//   $81:D3EF  86 8E        STX $8E
//   $81:D3F1  C2 20        REP #$20
//   $81:D3F3  60           RTS
#include "recomp_labels.h"
#include "wram/credits.h"
#include "wram/shared.h"

namespace CODE_81D3B7_ns {

constexpr uint16_t kOamEnd = 0x0400;

KIT_EFFECT_BODY(draw) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW8, kW16, {0xE2, 0xA6}));
    kit_sep(cpu, 0x20);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::OamWritePointer)));
    for (;;) {
        KIT_BLOCK(kf_.entry_addr, kit_cycles(kW8, kW16, {0xA5, 0x95, 0xA5, 0x95, 0xAF, 0x95, 0xB2, 0x30}));
        if (cpu->x > kOamEnd - 4) break; // the buffer is full: the rest of the line is dropped
        kit_lda8(cpu, kit_rd8(cpu, kit_dp(cpu, 0x4C)));
        kit_wr8(cpu, kit_dp_x(cpu, 0x00), cpu->a);
        kit_lda8(cpu, kit_rd8(cpu, kit_dp(cpu, 0x4E)));
        kit_wr8(cpu, kit_dp_x(cpu, 0x01), cpu->a);
        kit_lda8(cpu, kit_rd8(cpu, kit_long(cpu, wram::CaptionAttribute)));
        kit_wr8(cpu, kit_dp_x(cpu, 0x03), cpu->a);
        kit_lda8(cpu, kit_rd8(cpu, kit_dp_ind_y(cpu, 0x7A)));
        if (cpu->flag_n) {
            // The last byte: its entry is always made.
            kit_charge(cpu, kf_.entry_addr, 1 + kit_cycles(kW8, kW16, {0x29, 0x18, 0x69, 0x95, 0xE8, 0xE8, 0xE8, 0xE8}));
            kit_and8(cpu, 0x7F);
            kit_clc(cpu);
            kit_adc8(cpu, 0x80);
            kit_wr8(cpu, kit_dp_x(cpu, 0x02), cpu->a);
            for (int i = 0; i < 4; ++i) kit_inx16(cpu);
            break;
        }
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW8, kW16, {0xC9, 0xF0}));
        kit_cmp8(cpu, 0x20);
        if (!cpu->flag_z) {
            kit_charge(cpu, kf_.entry_addr, kit_cycles(kW8, kW16, {0x18, 0x69, 0x95, 0xE8, 0xE8, 0xE8, 0xE8}));
            kit_clc(cpu);
            kit_adc8(cpu, 0x80);
            kit_wr8(cpu, kit_dp_x(cpu, 0x02), cpu->a);
            for (int i = 0; i < 4; ++i) kit_inx16(cpu);
        } else {
            kit_extra_cycle(cpu, kf_.entry_addr);
        }
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW8, kW16, {0xA5, 0x18, 0x69, 0x85, 0xC8, 0x80}) + 1);
        kit_lda8(cpu, kit_rd8(cpu, kit_dp(cpu, 0x4C)));
        kit_clc(cpu);
        kit_adc8(cpu, 0x08);
        kit_wr8(cpu, kit_dp(cpu, 0x4C), cpu->a);
        kit_iny16(cpu);
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW8, kW16, {0x86, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_wr16(cpu, kit_dp(cpu, wram::OamWritePointer), cpu->x);
    kit_rep(cpu, 0x20);
    KIT_RTS(kf_.entry_addr);
}

} // namespace CODE_81D3B7_ns

int CODE_81D3B7_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_81D3B7_M0X0", 0x81D3B7, CODE_81D3B7_ns::draw); }
