// The banana bunches: the main routine's state dispatch, the waiting state
// and its collection (CODE_BFD746 -> CODE_BFD754 -> CODE_BFD760 ->
// CODE_BFD774 in one frame, the last RTL returning to the sprite pass), the
// release one banana every 6 frames, the timed and grouped bunches with
// their lifetime tick and blink, and a scenario: a bunch of 10 touched,
// its bananas flying to the corner and counted.
#include "collectibles_fixture.h"
#include "listing_check.h"
#include "wram/vblank_hud.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace {

using namespace collectibles_test;

constexpr uint16_t kSlot = 0x20;      // the bunch (a main slot)
constexpr uint16_t kSpawned = 0x30;   // the release's extra sprite
constexpr uint16_t kGroup = 0x2C;     // a group's counter slot
constexpr uint32_t kTable = 0xBFD734; // the state table (cartridge data)

class BananaBunchTest : public CollectiblesTest {
protected:
    void SetUp() override {
        CollectiblesTest::SetUp();
        rom_listings({lbl::QVR1_NorSpr15_BananaBunch_Main, lbl::CODE_BFD746, lbl::CODE_BFD754, lbl::CODE_BFD760,
                      lbl::CODE_BFD774, lbl::CODE_BFD7C4, lbl::CODE_BFD7C8, lbl::CODE_BFD7C9, lbl::CODE_BFD7CD,
                      lbl::CODE_BFD7E9, lbl::CODE_BFD7FD, lbl::CODE_BFD801, lbl::CODE_BFD811, lbl::CODE_BFD814,
                      lbl::CODE_BFD823, lbl::CODE_BFD834});
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::SpriteType + kSlot, 0x0015);
        stub(lbl::Anim_Advance, StubReturn::kRtl, [this](RecompCpu* cpu) {
            if (anim_frame_ >= 0) wr(cpu, wram::SpriteFrame + kSlot, static_cast<uint16_t>(anim_frame_));
        });
        stub(lbl::CODE_BBA4C8, StubReturn::kRtl);
        stub(lbl::CODE_BBA574, StubReturn::kRtl, [this](RecompCpu* cpu) { cpu->flag_c = touched_; });
        stub(lbl::CODE_BDF4EE, StubReturn::kRtl);
        stub(lbl::CODE_BCBC37, StubReturn::kRtl);
        stub(lbl::Sprite_Despawn, StubReturn::kRtl,
             [](RecompCpu* cpu) { wr(cpu, wram::SpriteType + rd(cpu, wram::CurrentSpriteSlot), 0); });
        stub(lbl::CODE_B5801C, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->flag_c = spawn_fails_;
            wr(cpu, wram::SpawnedSpriteSlot, spawn_fails_ ? 0 : kSpawned);
        });
        // The generator state (dp $34) gives $1234, then $FFF7.
        wram_word(0x34, 0x1234);
        stub(lbl::CODE_BFFA51, StubReturn::kRts, [](RecompCpu* cpu) {
            cpu->a = rd(cpu, 0x34);
            wr(cpu, 0x34, 0xFFF7);
        });
        stub(lbl::CODE_BFD862, StubReturn::kRtl, [this](RecompCpu* cpu) { cpu->flag_c = refused_; });
        stub(lbl::Sound_QueueSFX, StubReturn::kRts);
    }
    void state_word(uint16_t n, uint16_t target) { rom_word(kTable + 2u * n, target); }

    bool touched_ = false, spawn_fails_ = false, refused_ = false;
    int anim_frame_ = -1;
};

TEST_F(BananaBunchTest, FixtureHoldsTheListedBytes) {
    state_word(0, 0xD746);
    routine_test::expect_rom_holds_listings(
        {"QVR1_NorSpr15_BananaBunch_Main", "CODE_BFD746", "CODE_BFD754", "CODE_BFD760", "CODE_BFD774",
         "CODE_BFD7C4", "CODE_BFD7C8", "CODE_BFD7C9", "CODE_BFD7CD", "CODE_BFD7E9", "CODE_BFD7FD", "CODE_BFD801",
         "CODE_BFD811", "CODE_BFD814", "CODE_BFD823", "CODE_BFD834"},
        [this](uint32_t a) { return rom_byte(a); });
}

// Every known table word enters its routine with the pass's frame (Y = the
// slot, A = X = 2 x state); a word that is none of them runs in the
// interpreter at that address, read as the console reads it (state 9 reads
// the word behind the table).
TEST_F(BananaBunchTest, StateDispatchReachesEveryTargetAndHandsOtherWordsToTheInterpreter) {
    const KitLabel* targets[] = {&lbl::CODE_BFD746, &lbl::CODE_BFD754, &lbl::CODE_BFD774,
                                 &lbl::CODE_BFD7C9, &lbl::CODE_BFD7CD, &lbl::CODE_BFD7E9,
                                 &lbl::CODE_BFD7FD, &lbl::CODE_BFD801, &lbl::CODE_BFD811};
    for (uint16_t n = 0; n < 9; ++n) {
        SCOPED_TRACE(targets[n]->name);
        stub(*targets[n], StubReturn::kRtl);
        state_word(static_cast<uint16_t>(8 - n), static_cast<uint16_t>(targets[n]->addr));
        slot_word(wram::SpriteState, kSlot, static_cast<uint16_t>(8 - n));
        Outcome o = run_differential(lbl::QVR1_NorSpr15_BananaBunch_Main, from_sprite_pass());
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].target, targets[n]->addr);
        EXPECT_EQ(o.calls[0].s, 0x01FC); // the pass's JSL frame, nothing of the main routine's
        EXPECT_EQ(o.calls[0].y, kSlot);
        EXPECT_EQ(o.calls[0].x, 2 * (8 - n));
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    // State 9: the word after the table, here an RTL placed at $BF:E000.
    rom(0xBFFD90, {0x6B});
    rom_word(kTable + 18, 0xFD90);
    slot_word(wram::SpriteState, kSlot, 9);
    Outcome o = run_differential(lbl::QVR1_NorSpr15_BananaBunch_Main, from_sprite_pass());
    EXPECT_TRUE(o.calls.empty());
    EXPECT_EQ(o.cpu.x, 18);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(BananaBunchTest, WaitingBunchAnimatesAndRunsTheOffScreenCheck) {
    Outcome o = run_differential(lbl::CODE_BFD746, from_sprite_pass(kSlot));
    EXPECT_EQ(call_names(o),
              (std::vector<std::string>{"Anim_Advance", "CODE_BBA4C8", "CODE_BBA574", "CODE_BDF4EE"}));
    EXPECT_EQ(o.calls[1].a, 8);    // hitbox record 8
    EXPECT_EQ(o.calls[2].a, 0x41); // collision mask
    EXPECT_EQ(word(o, wram::SpriteState + kSlot), 0);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

// Touched in its first frame: animation first, the placement marked, 10
// bananas, state 2, $052F = 60 over a larger value, hidden, and the first
// banana of the release in the same frame; the last RTL (CODE_BFD7C8, after
// the tail transfers) returns to the sprite pass.
TEST_F(BananaBunchTest, TouchCollectsAndReleasesTheFirstBananaInTheSameFrame) {
    touched_ = true;
    wram_word(wram::HudCounterTimer, 200);
    slot_word(wram::SpriteFrame, kSlot, 0x0033);
    slot_word(kWord13E9, kSlot, 0x0044);
    Outcome o = run_differential(lbl::CODE_BFD746, from_sprite_pass(kSlot));
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"Anim_Advance", "CODE_BBA4C8", "CODE_BBA574", "CODE_BCBC37",
                                                       "CODE_BFD862", "Sound_QueueSFX"}));
    EXPECT_EQ(o.calls[4].x, kSlot);
    EXPECT_EQ(o.calls[5].a, 0x22);
    EXPECT_EQ(word(o, wram::SpriteState + kSlot), 2);
    EXPECT_EQ(word(o, wram::HudCounterTimer), 60);
    EXPECT_EQ(word(o, wram::SpriteFrame + kSlot), 0);
    EXPECT_EQ(word(o, kWord13E9 + kSlot), 5);
    EXPECT_EQ(word(o, kWord1375 + kSlot), 9);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_BFD746, from_sprite_pass(kSlot));
}

// The release state frame by frame: a running countdown (with and without
// the extra sprite every eighth frame, its spawn refused or not), a refused
// banana, a handed-out one, and the last one, which removes the bunch.
TEST_F(BananaBunchTest, ReleaseFrames) {
    struct Case {
        const char* name;
        uint16_t countdown, count, frame;
        bool spawn_fails, refused;
        std::vector<std::string> calls;
        uint16_t countdown_after, count_after, type_after;
    };
    const Case cases[] = {
        {"countdown runs, odd frame", 3, 4, 0x0011, false, false, {}, 2, 4, 0x15},
        {"countdown runs, eighth frame", 3, 4, 0x0010, false, false, {"CODE_B5801C", "CODE_BFFA51", "CODE_BFFA51"},
         2, 4, 0x15},
        {"eighth frame, no free slot", 3, 4, 0x0008, true, false, {"CODE_B5801C"}, 2, 4, 0x15},
        {"banana refused", 0, 4, 0x0010, false, true, {"CODE_BFD862"}, 5, 4, 0x15},
        {"banana handed out", 0, 4, 0x0011, false, false, {"CODE_BFD862", "Sound_QueueSFX"}, 5, 3, 0x15},
        {"last banana", 0, 1, 0x0011, false, false, {"CODE_BFD862", "Sound_QueueSFX", "Sprite_Despawn"}, 5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spawn_fails_ = c.spawn_fails;
        refused_ = c.refused;
        slot_word(kWord13E9, kSlot, c.countdown);
        slot_word(kWord1375, kSlot, c.count);
        wram_word(wram::FrameCounter, c.frame);
        wram_word(wram::SpriteXPos + kSpawned, 0x0100);
        wram_word(wram::SpriteYPos + kSpawned, 0x0200);
        Outcome o = run_differential(lbl::CODE_BFD774, from_sprite_pass(kSlot, 2));
        EXPECT_EQ(call_names(o), c.calls);
        EXPECT_EQ(word(o, kWord13E9 + kSlot), c.countdown_after);
        EXPECT_EQ(word(o, kWord1375 + kSlot), c.count_after);
        EXPECT_EQ(word(o, wram::SpriteType + kSlot), c.type_after);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        if (c.calls.size() == 3 && c.calls[0] == "CODE_B5801C") { // the extra sprite moved by 0..15
            EXPECT_EQ(word(o, wram::SpriteXPos + kSpawned), 0x0104); // $1234 AND $F
            EXPECT_EQ(word(o, wram::SpriteYPos + kSpawned), 0x0207); // $FFF7 AND $F
        }
        if (c.type_after == 0) {
            EXPECT_EQ(o.calls.back().s, 0x01FC); // the JML hands the pass's frame on
        }
        expect_every_yield_resumes(lbl::CODE_BFD774, from_sprite_pass(kSlot, 2));
    }
}

// The lifetime tick: N on return only when the countdown went negative;
// from 119 down the bunch blinks by bit 3, saving a frame that the
// animation stored in a hidden frame and putting the saved one back in a
// shown frame where the frame is 0.
TEST_F(BananaBunchTest, LifetimeTickAndBlink) {
    struct Case {
        const char* name;
        uint16_t life, frame, saved;
        bool n;
        uint16_t frame_after, saved_after;
    };
    const Case cases[] = {
        {"over", 0, 0x0033, 0x0044, true, 0x0033, 0x0044},
        {"no blink yet", 121, 0x0033, 0x0044, false, 0x0033, 0x0044},
        {"hidden, frame saved and cleared", 0x0079 - 1, 0x0033, 0x0044, false, 0, 0x0033},
        {"hidden, no frame", 0x0079 - 1, 0, 0x0044, false, 0, 0x0044},
        {"shown, saved frame back", 0x0070, 0, 0x0044, false, 0x0044, 0x0044},
        {"shown, frame kept", 0x0070, 0x0055, 0x0044, false, 0x0055, 0x0044},
        {"last hidden frame", 1, 0x0033, 0x0044, false, 0, 0x0033},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        slot_word(kLifetime, kSlot, c.life);
        slot_word(wram::SpriteFrame, kSlot, c.frame);
        slot_word(kSavedFrame, kSlot, c.saved);
        Entry e;
        e.jsl = true;
        e.db = 0x7E;
        Outcome o = run_differential(lbl::CODE_BFD834, e);
        EXPECT_EQ(o.cpu.flag_n != 0, c.n);
        EXPECT_EQ(word(o, kLifetime + kSlot), static_cast<uint16_t>(c.life - 1));
        EXPECT_EQ(word(o, wram::SpriteFrame + kSlot), c.frame_after);
        EXPECT_EQ(word(o, kSavedFrame + kSlot), c.saved_after);
        expect_every_yield_resumes(lbl::CODE_BFD834, e);
    }
}

// A single timed bunch over its whole life: 240 set and two ticks in frame
// 1, blinking from frame 120 (8 hidden frames first), removed in frame 240
// even when touched in that frame (the tick runs before the touch test).
TEST_F(BananaBunchTest, SingleTimedBunchLivesTwoHundredFortyFrames) {
    state_word(5, 0xD7FD);
    state_word(6, 0xD801);
    slot_word(wram::SpriteState, kSlot, 5);
    slot_word(wram::SpriteFrame, kSlot, 0x0033);
    Outcome o = run_differential(lbl::QVR1_NorSpr15_BananaBunch_Main, from_sprite_pass());
    EXPECT_EQ(word(o, kLifetime + kSlot), 238);
    EXPECT_EQ(word(o, kSavedFrame + kSlot), 0x0033);
    EXPECT_EQ(word(o, wram::SpriteState + kSlot), 6);
    std::vector<Outcome> frames{o};
    frames.reserve(241);
    for (int n = 2; n <= 240; ++n) {
        if (n == 240) touched_ = true;
        frames.push_back(run_translated(lbl::QVR1_NorSpr15_BananaBunch_Main, next_frame(frames.back(), kSlot)));
        const Outcome& f = frames.back();
        if (n == 240) break;
        ASSERT_EQ(word(f, kLifetime + kSlot), 239 - n) << n;
        const bool hidden = n >= 120 && ((239 - n) & 8) == 0;
        EXPECT_EQ(word(f, wram::SpriteFrame + kSlot), hidden ? 0 : 0x0033) << n;
    }
    const Outcome& last = frames.back();
    EXPECT_EQ(word(last, wram::SpriteType + kSlot), 0);
    EXPECT_EQ(call_names(last), (std::vector<std::string>{"Anim_Advance", "Sprite_Despawn"}));
}

// Touched while alive, in a hidden blink phase: collected with the count it
// holds (CODE_BFD811's BRL into the release start); its first banana leaves
// in that frame.
TEST_F(BananaBunchTest, SingleTimedBunchTouchedWhileHiddenKeepsItsCount) {
    touched_ = true;
    slot_word(kLifetime, kSlot, 0x0071); // ticks to $70: hidden
    slot_word(kWord1375, kSlot, 3);
    slot_word(wram::SpriteFrame, kSlot, 0x0033);
    Outcome o = run_differential(lbl::CODE_BFD801, from_sprite_pass(kSlot, 6));
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"Anim_Advance", "CODE_BBA4C8", "CODE_BBA574", "CODE_BFD862",
                                                       "Sound_QueueSFX"}));
    EXPECT_EQ(word(o, kWord1375 + kSlot), 2);
    EXPECT_EQ(word(o, wram::SpriteState + kSlot), 2);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_BFD801, from_sprite_pass(kSlot, 6));
}

// Grouped bunches with group counters c = 5 and k = 1: the first member
// collected hands out 5, the next 6; the group counter is then negative and
// a member still waiting is removed in its next frame.
TEST_F(BananaBunchTest, GroupedBunchesShareTheirGroupsCounters) {
    state_word(3, 0xD7C9);
    state_word(4, 0xD7CD);
    wram_word(kGroupCount + kGroup, 5);
    wram_word(kGroupSlot + kGroup, 1);
    slot_word(kGroupSlot, kSlot, kGroup);
    slot_word(wram::SpriteState, kSlot, 3);
    Outcome first = run_differential(lbl::QVR1_NorSpr15_BananaBunch_Main, from_sprite_pass());
    EXPECT_EQ(word(first, wram::SpriteState + kSlot), 4);
    EXPECT_EQ(word(first, kLifetime + kSlot), 238);
    EXPECT_EQ(word(first, wram::SpriteType + kSlot), 0x15);

    touched_ = true;
    Outcome got = run_differential(lbl::QVR1_NorSpr15_BananaBunch_Main, next_frame(first, kSlot));
    EXPECT_EQ(word(got, wram::SpriteState + kSlot), 2);
    EXPECT_EQ(word(got, kWord1375 + kSlot), 4); // 5, less the banana of this frame
    EXPECT_EQ(word(got, kGroupCount + kGroup), 6);
    EXPECT_EQ(word(got, kGroupSlot + kGroup), 0);
    expect_every_yield_resumes(lbl::QVR1_NorSpr15_BananaBunch_Main, next_frame(first, kSlot));

    // A second member, collected: 6 bananas, the group counter negative.
    Outcome second_input = got;
    auto put = [](Outcome& o, uint16_t a, uint16_t v) {
        o.wram[a] = static_cast<uint8_t>(v);
        o.wram[a + 1u] = static_cast<uint8_t>(v >> 8);
    };
    put(second_input, wram::SpriteState + kSlot, 4);
    put(second_input, wram::SpriteFrame + kSlot, 0x0033);
    Outcome second = run_differential(lbl::QVR1_NorSpr15_BananaBunch_Main, next_frame(second_input, kSlot));
    EXPECT_EQ(word(second, kWord1375 + kSlot), 5);
    EXPECT_EQ(word(second, kGroupCount + kGroup), 7);
    EXPECT_EQ(word(second, kGroupSlot + kGroup), 0xFFFF);

    // A third member, waiting: removed by the group test.
    touched_ = false;
    Outcome third_input = second;
    put(third_input, wram::SpriteState + kSlot, 4);
    put(third_input, kLifetime + kSlot, 100);
    Outcome third = run_differential(lbl::QVR1_NorSpr15_BananaBunch_Main, next_frame(third_input, kSlot));
    EXPECT_EQ(call_names(third),
              (std::vector<std::string>{"Anim_Advance", "CODE_BBA4C8", "CODE_BBA574", "Sprite_Despawn"}));
    EXPECT_EQ(word(third, wram::SpriteType + kSlot), 0);
    EXPECT_EQ(third.cpu.s, 0x01FF);
}

// A scenario over 72 frames: a placed bunch of 10, touched in frame 1,
// hands out one banana every 6 frames through a CODE_BFD862 stand-in that
// starts a flying banana in the first free extra slot, as the
// collected-banana effect does (screen column $80, row $40); the sprite pass
// runs the bunch, then the extra slots. Each banana reaches the corner and
// adds 1 on its 17th run; the bunch is removed 54 frames after the first
// banana.
TEST_F(BananaBunchTest, ScenarioBunchOfTenFliesItsBananasToTheCounter) {
    rom_listing(lbl::QVR1_NorSpr42_Bananas_Main);
    state_word(0, 0xD746);
    state_word(2, 0xD774);
    stub(lbl::CODE_BFD862, StubReturn::kRtl, [](RecompCpu* cpu) {
        cpu->flag_c = 1;
        for (uint16_t slot = 0x34; slot <= 0x72; slot += 2) {
            if (rd(cpu, wram::SpriteType + slot)) continue;
            wr(cpu, wram::SpriteType + slot, 0x0042);
            wr(cpu, wram::SpriteXPos + slot, 0x8000);
            wr(cpu, kWord1375 + slot, static_cast<uint16_t>(-(0x80 * 16)));
            wr(cpu, wram::SpriteYPos + slot, 0x4000);
            wr(cpu, kWord13E9 + slot, static_cast<uint16_t>(-(0x40 * 16)));
            cpu->flag_c = 0;
            break;
        }
    });
    stub(lbl::CODE_BFD8DE, StubReturn::kRts, [](RecompCpu* cpu) {
        cpu->a = static_cast<uint16_t>(std::min(999, rd(cpu, wram::BananaCount) + cpu->a));
        wr(cpu, wram::BananaCount, cpu->a);
    });
    touched_ = true;
    std::deque<Outcome> runs;
    runs.push_back(run_differential(lbl::QVR1_NorSpr15_BananaBunch_Main, from_sprite_pass()));
    touched_ = false;
    auto put = [](Outcome& o, uint16_t a, uint16_t v) {
        o.wram[a] = static_cast<uint8_t>(v);
        o.wram[a + 1u] = static_cast<uint8_t>(v >> 8);
    };
    std::vector<int> released, counted;
    int removed = 0;
    uint16_t bananas = 0;
    for (int frame = 1; frame <= 72; ++frame) {
        if (frame > 1 && word(runs.back(), wram::SpriteType + kSlot)) {
            Outcome prev = runs.back();
            put(prev, wram::CurrentSpriteSlot, kSlot);
            put(prev, wram::FrameCounter, static_cast<uint16_t>(frame));
            runs.push_back(prev);
            runs.push_back(run_translated(lbl::QVR1_NorSpr15_BananaBunch_Main, next_frame(runs.back(), kSlot)));
            if (!word(runs.back(), wram::SpriteType + kSlot)) removed = frame;
        }
        if (word(runs.back(), kWord1375 + kSlot) != 10 - released.size() && !removed) released.push_back(frame);
        if (removed == frame) released.push_back(frame);
        for (uint16_t slot = 0x34; slot <= 0x72; slot += 2) {
            if (word(runs.back(), wram::SpriteType + slot) != 0x42) continue;
            Outcome prev = runs.back();
            put(prev, wram::CurrentSpriteSlot, slot);
            runs.push_back(prev);
            runs.push_back(run_translated(lbl::QVR1_NorSpr42_Bananas_Main, next_frame(runs.back(), slot)));
        }
        if (word(runs.back(), wram::BananaCount) != bananas) {
            bananas = word(runs.back(), wram::BananaCount);
            counted.push_back(frame);
        }
    }
    EXPECT_EQ(released, (std::vector<int>{1, 7, 13, 19, 25, 31, 37, 43, 49, 55}));
    EXPECT_EQ(removed, 55);
    EXPECT_EQ(counted, (std::vector<int>{17, 23, 29, 35, 41, 47, 53, 59, 65, 71}));
    EXPECT_EQ(word(runs.back(), wram::BananaCount), 10);
    for (uint16_t slot = 0x34; slot <= 0x72; slot += 2) EXPECT_EQ(word(runs.back(), wram::SpriteType + slot), 0);
}

} // namespace
