// The entrance-triggered hero launcher (CODE_B6F340 with its states
// CODE_B6F358, CODE_B6F36E, CODE_B6F384, CODE_B6F38B, CODE_B6F39B and the
// burst CODE_B6F39F) and the hero launch set-up (CODE_B6F3F3, CODE_B6F3F7,
// CODE_B6F46B): activation on its entrance, the 49-frame countdown with
// its burst, the launch of the active hero and its partner, and a launcher
// over frames from its entrance to the launch.
#include "routine_harness.h"
#include "wram/animation.h"
#include "wram/hero.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

#include <cstdint>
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
using Names = std::vector<std::string>;

// Sprite slots are byte offsets into parallel word arrays, so adding this to a table's base
// address gives the launcher's own word. The heroes use offsets 2 and 4 in the same arrays.
constexpr uint16_t kLauncher = 0x0018;
constexpr uint16_t kParams = 0x0FC1; // the launch parameters, one per byte
// Slot offset of the sprite a hero rides. A hero counts as mounted when its word in HeroInputWords
// holds this offset instead of 0.
constexpr uint16_t kMount = 0x0022;

// Reads a little-endian word straight from the running CPU's memory. The stubs need this because
// they run in the middle of a routine, before there is an Outcome to inspect.
uint16_t wram16(const RecompCpu* cpu, uint32_t a) {
    return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8);
}
void set_wram16(RecompCpu* cpu, uint32_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}

// The launch set-up runs for real with the hero slot lookup and the hero
// animation entry; the animation start and the other services are stubs.
class LaunchFixture : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::Player_GetIndexOffset_Far, lbl::Player_GetIndexOffset, lbl::Player_SetAnimation});
        // Records who is being animated at the moment of the call: the current slot, the animation
        // in A and the hero index. It then writes rate 0x0100 and changes the data bank. A final
        // rate of 0x0200 must therefore have been written by the routine under test after this
        // call returned.
        stub(lbl::Anim_Start, StubReturn::kRtl, [this](RecompCpu* cpu) {
            const uint16_t slot = wram16(cpu, CurrentSpriteSlot);
            started_.push_back({slot, cpu->a, wram16(cpu, HeroIndex)});
            set_wram16(cpu, AnimRate + slot, 0x0100);
            cpu->db = 0xBE;
        });
        wram_word(CurrentSpriteSlot, kLauncher);
        // The two bytes differ so that a swap would show: the low byte 0x34 must reach
        // TypeParam13E9 and the high byte 0x12 TypeParam1375.
        wram_word(kParams + kLauncher, 0x1234);
        wram_word(SpriteXSpeed + kLauncher, 0x0380);
        wram_word(SpriteYSpeed + kLauncher, 0x0500);
        // Both heroes start with non-zero collision flags and state 0x11, which makes a cleared or
        // launched hero distinguishable from one that was left alone.
        wram_word(SpriteCollisionFlags + 2, 0x0101);
        wram_word(SpriteCollisionFlags + 4, 0x0101);
        wram_word(SpriteState + 2, 0x0011);
        wram_word(SpriteState + 4, 0x0011);
    }
    // One animation start as the stub saw it. For a hero, hero_index is its slot minus 2, so slot
    // 4 gives index 2.
    struct Started {
        uint16_t slot, animation, hero_index;
        bool operator==(const Started&) const = default;
    };
    // Grows across every run within one test, so a test that runs a routine repeatedly must clear
    // it or count the earlier entries.
    std::vector<Started> started_;
};

class LaunchSetUpTest : public LaunchFixture {
protected:
    static Entry far_entry() {
        Entry e;
        e.jsl = true;
        e.db = 0x80;
        e.dead_stack = true;
        return e;
    }
};

TEST_F(LaunchSetUpTest, TheActiveHeroTakesTheSourcesLaunch) {
    // Only selector 2 picks the hero in slot 4. The values 0, 1 and 3 all resolve to slot 2.
    const struct {
        uint16_t selector, hero, partner;
    } cases[] = {{0, 2, 4}, {1, 2, 4}, {2, 4, 2}, {3, 2, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selector);
        started_.clear();
        wram_word(ActiveHeroSelector, c.selector);
        // Each run starts from the memory set up through wram_word, not from the previous run's
        // result. That is why the third case can expect slot 2 to be untouched although the first
        // two launched it.
        Outcome o = run_translated(lbl::CODE_B6F3F3, far_entry());
        const uint16_t h = c.hero;
        EXPECT_EQ(word(o, SpriteState + h), 0x0048);
        EXPECT_EQ(word(o, SpriteCollisionFlags + h), 0);
        EXPECT_EQ(word(o, TypeParam13E9 + h), 0x0034);
        EXPECT_EQ(word(o, TypeParam1375 + h), 0x0012);
        EXPECT_EQ(word(o, SpriteXSpeed + h), 0x0380);
        // The source's speed goes to both the current and the target speed, so the two agree at
        // the moment of launch.
        EXPECT_EQ(word(o, SpriteXTargetSpeed + h), 0x0380);
        EXPECT_EQ(word(o, SpriteYSpeed + h), 0x0500);
        EXPECT_EQ(word(o, TypeParam145D + h), 4);
        // Riding nothing: animation $17 ($7F for the second hero) at rate $0200.
        EXPECT_EQ(word(o, HeroAnimation + (h - 2)), 0x0017);
        ASSERT_EQ(started_.size(), 1u);
        // HeroAnimation keeps the common number 0x17 for either hero, while the animation start
        // receives 0x7F for slot 4.
        EXPECT_EQ(started_[0], (Started{h, static_cast<uint16_t>(h == 4 ? 0x7F : 0x17), static_cast<uint16_t>(h - 2)}));
        EXPECT_EQ(word(o, AnimRate + h), 0x0200);
        EXPECT_EQ(word(o, HeroIndex), h - 2);
        // The partner is left alone without bit 0 of GameStateFlags.
        EXPECT_EQ(word(o, SpriteState + c.partner), 0x0011);
        // The current slot is the hero's while its animation starts, as started_ shows, and has to
        // be the launcher's again afterwards, because later calls act on whatever slot is current.
        EXPECT_EQ(word(o, CurrentSpriteSlot), kLauncher);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(LaunchSetUpTest, AMountedHeroKeepsItsAnimationAndThePartnerIsLaunchedToo) {
    // The first word belongs to the hero in slot 2, which is the active one here.
    wram_word(HeroInputWords, kMount);
    wram_word(AnimRate + kMount, 0x0180);
    wram_word(AnimRate + 2, 0x0140);
    Outcome alone = run_translated(lbl::CODE_B6F3F3, far_entry());
    EXPECT_TRUE(started_.empty());
    // Anim_Start was not called, so this 0x0100 comes from the set-up itself and not from the
    // stub. The mount's rate changes from 0x0180 while the hero's own 0x0140 stays.
    EXPECT_EQ(word(alone, AnimRate + kMount), 0x0100);
    EXPECT_EQ(word(alone, AnimRate + 2), 0x0140);
    EXPECT_EQ(word(alone, SpriteState + 2), 0x0048);
    wram_word(GameStateFlags, 0x0001);
    Outcome both = run_translated(lbl::CODE_B6F3F3, far_entry());
    // The first run recorded nothing, so the single entry belongs to the second run and is the
    // unmounted partner's.
    ASSERT_EQ(started_.size(), 1u);
    EXPECT_EQ(started_[0], (Started{4, 0x7F, 2}));
    // The partner enters state 2, not the active hero's 0x0048.
    EXPECT_EQ(word(both, SpriteState + 4), 2);
    EXPECT_EQ(word(both, SpriteCollisionFlags + 4), 0);
    EXPECT_EQ(word(both, AnimRate + 4), 0x0200);
    EXPECT_EQ(word(both, SpriteXSpeed + 4), 0); // the partner's speeds and parameters stay
    EXPECT_EQ(word(both, TypeParam13E9 + 4), 0);
    EXPECT_EQ(word(both, HeroIndex), 2);        // the partner's index
    EXPECT_EQ(word(both, CurrentSpriteSlot), kLauncher);
    EXPECT_EQ(both.cpu.x, 4);
    expect_every_yield_resumes(lbl::CODE_B6F3F3, far_entry());
}

TEST_F(LaunchSetUpTest, TheBarrelCannonsCallCopiesTheHeroOntoItself) {
    // With the hero itself as the current slot, source and destination are the same. The
    // launcher's 0x0380 is still in its own slot, so reading the wrong source would show.
    wram_word(CurrentSpriteSlot, 2);
    wram_word(HeroInputWords, kMount);
    wram_word(kParams + 2, 0x0507);
    wram_word(SpriteXSpeed + 2, 0xFD00);
    // Starts at 0 so that the copy of the speed 0xFD00 (-0x0300) into the target is visible.
    wram_word(SpriteXTargetSpeed + 2, 0x0000);
    Outcome o = run_translated(lbl::CODE_B6F3F3, far_entry());
    EXPECT_EQ(word(o, SpriteXSpeed + 2), 0xFD00);
    EXPECT_EQ(word(o, SpriteXTargetSpeed + 2), 0xFD00);
    EXPECT_EQ(word(o, TypeParam13E9 + 2), 0x0007);
    EXPECT_EQ(word(o, TypeParam1375 + 2), 0x0005);
    EXPECT_EQ(word(o, CurrentSpriteSlot), 2);
}

TEST_F(LaunchSetUpTest, TheHeroAnimationRoutineRestoresTheCurrentSlot) {
    // The routine takes the animation number in A and the hero's slot in X, and is entered by JSR
    // rather than JSL.
    Entry e;
    e.a = 0x0017;
    e.x = 4;
    e.dead_stack = true;
    Outcome o = run_translated(lbl::CODE_B6F46B, e);
    EXPECT_EQ(started_, (std::vector<Started>{{4, 0x7F, 2}}));
    EXPECT_EQ(word(o, 0x4C), 0x0017);
    EXPECT_EQ(word(o, HeroIndex), 2);
    EXPECT_EQ(word(o, AnimRate + 4), 0x0200);
    EXPECT_EQ(word(o, CurrentSpriteSlot), kLauncher);
    // X still holds the hero's slot on return, even though the current slot was switched and
    // restored.
    EXPECT_EQ(o.cpu.x, 4);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_B6F46B, e);
}

// ---- The launcher ----------------------------------------------------------------

class LauncherTest : public LaunchFixture {
protected:
    void SetUp() override {
        LaunchFixture::SetUp();
        // The state table, in this fixture's order.
        const uint16_t table[] = {0xF358, 0xF36E, 0xF38B, 0xF39B, 0xF384};
        // One word per state from $B6:F34A: 0 waits, 1 counts down, 2 launches and continues, 3
        // leaves, 4 launches and vanishes.
        for (int i = 0; i < 5; ++i) rom_word(0xB6F34A + 2 * i, table[i]);
        stub(lbl::CODE_BDF4DF, StubReturn::kRtl);
        stub(lbl::CODE_BDF421, StubReturn::kRtl);
        // Clears the type of whatever slot is current, so the launcher only disappears if the
        // launch has put its slot back first.
        stub(lbl::Sprite_Despawn, StubReturn::kRtl, [](RecompCpu* cpu) {
            set_wram16(cpu, SpriteType + wram16(cpu, CurrentSpriteSlot), 0);
        });
        stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
        stub(lbl::CODE_BE96FA, StubReturn::kRtl);
        // Samples bit 0x4000 of the launcher's attributes at each spawn, because the inversion is
        // undone before the routine returns. Carry set stands for a spawn that found no free slot.
        stub(lbl::CODE_B5802F, StubReturn::kRtl, [this](RecompCpu* cpu) {
            spawn_flip_.push_back(wram16(cpu, SpriteAttributes + kLauncher) & 0x4000);
            cpu->flag_c = spawns_fail_;
            cpu->db = 0xB5;
        });
        wram_word(SpriteType + kLauncher, 0x006F);
        wram_word(TypeParam1375 + kLauncher, 0x0021);
        // Bit 0x4000 is clear here, so the attributes read 0x7123 during the burst and 0x3123
        // again after it.
        wram_word(SpriteAttributes + kLauncher, 0x3123);
        wram_word(SpriteFrame + kLauncher, 0x0007);
        wram_word(sprite_slots::Pose + kLauncher, 0x0009);
        wram_word(hitbox::CollisionClass + kLauncher, 0x0021);
        wram_word(SpritePassFlags, 0x00FF);
    }
    void launcher(uint16_t state, uint16_t timer = 0) {
        wram_word(SpriteState + kLauncher, state);
        wram_word(TypeParam13E9 + kLauncher, timer);
    }
    static Entry main_entry() {
        Entry e;
        e.jsl = true;
        e.x = 4 * 0x6F;
        e.db = 0x80;
        e.dead_stack = true;
        return e;
    }
    // Carries the previous frame's memory forward and resets the registers to what the launcher is
    // entered with, so several calls form one continuous run.
    static Entry next_frame(const Outcome& o) {
        Entry e = routine_test::continuing(o);
        e.jsl = true;
        e.x = 4 * 0x6F;
        e.db = 0x80;
        e.dead_stack = true;
        return e;
    }
    std::vector<uint16_t> spawn_flip_;
    bool spawns_fail_ = false;
};

TEST_F(LauncherTest, WaitsForItsEntrance) {
    launcher(0);
    wram_word(EntranceNumber, 0x0121); // the low byte alone is not enough
    Outcome w = run_translated(lbl::CODE_B6F340, main_entry());
    EXPECT_EQ(call_names(w), Names{"CODE_BDF4DF"});
    EXPECT_EQ(word(w, SpriteState + kLauncher), 0);
    wram_word(EntranceNumber, 0x0021);
    Outcome a = run_translated(lbl::CODE_B6F340, main_entry());
    EXPECT_TRUE(a.calls.empty()); // no off-screen check on the activation frame
    EXPECT_EQ(word(a, SpriteState + kLauncher), 1);
    EXPECT_EQ(word(a, TypeParam13E9 + kLauncher), 48);
    EXPECT_EQ(a.cpu.s, 0x01FF);
}

TEST_F(LauncherTest, BurstEffects) {
    for (bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "no free slot" : "free slots");
        spawns_fail_ = fail;
        spawn_flip_.clear();
        // The burst comes on the frame whose decrement leaves 8, so a timer of 9 triggers it at
        // once.
        launcher(1, 9);
        Outcome o = run_translated(lbl::CODE_B6F340, main_entry());
        // The same calls are expected in both passes: a failed spawn does not cut the burst short.
        EXPECT_EQ(call_names(o), (Names{"Sound_QueueSFX_Far", "CODE_B5802F", "CODE_B5802F", "CODE_B5802F",
                                        "CODE_B5802F", "CODE_B5802F", "CODE_BE96FA"}));
        ASSERT_GE(o.calls.size(), 7u);
        EXPECT_EQ(o.calls[0].a, 0x0014);
        const uint16_t scripts[] = {0x8985, 0x8B01, 0x8B17, 0x8B2D, 0x8B43};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(o.calls[1 + i].y, scripts[i]);
        EXPECT_EQ(spawn_flip_, (std::vector<uint16_t>(5, 0x4000))); // inverted around all five
        EXPECT_EQ(o.calls[6].a, 0x0500);
        EXPECT_EQ(word(o, SpriteAttributes + kLauncher), 0x3123);
        EXPECT_EQ(word(o, SpritePassFlags), 0);
        EXPECT_EQ(word(o, SpriteFrame + kLauncher), 0);
        EXPECT_EQ(word(o, sprite_slots::Pose + kLauncher), 0);
        EXPECT_EQ(word(o, hitbox::CollisionClass + kLauncher), 0);
        EXPECT_EQ(word(o, TypeParam13E9 + kLauncher), 8);
        // The burst does not end the countdown; the state stays 1 while the timer runs on.
        EXPECT_EQ(word(o, SpriteState + kLauncher), 1);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(LauncherTest, LaunchesVanishesOrContinues) {
    launcher(4); // launch and vanish in this fixture's table
    Outcome v = run_translated(lbl::CODE_B6F340, main_entry());
    EXPECT_EQ(call_names(v), (Names{"Anim_Start", "Sprite_Despawn"}));
    EXPECT_EQ(word(v, SpriteState + 2), 0x0048);
    EXPECT_EQ(word(v, SpriteXSpeed + 2), 0x0380);
    EXPECT_EQ(word(v, SpriteType + kLauncher), 0);
    launcher(2); // launch and continue
    Outcome c = run_translated(lbl::CODE_B6F340, main_entry());
    EXPECT_EQ(call_names(c), (Names{"Anim_Start", "Anim_Start"}));
    // The hero's animation starts first, then the launcher's own. The index 0 is left over from
    // the hero in slot 2.
    EXPECT_EQ(started_.back(), (Started{kLauncher, 0x0157, 0}));
    EXPECT_EQ(word(c, SpriteState + kLauncher), 3);
    EXPECT_EQ(word(c, SpriteType + kLauncher), 0x006F);
    EXPECT_EQ(word(c, TypeParam1375 + 2), 0x0012);
    launcher(3); // leaving
    EXPECT_EQ(call_names(run_translated(lbl::CODE_B6F340, main_entry())), Names{"CODE_BDF421"});
}

TEST_F(LauncherTest, StateOutsideTheTableAndYields) {
    // 0xB6F34A + 2 * 5 = 0xB6F354: the dispatcher does not limit the state to the table's five
    // entries.
    rom_word(0xB6F354, 0xFD00); // state 5 reads the word after the table
    rom(0xB6FD00, {0xA9, 0x34, 0x12, 0x6B}); // LDA #$1234; RTL, in ROM no listing holds
    launcher(5);
    Outcome o = run_translated(lbl::CODE_B6F340, main_entry());
    EXPECT_EQ(o.cpu.a, 0x1234);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    wram_word(EntranceNumber, 0x0021);
    for (uint16_t s : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(s);
        // Timer 9 takes state 1 through the burst, and the matching entrance number takes state 0
        // through activation, so the longer paths are interrupted too.
        launcher(s, 9);
        const auto points = yield_points(lbl::CODE_B6F340, main_entry());
        ASSERT_GT(points.size(), 1u); // the states and the set-up stop at their blocks too
        EXPECT_EQ(points[0].block, 0xB6F340u);
        expect_every_yield_resumes(lbl::CODE_B6F340, main_entry());
    }
}

// From the activation through the countdown with its burst on the 40th
// frame to the launch on the frame after the 49th.
TEST_F(LauncherTest, FromItsEntranceToTheLaunch) {
    launcher(0);
    wram_word(EntranceNumber, 0x0021);
    Outcome o = run_translated(lbl::CODE_B6F340, main_entry());
    ASSERT_EQ(word(o, SpriteState + kLauncher), 1);
    int burst = 0, advanced = 0;
    for (int frame = 1; frame <= 49; ++frame) {
        o = run_translated(lbl::CODE_B6F340, next_frame(o));
        if (frame == 1) {
            EXPECT_EQ(word(o, TypeParam13E9 + kLauncher), 47);
        }
        // Any call during the countdown counts as the burst; the check that burst is still 0 makes
        // a second one fail.
        if (!o.calls.empty()) {
            EXPECT_EQ(burst, 0);
            burst = frame;
        }
        if (!advanced && word(o, SpriteState + kLauncher) == 2) advanced = frame;
    }
    // The timer starts at 48, and 48 - 40 = 8 is the burst value.
    EXPECT_EQ(burst, 40);
    // The state advances when the timer drops below zero, not at zero: 48 - 49 wraps to 0xFFFF,
    // which gives 49 frames instead of 48.
    EXPECT_EQ(advanced, 49);
    EXPECT_EQ(word(o, TypeParam13E9 + kLauncher), 0xFFFF);
    // Reaching state 2 does not launch on the same frame; the hero moves only when the next frame
    // dispatches that state.
    Outcome launch = run_translated(lbl::CODE_B6F340, next_frame(o));
    EXPECT_EQ(word(launch, SpriteState + 2), 0x0048);
    EXPECT_EQ(word(launch, SpriteState + kLauncher), 3);
    EXPECT_EQ(word(launch, SpriteType + kLauncher), 0x006F);
}

} // namespace
