// The slow-fall vertical-speed step: the two worked courses over frames
// (counter 0 from rest, and the counter armed with $800C and an upward
// speed), the hold that cancels only a downward speed, the reload at $8000
// and the limit at $FD00.
#include "routine_harness.h"
#include "wram/shared.h"

#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;

constexpr uint16_t kSlot = 4;
constexpr uint16_t kCounter = 0x145D + kSlot;
constexpr uint16_t kSpeedY = 0x0EF1 + kSlot;

class SlowFallStepTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_BF9799);
        wram_word(wram::CurrentSpriteSlot, kSlot);
        entry.x = 0x0777;
    }
    // Runs `frames` frames from the counter and speed given; returns the
    // speed after each frame and leaves the last counter in counter_.
    std::vector<uint16_t> course(uint16_t counter, uint16_t speed, int frames) {
        std::vector<uint16_t> speeds;
        for (int f = 0; f < frames; ++f) {
            wram_word(kCounter, counter);
            wram_word(kSpeedY, speed);
            Outcome o = run_differential(lbl::CODE_BF9799, entry);
            EXPECT_EQ(o.cpu.x, kSlot);
            EXPECT_EQ(o.cpu.s, 0x01FF);
            counter = word(o, kCounter);
            speed = word(o, kSpeedY);
            speeds.push_back(speed);
        }
        counter_ = counter;
        return speeds;
    }
    Entry entry;
    uint16_t counter_ = 0;
};

}

TEST_F(SlowFallStepTest, FallFromRestReachesTheLimit) {
    EXPECT_EQ(course(0, 0, 9),
              (std::vector<uint16_t>{0xFF90, 0xFF20, 0xFEB0, 0xFE40, 0xFDD0, 0xFD60, 0xFD00, 0xFD00, 0xFD00}));
    EXPECT_EQ(counter_, 0);
}

TEST_F(SlowFallStepTest, ArmedCourse) {
    const std::vector<uint16_t> expected = {
        0x0400, 0x0400, 0x0400, 0x0400, 0x0400,                         // frames 1-5: hold
        0x0390, 0x0320, 0x02B0, 0x0240, 0x01D0, 0x0160, 0x00F0,         // 6-12: fall
        0x00F0, 0x00F0, 0x00F0, 0x00F0, 0x00F0, 0x00F0,                 // 13-18: reload, hold
        0x0080, 0x0010, 0xFFA0, 0xFF30, 0xFEC0, 0xFE50, 0xFDE0,         // 19-25: fall
        0xFD70, 0xFD00, 0xFD00,                                         // 26 on
    };
    EXPECT_EQ(course(0x800C, 0x0400, 28), expected);
    EXPECT_EQ(counter_, 0);
}

TEST_F(SlowFallStepTest, HoldCancelsOnlyADownwardSpeed) {
    struct Case {
        uint16_t counter, speed, counter_after, speed_after;
    };
    // A sum of exactly $FD00 is kept; a speed of $8000 wraps to a positive
    // sum, stored without a limit.
    const Case cases[] = {
        {0x800C, 0xFE00, 0x800B, 0x0000}, {0x800C, 0x0001, 0x800B, 0x0001}, {0x8000, 0xFFFF, 0x000C, 0x0000},
        {0x8000, 0x0200, 0x000C, 0x0200},  {0x0008, 0x8000, 0x0007, 0x0000}, {0x0007, 0x0000, 0x0006, 0xFF90},
        {0x0000, 0xFD90, 0x0000, 0xFD20},  {0x0000, 0xFD8F, 0x0000, 0xFD1F}, {0x0000, 0xFD70, 0x0000, 0xFD00}, {0x0000, 0xFD6F, 0x0000, 0xFD00},
        {0x0000, 0x7FFF, 0x0000, 0x7F8F},  {0x0000, 0x8000, 0x0000, 0x7F90}, {0x0000, 0x0050, 0x0000, 0xFFE0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter * 0x10000 + c.speed);
        wram_word(kCounter, c.counter);
        wram_word(kSpeedY, c.speed);
        Outcome o = run_differential(lbl::CODE_BF9799, entry);
        EXPECT_EQ(word(o, kCounter), c.counter_after);
        EXPECT_EQ(word(o, kSpeedY), c.speed_after);
        expect_every_yield_resumes(lbl::CODE_BF9799, entry);
    }
}
