// Terrain handler 2, for row-ordered maps (the geometry of handler 3) whose
// shapes may hang from a cell's top (shape numbers with bit 5 set, read by
// its own lookup CODE_81828A). From the point's cell it looks at up to two
// cells below or one above, comparing the inverted bit of the point's cell
// with the first cell below and the cell above; it ends as the other
// handlers do, except that a surface y of $01FF is returned as it is.
// Described by its effect: it yields only at its entry. The lookups are
// called from their own call sites: the point's cell from $81:8197, the
// cells below from $81:81CD and $81:8204, the cell above from $81:8258.
//
// precision: effect
#include "recomp_labels.h"
#include "terrain_surface.h"

namespace CODE_818168_ns {

using terrain_surface::dp;
using terrain_surface::fail;
using terrain_surface::set_dp;

int finish(RecompCpu* cpu, KitFrame& kf_, uint16_t y_out, uint16_t surface) {
    kit_ldy16(cpu, y_out);
    return terrain_surface::finish(cpu, kf_, surface, false);
}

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
    KIT_JSR(lbl::CODE_81828A, 0x818197);
    uint16_t a1 = dp(cpu, 0x9C);
    set_dp(cpu, 0x9E, a1);
    uint16_t r1 = cpu->a;
    bool down;
    if (a1 & 0x20) {
        down = r1 == 0 || (r1 & 0x8000);
    } else {
        if (r1 == 31) {
            // The cell above.
            kit_charge(cpu, kf_.entry_addr, 30);
            set_dp(cpu, 0x4C, a1);
            kit_ldy16(cpu, static_cast<uint16_t>(cpu->y - 128));
            KIT_JSR(lbl::CODE_81828A, 0x818258);
            uint16_t r4 = cpu->a, a4 = dp(cpu, 0x9C), base = dp(cpu, 0x96);
            if (a4 != 0 && ((a4 ^ a1) & 0x20))
                return finish(cpu, kf_, static_cast<uint16_t>(r4 + 32), static_cast<uint16_t>(r4 + 64 + base));
            if (r4 & 0x8000) {
                set_dp(cpu, 0x9C, dp(cpu, 0x4C));
                return finish(cpu, kf_, 31, static_cast<uint16_t>(base + 31));
            }
            return finish(cpu, kf_, r4, static_cast<uint16_t>(r4 + 32 + base));
        }
        down = r1 & 0x8000;
    }
    if (!down) return finish(cpu, kf_, r1, static_cast<uint16_t>(dp(cpu, 0x96) + r1));
    // The first cell below, compared for the inverted bit.
    kit_charge(cpu, kf_.entry_addr, 30);
    set_dp(cpu, 0x96, static_cast<uint16_t>(dp(cpu, 0x96) - 32));
    kit_ldy16(cpu, static_cast<uint16_t>(cpu->y + 128));
    KIT_JSR(lbl::CODE_81828A, 0x8181CD);
    uint16_t r2 = cpu->a, a2 = dp(cpu, 0x9C);
    if ((a2 ^ a1) & 0x20) {
        if (a2 & 0x001F) return fail(cpu, kf_);
        return finish(cpu, kf_, 0, static_cast<uint16_t>(dp(cpu, 0x96) + 32));
    }
    if (!(r2 & 0x8000)) return finish(cpu, kf_, r2, static_cast<uint16_t>(dp(cpu, 0x96) + r2));
    // The second cell below, taken as it is.
    kit_charge(cpu, kf_.entry_addr, 30);
    set_dp(cpu, 0x96, static_cast<uint16_t>(dp(cpu, 0x96) - 32));
    kit_ldy16(cpu, static_cast<uint16_t>(cpu->y + 128));
    KIT_JSR(lbl::CODE_81828A, 0x818204);
    uint16_t r3 = cpu->a;
    if (r3 & 0x8000) return fail(cpu, kf_);
    return finish(cpu, kf_, r3, static_cast<uint16_t>(dp(cpu, 0x96) + r3));
}

} // namespace CODE_818168_ns

int CODE_818168_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_818168_M0X0", 0x818168, CODE_818168_ns::handler); }
