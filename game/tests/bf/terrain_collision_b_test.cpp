// Terrain collision B and its three entries: the horizontal step (climb,
// wall, walk into a passable surface) and the vertical step (land, in the
// air, ceiling, rise through) in both modes, the entries' gravity, ageing
// and probe ahead, and the effect form's single stop at its entry.
#include "sprite_physics_fixture.h"
#include "wram/effects_records.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace physics_test;

using Terrain = std::function<uint16_t(uint16_t x, uint16_t y)>;

// The height ignores the query point, so a case using it changes its difference only through the
// sprite's own Y.
Terrain flat(uint16_t h) {
    return [h](uint16_t, uint16_t) { return h; };
}
// Height h0 left of x = 102 (where an X speed of 2 pixels takes the sprite), h1 from there on.
Terrain step(uint16_t h0, uint16_t h1) {
    // After a wall the sprite is back at x = 100, so the vertical step asks again there and gets
    // h0. That is why the wall cases expect height 50 and not 58 or 59.
    return [h0, h1](uint16_t x, uint16_t) { return x >= 102 ? h1 : h0; };
}
// Height `high` for a sprite at or above y0, `low` below.
Terrain by_height(uint16_t y0, uint16_t high, uint16_t low) {
    // Y grows upward here: a positive Y speed rises. With y0 = 52 a sprite at 50 meets `high` only
    // once a speed of $0200 has lifted it.
    return [=](uint16_t, uint16_t y) { return y >= y0 ? high : low; };
}

// The landing cases expect this value still in the surface height, which shows that no step wrote
// that word on the way to a landing.
constexpr uint16_t kUnset = 0xABCD; // $0C35 and $1631 before the run

struct CollisionCase {
    const char* name;
    // `code` is the surface attribute: its low bits are compared with the slope limit, bit 5 lets
    // the sprite walk in, and bit 6 lets it rise through or stay inside.
    uint16_t flags, x_speed, y, y_speed, code;
    Terrain terrain;
    // `want_d` is surface height minus sprite Y as a signed word, taken at the last position
    // queried. From y = 56 a speed of $FF00 gives 55, and 50 - 55 = -5, stored as $FFFB. In the
    // flags, bit 0 means landed, bit 1 wall and bit 2 inside a surface.
    uint16_t want_x, want_y, want_x_speed, want_y_speed, want_flags, want_height, want_d;
};

// Other tests pick rows by index (0, 2, 5, 11 and 14), so new rows belong at the end. The ceiling
// row shows a double query: rising from 50 to 52 meets height 60, d = 8, so the sprite returns to
// 50, where the second query gives 40 and d = -10, or $FFF6.
const CollisionCase kCases[] = {
    // Normal mode, horizontal step (the vertical step then runs with Y speed 0: the rising branch).
    {"d 0 changes nothing", 0, 0x0200, 50, 0, 0, flat(50), 102, 50, 0x0200, 0, 0, 50, 0},
    {"d 8 climbs below the limit", 0, 0x0200, 50, 0, 5, step(50, 58), 102, 58, 0x0200, 0, 0, 58, 0},
    {"d 8 at the limit is a wall", 0, 0x0200, 50, 0, 6, step(50, 58), 100, 50, 0, 0, 2, 50, 0},
    {"d 9 is a wall", 0, 0x0200, 50, 0, 0, step(50, 59), 100, 50, 0, 0, 2, 50, 0},
    {"d 9 with bit 5 walks in", 0, 0x0200, 50, 0, 0x20, step(50, 59), 102, 50, 0x0200, 0, 4, 59, 9},
    // Normal mode, falling.
    {"falling lands", 0, 0, 50, 0xFF00, 0, flat(50), 100, 50, 0, 0xFD00, 1, kUnset, 0},
    {"d -4 lands", 0, 0, 55, 0xFF00, 0, flat(50), 100, 50, 0, 0xFD00, 1, kUnset, 0},
    {"d -5 is in the air", 0, 0, 56, 0xFF00, 0, flat(50), 100, 55, 0, 0xFF00, 0, 50, 0xFFFB},
    {"off the ground restarts the fall", 0x0100, 0, 56, 0xFF00, 0, flat(50), 100, 55, 0, 0xFFFF, 0x0100, 50,
     0xFFFB},
    {"no surface: in the air", 0, 0, 56, 0xFF00, 0, flat(0xFFC0), 100, 55, 0, 0xFF00, 0, 0xFFC0, 0xFF89},
    // Normal mode, rising.
    {"rising to d 0 is no ceiling", 0, 0, 50, 0x0200, 0, by_height(52, 52, 50), 100, 52, 0, 0x0200, 0, 52, 0},
    {"ceiling", 0, 0, 50, 0x0200, 0, by_height(52, 60, 40), 100, 50, 0, 0, 0, 40, 0xFFF6},
    {"rises through with bit 6", 0, 0, 50, 0x0200, 0x40, by_height(52, 60, 40), 100, 52, 0, 0x0200, 4, 60, 8},
    // Pass-through mode (bit 10 from the previous frame).
    {"pass d 2 onto the surface", 0x0400, 0x0200, 50, 0, 0, flat(52), 102, 52, 0x0200, 0, 0x0400, 52, 0},
    {"pass d 3 is a wall, then inside", 0x0400, 0x0200, 50, 0, 0, flat(53), 100, 50, 0, 0, 0x0406, 53, 3},
    {"pass d 3 with bit 6 stays inside", 0x0400, 0x0200, 50, 0, 0x40, flat(53), 102, 50, 0x0200, 0, 0x0404, 53, 3},
    {"pass d negative lands normally", 0x0400, 0, 55, 0xFF00, 0, flat(50), 100, 50, 0, 0xFD00, 0x0401, kUnset, 0},
    {"pass d 3 falling: no landing", 0x0400, 0, 50, 0xFF00, 0x40, flat(53), 100, 49, 0, 0xFF00, 0x0404, 53, 4},
};

class CollisionBTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        rom_listings({lbl::CODE_BFFA85, lbl::Sprite_TerrainCollisionB});
        // The stub only reloads X with the current slot and leaves the flags alone, so each case's
        // starting flags reach the collision steps exactly as set.
        stub(lbl::Sprite_CycleCollisionFlags, StubReturn::kRts, [](RecompCpu* cpu) {
            kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));
        });
        // Code 5 is below this limit and climbs a rise of 8; code 6 is at the limit and makes the
        // same rise a wall.
        wram_word(wram::SlopeClassLimit, 6);
    }
    void set_sprite(const CollisionCase& c) {
        slot_word(wram::SpriteXPos, 100);
        // A nonzero fraction makes the wall's clearing of it visible. It does not disturb the
        // whole pixels: $0200 still moves 100 to 102.
        slot_word(wram::SpriteXFraction, 0x4000);
        slot_word(wram::SpriteYPos, c.y);
        slot_word(wram::SpriteXSpeed, c.x_speed);
        // Target and current speed start equal, so one expected value covers both and a wall has
        // to clear both.
        slot_word(wram::SpriteXTargetSpeed, c.x_speed);
        slot_word(wram::SpriteYSpeed, c.y_speed);
        slot_word(wram::SpriteCollisionFlags, c.flags);
        slot_word(wram::SpriteSurfaceHeight, kUnset);
        slot_word(wram::SpriteSurfaceDistance, kUnset);
        surface_attr = c.code;
        terrain = c.terrain;
    }
    // `jsl` selects the far call frame, which CODE_BFFB46 and CODE_BFFB78 are run with; the other
    // entries use the near one.
    static Entry effect_entry(bool jsl = false) {
        Entry e;
        e.jsl = jsl;
        e.y = 0x3333;
        return e;
    }
};

TEST_F(CollisionBTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_BFFA20", "CODE_BFFB46", "CODE_BFFB78"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(CollisionBTest, CasesByDifferenceModeAndSurfaceBits) {
    for (const CollisionCase& c : kCases) {
        SCOPED_TRACE(c.name);
        set_sprite(c);
        Outcome o = run_differential(lbl::Sprite_TerrainCollisionB, effect_entry());
        EXPECT_EQ(slot(o, wram::SpriteXPos), c.want_x);
        EXPECT_EQ(slot(o, wram::SpriteYPos), c.want_y);
        EXPECT_EQ(slot(o, wram::SpriteXSpeed), c.want_x_speed);
        EXPECT_EQ(slot(o, wram::SpriteXTargetSpeed), c.want_x_speed);
        EXPECT_EQ(slot(o, wram::SpriteYSpeed), c.want_y_speed);
        EXPECT_EQ(slot(o, wram::SpriteCollisionFlags), c.want_flags);
        EXPECT_EQ(slot(o, wram::SpriteSurfaceHeight), c.want_height);
        EXPECT_EQ(slot(o, wram::SpriteSurfaceDistance), c.want_d);
        EXPECT_EQ(slot(o, wram::SpriteSurface), c.code);
        // An unchanged X despite a nonzero speed picks out the wall rows, since every other moving
        // row ends at 102.
        if (c.want_x == 100 && c.x_speed != 0) {
            EXPECT_EQ(slot(o, wram::SpriteXFraction), 0); // the wall
        }
        // No row starts with $FD00, so this speed can only come from a landing.
        if (c.want_y_speed == 0xFD00) {
            EXPECT_EQ(slot(o, wram::SpriteYFraction), 0); // landed
        }
        EXPECT_EQ(o.cpu.x, kSlot);
        EXPECT_EQ(o.cpu.db, 0x81);
    }
}

TEST_F(CollisionBTest, YieldsInEveryBlockAndResumes) {
    // These rows are a wall, a landing, a ceiling and the pass-through wall that ends inside the
    // surface, so the stops are tried along different branches.
    for (int k : {2, 5, 11, 14}) {
        const CollisionCase& c = kCases[k];
        SCOPED_TRACE(c.name);
        set_sprite(c);
        const std::vector<uint32_t> s = stops(lbl::Sprite_TerrainCollisionB, effect_entry());
        ASSERT_GT(s.size(), 2u);
        EXPECT_EQ(s.front(), 0xBFFB7Fu);
        expect_every_yield_resumes(lbl::Sprite_TerrainCollisionB, effect_entry());
    }
}

TEST_F(CollisionBTest, StateRoutineAddsGravityAndAgesTheFlags) {
    set_sprite(kCases[5]); // falling onto flat ground
    slot_word(wram::SpriteYSpeed, 0xFD00);
    Entry e = effect_entry();
    Outcome o = run_differential(lbl::CODE_BFFA20, e);
    // The flags are aged before any surface query. Two queries follow even with X speed 0.
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"Sprite_CycleCollisionFlags", "Collision_GetSurfaceYAtPoint",
                                                       "Collision_GetSurfaceYAtPoint"}));
    EXPECT_EQ(slot(o, wram::SpriteYSpeed), 0xFD00); // $FC90 after gravity, then landed again
    EXPECT_EQ(slot(o, wram::SpriteCollisionFlags), 1);
    EXPECT_EQ(slot(o, wram::SpriteYPos), 50);
    expect_every_yield_resumes(lbl::CODE_BFFA20, e);
    // The far entry without gravity: a Y speed of 0 stays 0 (the rising branch).
    set_sprite(kCases[0]);
    Outcome f = run_differential(lbl::CODE_BFFB78, effect_entry(true));
    // Had gravity run, 0 would have become $FF90 (the $70 step seen above), and the sprite would
    // have taken the falling branch.
    EXPECT_EQ(slot(f, wram::SpriteYSpeed), 0);
    EXPECT_EQ(call_names(f).front(), "Sprite_CycleCollisionFlags");
    expect_every_yield_resumes(lbl::CODE_BFFB78, effect_entry(true));
}

TEST_F(CollisionBTest, MinecartEntryKeepsItsSpeedsAndProbesAhead) {
    struct Case {
        const char* name;
        uint16_t x_speed;
        Terrain terrain;
        uint16_t want_x, probe_x;
    };
    // The probe lies 16 pixels from the final X, on the side the speed points to, with 0 counting
    // as right: 98 - 16 = 82 when moving left. The last row rises by 20, so X stays 100, yet the
    // speed survives and still aims the probe at 116.
    const Case cases[] = {
        {"standing probes right", 0, flat(50), 100, 116},
        {"moving left probes left", 0xFE00, flat(50), 98, 82},
        {"a wall keeps both speeds", 0x0200, step(50, 70), 100, 116},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        slot_word(wram::SpriteXPos, 100);
        slot_word(wram::SpriteYPos, 50);
        slot_word(wram::SpriteXSpeed, c.x_speed);
        // Unlike in set_sprite, the target differs from the speed, so clearing it or copying the
        // speed into it would show.
        slot_word(wram::SpriteXTargetSpeed, 0x0123);
        slot_word(wram::SpriteYSpeed, 0xFD00);
        slot_word(wram::SpriteCollisionFlags, 0x0101);
        terrain = c.terrain;
        surface_attr = 0x0011;
        Entry e = effect_entry(true);
        Outcome o = run_differential(lbl::CODE_BFFB46, e);
        EXPECT_EQ(slot(o, wram::SpriteXPos), c.want_x);
        EXPECT_EQ(slot(o, wram::SpriteXSpeed), c.x_speed);
        EXPECT_EQ(slot(o, wram::SpriteXTargetSpeed), 0x0123);
        EXPECT_EQ(slot(o, wram::SpriteAheadSurface), 0x0011);
        ASSERT_FALSE(o.calls.empty());
        // The probe ahead has to be the last call, after the collision steps have settled X,
        // because A carries the position derived from it.
        EXPECT_EQ(o.calls.back().target, lbl::CODE_818003.addr);
        EXPECT_EQ(o.calls.back().a, c.probe_x);
        expect_every_yield_resumes(lbl::CODE_BFFB46, e);
    }
}

} // namespace
