// Level-entry fade set-up from the ROM palette (the last act of the HDMA
// set-up CODE_B98AF4). With the data bank at $B9 (PEA $80B9, PLB) it copies
// the 128 colours at $B9:9B1C as plain channel words into both
// FadeChannelValues and FadeChannelTargets of entries 0-127 (red = (c AND
// $001F) with its bytes exchanged, green = c AND $03E0, blue = c AND
// $7C00, each store pair value then target, red, green, blue; the colour
// is read again for each channel). Then the targets of entries 0-31 become
// (value >> 1) AND the channel's mask ($1F00, $03E0, $7C00), half of each
// intensity rounded down, and those of entries 32-127 ((value >> 1) +
// $0500 / $00A0 / $1400) AND the mask, half plus 5. It pulls the data bank
// back to $80 and jumps to the fade core CODE_80AC54, whose RTL returns to
// the caller.
//
// Described by its effect: the routine's extent ($80:AA42-$80:AAF8) is not
// met by the instructions its steps name, so its bytes are not known. It
// yields only at its entry. Leaves Y = $0100 (the copy pass's end).
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_80AA42_ns {

KIT_EFFECT_BODY(setup) {
    kit_pea(cpu, 0x80B9);
    kit_plb(cpu);
    kit_ldy16(cpu, 0x0000);
    kit_tyx16(cpu);
    // Copy pass over entries 0-127.
    do {
        KIT_BLOCK(kf_.entry_addr, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xEB, 0x9F, 0x9F, 0xB9, 0x29, 0x9F, 0x9F,
                                                          0xB9, 0x29, 0x9F, 0x9F, 0xC8, 0xC8, 0x8A, 0x18, 0x69,
                                                          0xAA, 0xC0, 0xD0}));
        const uint32_t src = kit_abs(cpu, static_cast<uint16_t>(0x9B1C + cpu->y));
        const uint16_t red = static_cast<uint16_t>((kit_rd16(cpu, src) & 0x001F) << 8);
        kit_wr16(cpu, kit_long(cpu, 0x7F0200 + cpu->x), red);
        kit_wr16(cpu, kit_long(cpu, 0x7F1370 + cpu->x), red);
        const uint16_t green = kit_rd16(cpu, src) & 0x03E0;
        kit_wr16(cpu, kit_long(cpu, 0x7F0202 + cpu->x), green);
        kit_wr16(cpu, kit_long(cpu, 0x7F1372 + cpu->x), green);
        const uint16_t blue = kit_rd16(cpu, src) & 0x7C00;
        kit_wr16(cpu, kit_long(cpu, 0x7F0204 + cpu->x), blue);
        kit_wr16(cpu, kit_long(cpu, 0x7F1374 + cpu->x), blue);
        kit_iny16(cpu);
        kit_iny16(cpu);
        kit_ldx16(cpu, static_cast<uint16_t>(cpu->x + 6));
        kit_cpy16(cpu, 0x0100);
    } while (!cpu->flag_z);
    // Halving pass (entries 0-31), then half plus five (entries 32-127).
    static const uint16_t kMask[3] = {0x1F00, 0x03E0, 0x7C00};
    static const uint16_t kAdd[3] = {0x0500, 0x00A0, 0x1400};
    kit_ldx16(cpu, 0x0000);
    do {
        KIT_BLOCK(kf_.entry_addr, kit_cycles(kW16, kW16, {0xBF, 0x4A, 0x18, 0x69, 0x29, 0x9F, 0xBF, 0x4A, 0x18, 0x69,
                                                          0x29, 0x9F, 0xBF, 0x4A, 0x18, 0x69, 0x29, 0x9F, 0x8A,
                                                          0x18, 0x69, 0xAA, 0xE0, 0xD0}));
        const bool plus_five = cpu->x >= 0x00C0;
        for (int k = 0; k < 3; ++k) {
            uint16_t v = static_cast<uint16_t>(kit_rd16(cpu, kit_long(cpu, 0x7F0200 + cpu->x + 2 * k)) >> 1);
            if (plus_five) v = static_cast<uint16_t>(v + kAdd[k]);
            kit_lda16(cpu, v & kMask[k]);
            kit_wr16(cpu, kit_long(cpu, 0x7F1370 + cpu->x + 2 * k), cpu->a);
        }
        kit_ldx16(cpu, static_cast<uint16_t>(cpu->x + 6));
        kit_cpx16(cpu, 0x0300);
    } while (!cpu->flag_z);
    kit_plb(cpu);
    KIT_JMP(lbl::CODE_80AC54, kf_.entry_addr);
}

} // namespace CODE_80AA42_ns

int CODE_80AA42_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80AA42_M0X0", 0x80AA42, CODE_80AA42_ns::setup); }
