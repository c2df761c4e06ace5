// Fixture of the sprite physics routines of bank $BF: their listed bytes (the
// bytes of the step-level routines are assembled from their steps in their
// files' listings, so later families that reach them run the same code), the
// SignExtendPads as the reset code leaves them, and stand-ins for the terrain
// query and the X-speed approach.
#pragma once

#include "listing_check.h"
#include "listing_image.h"
#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace physics_test {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

inline constexpr uint16_t kSlot = 2; // the first hero's slot

inline const char* const kPhysicsLabels[] = {
    "CODE_BFAC45", "CODE_BFAC9E", "CODE_BFACB3", "Sprite_TerrainCollisionA", "CODE_BFAF38", "CODE_BFAF49",
    "CODE_BFAF4E", "CODE_BFAF56", "CODE_BFAF68", "CODE_BFAF69", "CODE_BFAF97", "CODE_BFAF9B",
    "CODE_BFAFC9", "Sprite_ApplyVelocity", "CODE_BFB0D1", "CODE_BFB0FE", "CODE_BFB12B", "CODE_BFB142",
    "CODE_BFB159", "CODE_BFB18C"};

class PhysicsTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        for (const char* label : kPhysicsLabels) rom_listing(label);
        wram_word(wram::SignExtendPads + 0, 0x0000);
        wram_word(wram::SignExtendPads + 2, 0xFF00);
        wram_word(wram::SignExtendPads + 4, 0x0000);
        wram_word(wram::SignExtendPads + 6, 0x0000);
        wram_word(wram::CurrentSpriteSlot, kSlot);
        // The terrain query: A = height of the surface for the asking
        // sprite (slot in X) at the probed X (A for CODE_818003, the
        // sprite's X position for the full entry) and its Y position; DP $9C
        // and $9E the attribute words; DB = $81.
        auto query = [this](RecompCpu* cpu, bool probe_in_a) {
            uint16_t y = kit_rd16(cpu, kit_abs_x(cpu, wram::SpriteYPos));
            uint16_t x = probe_in_a ? cpu->a : kit_rd16(cpu, kit_abs_x(cpu, wram::SpriteXPos));
            kit_wr16(cpu, kit_dp(cpu, wram::TerrainSurfaceAttr), surface_attr);
            kit_wr16(cpu, kit_dp(cpu, wram::TerrainAttr), tile_attr);
            cpu->db = 0x81;
            kit_lda16(cpu, terrain ? terrain(x, y) : 0);
        };
        stub(lbl::Collision_GetSurfaceYAtPoint, StubReturn::kRtl, [query](RecompCpu* cpu) { query(cpu, false); });
        stub(lbl::CODE_818003, StubReturn::kRtl, [query](RecompCpu* cpu) { query(cpu, true); });
        stub(lbl::CODE_BFB191, StubReturn::kRtl);
    }

    void slot_word(uint16_t word, uint16_t value) { wram_word(word + kSlot, value); }
    static uint16_t slot(const Outcome& o, uint16_t w) { return word(o, w + kSlot); }

    // The effect form's calls push a return address by the kit's rule, the
    // assembled code its own: the dead stack below S is not compared.
    static void scrub_dead_stack(Outcome& o) {
        std::fill(o.wram.begin() + 0x0100, o.wram.begin() + o.cpu.s + 1, 0);
    }
    Outcome effect_differential(const KitLabel& l, const Entry& e) {
        Outcome i = run_interpreted(l, e);
        Outcome t = run_translated(l, e);
        scrub_dead_stack(i);
        scrub_dead_stack(t);
        expect_same_state(i, t, l.name);
        return t;
    }
    std::vector<uint32_t> stops(const KitLabel& l, const Entry& e) {
        std::vector<uint32_t> s;
        for (const routine_test::YieldPoint& p : yield_points(l, e)) s.push_back(p.block);
        return s;
    }

    std::function<uint16_t(uint16_t x, uint16_t y)> terrain;
    uint16_t surface_attr = 0;
    uint16_t tile_attr = 0;
};

} // namespace physics_test
