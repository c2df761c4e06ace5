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
// that threshold. Frame base dp $5C from FrameCounter, x and y; per item:
// x word = ws_obj_size_bit(x base + ItemColumnXOffsets $B8:BD9C[Y]), y = dy +
// ItemRowYOffsetsHigh/Low[s], tile from the frame base, the column's frame
// offset ($B8:BD5C) and the row, attribute byte dp $5D; the rows of each
// column walked through ItemRowBitsNext ($B8:BDDE), bits 8-15 first, the
// last drawn column first. The store of the 32nd high-table byte sets
// OamWritePointer to $0400 and ends the call. RTS.
//
// Two cases the console code leaves open are closed here: while
// OamHighTableCursor has bit 7 set (the OAM shadow is full) the body returns
// at once, so no entry or high-table byte is written past $041F; and a
// record whose +4 is 0 (no column) draws nothing.
//
// Kept by hand: the size-bit host value acts on a register, not on an
// immediate operand, and the full-shadow return is a mend, neither of which
// a listing can say. It yields
// only at its entry, holds the yield barrier while it runs and makes no call
// (effect form); the widened view's values come from host calls. The size-bit
// host value is keyed by $B8:BA67 , the address the description gives for the
// step that forms the x word.
//
// precision: effect
#include "recomp_labels.h"
#include "host_calls.h"

namespace CODE_B8B9B5_ns {

constexpr uint16_t kTopClip = 0xBCD8, kBottomClip = 0xBCFA, kColumnFrames = 0xBD5C, kColumnX = 0xBD9C;
constexpr uint16_t kRowBitsNext = 0xBDDE, kRowYHigh = 0xBEDE, kRowYLow = 0xBFDE;

uint16_t dpw(RecompCpu* cpu, uint8_t off) { return kit_rd16(cpu, kit_dp(cpu, off)); }
void dps(RecompCpu* cpu, uint8_t off, uint16_t v) { kit_wr16(cpu, kit_dp(cpu, off), v); }
uint8_t dpb(RecompCpu* cpu, uint8_t off) { return static_cast<uint8_t>(kit_rd8(cpu, kit_dp(cpu, off))); }
void dpsb(RecompCpu* cpu, uint8_t off, uint8_t v) { kit_wr8(cpu, kit_dp(cpu, off), v); }
uint16_t element(RecompCpu* cpu, uint16_t field) { return kit_rd16(cpu, kit_long_x(cpu, 0x7EC000u + field)); }
uint16_t rom16(RecompCpu* cpu, uint16_t a) { return kit_rd16(cpu, kit_abs(cpu, a)); }
uint8_t rom8(RecompCpu* cpu, uint16_t a) { return static_cast<uint8_t>(kit_rd8(cpu, kit_abs(cpu, a))); }

// One item: its four bytes through WMDATA, its pair into the accumulator.
// False when the store of the 32nd high-table byte has filled the shadow.
bool draw_item(RecompCpu* cpu, uint32_t e, uint8_t y, uint8_t s, uint16_t table, uint16_t base, uint16_t dy) {
    kit_charge(cpu, e, 62);
    const uint16_t xw =
        kit_host_value(cpu, host_call::obj_size_bit, static_cast<uint16_t>(base + rom16(cpu, kColumnX + y)));
    const uint8_t t = rom8(cpu, static_cast<uint16_t>(table + s));
    const unsigned sum = (t >> 2) + rom8(cpu, static_cast<uint16_t>(kColumnFrames + y)) + ((t >> 1) & 1);
    const uint8_t a = static_cast<uint8_t>(sum);
    const unsigned c = sum >> 8;
    const uint8_t tile = static_cast<uint8_t>(((a & 0x0E) + dpb(cpu, 0x5C) + c) & 0xEE);
    kit_wr8(cpu, kit_abs(cpu, 0x2180), static_cast<uint8_t>(xw));
    kit_wr8(cpu, kit_abs(cpu, 0x2180), static_cast<uint8_t>(dy + t));
    kit_wr8(cpu, kit_abs(cpu, 0x2180), tile);
    kit_wr8(cpu, kit_abs(cpu, 0x2180), dpb(cpu, 0x5D));
    const uint8_t acc = dpb(cpu, 0x64);
    const uint8_t b = static_cast<uint8_t>((acc >> 2) | 0x80 | ((xw & 0x8000) ? 0x40 : 0));
    if (!(acc & 0x02)) {
        dpsb(cpu, 0x64, b);
        return true;
    }
    kit_charge(cpu, e, 14);
    const uint8_t cursor = dpb(cpu, 0x52);
    kit_wr8(cpu, kit_abs(cpu, static_cast<uint16_t>(0x03A0 + cursor)), b);
    const uint8_t next = static_cast<uint8_t>(cursor + 1);
    dpsb(cpu, 0x52, next);
    if (next & 0x80) {
        dps(cpu, 0x8E, 0x0400);
        return false;
    }
    dpsb(cpu, 0x64, 0x80);
    return true;
}

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, 8);
    if (dpb(cpu, 0x52) & 0x80) KIT_RTS(e); // the shadow is full
    const uint16_t ex = element(cpu, 0x0), ey = element(cpu, 0x2);
    const uint16_t cols = element(cpu, 0x4), width = element(cpu, 0x6), words = element(cpu, 0xA);
    if (cols == 0) KIT_RTS(e); // no column
    kit_charge(cpu, e, 40);

    // 1. Row mask.
    const uint16_t top = dpw(cpu, 0xC0);
    const uint16_t dy = static_cast<uint16_t>(ey - top);
    dps(cpu, 0x58, dy);
    uint16_t mask;
    if (ey < top) {
        mask = rom16(cpu, static_cast<uint16_t>(kTopClip + ((static_cast<uint16_t>(dy + 0x8F) >> 3) << 1)));
    } else {
        mask = rom16(cpu, static_cast<uint16_t>(kBottomClip + (dy < 96 ? 0 : ((dy - 96) >> 3) << 1)));
    }
    dps(cpu, 0x5A, mask);

    // 2., 3. Horizontal start.
    kit_charge(cpu, e, 50);
    const uint16_t left = dpw(cpu, 0xBE);
    const uint16_t dx = static_cast<uint16_t>(ex - left);
    const uint16_t threshold = kit_host_value(cpu, host_call::x_to_wide, 0x000F);
    uint16_t count2, addr, base, skip2 = 0;
    if (ex >= left || static_cast<uint32_t>(dx) + threshold > 0xFFFF) {
        const uint16_t right = kit_host_value(cpu, host_call::x_to_wide, 0x0107);
        const uint16_t fit = static_cast<uint16_t>((static_cast<uint16_t>(right - dx) >> 3) << 1);
        count2 = fit < cols ? fit : cols;
        addr = words;
        base = dx;
    } else {
        const uint16_t vis2 = static_cast<uint16_t>((static_cast<uint16_t>(dx + threshold + width) >> 3) << 1);
        skip2 = static_cast<uint16_t>(cols - vis2);
        addr = static_cast<uint16_t>(words + skip2);
        base = static_cast<uint16_t>(dx + 4 * skip2);
        count2 = vis2;
    }
    dps(cpu, 0x4C, count2);
    dps(cpu, 0x53, addr);
    dps(cpu, 0x56, base);

    // 4. Frame base.
    kit_charge(cpu, e, 30);
    const uint16_t fc = dpw(cpu, 0x28);
    uint32_t v = static_cast<uint16_t>((fc & 0xFFFE) << 1);
    v = static_cast<uint16_t>(v + ex + (fc >> 15));
    v = static_cast<uint16_t>(v + ey);
    v = static_cast<uint16_t>((v >> 2) + skip2);
    dps(cpu, 0x5C, static_cast<uint16_t>((v & 0x000E) | dpw(cpu, 0xD1)));

    // 5., 6. Column loop, last drawn column first; rows of bits 8-15, then 0-7.
    const uint8_t bank = dpb(cpu, 0x55);
    uint8_t y = static_cast<uint8_t>(count2);
    uint8_t s = 0;
    for (;;) {
        KIT_BLOCK(kf_.entry_addr, 12);
        y = static_cast<uint8_t>(y - 2);
        if (y & 0x80) break;
        const uint16_t w = kit_rd16(cpu, ((static_cast<uint32_t>(bank) << 16) + addr + y) & 0xFFFFFF);
        const uint16_t m = static_cast<uint16_t>(w & mask);
        if (m == 0) continue;
        for (int half = 0; half < 2; ++half) {
            s = static_cast<uint8_t>(half == 0 ? m >> 8 : m);
            const uint16_t table = half == 0 ? kRowYHigh : kRowYLow;
            while (s != 0) {
                if (!draw_item(cpu, e, y, s, table, base, dy)) {
                    kit_ldx16(cpu, s);
                    kit_ldy16(cpu, y);
                    KIT_RTS(e); // 7. OAM full
                }
                s = rom8(cpu, static_cast<uint16_t>(kRowBitsNext + s));
            }
        }
    }
    // 8. The index registers back at 16 bits (their high bytes cleared).
    kit_ldx16(cpu, s);
    kit_ldy16(cpu, y);
    KIT_RTS(e);
}

} // namespace CODE_B8B9B5_ns

int CODE_B8B9B5_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B8B9B5_M0X0", 0xB8B9B5, CODE_B8B9B5_ns::body); }
