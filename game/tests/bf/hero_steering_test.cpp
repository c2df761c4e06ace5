// Placing and steering a hero: the steering toward the hero's recorded point
// (CODE_BFA9BF with its speed rule CODE_BFA9DE), and the standing spot
// beside the halted partner (CODE_BFA8B5, its shared return CODE_BFA8B4 and
// the animation start CODE_BFA9B3). The terrain query and
// Player_SetAnimation answer as stubs.
#include <map>

#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// Fixture of the steering rule: a hero in slot 4 with HeroIndex 2. Sprite words are indexed by the
// slot and recorded-point words by the hero index, so a routine that mixes the two up reads or
// writes the wrong word. CODE_BFA9BF passes each axis through CODE_BFA9DE, so both listings are
// loaded.
class SteeringTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BFA9BF, lbl::CODE_BFA9DE});
        wram_word(wram::CurrentSpriteSlot, 4);
        wram_word(wram::HeroIndex, 2);
        wram_word(wram::SpriteXPos + 4, 0x0200);
        wram_word(wram::SpriteYPos + 4, 0x0100);
        // Marker values in X and Y: the speed rule has to hand them back unchanged, which its
        // caller relies on between the two axes.
        entry.x = 0x0F0F;
        entry.y = 0x0E0E;
    }
    Entry entry;
};

// Runs the speed rule alone, with the signed distance in A and the speed returned in A.
TEST_F(SteeringTest, DistanceToSpeedRule) {
    struct Case {
        uint16_t d, speed;
    };
    // Up to 3 pixels the speed is the distance times $100; beyond that it is the size times $10,
    // at least $0300, with the sign put back. So $0031 gives $0310 and $FFCF (-49) gives $FCF0.
    // The product is cut to 16 bits and the floor goes by the sign of product minus $0300: $082F
    // gives $82F0, less $0300 is $7FF0, and it stays; $0830 gives $8300, less $0300 is $8000,
    // negative, so it becomes $0300.
    const Case cases[] = {
        {0x0000, 0x0000}, {0x0001, 0x0100}, {0x0002, 0x0200}, {0x0003, 0x0300}, {0xFFFF, 0xFF00},
        {0xFFFE, 0xFE00}, {0xFFFD, 0xFD00}, {0x0004, 0x0300}, {0x002F, 0x0300}, {0x0030, 0x0300},
        {0x0031, 0x0310}, {0xFFCF, 0xFCF0}, {0x07FF, 0x7FF0}, {0x0800, 0x8000}, {0x082F, 0x82F0},
        {0x0830, 0x0300}, {0x0FFF, 0x0300}, {0x1000, 0x0300}, {0x1031, 0x0310}, {0xF800, 0x8000},
        {0x8000, 0xFD00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "distance " << c.d);
        entry.a = c.d;
        // The rule branches on the flags before it loads anything, so Z and N must describe the
        // distance as the caller's subtraction leaves them. With flags that do not match A, the
        // run would take the wrong path.
        entry.flags = static_cast<uint8_t>((c.d == 0 ? 0x02 : 0) | (c.d & 0x8000 ? 0x80 : 0));
        Outcome o = run_differential(lbl::CODE_BFA9DE, entry);
        EXPECT_EQ(o.cpu.a, c.speed);
        EXPECT_EQ(o.cpu.x, 0x0F0F);
        EXPECT_EQ(o.cpu.y, 0x0E0E);
    }
    // Cycle totals: d = 0; d = 2; d = 49; d = -2; d = -4 (raised to $0300).
    struct Clock {
        uint16_t d;
        uint64_t cycles;
    };
    for (const Clock& c : {Clock{0x0000, 2 + 1 + 6}, Clock{0x0002, 2 + 2 + 1 + 5 + 1 + 9},
                           Clock{0x0031, 2 + 2 + 1 + 5 + 13 + 1 + 6}, Clock{0xFFFE, 2 + 2 + 10 + 1 + 14},
                           Clock{0xFFFC, 2 + 2 + 10 + 13 + 3 + 11}}) {
        SCOPED_TRACE(testing::Message() << "clocks of distance " << c.d);
        entry.a = c.d;
        entry.flags = static_cast<uint8_t>((c.d == 0 ? 0x02 : 0) | (c.d & 0x8000 ? 0x80 : 0));
        // The sums above are CPU cycles; each counts as 6 clocks here. For distance 0 they are a
        // branch (2), its taken penalty (1) and the return (6), so 9 cycles or 54 clocks.
        EXPECT_EQ(run_direct(CODE_BFA9DE_M0X0, lbl::CODE_BFA9DE, entry).clocks, c.cycles * 6);
    }
}

// Runs both axes from the hero at $0200,$0100. The distance is point minus position: the point
// $0100,$0200 gives -$100 and $100, hence the speeds $F000 and $1000.
TEST_F(SteeringTest, SpeedsTowardTheRecordedPoint) {
    struct Case {
        uint16_t tx, ty, vx, vy;
    };
    const Case cases[] = {
        {0x0200, 0x0100, 0x0000, 0x0000},
        {0x0202, 0x00FF, 0x0200, 0xFF00},
        {0x0100, 0x0200, 0xF000, 0x1000},
        {0x0A00, 0x0100, 0x8000, 0x0000}, // $0800 pixels: the speed points the other way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.tx << "," << c.ty);
        wram_word(wram::HeroTargetX + 2, c.tx);
        wram_word(wram::HeroTargetY + 2, c.ty);
        Outcome o = run_differential(lbl::CODE_BFA9BF, entry);
        EXPECT_EQ(word(o, wram::SpriteXSpeed + 4), c.vx);
        EXPECT_EQ(word(o, wram::SpriteYSpeed + 4), c.vy);
        // The Y axis is done last, so A leaves with the Y speed, X with the sprite slot and Y with
        // the hero index.
        EXPECT_EQ(o.cpu.a, c.vy);
        EXPECT_EQ(o.cpu.x, 4);
        EXPECT_EQ(o.cpu.y, 2);
    }
    // On the point: $A9BF, $A9DE (taken), $AA16, $A9CD, $A9DE (taken), $AA16, $A9DA.
    wram_word(wram::HeroTargetX + 2, 0x0200);
    wram_word(wram::HeroTargetY + 2, 0x0100);
    EXPECT_EQ(run_direct(CODE_BFA9BF_M0X0, lbl::CODE_BFA9BF, entry).clocks,
              (26u + 2 + 1 + 6 + 24 + 2 + 1 + 6 + 12) * 6);
    // A point off on both axes, so that the yield walk gets past the zero exit: X differs by -$100
    // (scaled and negated), Y by 2 (the small-distance path).
    wram_word(wram::HeroTargetX + 2, 0x0100);
    wram_word(wram::HeroTargetY + 2, 0x0102);
    expect_every_yield_resumes(lbl::CODE_BFA9BF, entry);
}

// The first hero (slot 2) follows; its partner (slot 4) has halted.
class StandingSpotTest : public routine_test::RoutineTest {
protected:
    static constexpr uint16_t kHero = 2, kPartner = 4, kHeroY = 0x0080;
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BFA8B4, lbl::CODE_BFA8B5, lbl::CODE_BFA9B3});
        stub(lbl::CODE_818003, StubReturn::kRtl, [this](RecompCpu* cpu) {
            auto it = surfaces.find(cpu->a);
            cpu->a = it == surfaces.end() ? static_cast<uint16_t>(kHeroY + 100) : it->second;
            cpu->y = 0x5A5A; // the query keeps no Y
            cpu->db = 0x81;
        });
        stub(lbl::Player_SetAnimation, StubReturn::kRtl);
        wram_word(wram::CurrentSpriteSlot, kHero);
        wram_word(wram::HeroIndex, 0);
        wram_word(wram::SpriteXPos + kHero, 0x00D8); // 40 pixels left of the partner
        wram_word(wram::SpriteYPos + kHero, kHeroY);
        wram_word(wram::SpriteXPos + kPartner, 0x0100);
        wram_word(wram::SpriteSurfaceDistance + kHero, 0);
        wram_word(wram::SpriteSurfaceDistance + kPartner, 0);
        wram_word(wram::SpriteXTargetSpeed + kPartner, 0);
        wram_word(wram::SpriteXSpeed + kPartner, 0);
        wram_word(wram::SpriteAttributes + kPartner, 0x4000); // faces left
        // The hero's own words start with distinct nonzero values: a test can then tell a word the
        // routine cleared or set from one it left alone.
        wram_word(wram::SpriteXTargetSpeed + kHero, 0x0111);
        wram_word(wram::SpriteXSpeed + kHero, 0x0222);
        wram_word(wram::SpriteYSpeed + kHero, 0x0333);
        wram_word(wram::SpriteState + kHero, 0x0011);
        wram_word(wram::SpriteControl + kHero, 0x0001);
        wram_word(wram::HeroTargetX, 0x4444);
        wram_word(wram::HeroFlags, 0x0100);
        wram_word(wram::HeroAnimation, 0x0017);
        wram_word(wram::FollowPathWriteIndex, 0x0016);
        wram_word(wram::FollowStateWord, 0);
        wram_word(wram::FollowSpotIndex, 0);
        wram_word(wram::FollowTrailAnim, 0x0017);
        // Marks the two scratch words, so that an exit before the distance is computed can be told
        // from a later one.
        wram_word(wram::ScratchPosition, 0x7676);
        wram_word(wram::ScratchPosition + 2, 0x7878);
        entry.x = 0x0F0F;
        entry.y = 0x0E0E;
    }
    // State 5 is what the routine stores on taking a spot; the fixture starts the hero in $0011,
    // so a 5 can only come from the run.
    bool taken(const Outcome& o) { return word(o, wram::SpriteState + kHero) == 5; }
    // The X positions asked of the terrain query, in call order; calls to the animation start are
    // left out.
    std::vector<uint16_t> probes(const Outcome& o) {
        std::vector<uint16_t> v;
        for (const auto& c : o.calls)
            if (c.target == 0x818003) v.push_back(c.a);
        return v;
    }
    // By default just one usable place: $0100 + 28 = $011C, to the right of a partner that faces
    // left, at the hero's own height.
    std::map<uint16_t, uint16_t> surfaces{{0x011C, kHeroY}};
    Entry entry;
};

TEST_F(StandingSpotTest, TakesTheSpotBehindThePartner) {
    Outcome o = run_differential(lbl::CODE_BFA8B5, entry);
    EXPECT_EQ(probes(o), (std::vector<uint16_t>{0x011C}));
    EXPECT_EQ(word(o, wram::HeroTargetX), 0x011C);
    EXPECT_EQ(word(o, wram::SpriteXTargetSpeed + kHero), 0);
    EXPECT_EQ(word(o, wram::SpriteXSpeed + kHero), 0);
    EXPECT_EQ(word(o, wram::SpriteYSpeed + kHero), 0);
    EXPECT_EQ(word(o, wram::SpriteState + kHero), 5);
    // Bit 15 is added to the control word's $0001 and bit 3 to the hero flags' $0100; the bits
    // already there must survive.
    EXPECT_EQ(word(o, wram::SpriteControl + kHero), 0x8001);
    // The spot index takes the follow path's write index as it stands at that moment, $0016 from
    // the fixture.
    EXPECT_EQ(word(o, wram::FollowSpotIndex), 0x0016);
    EXPECT_EQ(word(o, wram::FollowStateWord), 3);
    EXPECT_EQ(word(o, wram::HeroFlags), 0x0108);
    // On success the scratch words no longer hold the distance to the partner: they end as the
    // offset used, 28, and the spot itself.
    EXPECT_EQ(word(o, wram::ScratchPosition), 0x001C);
    EXPECT_EQ(word(o, wram::ScratchPosition + 2), 0x011C);
    EXPECT_EQ(call_names(o).back(), "Player_SetAnimation");
    EXPECT_EQ(o.calls.back().a, 0x0003);
    expect_every_yield_resumes(lbl::CODE_BFA8B5, entry);
}

TEST_F(StandingSpotTest, CycleTotalOfTheFirstSpot) {
    // A stub's own return, as the interpreter charges it: the animation
    // start with its one call (11 + 8 + 6 cycles of its own).
    wram_word(wram::HeroAnimation, 0x0017);
    entry.a = 0x0003;
    // Measures what one stub return costs: CODE_BFA9B3 runs with an animation (3) that differs
    // from the current one ($0017), so it makes its call, and its own 25 cycles are taken off. The
    // full run below passes two stubs, the query and the animation start, hence twice this amount.
    const uint64_t stub_clocks = run_direct(CODE_BFA9B3_M0X0, lbl::CODE_BFA9B3, entry).clocks - 25 * 6;
    // $A8B5, $A8BC (taken), $A8D0 (taken), $A8DC, $A8E1, $A8E6 (taken),
    // $A8EF, $A8F6, $A8FB, $A903 (taken), $A90D, query, $A91A, $A921,
    // $A926, $A957, $A995, $A99D, $A9A5, CODE_BFA9B3 with its call, $A9AB.
    const uint64_t cycles = 11 + 25 + 1 + 11 + 1 + 5 + 7 + 7 + 1 + 12 + 7 + 10 + 7 + 1 + 27 + 14 + 5 + 3 + 101 + 10 +
                            10 + 9 + (11 + 8 + 6) + 6;
    EXPECT_EQ(run_direct(CODE_BFA8B5_M0X0, lbl::CODE_BFA8B5, entry).clocks, cycles * 6 + 2 * stub_clocks);
}

TEST_F(StandingSpotTest, GuardsReturnBeforeAnyQuery) {
    struct Case {
        const char* what;
        uint16_t hero_x, hero_off, target, speed, partner_off;
        bool queries;
    };
    // The limits on both sides: a hero 27 to 29 pixels from the partner, to either side, already
    // stands at a spot and is refused, while 26 and 30 go on. The partner's target speed must be 0
    // and its speed below $20 in size; $8000 is its own 16-bit negation and still counts as too
    // fast.
    const Case cases[] = {
        {"hero off the ground", 0x00D8, 1, 0, 0, 0, false},
        {"27 pixels left", 0x00E5, 0, 0, 0, 0, false},
        {"28 pixels left", 0x00E4, 0, 0, 0, 0, false},
        {"29 pixels left", 0x00E3, 0, 0, 0, 0, false},
        {"27 pixels right", 0x011B, 0, 0, 0, 0, false},
        {"29 pixels right", 0x011D, 0, 0, 0, 0, false},
        {"26 pixels left", 0x00E6, 0, 0, 0, 0, true},
        {"30 pixels right", 0x011E, 0, 0, 0, 0, true},
        {"same X", 0x0100, 0, 0, 0, 0, true},
        {"partner about to move", 0x00D8, 0, 0x0001, 0, 0, false},
        {"partner speed $001F", 0x00D8, 0, 0, 0x001F, 0, true},
        {"partner speed $FFE1", 0x00D8, 0, 0, 0xFFE1, 0, true},
        {"partner speed $0020", 0x00D8, 0, 0, 0x0020, 0, false},
        {"partner speed $FFE0", 0x00D8, 0, 0, 0xFFE0, 0, false},
        {"partner speed $8000", 0x00D8, 0, 0, 0x8000, 0, false},
        {"partner off the ground", 0x00D8, 0, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(wram::SpriteXPos + kHero, c.hero_x);
        wram_word(wram::SpriteSurfaceDistance + kHero, c.hero_off);
        wram_word(wram::SpriteXTargetSpeed + kPartner, c.target);
        wram_word(wram::SpriteXSpeed + kPartner, c.speed);
        wram_word(wram::SpriteSurfaceDistance + kPartner, c.partner_off);
        Outcome o = run_differential(lbl::CODE_BFA8B5, entry);
        EXPECT_EQ(o.calls.empty(), !c.queries);
        // Each row that gets as far as the query also takes the spot: the place is measured from
        // the partner, so $011C serves wherever the hero stands.
        EXPECT_EQ(taken(o), c.queries);
        const uint16_t dx = static_cast<uint16_t>(0x0100 - c.hero_x);
        // Shows the order of the guards. The hero's ground test comes before the scratch words are
        // written; the signed distance and its size are stored before the partner is looked at, so
        // even a refusal over the partner leaves them changed.
        if (c.hero_off) {
            EXPECT_EQ(word(o, wram::ScratchPosition), 0x7676);
            EXPECT_EQ(word(o, wram::ScratchPosition + 2), 0x7878);
        } else if (!c.queries) {
            EXPECT_EQ(word(o, wram::ScratchPosition), dx);
            EXPECT_EQ(word(o, wram::ScratchPosition + 2), dx & 0x8000 ? static_cast<uint16_t>(-dx) : dx);
        }
        // A refusal must leave the hero's speed and recorded point as they were.
        if (!c.queries) {
            EXPECT_EQ(word(o, wram::SpriteXSpeed + kHero), 0x0222);
            EXPECT_EQ(word(o, wram::HeroTargetX), 0x4444);
        }
    }
    // Off the ground: $A8B5 with its taken branch into the lone RTS.
    wram_word(wram::SpriteSurfaceDistance + kHero, 1);
    EXPECT_EQ(run_direct(CODE_BFA8B5_M0X0, lbl::CODE_BFA8B5, entry).clocks, (11u + 1 + 6) * 6);
}

// A surface is usable up to 27 away from the hero's height in either direction, and the other side
// is asked only when the first one fails. Unused second surfaces are 0, which is 128 from the
// hero's height and so would be refused too.
TEST_F(StandingSpotTest, ProbeOrderByFacingAndTheHeightWindow) {
    struct Case {
        const char* what;
        uint16_t partner_x, attr, first_surface, second_surface;
        std::vector<uint16_t> probes;
        uint16_t spot; // 0: none
    };
    const Case cases[] = {
        {"facing left, first usable", 0x0100, 0x4000, kHeroY, 0, {0x011C}, 0x011C},
        {"facing right, first usable", 0x0100, 0x0000, kHeroY, 0, {0x00E4}, 0x00E4},
        {"surface 27 below", 0x0100, 0x4000, kHeroY - 27, 0, {0x011C}, 0x011C},
        {"surface 27 above", 0x0100, 0x4000, kHeroY + 27, 0, {0x011C}, 0x011C},
        {"surface 28 below, second level", 0x0100, 0x4000, kHeroY - 28, kHeroY, {0x011C, 0x00E4}, 0x00E4},
        {"surface 28 above, second 27 above", 0x0100, 0x4000, kHeroY + 28, kHeroY + 27, {0x011C, 0x00E4}, 0x00E4},
        {"neither usable", 0x0100, 0x4000, kHeroY + 28, kHeroY - 28, {0x011C, 0x00E4}, 0},
        {"28 below, then 28 above", 0x0100, 0x4000, kHeroY - 28, kHeroY + 28, {0x011C, 0x00E4}, 0},
        {"facing right, second usable", 0x0100, 0x0000, kHeroY + 40, kHeroY - 3, {0x00E4, 0x011C}, 0x011C},
        {"partner at $FFF0 facing left wraps", 0xFFF0, 0x4000, kHeroY, 0, {0x000C}, 0x000C},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(wram::SpriteXPos + kPartner, c.partner_x);
        wram_word(wram::SpriteAttributes + kPartner, c.attr);
        // The first place probed: 28 to the right with attribute $4000, 28 to the left without it;
        // the line after is the mirrored one. The cast wraps as the 16-bit sum does: $FFF0 + 28
        // gives $000C.
        const uint16_t ahead = static_cast<uint16_t>(c.partner_x + (c.attr ? 28 : -28));
        const uint16_t behind = static_cast<uint16_t>(c.partner_x - (c.attr ? 28 : -28));
        surfaces = {{ahead, c.first_surface}, {behind, c.second_surface}};
        Outcome o = run_differential(lbl::CODE_BFA8B5, entry);
        EXPECT_EQ(probes(o), c.probes);
        EXPECT_EQ(taken(o), c.spot != 0);
        EXPECT_EQ(word(o, wram::HeroTargetX), c.spot ? c.spot : 0x4444);
        // The data bank stays as the query left it, since the routine does not restore it; a
        // caller cannot count on its own bank after a probe.
        EXPECT_EQ(o.cpu.db, 0x81);
    }
    // Neither spot usable, with both queries: the yield walk passes both.
    wram_word(wram::SpriteXPos + kPartner, 0x0100);
    surfaces = {{0x011C, kHeroY + 28}, {0x00E4, kHeroY - 40}};
    expect_every_yield_resumes(lbl::CODE_BFA8B5, entry);
}

// Trail animations $56, $57 and $5A select $5A, the other rows 3. The start is skipped when the
// hero already plays the chosen one, so that it does not begin again; the spot is taken all the
// same, leaving the query as the single call.
TEST_F(StandingSpotTest, WalkAnimationFollowsTheTrailAnimation) {
    struct Case {
        uint16_t trail, current, animation;
        bool started;
    };
    const Case cases[] = {
        {0x0056, 0x0017, 0x005A, true}, {0x005A, 0x0017, 0x005A, true}, {0x0057, 0x0017, 0x005A, true},
        {0x0017, 0x0017, 0x0003, true}, {0x0057, 0x005A, 0x005A, false}, {0x0001, 0x0003, 0x0003, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "trail " << c.trail << " current " << c.current);
        wram_word(wram::FollowTrailAnim, c.trail);
        wram_word(wram::HeroAnimation, c.current);
        Outcome o = run_differential(lbl::CODE_BFA8B5, entry);
        ASSERT_TRUE(taken(o));
        EXPECT_EQ(o.calls.size(), c.started ? 2u : 1u);
        if (c.started) {
            EXPECT_EQ(o.calls.back().a, c.animation);
        }
    }
    // The animation start alone.
    wram_word(wram::HeroAnimation, 0x005A);
    entry.a = 0x005A;
    Outcome o = run_differential(lbl::CODE_BFA9B3, entry);
    EXPECT_TRUE(o.calls.empty());
    // Y is the hero index, loaded to read the hero's current animation, and Z is left set by the
    // comparison that found it equal.
    EXPECT_EQ(o.cpu.y, 0);
    EXPECT_EQ(o.cpu.flag_z, 1);
    EXPECT_EQ(run_direct(CODE_BFA9B3_M0X0, lbl::CODE_BFA9B3, entry).clocks, (11u + 1 + 6) * 6);
    entry.a = 0x0003;
    o = run_differential(lbl::CODE_BFA9B3, entry);
    ASSERT_EQ(o.calls.size(), 1u);
    EXPECT_EQ(o.calls[0].a, 0x0003);
    expect_every_yield_resumes(lbl::CODE_BFA9B3, entry);
    // The shared return is a bare RTS: A passes through and the cost is 6 cycles.
    o = run_differential(lbl::CODE_BFA8B4, entry);
    EXPECT_EQ(o.cpu.a, 0x0003);
    EXPECT_EQ(run_direct(CODE_BFA8B4_M0X0, lbl::CODE_BFA8B4, entry).clocks, 6u * 6);
}

} // namespace
