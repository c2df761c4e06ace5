// Terrain handler 1, for maps 16 cells (512 pixels) high stored column by
// column (32 bytes a column, the top cell first). It looks up the cell of
// the query point (x in DP $4C, y the slot's $0BC1 clamped to 0..$01FF)
// with CODE_8180FF; with no surface there it tries up to two cells below,
// with the cell solid to its top it tries the one cell above. Returns by RTL
// with A = the surface y ($FFC0 when none, $0800 for exactly $01FF), X = the
// slot offset from $08AB, Y = the height within the cell, DP $9C the surface
// code (class bits from the per-shape table at $81:8409, bit 5 for the point
// cell's attribute $41 or $45, bits 6-7 from the attribute byte), DP $9E the
// point cell's attribute byte and DP $4C the attribute byte of the cell that
// gave the surface. Described by its effect: it yields only at its entry.
//
// precision: effect
#include "recomp_labels.h"
#include "terrain_surface.h"

namespace CODE_81800D_ns {

using terrain_surface::dp;
using terrain_surface::fail;
using terrain_surface::finish;
using terrain_surface::set_dp;

KIT_EFFECT_BODY(handler) {
    kit_charge(cpu, kf_.entry_addr, 70);
    uint16_t x = dp(cpu, 0x4C);
    set_dp(cpu, 0x98, x & 0x001F);
    set_dp(cpu, 0x9C, 0);
    uint16_t y = kit_rd16(cpu, kit_abs_x(cpu, 0x0BC1));
    if (y & 0x8000) y = 0;
    else if (y >= 0x01FF) y = 0x01FF;
    uint16_t bottom = y & 0x01E0;
    set_dp(cpu, 0x96, bottom);
    set_dp(cpu, 0x4C, x & 0xFFE0);
    kit_ldy16(cpu, static_cast<uint16_t>((x & 0xFFE0) + ((bottom ^ 0x01E0) >> 4)));
    KIT_EFFECT_JSR(lbl::CODE_8180FF);
    set_dp(cpu, 0x9E, dp(cpu, 0x9C));
    uint16_t r = cpu->a;
    if (r & 0x8000) {
        // Down: at most two cells, never past the bottom of the column.
        for (int step = 0; step < 2; ++step) {
            kit_charge(cpu, kf_.entry_addr, 24);
            kit_ldy16(cpu, static_cast<uint16_t>(cpu->y + 2));
            if ((cpu->y & 0x001E) == 0) return fail(cpu, kf_);
            bottom = static_cast<uint16_t>(dp(cpu, 0x96) - 32);
            set_dp(cpu, 0x96, bottom);
            KIT_EFFECT_JSR(lbl::CODE_8180FF);
            r = cpu->a;
            if (!(r & 0x8000)) {
                kit_ldy16(cpu, r);
                return finish(cpu, kf_, static_cast<uint16_t>(r | bottom));
            }
        }
        return fail(cpu, kf_);
    }
    if (r == 0x001F) {
        // Up: one cell.
        kit_charge(cpu, kf_.entry_addr, 20);
        if ((cpu->y & 0x001E) == 0) {
            kit_ldy16(cpu, 31);
            return finish(cpu, kf_, 0x01FF);
        }
        kit_ldy16(cpu, static_cast<uint16_t>(cpu->y - 2));
        set_dp(cpu, 0x4C, dp(cpu, 0x9C));
        KIT_EFFECT_JSR(lbl::CODE_8180FF);
        r = cpu->a;
        bottom = dp(cpu, 0x96);
        if (!(r & 0x8000)) {
            kit_ldy16(cpu, r);
            return finish(cpu, kf_, static_cast<uint16_t>((r | 0x0020) + bottom));
        }
        set_dp(cpu, 0x9C, dp(cpu, 0x4C));
        kit_ldy16(cpu, 31);
        return finish(cpu, kf_, static_cast<uint16_t>(bottom | 31));
    }
    kit_ldy16(cpu, r);
    return finish(cpu, kf_, static_cast<uint16_t>(r | bottom));
}

} // namespace CODE_81800D_ns

int CODE_81800D_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_81800D_M0X0", 0x81800D, CODE_81800D_ns::handler); }
