// Visible-element walk of the element pass: from ElementCursor (dp $C2),
// with the right edge R = dp $BE + ws_x_to_wide($0100) (dp $5E), the bottom
// B = dp $C0 + $E0 (dp $60) and the top limit T = B - $0167, 0 when negative
// (dp $62), it walks the records ($7E:C000 + X) until one starts at or right
// of R. A record wholly left of the view (x - R + width + ws_x_right_edge
// ($010F) with the carry of the width's addition, bit 15 set) goes on down
// its column while the next record is below it and above B, else to its
// right link; one starting at or below B goes to its right link; one above
// T steps down its column (at the column's end to the last record's right
// link). A visible record (y from T to below B) whose group bits (+8) meet
// ElementGroupMask (the word at dp $C4) is drawn by CODE_B8B9B5 and
// collected by CODE_B8BB2E, X saved on the stack around both; then the walk
// goes on with the next record of the column or the right link. RTS.
//
// Described by its steps, without block addresses or bytes: it yields
// only at its entry, holds the yield barrier while it runs and calls by the
// kit's rule (effect form); each record visited ticks the frame watchdog.
//
// precision: effect
#include "recomp_labels.h"
#include "host_calls.h"

namespace CODE_B8B918_ns {

uint16_t dpw(RecompCpu* cpu, uint8_t off) { return kit_rd16(cpu, kit_dp(cpu, off)); }
void dps(RecompCpu* cpu, uint8_t off, uint16_t v) { kit_wr16(cpu, kit_dp(cpu, off), v); }
uint16_t at(RecompCpu* cpu, uint32_t field) { return kit_rd16(cpu, kit_long_x(cpu, 0x7EC000u + field)); }

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, 40);
    const uint16_t right = static_cast<uint16_t>(dpw(cpu, 0xBE) + kit_host_value(cpu, host_call::x_to_wide, 0x0100));
    dps(cpu, 0x5E, right);
    const uint16_t bottom = static_cast<uint16_t>(dpw(cpu, 0xC0) + 0x00E0);
    dps(cpu, 0x60, bottom);
    uint16_t top = static_cast<uint16_t>(bottom - 0x0167);
    if (top & 0x8000) top = 0;
    dps(cpu, 0x62, top);
    kit_ldx16(cpu, dpw(cpu, 0xC2));

    for (;;) {
        // 2. The record at X.
        KIT_BLOCK(kf_.entry_addr, 16);
        const uint16_t x = at(cpu, 0x0);
        kit_lda16(cpu, x);
        if (x >= right) break;
        kit_charge(cpu, e, 20);
        const uint32_t with_width = static_cast<uint16_t>(x - right) + static_cast<uint32_t>(at(cpu, 0x6));
        const uint16_t edge = kit_host_value(cpu, host_call::x_right_edge, 0x010F);
        const uint16_t left_test = static_cast<uint16_t>(with_width + edge + (with_width >> 16));
        const uint16_t y = at(cpu, 0x2);
        if (left_test & 0x8000) {
            // 3. Wholly left of the view.
            kit_charge(cpu, e, 16);
            if (y >= at(cpu, 0x12) || y >= bottom) kit_ldx16(cpu, at(cpu, 0xE));
            else kit_ldx16(cpu, static_cast<uint16_t>(cpu->x + 16));
            continue;
        }
        if (y >= bottom) {
            kit_ldx16(cpu, at(cpu, 0xE));
            continue;
        }
        if (y < top) {
            // 4. Above the view: down the column.
            for (;;) {
                KIT_BLOCK(kf_.entry_addr, 18);
                kit_ldx16(cpu, static_cast<uint16_t>(cpu->x + 16));
                const uint16_t here = at(cpu, 0x2);
                if (here < kit_rd16(cpu, kit_long_x(cpu, 0x7EBFF2))) { // the column ended
                    kit_ldx16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EBFFE)));
                    break;
                }
                if (here >= top) break;
            }
            continue;
        }
        // 5. Visible.
        kit_charge(cpu, e, 24);
        kit_phx16(cpu);
        if (at(cpu, 0x8) & dpw(cpu, 0xC4)) {
            KIT_EFFECT_JSR(lbl::CODE_B8B9B5);
            kit_plx16(cpu);
            kit_phx16(cpu);
            KIT_EFFECT_JSR(lbl::CODE_B8BB2E);
        }
        kit_plx16(cpu);
        kit_ldx16(cpu, static_cast<uint16_t>(cpu->x + 16));
        if (at(cpu, 0x2) < kit_rd16(cpu, kit_long_x(cpu, 0x7EBFF2))) kit_ldx16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EBFFE)));
    }
    KIT_RTS(e);
}

} // namespace CODE_B8B918_ns

int CODE_B8B918_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B8B918_M0X0", 0xB8B918, CODE_B8B918_ns::body); }
