// The sprite state and motion callbacks and the animation-start callbacks:
// state words, target speed and facing by sign, SpritePassFlags, the shake
// with two spawns, and the animations they start on the current sprite.
#include "anim_callbacks_fixture.h"
#include "wram/animation.h"
#include "wram/effects_records.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace {

using anim_test::kSlot;
using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

// The amplitude word and the sign word are adjacent, two bytes each.
constexpr uint16_t kShakeAmplitude = 0x1B0B;
constexpr uint16_t kShakeSign = 0x1B0D;

// Unrelated words are filled with $5555 so that each test can tell a write from a word left alone.
// The shake and spawn stubs leave their effects in WRAM, where the Outcome shows them.
class SpriteStateCallbackTest : public anim_callback_test::AnimCallbackTest {
protected:
    void SetUp() override {
        AnimCallbackTest::SetUp();
        // This stub ends with a near return, while the spawn entry ends with a long one; the kind
        // must match the call or the stack would not balance.
        stub(lbl::CODE_BE96FE, StubReturn::kRts, [](RecompCpu* cpu) {
            cpu->wram[kShakeAmplitude] = static_cast<uint8_t>(cpu->a);
            cpu->wram[kShakeAmplitude + 1] = static_cast<uint8_t>(cpu->a >> 8);
            cpu->wram[kShakeSign] = cpu->wram[kShakeSign + 1] = 0;
        });
        // One free slot: the first spawn takes it, the second fails.
        stub(lbl::CODE_B5801C, StubReturn::kRtl, [](RecompCpu* cpu) {
            // A zero byte means the slot is free, and the low byte of Y marks it as taken. This
            // works only while that low byte is nonzero, as with $B3 from $86B3.
            const bool free = cpu->wram[0x1F30] == 0;
            cpu->flag_c = free ? 0 : 1;
            if (free) cpu->wram[0x1F30] = static_cast<uint8_t>(cpu->y);
            // X, Y and the data bank are spoiled on purpose: the second spawn gets the right
            // script only if the callback loads Y again.
            cpu->x = 0x1234;
            cpu->y = 0x5678;
            cpu->db = 0xB5;
        });
        slot_word(wram::SpriteState, 0x5555);
        slot_word(wram::SpriteXTargetSpeed, 0x5555);
    }
    Outcome call(const KitLabel& l) {
        Entry e = script_call();
        return run_translated(l, e);
    }
};

TEST_F(SpriteStateCallbackTest, TargetSpeedAndFacingBySign) {
    struct Case {
        uint16_t attr, target;
    };
    // $8000 faces right although its top bit is set, while $C000 and $4000 both face left. So bit
    // 14 gives the sign of $0400, and $FC00 is its negative.
    for (const Case& c : {Case{0x8000, 0x0400}, Case{0xC000, 0xFC00}, Case{0x4000, 0xFC00}}) {
        for (const KitLabel* l : {&lbl::CODE_BEC346, &lbl::CODE_BEC85D}) {
            SCOPED_TRACE(testing::Message() << l->name << std::hex << " " << c.attr);
            slot_word(wram::SpriteAttributes, c.attr);
            Outcome o = call(*l);
            EXPECT_EQ(slot(o, wram::SpriteXTargetSpeed), c.target);
            EXPECT_EQ(slot(o, wram::SpriteAttributes), c.attr);
        }
    }
    struct Facing {
        uint16_t target, attr, after;
    };
    // A zero target leaves the facing as it is. A negative one sets bit 14, so $0321 becomes
    // $4321; a positive one clears it, so $FFFF becomes $BFFF. The remaining bits are kept.
    for (const Facing& f : {Facing{0x0000, 0x4321, 0x4321}, Facing{0x8000, 0x0321, 0x4321}, Facing{0x0001, 0xFFFF, 0xBFFF},
                            Facing{0xFC00, 0x0000, 0x4000}}) {
        SCOPED_TRACE(testing::Message() << std::hex << f.target << " " << f.attr);
        slot_word(wram::SpriteXTargetSpeed, f.target);
        slot_word(wram::SpriteAttributes, f.attr);
        Outcome o = call(lbl::CODE_BECD72);
        EXPECT_EQ(slot(o, wram::SpriteAttributes), f.after);
    }
    // The target speed by facing, then the facing by the target speed:
    // the facing stays.
    for (uint16_t attr : {0x4000, 0x0000}) {
        slot_word(wram::SpriteAttributes, attr);
        Outcome a = call(lbl::CODE_BEC346);
        // Continuing from the first run hands over the target speed it stored. Facing $4000 gives
        // $FC00, and that negative speed sets bit 14 again.
        Outcome b = run_translated(lbl::CODE_BECD72, routine_test::continuing(a));
        EXPECT_EQ(slot(b, wram::SpriteAttributes), attr);
    }
}

TEST_F(SpriteStateCallbackTest, StatesAndPassFlags) {
    struct Case {
        const KitLabel* l;
        uint16_t state, pass;
    };
    // A state of $5555 or a pass value of $8000 means the word is not written. The last three
    // entries leave both alone, and bank_BE_BEEB changes both.
    for (const Case& c : {Case{&lbl::CODE_BEBEE7, 0x5555, 0x0000}, Case{&lbl::bank_BE_BEEB, 0x0016, 0x0001},
                          Case{&lbl::bank_BE_C199, 0x0014, 0x8000}, Case{&lbl::CODE_BED049, 0x0002, 0x8000},
                          Case{&lbl::bank_BE_BEF8, 0x5555, 0x8000}, Case{&lbl::bank_BE_BEF9, 0x5555, 0x8000},
                          Case{&lbl::bank_BE_C198, 0x5555, 0x8000}}) {
        SCOPED_TRACE(c.l->name);
        wram_word(wram::SpritePassFlags, 0x8000);
        Outcome o = call(*c.l);
        EXPECT_EQ(slot(o, wram::SpriteState), c.state);
        EXPECT_EQ(word(o, wram::SpritePassFlags), c.pass);
        EXPECT_EQ(slot(o, wram::SpriteXTargetSpeed), 0x5555);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(SpriteStateCallbackTest, ShakeThenTwoSpawnsInOrder) {
    // Both words start with values the callback must replace, so a skipped shake would show.
    wram_word(kShakeAmplitude, 0x0040);
    wram_word(kShakeSign, 0xFFFF);
    Outcome o = call(lbl::CODE_BEC183);
    // The order is checked as well as the set: the shake comes first, and the second spawn is
    // tried even though the first used up the only slot.
    ASSERT_EQ(call_names(o), (Names{"CODE_BE96FE", "CODE_B5801C", "CODE_B5801C"}));
    EXPECT_EQ(o.calls[0].a, 0x0200);
    EXPECT_EQ(o.calls[1].y, 0x86B3);
    EXPECT_EQ(o.calls[2].y, 0x86CB);  // made although nothing was free any more
    EXPECT_EQ(o.wram[0x1F30], 0xB3);  // the one free slot went to the first
    EXPECT_EQ(word(o, kShakeAmplitude), 0x0200);
    EXPECT_EQ(word(o, kShakeSign), 0);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_BEC183, script_call());
}

// Needs no stubs of its own, as these callbacks are checked on the animation state they leave.
class SpriteAnimStartCallbackTest : public anim_callback_test::AnimCallbackTest {};

TEST_F(SpriteAnimStartCallbackTest, StartsItsAnimationOnTheCurrentSprite) {
    // The table has one word per animation, so number $100 sits at $BE:8772. The range reaches
    // $11F and covers the highest number used below, $119.
    for (unsigned n = 0x100; n < 0x120; ++n) rom_word(0xBE8572 + 2 * n, anim_test::kScript7);
    struct Case {
        const KitLabel* l;
        uint16_t state_before, anim, state_after, target_after;
    };
    // CODE_BED1BC picks $119 for state 4 and $117 otherwise. State $0104 also gives $117, so the
    // whole word is compared and not its low byte. CODE_BECE2C clears the state and copies the
    // surface word $0321 into the target speed.
    const Case cases[] = {
        {&lbl::CODE_BEB978, 9, 0xF6, 9, 0x5555},  {&lbl::CODE_BEBBDB, 9, 0x3E, 9, 0x5555},
        {&lbl::CODE_BECD9B, 9, 0xE9, 9, 0x5555},  {&lbl::CODE_BECE2C, 9, 0xED, 0, 0x0321},
        {&lbl::CODE_BECE49, 9, 0xED, 9, 0x5555},  {&lbl::CODE_BECEA7, 9, 0xFB, 0, 0x5555},
        {&lbl::CODE_BECFE3, 9, 0x109, 9, 0x5555}, {&lbl::CODE_BED165, 9, 0x115, 9, 0x5555},
        {&lbl::CODE_BED1BC, 4, 0x119, 4, 0x5555}, {&lbl::CODE_BED1BC, 0, 0x117, 0, 0x5555},
        {&lbl::CODE_BED1BC, 5, 0x117, 5, 0x5555}, {&lbl::CODE_BED1BC, 0x0104, 0x117, 0x0104, 0x5555},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.l->name << " state " << c.state_before);
        slot_word(wram::SpriteState, c.state_before);
        slot_word(wram::SpriteXTargetSpeed, 0x5555);
        slot_word(wram::SpriteAheadSurface, 0x0321);
        // Already playing it, part-way through: restarted from its first entry.
        slot_word(wram::AnimNumber, c.anim);
        slot_word(wram::AnimRate, 0x0040);
        slot_word(wram::AnimTimer, 0x0080);
        // CODE_BECEA7 is entered with a different X, yet its results are expected on kSlot, so it
        // must not depend on the X it is given.
        Entry e = script_call(c.l == &lbl::CODE_BECEA7 ? 0x0E : kSlot);
        Outcome o = run_translated(*c.l, e);
        EXPECT_EQ(slot(o, wram::AnimNumber), c.anim);
        EXPECT_EQ(slot(o, wram::AnimRate), 0x0100);
        // Numbers from $100 on use the script placed by the loop above; the lower ones are
        // expected to run kScript2. The pointer ends three bytes in, past the first entry.
        const uint16_t script = c.anim >= 0x100 ? anim_test::kScript7 : anim_test::kScript2;
        EXPECT_EQ(slot(o, wram::AnimScriptPointer), script + 3);
        EXPECT_EQ(slot(o, wram::SpriteState), c.state_after);
        EXPECT_EQ(slot(o, wram::SpriteXTargetSpeed), c.target_after);
        EXPECT_EQ(slot(o, wram::SpriteAheadSurface), 0x0321);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

} // namespace
