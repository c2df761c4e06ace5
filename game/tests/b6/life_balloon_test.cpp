// The life balloon (CODE_B6A6F0 with its states CODE_B6A70E, CODE_B6A719,
// CODE_B6A77F, CODE_B6A7B0, the upkeep CODE_B6A727, the collection
// CODE_B6A73D and the start routines CODE_B6A7D0 ... CODE_B6A7FC): the
// delay, the touch and its effects, the start routines, the flight and the
// arrival, and a balloon collected over frames while the lives display
// counts its lives in.
#include "lives_fixture.h"
#include "wram/hitbox.h"
#include "wram/sprite_physics.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace lives_fixture;
using sprite_states::TypeParam1375;
using sprite_states::TypeParam13E9;
using sprite_states::TypeParam145D;
using sprite_states::TypeParam14C5;
using sprite_states::TypeParam14F9;
using Names = std::vector<std::string>;

constexpr uint16_t kBalloon = 0x0020;

// One axis of the flight's step (CODE_B68599 as its description gives it).
uint16_t step_of(uint16_t d) {
    if (d < 0x10) return d;
    const uint16_t s = static_cast<uint16_t>(d >> 3);
    return s < 8 ? 8 : s;
}

class LifeBalloonTest : public LivesFixture {
protected:
    void SetUp() override {
        LivesFixture::SetUp();
        display_services();
        // The state table, in this fixture's order.
        const uint16_t table[] = {0xA70E, 0xA719, 0xA77F, 0xA7B0, 0xA7D0, 0xA7D5, 0xA7DA, 0xA7EF, 0xA7F4, 0xA7F9};
        for (int i = 0; i < 10; ++i) rom_word(0xB6A6FA + 2 * i, table[i]);
        stub(lbl::Sprite_ComputeHitbox, StubReturn::kRtl);
        stub(lbl::CODE_BBA574, StubReturn::kRtl, [this](RecompCpu* cpu) { cpu->flag_c = touching_; });
        stub(lbl::CODE_BDF41B, StubReturn::kRtl);
        stub(lbl::Sprite_Despawn, StubReturn::kRtl, [](RecompCpu* cpu) {
            set_wram16(cpu, SpriteType + wram16(cpu, CurrentSpriteSlot), 0);
        });
        stub(lbl::CODE_BCBC37, StubReturn::kRtl);
        stub(lbl::CODE_BFFB3A, StubReturn::kRtl);
        stub(lbl::Sprite_ApplyVelocity_Map, StubReturn::kRts,
             [this](RecompCpu* cpu) { move_return_ = wram16(cpu, static_cast<uint16_t>(cpu->s + 1)); });
        // The screen form of the position, as its description gives it.
        stub(lbl::CODE_B6C0F8, StubReturn::kRts, [](RecompCpu* cpu) {
            const uint16_t x = cpu->x;
            set_wram16(cpu, SpriteXPos + x,
                       static_cast<uint16_t>((wram16(cpu, SpriteXPos + x) + 0x7F - wram16(cpu, sprite_slots::CameraX)) * 16));
            set_wram16(cpu, SpriteSlideWord + x,
                       static_cast<uint16_t>((wram16(cpu, sprite_slots::YReference) - wram16(cpu, SpriteYPos + x) + 0x90 -
                                              wram16(cpu, sprite_slots::CameraY) + wram16(cpu, 0x0887)) *
                                             16));
            set_wram16(cpu, SpriteYPos + x, wram16(cpu, SpriteYPos + x) ^ 0x8000);
        });
        stub(lbl::CODE_B68599, StubReturn::kRts, [](RecompCpu* cpu) {
            const uint16_t d = cpu->a;
            if (d == 0) cpu->y = static_cast<uint16_t>(cpu->y - 1);
            else if (d < 0x8000) cpu->a = step_of(d);
            else cpu->a = static_cast<uint16_t>(-step_of(static_cast<uint16_t>(-d)));
        });
        wram_word(CurrentSpriteSlot, kBalloon);
        wram_word(SpriteType + kBalloon, 0x0034);
    }
    void balloon(uint16_t state, uint16_t lives, uint16_t delay = 0) {
        wram_word(SpriteState + kBalloon, state);
        wram_word(TypeParam145D + kBalloon, lives);
        wram_word(TypeParam1375 + kBalloon, delay);
    }
    static Entry main_entry() {
        Entry e;
        e.jsl = true;
        e.x = 4 * 0x34;
        e.db = 0x80;
        e.dead_stack = true;
        return e;
    }
    // The next frame of the sprite in `slot`, as the sprite pass enters it.
    static Entry frame_of(Outcome& o, uint16_t slot, uint16_t type) {
        o.wram[CurrentSpriteSlot] = static_cast<uint8_t>(slot);
        o.wram[CurrentSpriteSlot + 1] = static_cast<uint8_t>(slot >> 8);
        Entry e = again(o);
        e.x = static_cast<uint16_t>(4 * type);
        e.db = 0x80;
        return e;
    }
    bool touching_ = false;
    uint16_t move_return_ = 0; // the return address the velocity step was called with
};

TEST_F(LifeBalloonTest, DelayCountsDownToTheFloat) {
    const struct {
        uint16_t delay;
        int frame; // the frame in which state 1 is reached
    } cases[] = {{5, 6}, {0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delay);
        balloon(0, 1, c.delay);
        Outcome o = run_translated(lbl::CODE_B6A6F0, main_entry());
        int frame = 1;
        while (word(o, SpriteState + kBalloon) == 0 && frame < 20) {
            EXPECT_EQ(call_names(o), (Names{"Sprite_ComputeHitbox", "CODE_BBA574", "Anim_Advance", "CODE_BDF41B"}));
            o = run_translated(lbl::CODE_B6A6F0, frame_of(o, kBalloon, 0x34));
            ++frame;
        }
        EXPECT_EQ(frame, c.frame);
        EXPECT_EQ(word(o, TypeParam1375 + kBalloon), 0xFFFF);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(LifeBalloonTest, FloatAddsTheAcceleration) {
    balloon(1, 1);
    wram_word(SpriteYSpeed + kBalloon, 0xFFF0);
    wram_word(TypeParam13E9 + kBalloon, 0x0008);
    Outcome o = run_translated(lbl::CODE_B6A6F0, main_entry());
    EXPECT_EQ(word(o, SpriteYSpeed + kBalloon), 0xFFF8);
    EXPECT_EQ(call_names(o), (Names{"Sprite_ApplyVelocity_Map", "Sprite_ComputeHitbox", "CODE_BBA574", "Anim_Advance",
                                    "CODE_BDF41B"}));
    ASSERT_GE(o.calls.size(), 3u);
    EXPECT_EQ(o.calls[2].a, 0x0041);
    // The velocity step's return lands on $B6:A727.
    EXPECT_EQ(move_return_, 0xA726);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

// Touched in state 1 (a display already up) and in state 0 (none yet): the
// lives and the display's count rise at once, the display is linked, sound
// $73, the placement entry marked, the screen form and state 2; no tick.
TEST_F(LifeBalloonTest, TouchCollectsTheBalloon) {
    touching_ = true;
    for (uint16_t state : {1, 0}) {
        SCOPED_TRACE(state);
        const bool shown = state == 1;
        wram_word(LivesDisplaySlot, shown ? kDisplay : 0);
        wram_word(TypeParam1375 + kDisplay, shown ? 1 : 0x55);
        balloon(state, 3, 9);
        wram_word(SpriteXPos + kBalloon, 0x0150);
        wram_word(SpriteYPos + kBalloon, 0x0040);
        wram_word(sprite_slots::CameraX, 0x0100);
        wram_word(sprite_slots::CameraY, 0x0000);
        wram_word(sprite_slots::YReference, 0x00E0);
        wram_word(0x0887, 0x0000);
        Outcome o = run_translated(lbl::CODE_B6A6F0, main_entry());
        const Names expected = shown ? Names{"Sprite_ApplyVelocity_Map", "Sprite_ComputeHitbox", "CODE_BBA574",
                                             "CODE_BCBC37", "CODE_BFFB3A", "CODE_B6C0F8"}
                                     : Names{"Sprite_ComputeHitbox", "CODE_BBA574", "CODE_BF8148", "CODE_B5804C",
                                             "CODE_BCBC37", "CODE_BFFB3A", "CODE_B6C0F8"};
        EXPECT_EQ(call_names(o), expected);
        ASSERT_GE(o.calls.size(), 2u);
        EXPECT_EQ(o.calls[o.calls.size() - 2].a, 0x0073);
        EXPECT_EQ(o.calls.back().x, kBalloon);
        EXPECT_EQ(word(o, LivesCounter), 7);
        EXPECT_EQ(word(o, LivesShown), shown ? 0 : 4);
        EXPECT_EQ(word(o, TypeParam1375 + kDisplay), shown ? 4 : 3);
        EXPECT_EQ(word(o, TypeParam14F9 + kDisplay), kBalloon);
        EXPECT_EQ(word(o, SpriteXPos + kBalloon), (0x0150 + 0x7F - 0x0100) * 16);
        EXPECT_EQ(word(o, SpriteSlideWord + kBalloon), (0x00E0 - 0x0040 + 0x90) * 16);
        EXPECT_EQ(word(o, SpriteYPos + kBalloon), 0x8040);
        EXPECT_EQ(word(o, TypeParam1375 + kBalloon), 0x1480);
        EXPECT_EQ(word(o, TypeParam14C5 + kBalloon), 0x0B40);
        EXPECT_EQ(word(o, SpriteState + kBalloon), 2);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

// The display's spawn fails (no free slot: SpawnedSpriteSlot 0): the lives
// are added and the balloon flies, but nothing goes into slot 0, and
// LivesDisplaySlot stays 0. Interpreted too.
TEST_F(LifeBalloonTest, AFailedDisplaySpawnLeavesSlot0Alone) {
    touching_ = true;
    spawn_fails_ = true;
    wram_word(TypeParam1375, 0x0055);
    wram_word(TypeParam14F9, 0x0066);
    balloon(0, 3, 9);
    Outcome o = run_differential(lbl::CODE_B6A6F0, main_entry());
    EXPECT_EQ(word(o, LivesCounter), 7);
    EXPECT_EQ(word(o, LivesDisplaySlot), 0);
    EXPECT_EQ(word(o, TypeParam1375), 0x0055);
    EXPECT_EQ(word(o, TypeParam14F9), 0x0066);
    EXPECT_EQ(word(o, TypeParam1375 + kBalloon), 0x1480);
    EXPECT_EQ(word(o, SpriteState + kBalloon), 2);
}

TEST_F(LifeBalloonTest, StartRoutines) {
    wram_word(LivesDisplaySlot, kDisplay);
    const struct {
        uint16_t state, lives;
        bool at_once;
    } cases[] = {{4, 1, false}, {5, 2, false}, {6, 3, false}, {7, 1, true}, {8, 2, true}, {9, 3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        balloon(c.state, 0);
        wram_word(SpriteYSpeed + kBalloon, 0x0123);
        wram_word(TypeParam13E9 + kBalloon, 0x0004);
        Outcome o = run_translated(lbl::CODE_B6A6F0, main_entry());
        EXPECT_EQ(word(o, TypeParam145D + kBalloon), c.lives);
        if (c.at_once) {
            // Collected wherever the hero is: no box, no contact test, no tick.
            EXPECT_EQ(call_names(o), (Names{"CODE_BCBC37", "CODE_BFFB3A", "CODE_B6C0F8"}));
            EXPECT_EQ(word(o, LivesCounter), 4 + c.lives);
            EXPECT_EQ(word(o, TypeParam1375 + kDisplay), c.lives);
            EXPECT_EQ(word(o, SpriteState + kBalloon), 2);
        } else {
            EXPECT_TRUE(o.calls.empty());
            EXPECT_EQ(word(o, SpriteYSpeed + kBalloon), 0);
            EXPECT_EQ(word(o, TypeParam13E9 + kBalloon), 0);
            EXPECT_EQ(word(o, SpriteState + kBalloon), 1);
            EXPECT_EQ(word(o, LivesCounter), 4);
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(LifeBalloonTest, FliesToTheTargetInThreeFrames) {
    balloon(2, 1, 0x1480);
    wram_word(TypeParam14C5 + kBalloon, 0x0B40);
    wram_word(SpriteXPos + kBalloon, 0x1480 - 20);
    wram_word(SpriteSlideWord + kBalloon, 0x0B40);
    Outcome f1 = run_translated(lbl::CODE_B6A6F0, main_entry());
    EXPECT_EQ(word(f1, SpriteXPos + kBalloon), 0x1480 - 12);
    EXPECT_EQ(word(f1, SpriteState + kBalloon), 2);
    EXPECT_EQ(call_names(f1), (Names{"CODE_B68599", "CODE_B68599", "Anim_Advance"}));
    Outcome f2 = run_translated(lbl::CODE_B6A6F0, frame_of(f1, kBalloon, 0x34));
    EXPECT_EQ(word(f2, SpriteXPos + kBalloon), 0x1480);
    EXPECT_EQ(word(f2, SpriteState + kBalloon), 2);
    Outcome f3 = run_translated(lbl::CODE_B6A6F0, frame_of(f2, kBalloon, 0x34));
    EXPECT_EQ(word(f3, SpriteXPos + kBalloon), 0x1480);
    EXPECT_EQ(word(f3, SpriteSlideWord + kBalloon), 0x0B40);
    EXPECT_EQ(word(f3, SpriteState + kBalloon), 3);
    // The other direction: a distance of -40 steps by -8.
    wram_word(SpriteXPos + kBalloon, 0x1480 + 40);
    EXPECT_EQ(word(run_translated(lbl::CODE_B6A6F0, main_entry()), SpriteXPos + kBalloon), 0x1480 + 32);
}

TEST_F(LifeBalloonTest, ArrivalWaitsForTheDisplay) {
    const struct {
        const char* what;
        uint16_t display, pos, link;
        bool freed;
        uint16_t link_after;
    } cases[] = {
        {"display still sliding in", kDisplay, 0x0A80, kBalloon, false, kBalloon},
        {"display in place, linked to it", kDisplay, 0x0AC0, kBalloon, true, 0},
        {"display in place, linked to another balloon", kDisplay, 0x0AC0, 0x0024, true, 0x0024},
        {"no display", 0, 0x0000, kBalloon, true, kBalloon},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        balloon(3, 1);
        wram_word(LivesDisplaySlot, c.display);
        wram_word(SpriteSlideWord + kDisplay, c.pos);
        wram_word(TypeParam14F9 + kDisplay, c.link);
        Outcome o = run_translated(lbl::CODE_B6A6F0, main_entry());
        EXPECT_EQ(call_names(o), c.freed ? (Names{"Anim_Advance", "Sprite_Despawn"}) : Names{"Anim_Advance"});
        EXPECT_EQ(word(o, TypeParam14F9 + kDisplay), c.link_after);
    }
}

TEST_F(LifeBalloonTest, StateOutsideTheTableAndYields) {
    touching_ = true;
    wram_word(LivesDisplaySlot, kDisplay);
    for (uint16_t s = 0; s < 10; ++s) {
        SCOPED_TRACE(s);
        balloon(s, 1);
        const auto points = yield_points(lbl::CODE_B6A6F0, main_entry());
        ASSERT_GT(points.size(), 1u); // the states stop at their blocks too
        EXPECT_EQ(points[0].block, 0xB6A6F0u);
        expect_every_yield_resumes(lbl::CODE_B6A6F0, main_entry());
    }
    // State 10 reads the word after the table, the first bytes of CODE_B6A70E: placed over them
    // only now, after the walks that run that routine's listed bytes.
    touching_ = false;
    wram_word(LivesDisplaySlot, 0);
    rom_word(0xB6A70E, 0xFD00);
    rom(0xB6FD00, {0xA9, 0x34, 0x12, 0x6B}); // LDA #$1234; RTL, in ROM no listing holds
    balloon(10, 1);
    Outcome o = run_translated(lbl::CODE_B6A6F0, main_entry());
    EXPECT_EQ(o.cpu.a, 0x1234);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

// A floating balloon touched by the hero: its lives count at once, it flies
// to the display and frees itself there; the display slides in, counts the
// lives into LivesShown one by one, holds for 120 frames, slides out and
// clears LivesDisplaySlot. Both sprites run once a frame, balloon first.
TEST_F(LifeBalloonTest, CollectedBalloonOverFrames) {
    touching_ = true;
    balloon(1, 2);
    wram_word(SpriteXPos + kBalloon, 0x0180);
    wram_word(SpriteYPos + kBalloon, 0x0050);
    wram_word(sprite_slots::CameraX, 0x0100);
    wram_word(sprite_slots::YReference, 0x00E0);
    wram_word(LivesShown, 4);
    Outcome o = run_translated(lbl::CODE_B6A6F0, main_entry());
    EXPECT_EQ(word(o, LivesCounter), 6);
    EXPECT_EQ(word(o, LivesDisplaySlot), kDisplay);
    EXPECT_EQ(word(o, LivesShown), 4);
    touching_ = false;
    int frame = 1, balloon_gone = 0, in_place = 0;
    std::vector<int> counted;
    bool freed = false;
    for (; frame < 400 && !freed; ++frame) {
        o = run_translated(lbl::CODE_B6A880, frame_of(o, kDisplay, 0x69));
        if (!in_place && word(o, SpriteSlideWord + kDisplay) == 0x0AC0) in_place = frame;
        if (counted.size() < 2 && word(o, LivesShown) == 5 + counted.size()) counted.push_back(frame);
        freed = word(o, LivesDisplaySlot) == 0;
        if (word(o, SpriteType + kBalloon) != 0) {
            o = run_translated(lbl::CODE_B6A6F0, frame_of(o, kBalloon, 0x34));
            if (word(o, SpriteType + kBalloon) == 0) balloon_gone = frame;
        }
    }
    ASSERT_TRUE(freed);
    EXPECT_EQ(in_place, 14);             // from $0760 in 14 frames
    EXPECT_GT(balloon_gone, in_place); // the balloon waits for the display
    EXPECT_EQ(word(o, TypeParam14F9 + kDisplay), 0);
    ASSERT_EQ(counted.size(), 2u);
    EXPECT_EQ(counted[0], balloon_gone + 11); // nothing is counted while linked
    EXPECT_EQ(counted[1], counted[0] + 16);
    EXPECT_EQ(word(o, LivesShown), 6);
    EXPECT_EQ(word(o, LivesCounter), 6);
    // One frame of state 1 after the last count, 120 of hold, 10 of slide-out.
    EXPECT_EQ(frame - 1, counted[1] + 1 + 130);
    EXPECT_EQ(word(o, SpriteType + kDisplay), 0);
}

} // namespace
