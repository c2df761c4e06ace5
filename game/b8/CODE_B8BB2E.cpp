// Element update body: takes the items of the element at X ($7E:C000 + X)
// that the hero's contact box (dp $C5 left, $C7 top, $C9 width, $CB height)
// covers. Columns: d = box left - x; from column 0 when d is below 8 (or
// the box starts left of the element), else from column (d - 8) >> 3 (dp $56
// its x, dp $53 its ItemMaskWord address), to the column of box left + width
// - 1, clamped to the last column; nothing when the box ends left of the
// element or starts right of it. Rows: dy = (top AND $3FFF) - y gives the
// mask dp $5A from ContactRowMasksBottom $B8:BD1A (dy below 8, nothing when
// the box ends above the element) or ContactRowMasksTop $B8:BD3A AND
// ContactRowMasksBottom (nothing when dy - 8 is $80 or more). dp $58 = y,
// dp $4C = camera y AND $3FFF. From the last covered column to the first,
// the covered bits of each word are cleared at once; then, with 8-bit index
// registers, CODE_B8BC1E runs for each row of bits 0-7 and CODE_B8BC43 for
// each of bits 8-15, X stepping through ItemRowBitsNext ($B8:BDDE). The
// covered bits are pushed as a word, the low byte pulled first. Y keeps only
// its low byte across the steps, as with the console's 8-bit index
// registers. RTS with 16-bit index registers.
//
// A record whose +4 is 0 (no column) touches nothing here; the console's
// loop would start from $FFFE and reach words beyond the formation's list.
//
// Described by its steps, without block addresses or bytes: it yields
// only at its entry, holds the yield barrier while it runs and calls by the
// kit's rule (effect form).
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_B8BB2E_ns {

constexpr uint16_t kMasksBottom = 0xBD1A, kMasksTop = 0xBD3A, kRowBitsNext = 0xBDDE;

uint16_t dpw(RecompCpu* cpu, uint8_t off) { return kit_rd16(cpu, kit_dp(cpu, off)); }
void dps(RecompCpu* cpu, uint8_t off, uint16_t v) { kit_wr16(cpu, kit_dp(cpu, off), v); }
uint16_t element(RecompCpu* cpu, uint16_t field) { return kit_rd16(cpu, kit_long_x(cpu, 0x7EC000u + field)); }
uint16_t table(RecompCpu* cpu, uint16_t base, uint16_t index) { // LDA base,Y
    return kit_rd16(cpu, (kit_abs(cpu, base) + index) & 0xFFFFFF);
}

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, 30);
    const uint16_t ex = element(cpu, 0x0), ey = element(cpu, 0x2), cols = element(cpu, 0x4);
    const uint16_t words = element(cpu, 0xA);
    if (cols == 0) KIT_RTS(e); // no column
    dps(cpu, 0x56, ex);
    dps(cpu, 0x58, ey);
    const uint16_t last_word = static_cast<uint16_t>(cols - 2);
    dps(cpu, 0x4C, last_word);

    // 2. Columns.
    kit_charge(cpu, e, 40);
    const uint16_t box_left = dpw(cpu, 0xC5), width = dpw(cpu, 0xC9);
    const uint16_t d = static_cast<uint16_t>(box_left - ex);
    dps(cpu, 0x4E, d);
    uint16_t y;
    if (box_left < ex || d < 8) {
        const uint16_t a = static_cast<uint16_t>(d - 1 + width);
        if (a & 0x8000) KIT_RTS(e); // the box ends left of the element
        uint16_t last = static_cast<uint16_t>((a >> 3) << 1);
        if (last > last_word) last = last_word;
        y = last;
        dps(cpu, 0x53, words);
    } else {
        const uint16_t first = static_cast<uint16_t>(((d - 8) >> 3) << 1);
        if (first > last_word) KIT_RTS(e); // the box starts right of the element
        dps(cpu, 0x56, static_cast<uint16_t>(ex + 4 * first));
        dps(cpu, 0x4E, static_cast<uint16_t>(d - 1));
        const uint16_t a = static_cast<uint16_t>(d - 1 + width);
        uint16_t last = static_cast<uint16_t>((a >> 3) << 1);
        if (last > last_word) last = last_word;
        y = static_cast<uint16_t>(last - first);
        dps(cpu, 0x53, static_cast<uint16_t>(first + words));
    }

    // 3. Camera y for the placement.
    dps(cpu, 0x4C, static_cast<uint16_t>(kit_rd16(cpu, kit_abs(cpu, 0x0895)) & 0x3FFF));

    // 4. Rows.
    kit_charge(cpu, e, 40);
    const uint16_t height = dpw(cpu, 0xCB);
    const uint16_t dy = static_cast<uint16_t>((dpw(cpu, 0xC7) & 0x3FFF) - ey);
    dps(cpu, 0x50, dy);
    uint16_t mask;
    if ((dy & 0x8000) || dy < 8) {
        const uint16_t a = static_cast<uint16_t>(dy - 1 + height);
        if (a & 0x8000) KIT_RTS(e); // the box ends above the element
        mask = table(cpu, kMasksBottom, static_cast<uint16_t>((a >> 3) << 1));
    } else {
        if (static_cast<uint16_t>(dy - 8) >= 0x80) KIT_RTS(e);
        mask = table(cpu, kMasksTop, static_cast<uint16_t>(((dy - 8) >> 3) << 1));
        mask &= table(cpu, kMasksBottom, static_cast<uint16_t>((static_cast<uint16_t>(dy - 1 + height) >> 3) << 1));
    }
    dps(cpu, 0x5A, mask);

    // 5. Columns from the last covered one to the first.
    kit_ldy16(cpu, y);
    for (;;) {
        KIT_BLOCK(kf_.entry_addr, 20);
        const uint32_t at = (0x7E0000u + dpw(cpu, 0x53) + cpu->y) & 0xFFFFFF; // [$53],Y
        const uint16_t w = kit_rd16(cpu, at);
        const uint16_t hits = static_cast<uint16_t>(w & mask);
        if (hits != 0) {
            kit_charge(cpu, e, 30);
            kit_wr16(cpu, at, static_cast<uint16_t>(w ^ hits));
            kit_lda16(cpu, hits);
            kit_pha16(cpu);
            kit_sep(cpu, 0x10);
            kit_plx8(cpu); // the low byte
            while (cpu->x != 0) {
                KIT_EFFECT_JSR(lbl::CODE_B8BC1E);
                kit_charge(cpu, e, 12);
                kit_ldx8(cpu, kit_rd8(cpu, (kit_abs(cpu, kRowBitsNext) + cpu->x) & 0xFFFFFF));
            }
            kit_plx8(cpu); // the high byte
            while (cpu->x != 0) {
                KIT_EFFECT_JSR(lbl::CODE_B8BC43);
                kit_charge(cpu, e, 12);
                kit_ldx8(cpu, kit_rd8(cpu, (kit_abs(cpu, kRowBitsNext) + cpu->x) & 0xFFFFFF));
            }
            kit_rep(cpu, 0x10);
        }
        kit_dey16(cpu);
        kit_dey16(cpu);
        if (cpu->y & 0x8000) break;
    }
    KIT_RTS(e);
}

} // namespace CODE_B8BB2E_ns

int CODE_B8BB2E_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B8BB2E_M0X0", 0xB8BB2E, CODE_B8BB2E_ns::body); }
