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
// Described by its effect: the extent ($81:CDED-$81:CEA4) is met by more
// than one form of the named steps, so the bytes are not known. It yields
// only at its entry.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_81CDED_ns {

KIT_EFFECT_BODY(bursts) {
    kit_phb(cpu);
    kit_phk(cpu);
    kit_plb(cpu);
    kit_charge(cpu, kf_.entry_addr, 16);
    kit_dec16(cpu, kit_abs(cpu, 0x1DFD));
    if (cpu->flag_n) { // expired: the new parameters and countdown
        KIT_EFFECT_JSL(lbl::CODE_BFFA4D);
        kit_and16(cpu, 0x0060);
        kit_wr16(cpu, kit_abs(cpu, 0x1DF5), cpu->a);
        KIT_EFFECT_JSL(lbl::CODE_BFFA4D);
        kit_and16(cpu, 0x0060);
        kit_sec(cpu);
        kit_sbc16(cpu, 0x0040);
        kit_wr16(cpu, kit_abs(cpu, 0x1DF7), cpu->a);
        KIT_EFFECT_JSL(lbl::CODE_BFFA4D);
        kit_and16(cpu, 0x007F);
        kit_clc(cpu);
        kit_adc16(cpu, 0x0028);
        kit_wr16(cpu, kit_abs(cpu, 0x1DFD), cpu->a);
    }
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DFD)));
    const uint16_t t = cpu->a;
    if (t & 0xFFE0) { // quiet
        kit_bit_imm16(cpu, 0xFFE0);
        kit_plb(cpu);
        KIT_RTL(kf_.entry_addr);
    }
    if ((t & 7) == 0) { // a new position for this flash
        KIT_EFFECT_JSL(lbl::CODE_BFFA4D);
        kit_and16(cpu, 0x003F);
        kit_clc(cpu);
        kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF7)));
        kit_wr16(cpu, kit_abs(cpu, 0x1DF9), cpu->a);
        kit_sec(cpu);
        kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF7)));
        kit_eor16(cpu, 0x00FF);
        kit_sec(cpu);
        kit_sbc16(cpu, 0x0010);
        kit_clc(cpu);
        kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF5)));
        kit_wr16(cpu, kit_abs(cpu, 0x1DFB), cpu->a);
    }
    kit_sep(cpu, 0x20);
    uint8_t b = static_cast<uint8_t>(t << 5);
    if (b & 0x80) b ^= 0xFF;
    kit_lda8(cpu, static_cast<uint8_t>(b << 1));
    kit_wr8(cpu, kit_abs(cpu, 0x211B), static_cast<uint8_t>(cpu->a));
    kit_wr8(cpu, kit_abs(cpu, 0x211B), 0x00);
    kit_ldx16(cpu, 0x0000);
    kit_ldy16(cpu, 0x0000);
    do {
        KIT_BLOCK(kf_.entry_addr, kit_cycles(kW8, kW16, {0xB9, 0x8D, 0xAD}) +
                                      kit_cycles(kW16, kW16, {0x29, 0x85, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x85,
                                                              0x0A, 0x0A, 0x0A, 0x0A, 0x85, 0x0A, 0x18, 0x65,
                                                              0xC9, 0x90, 0x29, 0x18, 0x65, 0x65, 0x9F, 0xE8,
                                                              0xE8, 0xC8, 0xC0, 0xD0}));
        kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, static_cast<uint16_t>(0xCEA5 + cpu->y))));
        kit_wr8(cpu, kit_abs(cpu, 0x211C), static_cast<uint8_t>(cpu->a));
        kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x2135)));
        kit_rep(cpu, 0x20);
        const uint16_t c = cpu->a & 0x001F;
        kit_wr16(cpu, kit_dp(cpu, 0x4C), c);
        kit_wr16(cpu, kit_dp(cpu, 0x4E), static_cast<uint16_t>(c << 5));
        kit_wr16(cpu, kit_dp(cpu, 0x50), static_cast<uint16_t>(c << 9));
        uint16_t s = static_cast<uint16_t>((c << 10) + (c << 9));
        if (s >= 0x7C00) s = 0x7C00;
        kit_lda16(cpu, static_cast<uint16_t>((s & 0x7C00) + (c << 5) + c));
        kit_wr16(cpu, kit_long(cpu, 0x7F0000 + cpu->x), cpu->a);
        kit_inx16(cpu);
        kit_inx16(cpu);
        kit_iny16(cpu);
        kit_sep(cpu, 0x20);
        kit_cpy16(cpu, 0x0010);
    } while (!cpu->flag_z);
    kit_rep(cpu, 0x20);
    kit_plb(cpu);
    KIT_RTL(kf_.entry_addr);
}

} // namespace CODE_81CDED_ns

int CODE_81CDED_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_81CDED_M0X0", 0x81CDED, CODE_81CDED_ns::bursts); }
