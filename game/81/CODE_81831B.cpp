// Terrain handler 3, for maps stored row after row from the top down (64
// cells, 128 bytes a row; the index of (x, y) is 4 x (((y XOR $FFFF) +
// $7000) AND $FFE0) + (x AND $FFE0) / 16, wrapping at 64 KB). It looks up the
// cell of the query point (x in DP $4C, y the slot's $0BC1 unchanged) with
// CODE_8180FF; with no surface there it tries up to two cells below (none in
// the columns that are multiples of 16), with the cell solid to its top the
// one cell above. It ends as handler 1 does: A = the surface y ($FFC0 when
// none, $0800 for exactly $01FF), X = the slot offset, Y = the height within
// the cell, DP $9C the surface code, DP $9E the point cell's attribute byte.
// Described by its effect: it yields only at its entry. The lookups are
// called from their own call sites: the point's cell from $81:834A, the
// cells below from $81:8375 and $81:8390, the cell above from $81:83EC.
//
// precision: effect
#include "recomp_labels.h"
#include "terrain_surface.h"

namespace CODE_81831B_ns {

using terrain_surface::dp;
using terrain_surface::fail;
using terrain_surface::finish;
using terrain_surface::set_dp;

KIT_EFFECT_BODY(handler) {
    kit_charge(cpu, kf_.entry_addr, 80);
    uint16_t x = dp(cpu, 0x4C);
    set_dp(cpu, 0x98, x & 0x001F);
    set_dp(cpu, 0x9C, 0);
    uint16_t y = kit_rd16(cpu, kit_abs_x(cpu, 0x0BC1));
    set_dp(cpu, 0x96, y & 0xFFE0);
    uint16_t column2 = static_cast<uint16_t>((x & 0xFFE0) >> 4);
    set_dp(cpu, 0x4C, column2);
    y = kit_rd16(cpu, kit_abs_x(cpu, 0x0BC1));
    uint16_t row = static_cast<uint16_t>(((y ^ 0xFFFF) + 0x7000) & 0xFFE0);
    kit_ldy16(cpu, static_cast<uint16_t>((row << 2) + column2));
    KIT_JSR(lbl::CODE_8180FF, 0x81834A);
    set_dp(cpu, 0x9E, dp(cpu, 0x9C));
    uint16_t r = cpu->a;
    if (!(r & 0x8000) && r != 0x001F) {
        kit_ldy16(cpu, r);
        return finish(cpu, kf_, static_cast<uint16_t>(dp(cpu, 0x96) | r));
    }
    if (r == 0x001F) {
        // The cell above, never further.
        kit_charge(cpu, kf_.entry_addr, 20);
        kit_ldy16(cpu, static_cast<uint16_t>(cpu->y - 128));
        set_dp(cpu, 0x4C, dp(cpu, 0x9C));
        KIT_JSR(lbl::CODE_8180FF, 0x8183EC);
        r = cpu->a;
        uint16_t bottom = dp(cpu, 0x96);
        if (!(r & 0x8000)) {
            kit_ldy16(cpu, r);
            return finish(cpu, kf_, static_cast<uint16_t>((r | 0x0020) + bottom));
        }
        set_dp(cpu, 0x9C, dp(cpu, 0x4C));
        kit_ldy16(cpu, 31);
        return finish(cpu, kf_, static_cast<uint16_t>(bottom | 31));
    }
    // The cells below: two steps, none in a column that is a multiple of 16.
    kit_charge(cpu, kf_.entry_addr, 24);
    kit_ldy16(cpu, static_cast<uint16_t>(cpu->y + 128));
    if ((cpu->y & 0x001E) == 0) return fail(cpu, kf_);
    set_dp(cpu, 0x96, static_cast<uint16_t>(dp(cpu, 0x96) - 32));
    KIT_JSR(lbl::CODE_8180FF, 0x818375);
    r = cpu->a;
    if (!(r & 0x8000)) {
        kit_ldy16(cpu, r);
        return finish(cpu, kf_, static_cast<uint16_t>(dp(cpu, 0x96) | r));
    }
    kit_charge(cpu, kf_.entry_addr, 24);
    kit_ldy16(cpu, static_cast<uint16_t>(cpu->y + 128));
    if ((cpu->y & 0x001E) == 0) return fail(cpu, kf_);
    set_dp(cpu, 0x96, static_cast<uint16_t>(dp(cpu, 0x96) - 32));
    KIT_JSR(lbl::CODE_8180FF, 0x818390);
    r = cpu->a;
    if (r & 0x8000) return fail(cpu, kf_);
    kit_ldy16(cpu, r);
    return finish(cpu, kf_, static_cast<uint16_t>(dp(cpu, 0x96) | r));
}

} // namespace CODE_81831B_ns

int CODE_81831B_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_81831B_M0X0", 0x81831B, CODE_81831B_ns::handler); }
