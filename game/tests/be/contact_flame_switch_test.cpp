// The ground-contact switch of a mounted hero and the oil fire's
// flame-timer switches; the interval timer answers as a stub that counts
// $145D,X down and reloads it (interval 5) with the carry set.
#include "anim_callbacks_fixture.h"
#include "wram/animation.h"
#include "wram/sprite_tables.h"

namespace {

using anim_test::kSlot;
using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// What AnimNumber is expected to hold after a run that started no animation.
constexpr uint16_t kNone = 0xFFFF;

class ContactFlameSwitchTest : public anim_callback_test::AnimCallbackTest {
protected:
    void SetUp() override {
        AnimCallbackTest::SetUp();
        // Each animation number has a two-byte table word, so $18D reads its script address at
        // $BE:888C ($8572 + $31A). The range covers $18C and $18D, the two numbers the flame
        // switches start, and gives both the same script.
        for (unsigned n = 0x100; n < 0x190; ++n) rom_word(0xBE8572 + 2 * n, anim_test::kScript7);
        stub(lbl::CODE_B6C395, StubReturn::kRtl, [](RecompCpu* cpu) {
            uint8_t* w = cpu->wram + wram::SpriteWorkWord + kSlot;
            uint16_t count = static_cast<uint16_t>(w[0] | w[1] << 8);
            // The carry is the stub's answer to the routine: clear here, and set again only on the
            // tick that takes the count from 1 to 0.
            cpu->flag_c = 0;
            // A count of 0 means stopped. Leaving before the decrement keeps it from wrapping to
            // $FFFF and starting a new interval.
            if (count == 0) return;
            if (--count == 0) {
                count = 5;
                // This adds to the low byte alone, with no carry into the high byte; $A000 becomes
                // $A002.
                cpu->wram[wram::SpriteListWord + kSlot] += 2;
                cpu->flag_c = 1;
            }
            w[0] = static_cast<uint8_t>(count);
            w[1] = static_cast<uint8_t>(count >> 8);
            cpu->x = kSlot;
        });
    }
    static Entry entry() {
        Entry e = script_call();
        return e;
    }
};

TEST_F(ContactFlameSwitchTest, GroundContactRunsTheMountedSwitch) {
    mount(12);
    // $0110 has bits set but none of the contact mask $1001, while $0001 and $1000 show that
    // either mask bit alone is enough.
    for (uint16_t flags : {0x0000, 0x0110, 0x0001, 0x1000, 0x1001}) {
        SCOPED_TRACE(flags);
        slot_word(wram::SpriteCollisionFlags, flags);
        // A marker that differs from $30, so a run without contact can be seen to leave the state
        // alone.
        slot_word(wram::SpriteState, 0x5555);
        Outcome o = run_translated(lbl::CODE_BECAA9, entry());
        const bool contact = flags & 0x1001;
        EXPECT_EQ(slot(o, wram::SpriteState), contact ? 0x30 : 0x5555);
        EXPECT_EQ(slot(o, wram::AnimNumber), contact ? 0x21 : kNone);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(ContactFlameSwitchTest, IntervalEndSwitchesTheFlame) {
    for (const KitLabel* l : {&lbl::CODE_BECC43, &lbl::CODE_BECC8A}) {
        SCOPED_TRACE(l->name);
        const uint16_t anim = l == &lbl::CODE_BECC43 ? 0x18D : 0x18C;
        // A stopped timer never switches.
        slot_word(wram::SpriteWorkWord, 0);
        slot_word(wram::SpriteListWord, 0xA000);
        Outcome stopped = run_translated(*l, entry());
        EXPECT_EQ(slot(stopped, wram::AnimNumber), kNone);
        EXPECT_EQ(slot(stopped, wram::SpriteWorkWord), 0);
        EXPECT_EQ(slot(stopped, wram::SpriteListWord), 0xA000);
        // 3: two ticks count down, the third reloads and switches.
        slot_word(wram::SpriteWorkWord, 3);
        // Each later tick continues from the memory the previous one left, so the count runs 3, 2,
        // 1 and then reloads to 5.
        Outcome a = run_translated(*l, entry());
        EXPECT_EQ(slot(a, wram::SpriteWorkWord), 2);
        Outcome b = run_translated(*l, routine_test::continuing(a));
        EXPECT_EQ(slot(b, wram::SpriteWorkWord), 1);
        EXPECT_EQ(slot(b, wram::AnimNumber), kNone);
        Outcome c = run_translated(*l, routine_test::continuing(b));
        EXPECT_EQ(slot(c, wram::SpriteWorkWord), 5);
        EXPECT_EQ(slot(c, wram::SpriteListWord), 0xA002);
        EXPECT_EQ(slot(c, wram::AnimNumber), anim);
        // The start has already shown the script's first three-byte entry, so the pointer stands
        // just past it.
        EXPECT_EQ(slot(c, wram::AnimScriptPointer), anim_test::kScript7 + 3);
    }
    // With the count at 1 the first tick reloads and switches, so the yield check goes through the
    // animation start and not just the countdown.
    slot_word(wram::SpriteWorkWord, 1);
    expect_every_yield_resumes(lbl::CODE_BECC43, entry());
}

} // namespace
