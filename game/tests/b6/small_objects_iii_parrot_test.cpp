// The parrot buddy: its dispatcher, the follow state with its follow point,
// target speeds and animation rate, the hold and re-entry states. The
// active hero's slot lookup and the two speed easings run for real; the
// movement by the speeds and the animation tick are stubs.
#include "routine_harness.h"
#include "listing_check.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;
using Names = std::vector<std::string>;

constexpr uint16_t kSlot = 0x001E;      // the parrot
constexpr uint16_t kYSpeed = 0x0EF1;
constexpr uint16_t kAnimTimer = 0x1105;
constexpr uint16_t kAnimRate = 0x1139;
constexpr uint16_t kWindowSprite = 0xDD; // DP word read by the window builder
constexpr uint16_t kFollowX = 0x76, kFollowY = 0x78;
constexpr uint16_t kStandIn = 0xFE00;    // free bank-$B6 ROM: LDA #$5555, RTL

// The target speed for a distance d, as the steps define it.
uint16_t target_for(int d) {
    const int v = std::clamp(16 * d, -0x0800, 0x0800);
    return static_cast<uint16_t>(v);
}

class ParrotTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_B6F581, lbl::CODE_B6F591, lbl::CODE_B6F5B1, lbl::CODE_B6F5B2, lbl::CODE_B6F5C2,
                      lbl::CODE_B6F5EF, lbl::CODE_B6F632, lbl::CODE_B6F664, lbl::Player_GetIndexOffset_Far,
                      lbl::CODE_BFB21B, lbl::CODE_BFB1CD});
        table(0xF591, 0xF5B1, 0xF5B2);
        rom(0xB60000 | kStandIn, {0xA9, 0x55, 0x55, 0x6B});
        // The easings' rate table (cartridge data) and the listed shift
        // chain it names: index 0 shifts three times.
        rom_word(0xBFB255, 0xB278);
        rom_listings({lbl::CODE_BFB273, lbl::CODE_BFB274, lbl::CODE_BFB275, lbl::CODE_BFB276, lbl::CODE_BFB277,
                      lbl::CODE_BFB278, lbl::CODE_BFB279, lbl::CODE_BFB27A});
        stub(lbl::Sprite_ApplyVelocity_Map, StubReturn::kRts, [](RecompCpu* cpu) { cpu->x = kSlot; });
        stub(lbl::Anim_Advance, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->x = 0x6666; });
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::sprite_slots::YReference, 0x0200);
        wram_word(wram::sprite_slots::CameraX, 0x0300);
        wram_word(wram::sprite_slots::CameraY, 0x0040);
        wram_word(wram::SpriteType + kSlot, 0x000D);
        wram_word(wram::SpriteXPos + kSlot, 0x0480);
        wram_word(wram::SpriteYPos + kSlot, 0x0100);
        wram_word(kAnimTimer + kSlot, 0x0123);
        wram_word(kWindowSprite, 0xFE00);
        hero(2, 0x0470, 0x00D0, 0);
        hero(4, 0x0500, 0x0090, 0x4000);
    }
    void table(uint16_t s0, uint16_t s1, uint16_t s2) {
        rom_word(0xB6F58B, s0), rom_word(0xB6F58D, s1), rom_word(0xB6F58F, s2);
    }
    void hero(uint16_t h, uint16_t x, uint16_t y, uint16_t attr) {
        wram_word(wram::SpriteXPos + h, x);
        wram_word(wram::SpriteYPos + h, y);
        wram_word(wram::SpriteAttributes + h, attr);
    }
    static Entry from_sprite_pass() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.a = e.x = 4 * 0x0D;
        e.db = 0x7E;
        return e;
    }
};

TEST_F(ParrotTest, ListingsStayWholeBesideTheTable) {
    routine_test::expect_rom_holds_listings({"CODE_B6F581", "CODE_B6F591", "CODE_B6F5B1", "CODE_B6F5B2",
                                             "CODE_B6F5C2", "CODE_B6F5EF", "CODE_B6F632", "CODE_B6F664"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(ParrotTest, UnknownTableWordRunsInTheInterpreter) {
    table(0xF591, 0xF5B1, kStandIn);
    wram_word(wram::SpriteState + kSlot, 2);
    const Entry e = from_sprite_pass();
    Outcome o = run_differential(lbl::CODE_B6F581, e);
    EXPECT_TRUE(o.calls.empty());
    EXPECT_EQ(o.cpu.a, 0x5555);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    EXPECT_EQ(word(o, wram::SpriteXPos + kSlot), 0x0480);
    expect_every_yield_resumes(lbl::CODE_B6F581, e);
}

// The follow point: 12 pixels behind the active hero by its facing, 48
// above it, no lower than screen row 224 (row = YReference - y - camera y,
// here $01C0 - y); then the target speeds toward it.
TEST_F(ParrotTest, FollowPointSitsBehindAndAboveTheActiveHero) {
    struct Case {
        uint16_t selector, attr, hero_y;
        uint16_t x, y; // the follow point
    };
    const Case cases[] = {
        {0, 0x0000, 0x00B0, 0x0470 - 12, 0x00E0}, // row 224: stays
        {1, 0x4000, 0x00B0, 0x0470 + 12, 0x00E0},
        {1, 0xBFFF, 0x00AF, 0x0470 - 12, 0x00E0}, // row 225: one pixel up
        {2, 0x4000, 0x0064, 0x0500 + 12, 0x00E0}, // far below the bottom
        {2, 0x0000, 0x019A, 0x0500 - 12, 0x01CA}, // above the top: stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "selector " << c.selector << " attr " << c.attr << " y " << c.hero_y);
        const uint16_t h = c.selector == 2 ? 4 : 2;
        wram_word(wram::ActiveHeroSelector, c.selector);
        hero(h, h == 2 ? 0x0470 : 0x0500, c.hero_y, c.attr);
        Entry e;
        e.db = 0x7E;
        Outcome o = run_differential(lbl::CODE_B6F5EF, e);
        EXPECT_EQ(word(o, kFollowX), c.x);
        EXPECT_EQ(word(o, kFollowY), c.y);
        EXPECT_EQ(word(o, wram::SpriteXTargetSpeed + kSlot), target_for(c.x - 0x0480));
        EXPECT_EQ(word(o, wram::SpriteYTargetSpeed + kSlot), target_for(c.y - 0x0100));
        EXPECT_EQ(o.cpu.x, kSlot);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        if (c.selector == 1) {
            expect_every_yield_resumes(lbl::CODE_B6F5EF, e);
        }
    }
}

// Target speeds: one sixteenth of the distance per frame in 8.8, capped at
// 8 pixels per frame either way.
TEST_F(ParrotTest, TargetSpeedsFollowTheDistance) {
    struct Case {
        int d;
        uint16_t v;
    };
    const Case cases[] = {{0, 0x0000},     {1, 0x0010},     {127, 0x07F0},   {128, 0x0800},
                          {2047, 0x0800},  {-1, 0xFFF0},    {-127, 0xF810},  {-128, 0xF800},
                          {-2047, 0xF800}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "distance " << c.d);
        wram_word(kFollowX, static_cast<uint16_t>(0x0480 + c.d));
        wram_word(kFollowY, static_cast<uint16_t>(0x0100 + c.d));
        Entry e;
        e.db = 0x7E;
        Outcome ox = run_differential(lbl::CODE_B6F632, e);
        EXPECT_EQ(word(ox, wram::SpriteXTargetSpeed + kSlot), c.v);
        EXPECT_EQ(ox.cpu.a, c.v);
        EXPECT_EQ(ox.cpu.x, kSlot);
        Outcome oy = run_differential(lbl::CODE_B6F664, e);
        EXPECT_EQ(word(oy, wram::SpriteYTargetSpeed + kSlot), c.v);
        EXPECT_EQ(oy.cpu.a, c.v);
        if (c.d == -127) {
            expect_every_yield_resumes(lbl::CODE_B6F632, e);
            expect_every_yield_resumes(lbl::CODE_B6F664, e);
        }
    }
}

// Animation rate: three quarters of the larger absolute speed, at least $160.
TEST_F(ParrotTest, AnimationRateFollowsTheLargerSpeed) {
    struct Case {
        uint16_t xs, ys, rate;
    };
    const Case cases[] = {{0x0000, 0x0000, 0x0160}, {471, 0x0000, 0x0160},       {0x0000, 0xFE28, 354},
                          {0x0400, 0xFF00, 0x0300}, {0xF800, 0x0400, 0x0600},    {0x0100, 0x0800, 0x0600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speeds " << c.xs << " " << c.ys);
        wram_word(wram::SpriteXSpeed + kSlot, c.xs);
        wram_word(kYSpeed + kSlot, c.ys);
        Entry e;
        e.db = 0x7E;
        e.x = kSlot;
        Outcome o = run_differential(lbl::CODE_B6F5C2, e);
        EXPECT_EQ(word(o, kAnimRate + kSlot), c.rate);
        EXPECT_EQ(o.cpu.a, c.rate);
        if (c.rate == 354) {
            expect_every_yield_resumes(lbl::CODE_B6F5C2, e);
        }
    }
}

// The follow state: DP $DD, the targets of this frame eased one eighth of
// the way (a difference within 7 snaps, 8 moves by one), the move, the rate
// from the eased speeds and the tick.
TEST_F(ParrotTest, FollowStateEasesTowardThisFramesTargets) {
    struct Case {
        uint16_t hero_x, hero_y; // active hero 2, facing toward larger x
        uint16_t xs, ys;         // speeds before
        uint16_t xs_after, ys_after;
    };
    // Far right and far above: both targets $0800; far left and far below: $F800.
    const Case cases[] = {
        {0x0700, 0x0200, 0x0000, 0x07F9, 0x0100, 0x0800},
        {0x0700, 0x0200, 0x07F8, 0x0000, 0x07F9, 0x0100},
        {0x0200, 0xFF00, 0xF807, 0xF808, 0xF800, 0xF807},
    };
    wram_word(wram::ActiveHeroSelector, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hero " << c.hero_x << "," << c.hero_y << " speeds " << c.xs << ","
                                        << c.ys);
        hero(2, c.hero_x, c.hero_y, 0);
        wram_word(wram::sprite_slots::YReference, 0x0000); // the row limit stays out of play
        wram_word(wram::sprite_slots::CameraY, 0x0000);
        wram_word(wram::SpriteXSpeed + kSlot, c.xs);
        wram_word(kYSpeed + kSlot, c.ys);
        const Entry e = from_sprite_pass();
        Outcome o = run_differential(lbl::CODE_B6F581, e);
        EXPECT_EQ(call_names(o), (Names{"Sprite_ApplyVelocity_Map", "Anim_Advance"}));
        EXPECT_EQ(word(o, kWindowSprite), kSlot);
        EXPECT_EQ(word(o, wram::SpriteXSpeed + kSlot), c.xs_after);
        EXPECT_EQ(word(o, kYSpeed + kSlot), c.ys_after);
        const int mx = std::abs(static_cast<int16_t>(c.xs_after)), my = std::abs(static_cast<int16_t>(c.ys_after));
        const int m = std::max(mx, my);
        EXPECT_EQ(word(o, kAnimRate + kSlot), std::max((m >> 1) + (m >> 2), 0x160));
        EXPECT_EQ(o.cpu.s, 0x01FF);
        if (&c == &cases[0]) {
            expect_every_yield_resumes(lbl::CODE_B6F581, e);
        }
    }
}

// Hold changes nothing; re-entry puts the parrot in the middle of the view
// and back to following, which the next frame does.
TEST_F(ParrotTest, HoldAndReEntryStates) {
    wram_word(wram::SpriteXSpeed + kSlot, 0x0123);
    {
        SCOPED_TRACE("hold");
        wram_word(wram::SpriteState + kSlot, 1);
        const Entry e = from_sprite_pass();
        Outcome o = run_differential(lbl::CODE_B6F581, e);
        EXPECT_TRUE(o.calls.empty());
        EXPECT_EQ(word(o, kWindowSprite), 0xFE00);
        EXPECT_EQ(word(o, wram::SpriteXPos + kSlot), 0x0480);
        EXPECT_EQ(word(o, wram::SpriteXSpeed + kSlot), 0x0123);
        EXPECT_EQ(word(o, kAnimTimer + kSlot), 0x0123);
        EXPECT_EQ(word(o, wram::SpriteState + kSlot), 1);
        expect_every_yield_resumes(lbl::CODE_B6F581, e);
    }
    SCOPED_TRACE("re-entry");
    wram_word(wram::SpriteState + kSlot, 2);
    const Entry e = from_sprite_pass();
    Outcome o = run_differential(lbl::CODE_B6F581, e);
    EXPECT_TRUE(o.calls.empty());
    EXPECT_EQ(word(o, wram::SpriteXPos + kSlot), 0x0380);
    EXPECT_EQ(word(o, wram::SpriteYPos + kSlot), 0x0100);
    EXPECT_EQ(word(o, wram::SpriteXSpeed + kSlot), 0x0123);
    EXPECT_EQ(word(o, wram::SpriteState + kSlot), 0);
    EXPECT_EQ(word(o, kWindowSprite), 0xFE00);
    expect_every_yield_resumes(lbl::CODE_B6F581, e);
    Entry next = routine_test::continuing(o);
    next.jsl = true;
    next.tail_jump = true;
    Outcome o2 = run_differential(lbl::CODE_B6F581, next);
    EXPECT_EQ(call_names(o2), (Names{"Sprite_ApplyVelocity_Map", "Anim_Advance"}));
    EXPECT_EQ(word(o2, kWindowSprite), kSlot);
}

} // namespace
