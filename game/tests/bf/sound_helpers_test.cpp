// The sound requests of sprites and game modes (the hit chain, the type
// sound of a hit sprite, the two-effect request, the deferred request) and
// the main routines of sprite types $66 and $40. The sound CPU interface,
// the extra life, the animation step and the despawn are stubs.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/effects_records.h"
#include "wram/level_frame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// Byte offset of the sprite under test: the tests add it to the base of a word table, so its
// countdown is at SpriteCountdown + 0x0A. SetUp also puts it in CurrentSpriteSlot, where the
// routines find their slot.
constexpr uint16_t kSlot = 0x0A;
// What the extra-life stub leaves in X. It differs from kSlot and from the 0x1234 passed in, so a
// check on X shows whether the caller reloaded it.
constexpr uint16_t kLivesSprite = 0x30;

class SoundHelperTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BFFA85, lbl::Sprite_TerrainCollisionB});
        stub(lbl::APU_SubmitCommand, StubReturn::kRtl);
        // One more life: the counter goes up and X names the lives display.
        stub(lbl::CODE_B6A84B, StubReturn::kRtl, [](RecompCpu* cpu) {
            uint32_t lives = kit_abs(cpu, wram::LivesCounter);
            kit_wr16(cpu, lives, static_cast<uint16_t>(kit_rd16(cpu, lives) + 1));
            kit_ldx16(cpu, kLivesSprite);
        });
        // Leaves 0x7777 in X, which is no test's slot, so a main routine that went on using X
        // after the animation step without reloading it would miss the sprite's table entries.
        stub(lbl::Anim_Advance, StubReturn::kRtl, [](RecompCpu* cpu) { kit_ldx16(cpu, 0x7777); });
        stub(lbl::Sprite_Despawn, StubReturn::kRtl);
        wram_word(wram::CurrentSpriteSlot, kSlot);
    }
    // Entry by JSL with marker values in X and Y; the tests compare them on return to see which
    // registers a routine preserves.
    static Entry far(uint16_t a = 0) {
        Entry e;
        e.jsl = true;
        e.a = a;
        e.x = 0x1234;
        e.y = 0x5678;
        return e;
    }
    // Keeps X from each call of the submission stub, in call order, and skips the other stubs. In
    // the words expected here the low byte is the effect and the high byte depends on the scene
    // mode.
    static std::vector<uint16_t> commands(const Outcome& o) {
        std::vector<uint16_t> c;
        for (const routine_test::StubCall& s : o.calls)
            if (s.target == lbl::APU_SubmitCommand.addr) c.push_back(s.x);
        return c;
    }
    // Block addresses at which the routine can yield, in the order the run reaches them.
    std::vector<uint32_t> stops(const KitLabel& l, const Entry& e) {
        std::vector<uint32_t> s;
        for (const routine_test::YieldPoint& p : yield_points(l, e)) s.push_back(p.block);
        return s;
    }
};

TEST_F(SoundHelperTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_BFFA68", "CODE_BFFA6C", "CODE_BFFAE7", "CODE_BFFD09",
                                             "QVR1_NorSpr66_PipsStars_Main", "QVR1_NorSpr40_UnknownSprite_Main"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(SoundHelperTest, HitChainRequestsSevenEffectsThenLives) {
    wram_word(wram::LivesCounter, 3);
    std::vector<Outcome> runs;
    runs.reserve(9);
    for (int call = 1; call <= 9; ++call) {
        SCOPED_TRACE(call);
        // The first call starts from the fixture's state; each later one goes on from the previous
        // outcome, so the chain count carries over.
        Entry e = runs.empty() ? far() : routine_test::continuing(runs.back());
        e.jsl = true;
        e.x = 0x1234;
        runs.push_back(run_differential(lbl::CODE_BFFA68, e));
        const Outcome& o = runs.back();
        // The count stops at 7. Call 7 raises it from 6 and still requests the effect; call 8
        // finds 7 already there and gives a life instead.
        EXPECT_EQ(word(o, wram::HitChainCount), std::min(call, 7));
        if (call <= 7) {
            EXPECT_EQ(commands(o), std::vector<uint16_t>{0x0608});
            EXPECT_EQ(word(o, wram::LivesCounter), 3);
            EXPECT_EQ(o.cpu.x, 0x1234);
        } else {
            EXPECT_EQ(call_names(o), std::vector<std::string>{"CODE_B6A84B"});
            // Call 8 gives 3 + 8 - 7 = 4 lives, call 9 gives 5.
            EXPECT_EQ(word(o, wram::LivesCounter), 3 + call - 7);
            EXPECT_EQ(o.cpu.x, kSlot); // reloaded after the life
        }
    }
    wram_word(wram::SceneMode, 5);
    // far() starts from the seeded WRAM, not from the chain's last outcome, so this is a first hit
    // again. Only the high byte changes with the mode, 0x06 to 0x05.
    EXPECT_EQ(commands(run_differential(lbl::CODE_BFFA68, far())), std::vector<uint16_t>{0x0508});
    expect_every_yield_resumes(lbl::CODE_BFFA68, far());
    // A full chain takes the extra-life branch, so the yields of both branches are covered.
    wram_word(wram::HitChainCount, 7);
    expect_every_yield_resumes(lbl::CODE_BFFA68, far());
    // The near body by JSR.
    Outcome n = run_differential(lbl::CODE_BFFA6C, Entry{});
    EXPECT_EQ(call_names(n), std::vector<std::string>{"CODE_B6A84B"});
}

TEST_F(SoundHelperTest, TypeSoundOfAHitSprite) {
    struct Case {
        uint16_t type, mode;
        int command; // -1: nothing requested
    };
    // Type 0x0105 shares its low byte with type 0x05 yet requests nothing, which shows that the
    // whole word is compared.
    const Case cases[] = {{0x05, 0, 0x0549}, {0x05, 5, 0x0449}, {0x4D, 0, 0x0543}, {0x46, 0, 0x0553},
                          {0x1A, 0, 0x0542}, {0x68, 0, 0x0528}, {0x29, 0, 0x051D}, {0x19, 0, 0x050F},
                          {0x50, 0, 0x0548}, {0x04, 0, -1},     {0x0105, 0, -1},  {0x00, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        wram_word(wram::SpriteType + kSlot, c.type);
        wram_word(wram::SceneMode, c.mode);
        Entry e = far();
        Outcome o = run_differential(lbl::CODE_BFFA85, e);
        // The routine takes the slot into Y, which leaves the caller's X untouched.
        EXPECT_EQ(o.cpu.y, kSlot);
        EXPECT_EQ(o.cpu.x, 0x1234);
        if (c.command < 0) {
            EXPECT_TRUE(o.calls.empty());
            // With no match, A still holds the type word that was compared.
            EXPECT_EQ(o.cpu.a, c.type);
        } else {
            EXPECT_EQ(commands(o), std::vector<uint16_t>{static_cast<uint16_t>(c.command)});
        }
    }
}

TEST_F(SoundHelperTest, TypeSoundYieldsInEveryBlock) {
    // A type that has a sound; with one that has none the walk would never enter the request code
    // checked below.
    wram_word(wram::SpriteType + kSlot, 0x05);
    Entry e = far();
    std::vector<uint32_t> s = stops(lbl::CODE_BFFA85, e);
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.front(), 0xBFFA85u);
    // The request entry it calls is walked too.
    EXPECT_TRUE(std::any_of(s.begin(), s.end(), [](uint32_t a) { return a >= 0xBFFB0D && a < 0xBFFB16; }));
    EXPECT_EQ(s.back(), 0xBFFAB9u); // its RTL, after the shared request at $BF:FAB6
    expect_every_yield_resumes(lbl::CODE_BFFA85, e);
}

TEST_F(SoundHelperTest, TwoEffectsOneAfterTheOther) {
    for (uint16_t mode : {0, 5}) {
        SCOPED_TRACE(mode);
        wram_word(wram::SceneMode, mode);
        Outcome o = run_differential(lbl::CODE_BFFAE7, far());
        // The two effects use different request kinds: 0x0A goes out with high byte 0x05 and 0x0B
        // with 0x06, and scene mode 5 lowers each by one.
        std::vector<uint16_t> want = mode == 5 ? std::vector<uint16_t>{0x040A, 0x050B}
                                               : std::vector<uint16_t>{0x050A, 0x060B};
        EXPECT_EQ(commands(o), want);
        EXPECT_EQ(o.cpu.x, 0x1234);
        EXPECT_EQ(o.cpu.y, 0x5678);
        expect_every_yield_resumes(lbl::CODE_BFFAE7, far());
    }
}

TEST_F(SoundHelperTest, DeferredRequestGoesOutOnEveryEighthFrame) {
    struct Case {
        uint16_t request, frame, mode;
        int command;
        uint16_t left;
    };
    // A request waits until the low three bits of the frame counter are zero: 0x0013 leaves 3, so
    // the word stays queued, while 0x0018 leaves 0, so it is sent and cleared. Only the low byte
    // reaches the command: 0xFF21 goes out as 0x0621.
    const Case cases[] = {{0x8033, 0x0013, 0, -1, 0x8033}, {0x8033, 0x0018, 0, 0x0633, 0},
                          {0x8033, 0x0018, 5, 0x0533, 0},  {0x8000, 0x0000, 0, 0x0600, 0},
                          {0xFF21, 0x0008, 0, 0x0621, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request * 0x10000 + c.frame);
        wram_word(wram::QueuedSoundRequest, c.request);
        wram_word(wram::FrameCounter, c.frame);
        wram_word(wram::SceneMode, c.mode);
        Outcome o = run_differential(lbl::CODE_BFFD09, far());
        if (c.command < 0)
            EXPECT_TRUE(o.calls.empty());
        else
            EXPECT_EQ(commands(o), std::vector<uint16_t>{static_cast<uint16_t>(c.command)});
        EXPECT_EQ(word(o, wram::QueuedSoundRequest), c.left);
        expect_every_yield_resumes(lbl::CODE_BFFD09, far());
    }
}

Entry dispatched() {
    Entry e;
    e.jsl = true;
    e.tail_jump = true;
    return e;
}

TEST_F(SoundHelperTest, StarEffectLivesItsCountPlusOneRuns) {
    struct Case {
        uint16_t start;
        int runs; // runs until the despawn, that one included
    };
    // The count is decremented first and the sprite despawns when the result has bit 15 set: 3
    // passes 2, 1 and 0 and ends at 0xFFFF on run 4, while 0x8001 becomes 0x8000 and ends at once.
    const Case cases[] = {{0, 1}, {3, 4}, {0x8001, 1}, {0xFFFF, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        wram_word(wram::SpriteCountdown + kSlot, c.start);
        std::vector<Outcome> runs;
        runs.reserve(c.runs);
        for (int r = 1; r <= c.runs; ++r) {
            Entry e = runs.empty() ? dispatched() : routine_test::continuing(runs.back());
            // The continued entry gets the same two flags as dispatched(), so every run in the
            // chain is entered alike.
            e.jsl = true;
            e.tail_jump = true;
            runs.push_back(run_differential(lbl::QVR1_NorSpr66_PipsStars_Main, e));
            std::vector<std::string> want{"Anim_Advance"};
            if (r == c.runs) want.push_back("Sprite_Despawn");
            // The animation step comes before the despawn, even on the last run.
            EXPECT_EQ(call_names(runs.back()), want) << r;
        }
        EXPECT_EQ(word(runs.back(), wram::SpriteCountdown + kSlot), static_cast<uint16_t>(c.start - c.runs));
    }
    // The one negative count that survives its run: 0x8000 - 1 = 0x7FFF has bit 15 clear.
    wram_word(wram::SpriteCountdown + kSlot, 0x8000);
    Outcome o = run_differential(lbl::QVR1_NorSpr66_PipsStars_Main, dispatched());
    EXPECT_EQ(word(o, wram::SpriteCountdown + kSlot), 0x7FFF);
    EXPECT_EQ(call_names(o), std::vector<std::string>{"Anim_Advance"});
    expect_every_yield_resumes(lbl::QVR1_NorSpr66_PipsStars_Main, dispatched());
    // Zero despawns on the first run, so the yields around that branch are resumed too.
    wram_word(wram::SpriteCountdown + kSlot, 0);
    expect_every_yield_resumes(lbl::QVR1_NorSpr66_PipsStars_Main, dispatched());
}

TEST_F(SoundHelperTest, TypeFortyPublishesItsAttributeWord) {
    for (uint16_t attr : {0x0000, 0x7A31, 0xC002}) {
        SCOPED_TRACE(attr);
        wram_word(wram::SpriteAttributes + kSlot, attr);
        // A marker unlike every attribute tried, so a missing store shows even when the attribute
        // is 0.
        wram_word(wram::PublishedAttributes, 0x1111);
        Outcome o = run_differential(lbl::QVR1_NorSpr40_UnknownSprite_Main, dispatched());
        EXPECT_EQ(word(o, wram::PublishedAttributes), attr);
        // The animation stub left 0x7777 in X, so the slot must have been reloaded after that
        // call.
        EXPECT_EQ(o.cpu.x, kSlot);
        EXPECT_EQ(call_names(o), std::vector<std::string>{"Anim_Advance"});
    }
    expect_every_yield_resumes(lbl::QVR1_NorSpr40_UnknownSprite_Main, dispatched());
}

} // namespace
