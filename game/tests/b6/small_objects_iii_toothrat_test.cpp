// The Toothrat (CODE_B68738 and its walking state CODE_B68746, with the
// defeat test CODE_B6876F and the defeated state CODE_B6875F running for
// real) and the millstone Toothrat (CODE_B6F489, its frame ends CODE_B6F49D,
// CODE_B6F4A4, CODE_B6F4AC, CODE_B6F4B0, CODE_B6F4B9, CODE_B6F4BF and its
// states CODE_B6F4D3, CODE_B6F4E0, CODE_B6F4F2, CODE_B6F51A, CODE_B6F521
// with the trigger test CODE_B6F54F): the defeat order, the window checks
// of each frame end, the trigger, the path rate, the freeing of the other
// millstones, and a millstone over frames from waiting to its path's end.
#include "routine_harness.h"
#include "wram/animation.h"
#include "wram/fades.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using namespace wram;
using sprite_states::TypeParam1375;
using sprite_states::TypeParam13E9;
using sprite_states::TypeParam145D;
using sprite_states::TypeParam1491;
using sprite_states::TypeParam14C5;
using Names = std::vector<std::string>;

constexpr uint16_t kSlot = 0x0016;
constexpr uint16_t kHero = 0x0002;

uint16_t wram16(const RecompCpu* cpu, uint32_t a) {
    return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8);
}
void set_wram16(RecompCpu* cpu, uint32_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}

class GnawerFixture : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        stub(lbl::Player_CallStateRoutine_Far, StubReturn::kRtl);
        stub(lbl::Anim_Advance, StubReturn::kRtl, [](RecompCpu* cpu) {
            cpu->x = wram16(cpu, CurrentSpriteSlot);
            cpu->db = 0xBE;
        });
        stub(lbl::Anim_Start, StubReturn::kRtl, [](RecompCpu* cpu) {
            set_wram16(cpu, AnimRate + wram16(cpu, CurrentSpriteSlot), 0x0100);
        });
        stub(lbl::Sprite_Despawn, StubReturn::kRtl, [this](RecompCpu* cpu) {
            const uint16_t slot = wram16(cpu, CurrentSpriteSlot);
            freed_.push_back(slot);
            set_wram16(cpu, SpriteType + slot, 0);
        });
        wram_word(CurrentSpriteSlot, kSlot);
    }
    static Entry main_entry(uint16_t type) {
        Entry e;
        e.jsl = true;
        e.x = static_cast<uint16_t>(4 * type);
        e.db = 0x80;
        e.dead_stack = true;
        return e;
    }
    static Entry next_frame(const Outcome& o, uint16_t type) {
        Entry e = routine_test::continuing(o);
        e.jsl = true;
        e.x = static_cast<uint16_t>(4 * type);
        e.db = 0x80;
        e.dead_stack = true;
        return e;
    }
    std::vector<uint16_t> freed_;
};

// ---- Toothrat ---------------------------------------------------------------------

class ToothratTest : public GnawerFixture {
protected:
    void SetUp() override {
        GnawerFixture::SetUp();
        rom_listings({lbl::CODE_B6875F, lbl::CODE_B6876F});
        rom_word(0xB68742, 0x8746); // the state table
        rom_word(0xB68744, 0x875F);
        stub(lbl::CODE_BFFA85, StubReturn::kRtl);
        stub(lbl::CODE_BFC703, StubReturn::kRtl);
        stub(lbl::CODE_BDF4EE, StubReturn::kRtl);
        stub(lbl::CODE_BDF421, StubReturn::kRtl);
        wram_word(SpriteType + kSlot, 0x004D);
        wram_word(SpriteSubStateWord + kSlot, 0x000C);
        wram_word(hitbox::CollisionClass + kSlot, 0x0021);
    }
};

TEST_F(ToothratTest, WalksAndIsDefeatedAfterItsStep) {
    const struct {
        uint16_t event;
        bool defeated;
    } cases[] = {{0x0000, false}, {0x0001, true}, {0x0020, true}, {0x0080, true}, {0x8000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        wram_word(SpriteState + kSlot, 0);
        wram_word(SpriteEvent + kSlot, c.event);
        Outcome o = run_translated(lbl::CODE_B68738, main_entry(0x4D));
        if (c.defeated) {
            // The walking step ran first; no contact or off-screen test after it.
            EXPECT_EQ(call_names(o),
                      (Names{"Player_CallStateRoutine_Far", "Anim_Advance", "Anim_Start", "CODE_BFFA85"}));
            ASSERT_GE(o.calls.size(), 3u);
            EXPECT_EQ(o.calls[2].a, 0x015C);
        } else {
            EXPECT_EQ(call_names(o),
                      (Names{"Player_CallStateRoutine_Far", "Anim_Advance", "CODE_BFC703", "CODE_BDF4EE"}));
        }
        ASSERT_GE(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].a, 0x000C);
        EXPECT_EQ(word(o, SpriteEvent + kSlot), 0);
        EXPECT_EQ(word(o, SpriteState + kSlot), c.defeated ? 1 : 0);
        EXPECT_EQ(word(o, hitbox::CollisionClass + kSlot), c.defeated ? 0 : 0x0021);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(ToothratTest, DefeatedIgnoresHitsAndUnknownStatesGoToTheInterpreter) {
    wram_word(SpriteState + kSlot, 1);
    wram_word(SpriteEvent + kSlot, 0x0001);
    Outcome d = run_translated(lbl::CODE_B68738, main_entry(0x4D));
    EXPECT_EQ(call_names(d), (Names{"Player_CallStateRoutine_Far", "Anim_Advance", "CODE_BDF421"}));
    ASSERT_GE(d.calls.size(), 1u);
    EXPECT_EQ(d.calls[0].a, 0x0064);
    EXPECT_EQ(word(d, SpriteEvent + kSlot), 0x0001);
    rom_word(0xB68744, 0xFD00);
    rom(0xB6FD00, {0xA9, 0x34, 0x12, 0x6B}); // LDA #$1234; RTL, in ROM no listing holds
    Outcome o = run_translated(lbl::CODE_B68738, main_entry(0x4D));
    EXPECT_EQ(o.cpu.a, 0x1234);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(ToothratTest, ResumesFromEveryBlock) {
    for (uint16_t event : {0, 1}) {
        SCOPED_TRACE(event);
        wram_word(SpriteState + kSlot, 0);
        wram_word(SpriteEvent + kSlot, event);
        const auto points = yield_points(lbl::CODE_B68738, main_entry(0x4D));
        ASSERT_GT(points.size(), 1u); // the states and the defeat test stop at their blocks too
        EXPECT_EQ(points[0].block, 0xB68738u);
        expect_every_yield_resumes(lbl::CODE_B68738, main_entry(0x4D));
    }
}

// ---- Millstone Toothrat --------------------------------------------------------------

class MillstoneTest : public GnawerFixture {
protected:
    void SetUp() override {
        GnawerFixture::SetUp();
        // The window checks run for real; the placement handling and the
        // placement despawn they reach are stubs.
        rom_listings({lbl::CODE_BCBC77, lbl::CODE_BCBC98, lbl::CODE_BCBCB9, lbl::CODE_BCBCB1, lbl::CODE_BCBCB5});
        // The state table, in this fixture's order.
        const uint16_t table[] = {0xF521, 0xF4E0, 0xF4F2, 0xF51A, 0xF4D3};
        for (int i = 0; i < 5; ++i) rom_word(0xB6F493 + 2 * i, table[i]);
        stub(lbl::CODE_BFC707, StubReturn::kRtl);
        stub(lbl::CODE_BDF502, StubReturn::kRtl, [this](RecompCpu* cpu) {
            if (placement_frees_) set_wram16(cpu, SpriteType + wram16(cpu, CurrentSpriteSlot), 0);
        });
        stub(lbl::CODE_BDF6A9, StubReturn::kRtl, [](RecompCpu* cpu) {
            set_wram16(cpu, SpriteType + wram16(cpu, CurrentSpriteSlot), 0);
        });
        stub(lbl::Player_GetIndexOffset_Far, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->y = kHero; });
        stub(lbl::Sprite_ApplyVelocity_Map, StubReturn::kRts);
        // The path step: a speed entry and a waypoint per call, or the end.
        stub(lbl::CODE_B6AAB7, StubReturn::kRtl, [this](RecompCpu* cpu) {
            const uint16_t x = cpu->x;
            const uint16_t pointer = wram16(cpu, TypeParam1375 + x);
            if (pointer == 0) return;
            if (path_left_-- <= 0) {
                set_wram16(cpu, TypeParam1375 + x, 0);
                set_wram16(cpu, SpriteXSpeed + x, 0);
                set_wram16(cpu, SpriteYSpeed + x, 0);
                return;
            }
            set_wram16(cpu, TypeParam13E9 + x, path_speed_);
            set_wram16(cpu, TypeParam1375 + x, static_cast<uint16_t>(pointer + 8));
            set_wram16(cpu, SpriteXSpeed + x, 0x0100);
        });
        wram_word(SpriteType + kSlot, 0x0071);
        wram_word(SpriteXPos + kSlot, 0x0180);
        wram_word(SpriteYPos + kSlot, 0x0040);
        wram_word(sprite_slots::ScannerLeft, 0x0100);
        wram_word(sprite_slots::ScannerRight, 0x0200);
        wram_word(RasterAnchorX, 0x1111);
    }
    void lines(uint16_t t1, uint16_t m1, uint16_t t2, uint16_t m2, uint16_t hero_x, uint16_t hero_y) {
        wram_word(TypeParam13E9 + kSlot, t1);
        wram_word(TypeParam145D + kSlot, m1);
        wram_word(TypeParam1491 + kSlot, t2);
        wram_word(TypeParam14C5 + kSlot, m2);
        wram_word(SpriteXPos + kHero, hero_x);
        wram_word(SpriteYPos + kHero, hero_y);
    }
    bool placement_frees_ = false;
    int path_left_ = 0;
    uint16_t path_speed_ = 0;
};

TEST_F(MillstoneTest, FrameEndsAndTheirWindowChecks) {
    const struct {
        const char* what;
        const KitLabel* end;
        uint16_t countdown, left, right, x;
        bool placement_frees, freed;
    } cases[] = {
        {"placement check, countdown 2, inside", &lbl::CODE_B6F49D, 2, 0x0100, 0x0200, 0x0180, false, true},
        {"placement check, outside, placement frees", &lbl::CODE_B6F49D, 0, 0x0100, 0x0200, 0x0300, true, true},
        {"placement check, outside, placement keeps", &lbl::CODE_B6F49D, 0, 0x0100, 0x0200, 0x0300, false, false},
        {"placement check, inside", &lbl::CODE_B6F49D, 0, 0x0100, 0x0200, 0x0180, true, false},
        {"plain check, countdown 2, inside", &lbl::CODE_B6F4B0, 2, 0x0100, 0x0200, 0x0180, false, false},
        {"plain check, x at L", &lbl::CODE_B6F4B0, 0, 0x0100, 0x0200, 0x00E0, false, true},
        {"plain check, x just past L", &lbl::CODE_B6F4B0, 0, 0x0100, 0x0200, 0x00E1, false, false},
        {"plain check, x at R", &lbl::CODE_B6F4B0, 0, 0x0100, 0x0200, 0x0220, false, false},
        {"plain check, x just past R", &lbl::CODE_B6F4B0, 0, 0x0100, 0x0200, 0x0221, false, true},
        {"plain check, L clamped to 0, x = 0", &lbl::CODE_B6F4B0, 0, 0x0010, 0x0200, 0x0000, false, true},
        {"plain check, L clamped to 0, x = 1", &lbl::CODE_B6F4B0, 0, 0x0010, 0x0200, 0x0001, false, false},
        {"no check, countdown 2, outside", &lbl::CODE_B6F4AC, 2, 0x0100, 0x0200, 0x0300, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        placement_frees_ = c.placement_frees;
        wram_word(sprite_slots::SpritePassCountdown, c.countdown);
        wram_word(sprite_slots::ScannerLeft, c.left);
        wram_word(sprite_slots::ScannerRight, c.right);
        wram_word(SpriteXPos + kSlot, c.x);
        Outcome o = run_translated(*c.end, main_entry(0x71));
        // The contact test on record $11 and the position come first, whatever follows.
        ASSERT_FALSE(o.calls.empty());
        EXPECT_EQ(call_names(o)[0], "CODE_BFC707");
        ASSERT_GE(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].a, 0x0011);
        EXPECT_EQ(word(o, SpriteType + kSlot), c.freed ? 0 : 0x0071);
        EXPECT_EQ(word(o, RasterAnchorX), c.freed ? 0xFE00 : c.x);
        EXPECT_EQ(word(o, RasterAnchorY), 0x0040);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(MillstoneTest, TriggerConfigurations) {
    const struct {
        const char* what;
        uint16_t t1, m1, t2, m2, hero_x, hero_y;
        bool fires;
    } cases[] = {
        {"equal, bit 0 clear", 0x0300, 0x0000, 0, 0, 0x0300, 0x0000, true},
        {"equal, bit 0 set", 0x0300, 0x0001, 0, 0, 0x0300, 0x0000, false},
        {"unsigned: $8000 against $7FFF", 0x7FFF, 0x0000, 0, 0, 0x8000, 0x0000, true},
        {"$8001: y below", 0x0100, 0x8001, 0, 0, 0x0FFF, 0x00FF, true},
        {"$8001: y at the threshold", 0x0100, 0x8001, 0, 0, 0x0000, 0x0100, false},
        {"test 2 fails", 0x0300, 0x0000, 0x0200, 0x8000, 0x0400, 0x0100, false},
        {"both pass", 0x0300, 0x0000, 0x0200, 0x8000, 0x0400, 0x0200, true},
        {"test 1 fails, test 2 would pass", 0x0300, 0x0000, 0x0200, 0x8000, 0x0200, 0x0200, false},
        // No second line ($1491 = 0): test 1 alone decides, whatever $14C5
        // holds (read as a line against 0 with bit 0 set, it would fail).
        {"no test 2, bit 0 of $14C5 set", 0x0300, 0x0000, 0, 0x0001, 0x0300, 0x0000, true},
        // Test 2 on the hero's x (bit 15 of $14C5 clear), with the hero's y on
        // the other side of the threshold: only the x decides.
        {"test 2 on x: x at or above, y below", 0x0100, 0x0000, 0x0300, 0x0000, 0x0400, 0x0100, true},
        {"test 2 on x: x below, y above", 0x0100, 0x8000, 0x0300, 0x0000, 0x0200, 0x0400, false},
        {"test 2 on x, bit 0 set: x below, y above", 0x0100, 0x8000, 0x0300, 0x0001, 0x0200, 0x0400, true},
        {"test 2 on x, bits 1-14 set: x below, y above", 0x0100, 0x8000, 0x0300, 0x7FFE, 0x0200, 0x0400, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        lines(c.t1, c.m1, c.t2, c.m2, c.hero_x, c.hero_y);
        Entry e;
        e.x = kSlot;
        e.dead_stack = true;
        Outcome o = run_translated(lbl::CODE_B6F54F, e);
        EXPECT_EQ(o.cpu.flag_c != 0, c.fires);
        EXPECT_EQ(o.cpu.x, kSlot);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(MillstoneTest, PathRate) {
    const struct {
        uint16_t speed, rate;
    } cases[] = {{0x0000, 0x0100}, {0x0200, 0x0100}, {0x0202, 0x0101}, {0x8400, 0x0200}, {0x7FFF, 0x3FFF}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        wram_word(SpriteState + kSlot, 2);
        wram_word(TypeParam1375 + kSlot, 0xE800);
        path_left_ = 1;
        path_speed_ = c.speed;
        Outcome o = run_translated(lbl::CODE_B6F489, main_entry(0x71));
        EXPECT_EQ(call_names(o), (Names{"Sprite_ApplyVelocity_Map", "Anim_Advance", "CODE_B6AAB7", "CODE_BFC707"}));
        EXPECT_EQ(word(o, AnimRate + kSlot), c.rate);
        EXPECT_EQ(word(o, SpriteState + kSlot), 2);
    }
    // A path pointer of 0 on the first path frame: the state moves on at once.
    wram_word(TypeParam1375 + kSlot, 0);
    wram_word(TypeParam13E9 + kSlot, 0);
    Outcome o = run_translated(lbl::CODE_B6F489, main_entry(0x71));
    EXPECT_EQ(word(o, SpriteState + kSlot), 3);
    EXPECT_EQ(word(o, AnimRate + kSlot), 0x0100);
    EXPECT_EQ(word(o, RasterAnchorX), 0x0180);
}

TEST_F(MillstoneTest, StartFreesTheOtherMillstones) {
    for (uint16_t s : {0x0000, 0x0002, 0x0004, 0x0006, 0x0020, 0x0032, 0x0034, 0x0040}) wram_word(SpriteType + s, 0x0071);
    wram_word(SpriteType + 0x0010, 0x0070);
    wram_word(SpriteState + kSlot, 0);
    lines(0x0300, 0x0000, 0, 0, 0x0200, 0x0000);
    Outcome o = run_translated(lbl::CODE_B6F489, main_entry(0x71));
    EXPECT_EQ(freed_, (std::vector<uint16_t>{0x0006, 0x0020, 0x0032}));
    for (uint16_t s : std::initializer_list<uint16_t>{0x0000, 0x0002, 0x0004, 0x0034, 0x0040, kSlot})
        EXPECT_EQ(word(o, SpriteType + s), 0x0071) << s;
    EXPECT_EQ(word(o, SpriteType + 0x0010), 0x0070);
    EXPECT_EQ(word(o, CurrentSpriteSlot), kSlot);
    EXPECT_EQ(word(o, SpriteState + kSlot), 1); // the waiting state ran: the trigger did not fire
    EXPECT_EQ(word(o, TypeParam13E9 + kSlot), 0x0300);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    // The trigger already holds: the frame ends in state 2 with the speed word 0.
    lines(0x0300, 0x0000, 0, 0, 0x0300, 0x0000);
    Outcome f = run_translated(lbl::CODE_B6F489, main_entry(0x71));
    EXPECT_EQ(word(f, SpriteState + kSlot), 2);
    EXPECT_EQ(word(f, TypeParam13E9 + kSlot), 0);
    EXPECT_EQ(word(f, RasterAnchorX), 0x0180);
}

TEST_F(MillstoneTest, StateOutsideTheTableAndYields) {
    wram_word(TypeParam1375 + kSlot, 0xE800);
    wram_word(SpriteType + 0x0006, 0x0071);
    for (uint16_t s : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(s);
        wram_word(SpriteState + kSlot, s);
        const auto points = yield_points(lbl::CODE_B6F489, main_entry(0x71));
        ASSERT_GT(points.size(), 1u); // the frame ends and the window checks stop at their blocks too
        EXPECT_EQ(points[0].block, 0xB6F489u);
        expect_every_yield_resumes(lbl::CODE_B6F489, main_entry(0x71));
    }
    // State 5 reads the word after the table, the first bytes of CODE_B6F49D: placed over them
    // only now, after the walks that run that routine's listed bytes.
    rom_word(0xB6F49D, 0xFD00);
    rom(0xB6FD00, {0xA9, 0x34, 0x12, 0x6B}); // LDA #$1234; RTL, in ROM no listing holds
    wram_word(SpriteState + kSlot, 5);
    Outcome o = run_translated(lbl::CODE_B6F489, main_entry(0x71));
    EXPECT_EQ(o.cpu.a, 0x1234);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

// A millstone that waits, fires its trigger, follows a path of three legs to
// its end and moves on to the animating state, publishing its position
// every frame and never released while on its path.
TEST_F(MillstoneTest, WaitsFollowsItsPathAndMovesOn) {
    wram_word(SpriteState + kSlot, 1);
    wram_word(TypeParam1375 + kSlot, 0xE800);
    lines(0x0300, 0x0000, 0, 0, 0x0200, 0x0000);
    path_left_ = 3;
    path_speed_ = 0x0400;
    Outcome o = run_translated(lbl::CODE_B6F489, main_entry(0x71));
    EXPECT_EQ(word(o, SpriteState + kSlot), 1);
    o.wram[SpriteXPos + kHero + 1] = 0x03; // the hero crosses the line
    o = run_translated(lbl::CODE_B6F489, next_frame(o, 0x71));
    EXPECT_EQ(word(o, SpriteState + kSlot), 2);
    EXPECT_EQ(word(o, TypeParam13E9 + kSlot), 0);
    // Far outside the window: the path state is never released.
    o.wram[SpriteXPos + kSlot + 1] = 0x40;
    int frames = 0;
    while (word(o, SpriteState + kSlot) == 2 && frames < 10) {
        o = run_translated(lbl::CODE_B6F489, next_frame(o, 0x71));
        ++frames;
        if (word(o, SpriteState + kSlot) == 2) {
            EXPECT_EQ(word(o, AnimRate + kSlot), 0x0200);
        }
        EXPECT_EQ(word(o, SpriteType + kSlot), 0x0071);
        EXPECT_EQ(word(o, RasterAnchorX), 0x4080);
    }
    EXPECT_EQ(frames, 4); // three legs, then the end
    EXPECT_EQ(word(o, SpriteState + kSlot), 3);
    EXPECT_EQ(word(o, SpriteXSpeed + kSlot), 0);
    // The animating state's window check releases it.
    Outcome last = run_translated(lbl::CODE_B6F489, next_frame(o, 0x71));
    EXPECT_EQ(word(last, SpriteType + kSlot), 0);
    EXPECT_EQ(word(last, RasterAnchorX), 0xFE00);
}

} // namespace
