// The hero's direct move onto a follow-trail point: the target refreshed
// from the trail at the read offset, bit 15 of the slot word, arrival in
// the first frame, and a flight over frames that ends exactly on the point
// in state 2 with the flag bit cleared and no animation step in that frame.
// The speed routine is a stand-in with its documented rule; the two moves
// run for real (written, so not among the stub calls).
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

constexpr uint16_t kSlot = 0x0004;
constexpr uint16_t kHero = 2;
constexpr uint16_t kReadOffset = 6;
constexpr uint16_t kTrailX = 0x1815, kTrailY = 0x1855;
constexpr uint16_t kTargetX = 0x16B9, kTargetY = 0x16BD;
constexpr uint16_t kSlotWord = 0x1271;
constexpr uint16_t kSpriteX = 0x0B19, kSpeedX = 0x0E89, kSpeedY = 0x0EF1;

uint16_t rd(RecompCpu* cpu, uint16_t a) { return kit_rd16(cpu, 0x7E0000u + a); }

// Speed toward the target on one axis: the exact distance when it is 1 to
// 3 pixels, else a sixteenth of it per frame but at least 3 pixels.
uint16_t axis_speed(uint16_t target, uint16_t pos) {
    int16_t d = static_cast<int16_t>(target - pos);
    if (d == 0) return 0;
    uint16_t size = static_cast<uint16_t>(std::abs(d));
    uint16_t v;
    if (size <= 3) {
        v = static_cast<uint16_t>(size << 8);
    } else {
        v = static_cast<uint16_t>(size * 16);
        if (static_cast<int16_t>(v - 0x0300) < 0) v = 0x0300;
    }
    return d < 0 ? static_cast<uint16_t>(-v) : v;
}

class HeroTrailMoveTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_BF8CEF);
        stub(lbl::CODE_BFA9BF, StubReturn::kRts, [](RecompCpu* cpu) {
            uint16_t slot = rd(cpu, wram::CurrentSpriteSlot), hero = rd(cpu, wram::HeroIndex);
            kit_wr16(cpu, 0x7E0000u + kSpeedX + slot, axis_speed(rd(cpu, kTargetX + hero), rd(cpu, kSpriteX + slot)));
            kit_wr16(cpu, 0x7E0000u + kSpeedY + slot,
                     axis_speed(rd(cpu, kTargetY + hero), rd(cpu, wram::SpriteYPos + slot)));
        });
        stub(lbl::Anim_Advance, StubReturn::kRtl);
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::HeroIndex, kHero);
        wram_word(wram::FollowPathReadIndex, kReadOffset);
        wram_word(wram::SpriteState + kSlot, 0x0006);
        wram_word(kSlotWord + kSlot, 0x0001);
        wram_word(wram::HeroFlags + kHero, 0x000F);
    }
    void place(uint16_t x, uint16_t y, uint16_t px, uint16_t py) {
        wram_word(kSpriteX + kSlot, x);
        wram_word(wram::SpriteYPos + kSlot, y);
        wram_word(kTrailX + kReadOffset, px);
        wram_word(kTrailY + kReadOffset, py);
    }
    static Entry from_dispatcher() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.y = kSlot;
        e.x = 0x000C;
        return e;
    }
};

TEST_F(HeroTrailMoveTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_BF8CEF"}, [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(HeroTrailMoveTest, OnThePointInTheFirstFrame) {
    place(0x0120, 0x0080, 0x0120, 0x0080);
    Outcome o = run_differential(lbl::CODE_BF8CEF, from_dispatcher());
    EXPECT_EQ(call_names(o), std::vector<std::string>{"CODE_BFA9BF"}); // no animation step
    EXPECT_EQ(word(o, wram::SpriteState + kSlot), 2);
    EXPECT_EQ(word(o, wram::HeroFlags + kHero), 0x0007);
    EXPECT_EQ(word(o, kSlotWord + kSlot), 0x8001);
    EXPECT_EQ(word(o, kTargetX + kHero), 0x0120);
    EXPECT_EQ(word(o, kTargetY + kHero), 0x0080);
    EXPECT_EQ(word(o, kSpeedX + kSlot), 0);
    EXPECT_EQ(word(o, kSpriteX + kSlot), 0x0120);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_BF8CEF, from_dispatcher());
}

TEST_F(HeroTrailMoveTest, WithinThreePixelsLandsAtOnce) {
    place(0x0100, 0x0080, 0x0103, 0x007E);
    Outcome o = run_differential(lbl::CODE_BF8CEF, from_dispatcher());
    EXPECT_EQ(word(o, kSpriteX + kSlot), 0x0103);
    EXPECT_EQ(word(o, wram::SpriteYPos + kSlot), 0x007E);
    EXPECT_EQ(word(o, wram::SpriteState + kSlot), 2);
    EXPECT_EQ(call_names(o), std::vector<std::string>{"CODE_BFA9BF"}); // no animation step
}

TEST_F(HeroTrailMoveTest, FliesOntoThePointOverFrames) {
    place(0x0100, 0x0200, 0x0132, 0x0202); // 50 pixels right, 2 up
    std::vector<Outcome> runs;
    runs.reserve(40);
    runs.push_back(run_differential(lbl::CODE_BF8CEF, from_dispatcher()));
    EXPECT_EQ(word(runs.back(), wram::SpriteYPos + kSlot), 0x0202); // the near axis lands first
    while (word(runs.back(), wram::SpriteState + kSlot) != 2 && runs.size() < 40) {
        Outcome& prev = runs.back();
        EXPECT_EQ(call_names(prev), (std::vector<std::string>{"CODE_BFA9BF", "Anim_Advance"}));
        prev.wram[kSlotWord + kSlot + 1] &= 0x7F; // the dispatcher clears bit 15 each frame
        Entry next = routine_test::continuing(prev);
        next.jsl = true;
        next.tail_jump = true;
        next.y = kSlot;
        runs.push_back(run_differential(lbl::CODE_BF8CEF, next));
        EXPECT_EQ(word(runs.back(), kSlotWord + kSlot), 0x8001);
    }
    const Outcome& last = runs.back();
    ASSERT_EQ(word(last, wram::SpriteState + kSlot), 2);
    EXPECT_EQ(runs.size(), 17u); // 3.125, then 3 per frame down to 2, then the last 2
    EXPECT_EQ(word(last, kSpriteX + kSlot), 0x0132);
    EXPECT_EQ(word(last, wram::SpriteYPos + kSlot), 0x0202);
    EXPECT_EQ(word(last, wram::HeroFlags + kHero), 0x0007);
    EXPECT_EQ(call_names(last), std::vector<std::string>{"CODE_BFA9BF"});
}

} // namespace
