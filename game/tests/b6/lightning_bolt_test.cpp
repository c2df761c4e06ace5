// The lightning bolt (CODE_B69905): waiting, removal, the strike (request
// bit, band toggle, x and y ranges, facing from bit 7 of the second random
// word, strike count), the shown bolt's animation, two bolts and one request.
#include "routine_harness.h"
#include "wram/animation.h"
#include "wram/fades.h"
#include "wram/shared.h"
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
using sprite_states::TypeParam13E9;
using Names = std::vector<std::string>;

constexpr uint16_t kBolt = 0x0024;
// With these values YReference minus CameraY is $0200, so the parked height $0240 lies $40 above
// that difference and the strike heights 4 to 19 below it.
constexpr uint16_t kCamX = 0x0400, kCamY = 0x0100, kYRef = 0x0300;

class LightningBoltTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_B69905);
        // The two words alternate by call count: an even draw yields randoms_[0], an odd one
        // randoms_[1]. A strike draws exactly twice, so a repeated strike on the same fixture
        // starts at the first word again.
        stub(lbl::CODE_BFFA4D, StubReturn::kRtl, [this](RecompCpu* cpu) { cpu->a = randoms_[draws_++ % 2]; });
        stub(lbl::Anim_Advance, StubReturn::kRtl);
        stub(lbl::Anim_Start, StubReturn::kRtl);
        stub(lbl::Sprite_Despawn, StubReturn::kRtl);
        wram_word(CurrentSpriteSlot, kBolt);
        wram_word(sprite_slots::CameraX, kCamX);
        wram_word(sprite_slots::CameraY, kCamY);
        wram_word(sprite_slots::YReference, kYRef);
        // Marker values: the waiting cases expect both words back unchanged, and a strike must
        // replace the x and change only bit 14 of the attributes.
        wram_word(SpriteXPos + kBolt, 0x1111);
        wram_word(SpriteAttributes + kBolt, 0x3F20);
    }
    Entry entry() {
        // Restarting the count here makes r1 the first word drawn, so call entry() afresh for
        // every independent run.
        draws_ = 0;
        Entry e;
        e.jsl = true;
        // X holds $0138 here, not the slot $24, so the routine has to take its slot from
        // CurrentSpriteSlot.
        e.x = 4 * 0x4E;
        e.db = 0x80;
        return e;
    }
    // f1 goes to $1DF1 and f3 to $1DF3. In f3, bit 9 ($0200) is the strike request; bit 2 in
    // either word keeps a waiting bolt alive.
    void fades(uint16_t f1, uint16_t f3) {
        wram_word(FadeState, f1);
        wram_word(FadeRequestedLevel, f3);
    }
    uint16_t randoms_[2] = {0, 0};
    int draws_ = 0;
};

// SpriteState is left at 0 here, which is what makes the bolt a waiting one. The first case shows
// that removal wins over a pending request.
TEST_F(LightningBoltTest, WaitingBolt) {
    const struct {
        const char* what;
        uint16_t f1, f3;
        Names calls;
        uint16_t y;
    } cases[] = {
        {"no bit 2: removed, request kept", 0x0000, 0x0200, {"Sprite_Despawn"}, 0x5555},
        {"bit 2 of $1DF1 and no request: parked", 0x0004, 0x0000, {}, 0x0240},
        {"bit 2 of $1DF3 and no request: parked", 0x0000, 0x0004, {}, 0x0240},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fades(c.f1, c.f3);
        // A value no path produces, so y tells a parked bolt ($0240) from one removed before its
        // position was written.
        wram_word(SpriteYPos + kBolt, 0x5555);
        Outcome o = run_differential(lbl::CODE_B69905, entry());
        EXPECT_EQ(call_names(o), c.calls);
        EXPECT_EQ(word(o, SpriteYPos + kBolt), c.y);
        EXPECT_EQ(word(o, FadeRequestedLevel), c.f3);
        EXPECT_EQ(word(o, SpriteXPos + kBolt), 0x1111);
        EXPECT_EQ(word(o, SpriteAttributes + kBolt), 0x3F20);
    }
}

TEST_F(LightningBoltTest, StrikePlacesAndCountsTheBolt) {
    const struct {
        // r1 sets the height through its low four bits: 0, $F and 7 give -19, -4 and -12, that is
        // -19 plus the bits. r2 sets x and facing: $0081 gives offset 1 plus band $80, and its bit
        // 7 turns $3F20 into $7F20.
        uint16_t state, band, r1, r2;
        uint16_t x, y, attr, band_after;
    } cases[] = {
        // Band 0 -> $80: x = camera x + $80 + (r2 AND $7F); facing from bit 7.
        {0x0000, 0x0000, 0x0000, 0x00FF, kCamX + 0x80 + 0x7F, kYRef - kCamY - 19, 0x7F20, 0x0080},
        {0x0003, 0x0080, 0xFFFF, 0x1200, kCamX + 0x00, kYRef - kCamY - 4, 0x3F20, 0x0000},
        {0xFFFF, 0x0000, 0x0007, 0x0081, kCamX + 0x81, kYRef - kCamY - 12, 0x7F20, 0x0080},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // $8A05 also carries bit 2, without which the state 0 case would be removed. Only bit 9
        // may be cleared, leaving $8805.
        fades(0, 0x8A05); // the request among other bits
        wram_word(SpriteState + kBolt, c.state);
        wram_word(TypeParam13E9 + kBolt, c.band);
        randoms_[0] = c.r1;
        randoms_[1] = c.r2;
        Outcome o = run_differential(lbl::CODE_B69905, entry());
        EXPECT_EQ(call_names(o), (Names{"CODE_BFFA4D", "CODE_BFFA4D", "Anim_Start"}));
        ASSERT_GE(o.calls.size(), 3u);
        EXPECT_EQ(o.calls[2].a, 0x015F);
        EXPECT_EQ(word(o, FadeRequestedLevel), 0x8805);
        // The cast matters for state $FFFF: the sum is computed as an int, $10000, while the
        // stored count wraps to 0.
        EXPECT_EQ(word(o, SpriteState + kBolt), static_cast<uint16_t>(c.state + 1));
        EXPECT_EQ(word(o, TypeParam13E9 + kBolt), c.band_after);
        EXPECT_EQ(word(o, SpriteXPos + kBolt), c.x);
        EXPECT_EQ(word(o, SpriteYPos + kBolt), c.y);
        EXPECT_EQ(word(o, SpriteAttributes + kBolt), c.attr);
        // The second random word is still in ScratchPointer on return.
        EXPECT_EQ(word(o, ScratchPointer), c.r2);
    }
}

TEST_F(LightningBoltTest, ShownBoltWithoutARequestOnlyAnimates) {
    // With f = 0 a waiting bolt would be removed; a nonzero state exempts the bolt from that test
    // and from parking.
    for (uint16_t f : {0x0000, 0x0004}) {
        fades(f, f);
        wram_word(SpriteState + kBolt, 2);
        Outcome o = run_differential(lbl::CODE_B69905, entry());
        EXPECT_EQ(call_names(o), (Names{"Anim_Advance"}));
        EXPECT_EQ(word(o, SpriteState + kBolt), 2);
    }
}

// The first bolt is already shown (state 1) and still takes the request, clearing bit 9 so that
// the second finds only bit 2 and parks.
TEST_F(LightningBoltTest, TwoBoltsOneRequest) {
    fades(0x0004, 0x0204);
    wram_word(SpriteState + kBolt, 1);
    Outcome first = run_translated(lbl::CODE_B69905, entry());
    EXPECT_EQ(word(first, FadeRequestedLevel), 0x0004);
    // Writing the low byte is enough, as both slot numbers have a zero high byte.
    first.wram[CurrentSpriteSlot] = 0x26; // the next bolt in slot order, waiting
    Entry e = routine_test::continuing(first);
    e.jsl = true;
    Outcome second = run_translated(lbl::CODE_B69905, e);
    EXPECT_EQ(call_names(second), Names{});
    EXPECT_EQ(word(second, SpriteYPos + 0x26), 0x0240);
    EXPECT_EQ(word(second, SpriteState + 0x26), 0);
}

// One run for each way through a bolt in state 0; the strike needs bit 2 beside the request, hence
// $0204.
TEST_F(LightningBoltTest, ForcedYieldsResume) {
    fades(0, 0x0204);
    expect_every_yield_resumes(lbl::CODE_B69905, entry()); // a strike
    fades(0x0004, 0);
    expect_every_yield_resumes(lbl::CODE_B69905, entry()); // parked
    fades(0, 0);
    expect_every_yield_resumes(lbl::CODE_B69905, entry()); // removed
}

} // namespace
