// The hero motion, state and flag callbacks: the words they set, by facing
// and by condition, the camera shake and the sound they request.
#include "anim_callbacks_fixture.h"
#include "wram/animation.h"
#include "wram/hero.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

namespace {

using anim_test::kSlot;
using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

constexpr uint16_t kShakeAmplitude = 0x1B0B;
constexpr uint16_t kShakeSign = 0x1B0D;

// Each callback runs against slot words that hold a marker beforehand, so a word it leaves alone
// can be told from one it sets to zero.
class HeroMotionCallbackTest : public anim_callback_test::AnimCallbackTest {
protected:
    void SetUp() override {
        AnimCallbackTest::SetUp();
        // The shake entry as its callers see it: amplitude = A, sign cleared.
        stub(lbl::CODE_BE96FE, StubReturn::kRts, [](RecompCpu* cpu) {
            // The accumulator is split by hand, low byte first, because wram is indexed by byte: A
            // = $0400 stores $00 at $1B0B and $04 at $1B0C.
            cpu->wram[kShakeAmplitude] = static_cast<uint8_t>(cpu->a);
            cpu->wram[kShakeAmplitude + 1] = static_cast<uint8_t>(cpu->a >> 8);
            cpu->wram[kShakeSign] = cpu->wram[kShakeSign + 1] = 0;
        });
        stub(lbl::Sound_QueueSFX_Alt2_Far, StubReturn::kRtl);
        // $5555 in an expected column below means "not written". The marker is set once per test,
        // so tables that run several callbacks rely on each run starting from this prepared memory
        // and not from the outcome of the run before.
        for (uint16_t base : {wram::SpriteXSpeed, wram::SpriteXTargetSpeed, wram::SpriteYSpeed, wram::SpriteState})
            slot_word(base, 0x5555);
    }
};

// Bit 14 of the attributes gives the sign of the X speeds: set means leftward, so $0300 becomes
// $FD00 (-$0300). The attributes must come out unchanged.
TEST_F(HeroMotionCallbackTest, SpeedsByFacing) {
    struct Case {
        const KitLabel* l;
        uint16_t attr, x, target, y;
    };
    // $BFFF has every bit except 14 set and still gives the rightward $0300, which shows that no
    // other attribute bit takes part. CODE_BEB95F writes the target speed alone, while
    // bank_BE_AECF and bank_BE_BC10 write both X speeds.
    const Case cases[] = {
        {&lbl::bank_BE_AECF, 0x4000, 0xFD00, 0xFD00, 0x0200}, {&lbl::bank_BE_AECF, 0xBFFF, 0x0300, 0x0300, 0x0200},
        {&lbl::CODE_BEB95F, 0x4000, 0x5555, 0xFC00, 0x5555},  {&lbl::CODE_BEB95F, 0x0000, 0x5555, 0x0400, 0x5555},
        {&lbl::bank_BE_BC10, 0x4000, 0xFC00, 0xFC00, 0x5555}, {&lbl::bank_BE_BC10, 0x0000, 0x0400, 0x0400, 0x5555},
        {&lbl::bank_BE_AEE1, 0x4000, 0x5555, 0x5555, 0x0200}, {&lbl::bank_BE_AEE8, 0x0000, 0x5555, 0x5555, 0x0400},
        {&lbl::bank_BE_B719, 0x0000, 0x5555, 0x5555, 0xFA00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.l->name << std::hex << " attr " << c.attr);
        slot_word(wram::SpriteAttributes, c.attr);
        Entry e = script_call();
        Outcome o = run_translated(*c.l, e);
        EXPECT_EQ(slot(o, wram::SpriteXSpeed), c.x);
        EXPECT_EQ(slot(o, wram::SpriteXTargetSpeed), c.target);
        EXPECT_EQ(slot(o, wram::SpriteYSpeed), c.y);
        EXPECT_EQ(slot(o, wram::SpriteAttributes), c.attr);
        // bank_BE_BC10 is the one row that also changes the state and queues a sound; for the
        // others an empty call list is part of the expectation.
        const bool sound = c.l == &lbl::bank_BE_BC10;
        EXPECT_EQ(slot(o, wram::SpriteState), sound ? 0x004D : 0x5555);
        EXPECT_EQ(call_names(o), sound ? Names{"Sound_QueueSFX_Alt2_Far"} : Names{});
        if (sound) {
            EXPECT_EQ(o.calls[0].a, 0x0057);
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

// The hero turns by his distance from the camera: $7F clears bit 14 and $80 sets it. The table
// fits a test of bit 7 of the difference alone, since $0100 clears the facing again and $FFF0 sets
// it. The other attribute bits are kept: $1234 becomes $5234.
TEST_F(HeroMotionCallbackTest, FaceTheMiddleOfTheScreen) {
    struct Case {
        uint16_t control, screen_x, attr, expect_attr;
    };
    const Case cases[] = {
        {0x7FFF, 0x007F, 0xFFFF, 0xBFFF}, {0x0000, 0x0080, 0x0000, 0x4000}, {0x0000, 0x00FF, 0x1234, 0x5234},
        {0x0000, 0x0100, 0x4321, 0x0321}, {0x0000, 0xFFF0, 0x0000, 0x4000}, {0x8000, 0x0080, 0x0000, 0x0000},
    };
    wram_word(wram::sprite_slots::CameraX, 0x0340);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.control << " " << c.screen_x);
        slot_word(wram::SpriteControl, c.control);
        // The cast lets the sum wrap: $0340 + $FFF0 gives $0330, a hero $10 to the left of the
        // camera.
        slot_word(wram::SpriteXPos, static_cast<uint16_t>(0x0340 + c.screen_x));
        slot_word(wram::SpriteAttributes, c.attr);
        Outcome o = run_translated(lbl::bank_BE_AEA5, script_call());
        // Bit 15 of the control word stops the whole callback, so speeds and state keep their
        // markers. $7FFF in the first row shows that the lower 15 bits do not stop it.
        const bool held = c.control & 0x8000;
        EXPECT_EQ(slot(o, wram::SpriteAttributes), c.expect_attr);
        EXPECT_EQ(slot(o, wram::SpriteXSpeed), held ? 0x5555 : 0);
        EXPECT_EQ(slot(o, wram::SpriteXTargetSpeed), held ? 0x5555 : 0);
        EXPECT_EQ(slot(o, wram::SpriteState), held ? 0x5555 : 0x0021);
    }
}

TEST_F(HeroMotionCallbackTest, RateStateAndGroundTests) {
    for (uint16_t control : {0x8000, 0x0000}) {
        slot_word(wram::SpriteControl, control);
        slot_word(wram::AnimRate, 0x0040);
        Outcome o = run_translated(lbl::CODE_BEB224, script_call());
        EXPECT_EQ(slot(o, wram::AnimRate), 0x0100);
        // The rate is set to $0100 in both runs; bit 15 of the control word holds back only the
        // state change.
        EXPECT_EQ(slot(o, wram::SpriteState), control ? 0x5555 : 0);
    }
    Outcome s = run_translated(lbl::CODE_BEBBF8, script_call());
    EXPECT_EQ(slot(s, wram::SpriteState), 0x0030);
    for (uint16_t flags : {0x0101, 0x0100}) {
        slot_word(wram::SpriteCollisionFlags, flags);
        Outcome o = run_translated(lbl::CODE_BEBC61, script_call());
        // The mask binds tighter than the conditional, so this tests bit 0. $0100 leaves the speed
        // alone because its set bit is in the high byte.
        EXPECT_EQ(slot(o, wram::SpriteYSpeed), flags & 1 ? 0x0400 : 0x5555);
    }
}

// With hero(2) the callbacks must index the second hero's words, two bytes after the first hero's;
// the first hero's action word is checked to stay 0.
TEST_F(HeroMotionCallbackTest, HeroRecordWords) {
    hero(2);
    Outcome a = run_translated(lbl::bank_BE_B233, script_call(0x0C));
    EXPECT_EQ(word(a, wram::HeroAction + 2), 4);
    EXPECT_EQ(word(a, wram::HeroAction), 0);
    EXPECT_EQ(a.cpu.x, 2);
    wram_word(wram::HeroAction + 2, 7);
    Outcome b = run_translated(lbl::bank_BE_B23C, script_call());
    EXPECT_EQ(word(b, wram::HeroAction + 2), 0);

    struct Case {
        uint16_t before, after;
    };
    // The timer is raised to at least $0010, judged by the sign of the 16-bit difference. $8005 -
    // $10 = $7FF5 is positive, so $8005 stays, while $FFFF - $10 = $FFEF is negative, so $FFFF is
    // replaced.
    for (const Case& c : {Case{0x0000, 0x0010}, Case{0x000F, 0x0010}, Case{0x0010, 0x0010}, Case{0x0070, 0x0070},
                          Case{0x8005, 0x8005}, Case{0xFFFF, 0x0010}}) {
        SCOPED_TRACE(c.before);
        wram_word(wram::HeroTimer + 2, c.before);
        Outcome o = run_translated(lbl::bank_BE_BBFF, script_call());
        EXPECT_EQ(word(o, wram::HeroTimer + 2), c.after);
        EXPECT_EQ(o.cpu.y, 2);
    }
}

TEST_F(HeroMotionCallbackTest, UpwardKickReplacesTheShake) {
    hero(2);
    wram_word(wram::HeroFlags + 2, 0xFFFF);
    // An old shake of the opposite sign and twice the size is in place first, so the checks below
    // can tell replacing from adding or keeping.
    wram_word(kShakeAmplitude, 0x0800);
    wram_word(kShakeSign, 0xFFFF);
    slot_word(wram::SpriteXSpeed, 0x0123);
    Outcome o = run_differential(lbl::CODE_BEB6F8, script_call());
    EXPECT_EQ(slot(o, wram::SpriteState), 7);
    EXPECT_EQ(slot(o, wram::SpriteXTargetSpeed), 0);
    EXPECT_EQ(slot(o, wram::SpriteXSpeed), 0x0123);
    EXPECT_EQ(slot(o, wram::SpriteYSpeed), 0x0600);
    // Only bit 4 is cleared; starting from $FFFF makes the loss of any other flag visible.
    EXPECT_EQ(word(o, wram::HeroFlags + 2), 0xFFEF);
    EXPECT_EQ(word(o, kShakeAmplitude), 0x0400);
    EXPECT_EQ(word(o, kShakeSign), 0);
    // The assertion ends the test here if the call is absent, before calls[0] is indexed.
    ASSERT_EQ(call_names(o), Names{"CODE_BE96FE"});
    EXPECT_EQ(o.calls[0].a, 0x0400);
    EXPECT_FALSE(o.calls[0].p & 0x80);  // N clear from the load
    expect_every_yield_resumes(lbl::CODE_BEB6F8, script_call());
    expect_every_yield_resumes(lbl::bank_BE_AECF, script_call());
}

} // namespace
