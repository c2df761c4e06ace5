// The terrain probes of the sprite physics: the collision of a moving sprite
// with the terrain (climb, wall, landing, step-off, head bump, both senses),
// its ground probe, the walking ledge test and the ground-distance probe.
#include "sprite_physics_fixture.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

#include <algorithm>
#include <functional>

namespace {

using namespace physics_test;

using Terrain = std::function<uint16_t(uint16_t x, uint16_t y)>;

// Ignores both coordinates, so a move meets the same height at its old and its new position.
Terrain flat(uint16_t h) {
    return [h](uint16_t, uint16_t) { return h; };
}
// Height h0 left of x = 102 (where a speed of 2 pixels takes the sprite),
// h1 from there on.
Terrain step(uint16_t h0, uint16_t h1) {
    // The height changes under a moving sprite: set_sprite starts it at x = 100, where h0 answers,
    // and a speed of 0x0200 brings it to 102, where h1 does.
    return [h0, h1](uint16_t x, uint16_t) { return x >= 102 ? h1 : h0; };
}
// Height `high` for positions at or above y0, `low` below.
Terrain by_height(uint16_t y0, uint16_t high, uint16_t low) {
    // Makes the answer depend on the vertical move alone. With y0 = 52, a sprite rising from 50 by
    // 2 pixels goes from `low` to `high` in that one step.
    return [=](uint16_t, uint16_t y) { return y >= y0 ? high : low; };
}

// An int below zero cannot equal an expected word: a distance of -1 is written 0xFFFF, which is
// 65535 here.
constexpr int kAny = -1;

// Rows fill this by position, so the field order must match the table. The start x is no field, as
// set_sprite fixes it at 100.
struct CollisionCase {
    const char* name;
    uint16_t x_speed, y, y_speed, flags, attr_9c, attr_9e;
    Terrain terrain;
    uint16_t want_x, want_y, want_x_speed, want_y_speed, want_flags;
    // Words widened to int, so that kAny fits beside them. A negative distance keeps its 16-bit
    // form: surface 20 under y = 49 gives -29, written 0xFFE3.
    int want_distance, want_height;
};

class TerrainTest : public PhysicsTest {
protected:
    // Overwrites everything a row varies, so that no row inherits speeds, flags, attributes or
    // terrain from the row before it.
    void set_sprite(const CollisionCase& c) {
        slot_word(wram::SpriteXPos, 100);
        slot_word(wram::SpriteYPos, c.y);
        slot_word(wram::SpriteXSpeed, c.x_speed);
        // Starts equal to the speed, so that one expected value serves for both words: a wall has
        // to clear the two of them.
        slot_word(wram::SpriteXTargetSpeed, c.x_speed);
        slot_word(wram::SpriteYSpeed, c.y_speed);
        slot_word(wram::SpriteCollisionFlags, c.flags);
        surface_attr = c.attr_9c;
        tile_attr = c.attr_9e;
        terrain = c.terrain;
    }
};

// Heights grow upward and speeds are signed 8.8 pixels a frame: 0x0200 is 2 up or right, 0xFF00 is
// 1 down. The distance is surface minus y in the ordinary sense. A climb ends one pixel below the
// surface: "climb 3" rises from 50 to 52 under surface 53, distance 1. CollisionYieldsResume picks
// rows by index, so insert new rows with care.
const CollisionCase kCollisions[] = {
    // Ordinary sense.
    {"resting", 0, 50, 0, 0, 0, 0, flat(50), 100, 50, 0, 0, 0, 0, 50},
    {"falling lands", 0, 50, 0xFF00, 0, 0, 0, flat(50), 100, 50, 0, 0, 1, 0, 50},
    {"climb 1", 0x0200, 50, 0, 0, 0, 0, step(50, 51), 102, 50, 0x0200, 0, 0, 1, 51},
    {"climb 2", 0x0200, 50, 0, 0, 0, 0, step(50, 52), 102, 51, 0x0200, 0, 0, 1, 52},
    {"climb 3", 0x0200, 50, 0, 0, 0, 0, step(50, 53), 102, 52, 0x0200, 0, 0, 1, 53},
    {"wall at 4", 0x0200, 50, 0, 0, 0, 0, step(50, 54), 100, 50, 0, 0, 2, 0, 50},
    {"high rise passes with bit 5", 0x0200, 50, 0, 0, 0x0020, 0, step(50, 54), 102, 50, 0x0200, 0, 0, 4, 54},
    {"step-off after ground", 0x0200, 50, 0xFF00, 0x0100, 0, 0, step(50, 20), 102, 49, 0x0200, 0xFFFF, 0x0100,
     0xFFE3, 20},
    {"step-off in the air", 0x0200, 50, 0xFF00, 0, 0, 0, step(50, 20), 102, 49, 0x0200, 0xFF00, 0, 0xFFE3, 20},
    {"deep inside stays", 0x0200, 50, 0, 0, 0, 0, flat(54), 100, 50, 0x0200, 0, 0, 4, 54},
    {"deep inside crosses with bit 6", 0x0200, 50, 0, 0, 0x0040, 0, flat(54), 102, 50, 0x0200, 0, 0, 4, 54},
    {"two inside lifted", 0x0200, 50, 0, 0, 0, 0, flat(52), 100, 51, 0x0200, 0, 0, 1, 52},
    {"head bump", 0, 50, 0x0200, 0, 0, 0, by_height(52, 60, 40), 100, 50, 0, 0, 0, 8, 60},
    {"passes up with bit 6", 0, 50, 0x0200, 0, 0x0040, 0, by_height(52, 60, 40), 100, 52, 0, 0x0200, 0, 8, 60},
    {"speed $8000 falls", 0, 50, 0x8000, 0, 0, 0, flat(0), 100, 0, 0, 0, 1, 0, 0},
    // Inverted sense.
    {"inverted step from 0", 0x0200, 50, 0, 0, 0, 0x0020, step(60, 50), 102, 48, 0x0200, 0, 0, 0xFFFE, 50},
    {"inverted step from 2", 0x0200, 50, 0, 0, 0, 0x0020, step(60, 48), 102, 46, 0x0200, 0, 0, 0xFFFE, 48},
    {"inverted wall at 3", 0x0200, 50, 0, 0, 0, 0x0020, step(60, 47), 100, 50, 0, 0, 2, 0xFFF6, 60},
    {"inverted lands", 0, 50, 0xFF00, 0, 0, 0x0020, by_height(50, 60, 48), 100, 48, 0, 0, 1, 0, 60},
    {"inverted level does not land", 0, 50, 0xFF00, 0, 0, 0x0020, by_height(50, 60, 49), 100, 49, 0, 0xFF00, 0, 0,
     60},
    {"inverted one inside", 0x0200, 50, 0, 0, 0, 0x0020, flat(49), 100, 51, 0x0200, 0, 0, 2, 49},
    {"inverted on the surface", 0x0200, 50, 0, 0, 0, 0x0020, flat(50), 100, 50, 0x0200, 0, 0, 0, 50},
};

TEST_F(TerrainTest, CollisionMovesAgainstTheTerrain) {
    for (const CollisionCase& c : kCollisions) {
        SCOPED_TRACE(c.name);
        set_sprite(c);
        Entry e;
        e.y = 0x7777;
        Outcome o = run_differential(lbl::Sprite_TerrainCollisionA, e);
        EXPECT_EQ(slot(o, wram::SpriteXPos), c.want_x);
        EXPECT_EQ(slot(o, wram::SpriteYPos), c.want_y);
        EXPECT_EQ(slot(o, wram::SpriteXSpeed), c.want_x_speed);
        // "wall at 4" enters with 0x0200 in both words and expects 0 in both; "deep inside stays"
        // is also held at x = 100 but keeps them.
        EXPECT_EQ(slot(o, wram::SpriteXTargetSpeed), c.want_x_speed);
        EXPECT_EQ(slot(o, wram::SpriteYSpeed), c.want_y_speed);
        EXPECT_EQ(slot(o, wram::SpriteCollisionFlags), c.want_flags);
        if (c.want_distance != kAny) {
            EXPECT_EQ(slot(o, wram::SpriteSurfaceDistance), c.want_distance);
        }
        if (c.want_height != kAny) {
            EXPECT_EQ(slot(o, wram::SpriteSurfaceHeight), c.want_height);
        }
        EXPECT_EQ(slot(o, wram::SpriteSurface), c.attr_9c);
        // The surface attribute comes back twice, in the slot's word and in A.
        EXPECT_EQ(o.cpu.a, c.attr_9c);
        EXPECT_EQ(o.cpu.x, kSlot);
        EXPECT_EQ(o.cpu.db, 0x81);
    }
}

TEST_F(TerrainTest, CollisionYieldsResume) {
    // Indices into kCollisions: landing, wall, step-off after ground, head bump, passing up with
    // bit 6, and the inverted landing. Moving a row changes what is covered here without any
    // failure to show it.
    for (int k : {1, 5, 7, 12, 13, 18}) {
        const CollisionCase& c = kCollisions[k];
        SCOPED_TRACE(c.name);
        set_sprite(c);
        if (k == 1) {
            std::vector<uint32_t> s = stops(lbl::Sprite_TerrainCollisionA, Entry{});
            // Pins the landing row to a stop at this address, which the general resume check below
            // does not name.
            EXPECT_NE(std::find(s.begin(), s.end(), 0xBFAD69u), s.end());
        }
        expect_every_yield_resumes(lbl::Sprite_TerrainCollisionA, Entry{});
    }
}

TEST_F(TerrainTest, GroundProbeSubtractsBySense) {
    struct Case {
        uint16_t y, height, attr_9e, distance, a;
    };
    // Ordinary sense: distance is height minus y and A is one less, so 53 - 50 gives 3 and A = 2.
    // With bit 5 of the attribute the operands swap and A is the distance itself: 50 - 53 gives
    // 0xFFFD in both.
    const Case cases[] = {{50, 50, 0, 0, 0xFFFF}, {50, 53, 0, 3, 2}, {50, 53, 0x0020, 0xFFFD, 0xFFFD},
                          {52, 50, 0x0020, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << " " << c.height << " " << c.attr_9e);
        slot_word(wram::SpriteYPos, c.y);
        terrain = flat(c.height);
        tile_attr = c.attr_9e;
        Outcome o = run_differential(lbl::CODE_BFACB3, Entry{});
        EXPECT_EQ(slot(o, wram::SpriteSurfaceHeight), c.height);
        EXPECT_EQ(slot(o, wram::SpriteSurfaceDistance), c.distance);
        EXPECT_EQ(o.cpu.a, c.a);
        EXPECT_EQ(o.cpu.flag_n != 0, (c.a & 0x8000) != 0);
        // Repeated for each row, so that both senses are resumed.
        expect_every_yield_resumes(lbl::CODE_BFACB3, Entry{});
    }
}

struct LedgeCase {
    const char* name;
    uint16_t y_speed, x_speed, flags, attr, x;
    uint16_t surface;  // surface height; the sprite stands at y = 100
    // `yes` is the answer in the carry; `queried` tells whether the terrain was asked at all.
    // "drop 47" is asked and still answers no.
    bool yes, queried;
    // The x handed to the terrain query in A, 15 pixels ahead of the sprite: 100 gives 115. It
    // wraps at 16 bits, so 5 facing left gives 0xFFF6. Compared only for rows with a query.
    uint16_t probe;
};

TEST_F(TerrainTest, LedgeTestAnswersInTheCarry) {
    // Rows come in pairs around each limit. X speeds pass up to $010F either way and fail from
    // $0110; a drop of 100 - 52 = 48 answers yes, 100 - 53 = 47 no. The last row's difference, 100
    // - 0x8064, is $8000, which must not count as a deep drop.
    const LedgeCase cases[] = {
        {"drop 48", 0, 0x0100, 0x0101, 0, 100, 52, true, true, 115},
        {"falling slowly", 0xFFFF, 0x0100, 0x0101, 0, 100, 52, true, true, 115},
        {"rising", 0x0001, 0x0100, 0x0101, 0, 100, 52, false, false, 0},
        {"Y speed $8000", 0x8000, 0x0100, 0x0101, 0, 100, 52, false, false, 0},
        {"X speed $010F", 0, 0x010F, 0x0101, 0, 100, 52, true, true, 115},
        {"X speed -$010F", 0, 0xFEF1, 0x0101, 0, 100, 52, true, true, 115},
        {"X speed $0110", 0, 0x0110, 0x0101, 0, 100, 52, false, false, 0},
        {"X speed -$0110", 0, 0xFEF0, 0x0101, 0, 100, 52, false, false, 0},
        {"X speed $8000", 0, 0x8000, 0x0101, 0, 100, 52, false, false, 0},
        {"flags $0301", 0, 0x0100, 0x0301, 0, 100, 52, true, true, 115},
        {"flags $0001", 0, 0x0100, 0x0001, 0, 100, 52, false, false, 0},
        {"flags $0100", 0, 0x0100, 0x0100, 0, 100, 52, false, false, 0},
        {"flags $0111", 0, 0x0100, 0x0111, 0, 100, 52, false, false, 0},
        {"flags $1101", 0, 0x0100, 0x1101, 0, 100, 52, false, false, 0},
        {"wrap facing right", 0, 0x0100, 0x0101, 0, 0xFFF8, 52, true, true, 0x0007},
        {"wrap facing left", 0, 0x0100, 0x0101, 0x4000, 5, 52, true, true, 0xFFF6},
        {"drop 47", 0, 0x0100, 0x0101, 0, 100, 53, false, true, 115},
        {"surface above", 0, 0x0100, 0x0101, 0, 100, 110, false, true, 115},
        {"difference $8000", 0, 0x0100, 0x0101, 0, 100, 0x8064, false, true, 115},
    };
    for (const LedgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        slot_word(wram::SpriteYPos, 100);
        slot_word(wram::SpriteXPos, c.x);
        slot_word(wram::SpriteYSpeed, c.y_speed);
        slot_word(wram::SpriteXSpeed, c.x_speed);
        slot_word(wram::SpriteCollisionFlags, c.flags);
        slot_word(wram::SpriteAttributes, c.attr);
        // A marker set again for each row, because a query leaves the surface height in this word.
        // Its survival shows that a rejected sprite never reached the query.
        wram_word(wram::ScratchPosition, 0xABCD);
        terrain = flat(c.surface);
        Entry e;
        e.jsl = true;
        e.y = 0x3333;
        Outcome o = run_differential(lbl::CODE_BFAC45, e);
        EXPECT_EQ(o.cpu.flag_c != 0, c.yes);
        EXPECT_EQ(o.cpu.x, kSlot);
        // Must be an ASSERT: calls[0] is read below and would not exist if the query had been
        // skipped.
        ASSERT_EQ(o.calls.size(), c.queried ? 1u : 0u);
        if (c.queried) {
            EXPECT_EQ(o.calls[0].a, c.probe);
            EXPECT_EQ(word(o, wram::ScratchPosition), c.surface);
            EXPECT_EQ(o.cpu.db, 0x81);
        } else {
            EXPECT_EQ(word(o, wram::ScratchPosition), 0xABCD);
            // An early no leaves DB at 0x80 and Y as passed in, whereas the query path ends with
            // DB = 0x81.
            EXPECT_EQ(o.cpu.db, 0x80);
            EXPECT_EQ(o.cpu.y, 0x3333);
        }
    }
    // Sets up a sprite facing and moving left that passes the early tests, so that the yields of
    // the query path are covered. The Y speed is not set here: it stays 0 from the last row, and a
    // rejected value there would shorten this run.
    slot_word(wram::SpriteXSpeed, 0xFF00);
    slot_word(wram::SpriteCollisionFlags, 0x0101);
    slot_word(wram::SpriteYPos, 100);
    slot_word(wram::SpriteAttributes, 0x4000);
    terrain = flat(52);
    Entry e;
    e.jsl = true;
    expect_every_yield_resumes(lbl::CODE_BFAC45, e);
}

TEST_F(TerrainTest, GroundDistanceProbeReturnsTheHeightAboveMinusOne) {
    struct Case {
        uint16_t y, distance, a;
        bool n, z, c;
    };
    // Distance is y minus the surface at 50, and A is one less: y = 51 gives 1 and A = 0. N and Z
    // describe A, but the carry belongs to the subtraction: set for 50 and 51, clear for 49, which
    // borrows.
    const Case cases[] = {{50, 0, 0xFFFF, true, false, true}, {51, 1, 0, false, true, true},
                          {49, 0xFFFF, 0xFFFE, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        slot_word(wram::SpriteYPos, c.y);
        terrain = flat(50);
        Outcome o = run_differential(lbl::CODE_BFAC9E, Entry{});
        EXPECT_EQ(slot(o, wram::SpriteSurfaceHeight), 50);
        EXPECT_EQ(slot(o, wram::SpriteSurfaceDistance), c.distance);
        EXPECT_EQ(o.cpu.a, c.a);
        EXPECT_EQ(o.cpu.flag_n != 0, c.n);
        EXPECT_EQ(o.cpu.flag_z != 0, c.z);
        EXPECT_EQ(o.cpu.flag_c != 0, c.c);
        EXPECT_EQ(o.cpu.db, 0x81);
    }
    expect_every_yield_resumes(lbl::CODE_BFAC9E, Entry{});
}

} // namespace
