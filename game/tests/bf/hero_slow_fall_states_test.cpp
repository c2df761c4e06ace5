// The two hero states built on the slow-fall step: the slow-fall state
// (input set $0C, physics with its X-speed update) and the state with the
// eased horizontal speed (input set 0, the far speed approach at rate
// index 6, physics past its X-speed update). Entered by a tail jump inside
// the sprite pass's long call, as the hero state dispatcher enters them.
// The far speed approach runs for real, with its rate table and shift
// chain placed as the cartridge holds them; the other callees are stubs.
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

constexpr uint16_t kSlot = 2;
constexpr uint16_t kSpeedX = 0x0E89 + kSlot;
constexpr uint16_t kTargetX = 0x0F25 + kSlot;
constexpr uint16_t kOffsetTerm = 0x123D + kSlot;

class HeroSlowFallStatesTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BF9776, lbl::CODE_BF97D6, lbl::CODE_BFB191});
        // The approach's rate table and the shift chain it enters (index 6:
        // two LSR A, RTS).
        const uint16_t rates[9] = {0xB278, 0xB277, 0xB276, 0xB275, 0xB274, 0xB273, 0xB279, 0xB27A, 0xB267};
        for (uint32_t i = 0; i < 9; ++i) rom_word(0xBFB255u + 2u * i, rates[i]);
        rom_listings({lbl::CODE_BFB273, lbl::CODE_BFB274, lbl::CODE_BFB275, lbl::CODE_BFB276, lbl::CODE_BFB277,
                      lbl::CODE_BFB278, lbl::CODE_BFB279, lbl::CODE_BFB27A});
        entry.tail_jump = true;
        entry.jsl = true;
        entry.a = 0x5555; // nothing at entry is relied on
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::HeroIndex, 2);
        events(false);
        stub(lbl::Player_ProcessInput, StubReturn::kRts);
        stub(lbl::CODE_BF9799, StubReturn::kRts);
        stub(lbl::CODE_BF8587, StubReturn::kRtl);
        stub(lbl::CODE_BF858B, StubReturn::kRtl);
    }
    void events(bool handled) {
        stub(lbl::Player_HandleHitEvents, StubReturn::kRts,
             [handled](RecompCpu* cpu) { cpu->flag_c = handled ? 1 : 0; });
    }
    Entry entry;
};

TEST_F(HeroSlowFallStatesTest, SlowFallStateSetsTheFlagAndClearsTheOffsetTermUnlessAnEventEndsIt) {
    for (bool handled : {false, true}) {
        SCOPED_TRACE(handled ? "event handled" : "no event");
        events(handled);
        wram_word(wram::HeroFlags + 2, 0x8001);
        wram_word(kOffsetTerm, 0x0040);
        Outcome o = run_differential(lbl::CODE_BF9776, entry);
        if (handled) {
            EXPECT_EQ(call_names(o), Names{"Player_HandleHitEvents"});
            EXPECT_EQ(word(o, wram::HeroFlags + 2), 0x8001);
            EXPECT_EQ(word(o, kOffsetTerm), 0x0040);
        } else {
            EXPECT_EQ(call_names(o),
                      (Names{"Player_HandleHitEvents", "Player_ProcessInput", "CODE_BF9799", "CODE_BF8587"}));
            EXPECT_EQ(o.calls[1].a, 0x000C);
            EXPECT_EQ(word(o, wram::HeroFlags + 2), 0x8201);
            EXPECT_EQ(word(o, kOffsetTerm), 0);
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BF9776, entry);
    }
}

TEST_F(HeroSlowFallStatesTest, EasedStateMovesTheXSpeedAQuarterOfTheWayToItsTarget) {
    struct Case {
        uint16_t speed, target, after;
    };
    const Case cases[] = {
        {0x0100, 0x0103, 0x0103}, // difference 3: step 0, the target at once
        {0x0100, 0x00FD, 0x00FD}, // -3 likewise
        {0x0000, 0x0100, 0x0040},
        {0x0100, 0x0000, 0x00C0}, // $FF00: $0040 subtracted
        {0x0180, 0x0180, 0x0180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " target " << c.target);
        wram_word(kSpeedX, c.speed);
        wram_word(kTargetX, c.target);
        Outcome o = run_differential(lbl::CODE_BF97D6, entry);
        EXPECT_EQ(call_names(o),
                  (Names{"Player_HandleHitEvents", "Player_ProcessInput", "CODE_BF9799", "CODE_BF858B"}));
        EXPECT_EQ(o.calls[1].a, 0x0000);
        EXPECT_EQ(word(o, kSpeedX), c.after);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    expect_every_yield_resumes(lbl::CODE_BF97D6, entry);
    events(true);
    Outcome o = run_differential(lbl::CODE_BF97D6, entry);
    EXPECT_EQ(call_names(o), Names{"Player_HandleHitEvents"});
    EXPECT_EQ(word(o, kSpeedX), 0x0180);
    expect_every_yield_resumes(lbl::CODE_BF97D6, entry);
}

} // namespace
