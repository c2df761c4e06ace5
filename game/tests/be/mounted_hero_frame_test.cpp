// The mounted hero's per-frame routine: trail spawns at the steady speed on
// every fourth frame by mount type, and the turn to the mounted animation
// when the wanted direction opposes the facing (CODE_BE8092 for real).
#include "anim_callbacks_fixture.h"
#include "wram/animation.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// Checks two things a mounted hero does in one tick: spawning a trail at full speed and turning
// when the target speed opposes the facing. tick() seeds the mount, speeds, facing and frame
// counter and runs the routine; spawns() lists the Y value of each recorded call. The value here
// stands for no animation having been requested.
constexpr uint16_t kNone = 0xFFFF;

class MountedHeroFrameTest : public anim_callback_test::AnimCallbackTest {
protected:
    void SetUp() override {
        AnimCallbackTest::SetUp();
        stub(lbl::CODE_B5801C, StubReturn::kRtl, [](RecompCpu* cpu) {
            // Carry reports the failure, and X and Y are overwritten so that the routine cannot
            // rely on them after the call.
            cpu->flag_c = 1;  // nothing free: the routine goes on all the same
            cpu->x = 0x0030;
            cpu->y = 0x1234;
        });
    }
    Outcome tick(uint16_t type, uint16_t target, uint16_t speed, uint16_t frame, uint16_t attr = 0x0000) {
        mount(type);
        slot_word(wram::SpriteXTargetSpeed, target);
        slot_word(wram::SpriteXSpeed, speed);
        slot_word(wram::SpriteAttributes, attr);
        wram_word(wram::FrameCounter, frame);
        Entry e = script_call();
        return run_translated(lbl::CODE_BEBD93, e);
    }
    static std::vector<uint16_t> spawns(const Outcome& o) {
        std::vector<uint16_t> ys;
        for (const auto& c : o.calls) ys.push_back(c.y);
        return ys;
    }
};

TEST_F(MountedHeroFrameTest, TrailSpawnsAtTheSteadySpeed) {
    struct Case {
        uint16_t type, target, speed, frame;
        std::vector<uint16_t> ys;
    };
    // Target and speed must both have the mount's own magnitude, 0x0380 for type 9 and 0x0400 for
    // type 10, in either direction for type 9; type 11 spawns nothing at 0x0400. The frame must be
    // a multiple of 4. Type 9 alternates, with 0x8677 on frame 8 and 0x8663 on frame 12, while
    // type 10 uses 0x8663 on both 4 and 8.
    const Case cases[] = {
        {9, 0x0380, 0x0380, 8, {0x8677}},  {9, 0x0380, 0x0380, 12, {0x8663}}, {9, 0x0380, 0x0380, 9, {}},
        {9, 0x0380, 0x0380, 10, {}},       {9, 0x0380, 0x0380, 11, {}},       {9, 0xFC80, 0xFC80, 8, {0x8677}},
        {9, 0x0380, 0x0300, 8, {}},        {9, 0x0400, 0x0400, 8, {}},        {10, 0x0380, 0x0380, 8, {}},
        {10, 0x0400, 0x0400, 4, {0x8663}}, {10, 0x0400, 0x0400, 8, {0x8663}}, {10, 0x0400, 0x0400, 6, {}},
        {11, 0x0400, 0x0400, 8, {}},       {9, 0x8000, 0x8000, 8, {}},        {9, 0x0000, 0x0000, 8, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "type " << c.type << " " << c.target << " " << c.speed << " frame "
                                        << c.frame);
        // Facing with the target: no turn.
        Outcome o = tick(c.type, c.target, c.speed, c.frame, c.target & 0x8000 ? 0x4000 : 0x0000);
        EXPECT_EQ(spawns(o), c.ys);
        EXPECT_EQ(word(o, wram::HeroAnimation), kNone);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(MountedHeroFrameTest, TurnsAgainstTheFacing) {
    struct Case {
        uint16_t index, type, target, speed, attr, anim;
    };
    // The target's sign decides, not the current speed: type 11 turns at speed 0, and a zero
    // target never turns here, even while the sprite moves against its facing. For hero index 0
    // the animation is 0x2A, 0x2B or 0x2C for types 9, 10 and 11; index 2 with type 9 gets 0x92.
    const Case cases[] = {
        {0, 9, 0xFF00, 0xFF00, 0x0000, 0x2A}, {2, 9, 0xFF00, 0xFF00, 0x0000, 0x92},
        {0, 11, 0x0100, 0x0000, 0x4000, 0x2C}, {0, 10, 0x0100, 0x0200, 0x4000, 0x2B},
        {0, 9, 0x0100, 0x0100, 0x0000, kNone}, {0, 9, 0xFF00, 0xFF00, 0x4000, kNone},
        {0, 9, 0x0000, 0x0100, 0x4000, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.index << " type " << c.type << " " << c.target << " " << c.attr);
        hero(c.index);
        Outcome o = tick(c.type, c.target, c.speed, 8, c.attr);
        EXPECT_EQ(slot(o, wram::AnimNumber), c.anim);
    }
    // A spawn that fails is followed by the turn in the same tick.
    hero(0);
    // Frame 8 at the steady speed asks for a spawn, and the left facing against a rightward target
    // asks for the turn. The stub's set carry must not end the routine between the two.
    Outcome o = tick(9, 0x0380, 0x0380, 8, 0x4000);
    EXPECT_EQ(spawns(o), std::vector<uint16_t>{0x8677});
    EXPECT_EQ(slot(o, wram::AnimNumber), 0x2A);
    expect_every_yield_resumes(lbl::CODE_BEBD93, script_call());
}

} // namespace
