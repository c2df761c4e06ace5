// The flying banana and the burst effect: a banana moves by a sixteenth of
// its start distance per frame and is counted on its 17th run (by the row
// test first; the column step of that run is skipped), the thresholds are
// unsigned, a banana on the corner stays there; the burst effect hands the
// sprite pass's frame to the animation tick.
#include "collectibles_fixture.h"
#include "wram/vblank_hud.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace collectibles_test;

constexpr uint16_t kSlot = 0x40; // an extra slot

class FlyingBananaTest : public CollectiblesTest {
protected:
    void SetUp() override {
        CollectiblesTest::SetUp();
        rom_listings({lbl::QVR1_NorSpr42_Bananas_Main, lbl::QVR1_NorSpr17_BurstEffect_Main});
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::SpriteType + kSlot, 0x0042);
        // The counter as CODE_BFD8DE keeps it: A added, 999 at most.
        stub(lbl::CODE_BFD8DE, StubReturn::kRts, [](RecompCpu* cpu) {
            cpu->a = static_cast<uint16_t>(std::min(999, rd(cpu, wram::BananaCount) + cpu->a));
            wr(cpu, wram::BananaCount, cpu->a);
        });
        stub(lbl::Anim_Advance, StubReturn::kRtl);
    }
    // A banana as the collected-banana effect starts it from screen column c
    // and row r.
    void start(uint16_t c, uint16_t r) {
        slot_word(wram::SpriteXPos, kSlot, static_cast<uint16_t>(c << 8));
        slot_word(wram::SpriteYPos, kSlot, static_cast<uint16_t>(r << 8));
        slot_word(kWord1375, kSlot, static_cast<uint16_t>(-(c * 16)));
        slot_word(kWord13E9, kSlot, static_cast<uint16_t>(-(r * 16)));
    }
};

TEST_F(FlyingBananaTest, CountedOnTheSeventeenthRun) {
    struct Case {
        const char* name;
        uint16_t c, r;
        int counted_on; // 0: never (20 runs)
        uint16_t column_after;
    };
    const Case cases[] = {
        {"row and column", 50, 100, 17, 0},     // the row test counts; the column stays at 0
        {"row 0", 50, 0, 17, 0xFCE0},           // the column test counts: 0 - 50 x 16
        {"column 0", 0, 100, 17, 0},
        {"on the corner", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.c, c.r);
        std::vector<Outcome> runs;
        runs.reserve(21);
        runs.push_back(run_differential(lbl::QVR1_NorSpr42_Bananas_Main, from_sprite_pass()));
        int counted = word(runs.back(), wram::BananaCount) ? 1 : 0;
        for (int n = 2; n <= 20 && !counted; ++n) {
            runs.push_back(run_translated(lbl::QVR1_NorSpr42_Bananas_Main, next_frame(runs.back(), kSlot)));
            if (word(runs.back(), wram::BananaCount)) counted = n;
            if (n == 16) {
                EXPECT_EQ(word(runs.back(), wram::SpriteXPos + kSlot), 0);
                EXPECT_EQ(word(runs.back(), wram::SpriteYPos + kSlot), 0);
            }
        }
        EXPECT_EQ(counted, c.counted_on);
        const Outcome& last = runs.back();
        EXPECT_EQ(word(last, wram::SpriteType + kSlot), c.counted_on ? 0 : 0x42);
        EXPECT_EQ(word(last, wram::SpriteXPos + kSlot), c.column_after);
        EXPECT_EQ(word(last, wram::BananaCount), c.counted_on ? 1 : 0);
        EXPECT_EQ(last.cpu.x, kSlot);
        EXPECT_EQ(last.cpu.s, 0x01FF);
    }
}

// Rows and columns are compared unsigned with $F000; the counter keeps 999
// as its limit. Only the type word is cleared.
TEST_F(FlyingBananaTest, ThresholdsAndTheCountersLimit) {
    struct Case {
        const char* name;
        uint16_t row, column, count;
        bool counted;
        uint16_t count_after;
    };
    const Case cases[] = {
        {"row $EFFF", 0xEFFF, 0x1000, 5, false, 5},   {"row $F000", 0xF000, 0x1000, 5, true, 6},
        {"column $EFFF", 0x1000, 0xEFFF, 5, false, 5}, {"column $F000", 0x1000, 0xF000, 5, true, 6},
        {"998", 0xF000, 0x1000, 998, true, 999},       {"999", 0xF000, 0x1000, 999, true, 999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        slot_word(wram::SpriteYPos, kSlot, c.row);
        slot_word(wram::SpriteXPos, kSlot, c.column);
        slot_word(kWord13E9, kSlot, 0);
        slot_word(kWord1375, kSlot, 0);
        wram_word(wram::BananaCount, c.count);
        Outcome o = run_differential(lbl::QVR1_NorSpr42_Bananas_Main, from_sprite_pass());
        EXPECT_EQ(word(o, wram::BananaCount), c.count_after);
        EXPECT_EQ(word(o, wram::SpriteType + kSlot), c.counted ? 0 : 0x42);
        EXPECT_EQ(word(o, wram::SpriteYPos + kSlot), c.row);
        EXPECT_EQ(word(o, wram::SpriteXPos + kSlot), c.column);
        EXPECT_EQ(o.calls.size(), c.counted ? 1u : 0u);
        if (c.counted) {
            EXPECT_EQ(o.calls[0].a, 1);
        }
        expect_every_yield_resumes(lbl::QVR1_NorSpr42_Bananas_Main, from_sprite_pass());
    }
}

TEST_F(FlyingBananaTest, BurstEffectHandsThePassFrameToTheAnimationTick) {
    Entry e = from_sprite_pass();
    e.y = 0x5555;
    Outcome o = run_differential(lbl::QVR1_NorSpr17_BurstEffect_Main, e);
    ASSERT_EQ(o.calls.size(), 1u);
    EXPECT_EQ(o.calls[0].target, lbl::Anim_Advance.addr);
    EXPECT_EQ(o.calls[0].pb, 0xBE);
    EXPECT_EQ(o.calls[0].s, 0x01FC); // nothing pushed: the pass's JSL frame
    EXPECT_EQ(o.calls[0].y, 0x5555);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::QVR1_NorSpr17_BurstEffect_Main, e);
}

} // namespace
