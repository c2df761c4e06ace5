// The hero and mount animation callbacks, run translated with the animation
// engine's own routines: the hero's animation (Player_SetAnimation), the
// animation chosen by the mount's type (CODE_BE8092) and the mount's
// animation (CODE_BE8054), checked by their effects.
#include "anim_callbacks_fixture.h"
#include "wram/animation.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

namespace {

using anim_callback_test::kMount;
using anim_test::kSlot;
using routine_test::Entry;
using routine_test::Outcome;

// Expected where no animation was started. The tests do not write it to the hero's words
// themselves, so they rely on the fixture starting those words at this value.
constexpr uint16_t kNone = 0xFFFF;

// The animation routines are real here, so a start is recognised by the words it leaves behind and
// not by a recorded call.
class HeroMountCallbackTest : public anim_callback_test::AnimCallbackTest {};

struct SwitchCase {
    // The inputs come first; anim is the number expected both in the hero's record and in his
    // sprite slot, or kNone if both must stay as they were.
    uint16_t control, target, attr, speed, anim;
};

// The checks go in order: bit 15 of the control word ends the callback, a target speed against the
// facing starts $58, and otherwise a speed magnitude below $30 starts $57. The turn wins even at
// speed $0400, far above the slow limit.
TEST_F(HeroMountCallbackTest, DirectionSwitchByTargetFacingAndSpeed) {
    const SwitchCase cases[] = {
        {0x8000, 0xFF00, 0x0000, 0x0000, kNone},  // held: nothing, whatever the speeds
        {0x0000, 0x0100, 0x0000, 0xFFD1, 0x57},   // magnitude $2F
        {0x0000, 0x0100, 0x0000, 0xFFD0, kNone},  // magnitude $30
        {0x0000, 0x0100, 0x4000, 0x0400, 0x58},   // target against the facing
        {0x0000, 0xFF00, 0x0000, 0x0400, 0x58},
        {0x0000, 0xFF00, 0x4000, 0x002F, 0x57},   // with the facing, slow
        {0x0000, 0x0000, 0x4000, 0x0010, 0x57},   // no target: the facing is not read
        {0x0000, 0x0000, 0x0000, 0x0030, kNone},
        {0x7FFF, 0x0000, 0x0000, 0x8000, kNone},  // $8000 is never slow
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.control << " " << c.target << " " << c.attr << " " << c.speed);
        slot_word(wram::SpriteControl, c.control);
        slot_word(wram::SpriteXTargetSpeed, c.target);
        slot_word(wram::SpriteAttributes, c.attr);
        // The magnitude comes from negating negative speeds: $FFD1 becomes $2F and is slow, $FFD0
        // becomes $30 and is not. $8000 negates to itself, so it stays large as an unsigned
        // number.
        slot_word(wram::SpriteXSpeed, c.speed);
        Outcome o = run_translated(lbl::bank_BE_AC78, script_call());
        EXPECT_EQ(word(o, wram::HeroAnimation), c.anim);
        EXPECT_EQ(slot(o, wram::AnimNumber), c.anim);
    }
}

TEST_F(HeroMountCallbackTest, FixedHeroAnimationsForBothHeroes) {
    struct Case {
        const KitLabel* l;
        uint16_t anim;
    };
    for (const Case& c : {Case{&lbl::bank_BE_ACE5, 0x57}, Case{&lbl::CODE_BEB4EC, 0x0B}, Case{&lbl::CODE_BEBA14, 0x60}}) {
        // The index is a byte offset into word tables, hence 0 and 2 for the two heroes.
        for (uint16_t index : {0, 2}) {
            SCOPED_TRACE(testing::Message() << c.l->name << " hero " << index);
            hero(index);
            // Nonzero Y speeds are needed to show that CODE_BEBA14 clears both and that the other
            // two callbacks touch neither.
            slot_word(wram::SpriteYSpeed, 0x0123);
            slot_word(wram::SpriteYTargetSpeed, 0x0456);
            Outcome o = run_translated(*c.l, script_call());
            // The hero's record keeps the number as the callback gave it, while the slot gets the
            // number shifted by $68 for the second hero: $0B is recorded as $0B but plays as $73.
            EXPECT_EQ(word(o, wram::HeroAnimation + index), c.anim);
            EXPECT_EQ(slot(o, wram::AnimNumber), c.anim + (index ? 0x68 : 0));  // $57 -> $BF for the second
            const bool clears = c.l == &lbl::CODE_BEBA14;
            EXPECT_EQ(slot(o, wram::SpriteYSpeed), clears ? 0 : 0x0123);
            EXPECT_EQ(slot(o, wram::SpriteYTargetSpeed), clears ? 0 : 0x0456);
            EXPECT_EQ(o.cpu.s, 0x01FF);
        }
    }
}

TEST_F(HeroMountCallbackTest, MountedStateAndAnimationByMountType) {
    struct Case {
        uint16_t index, type, state, number, anim;
    };
    // The number follows the type as $1E + (type - 9), so type 12 gives $21, and the second hero
    // plays $21 + $68 = $89. Type 12 also gets state $30, where types 9 and 10 get $14.
    const Case cases[] = {{0, 12, 0x30, 0x21, 0x21}, {2, 12, 0x30, 0x21, 0x89}, {0, 9, 0x14, 0x1E, 0x1E}, {2, 10, 0x14, 0x1F, 0x87}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hero " << c.index << " type " << c.type);
        hero(c.index);
        mount(c.type);
        Outcome o = run_translated(lbl::CODE_BEBE4F, script_call());
        EXPECT_EQ(slot(o, wram::SpriteState), c.state);
        EXPECT_EQ(word(o, wram::HeroAnimation + c.index), c.number);
        EXPECT_EQ(slot(o, wram::AnimNumber), c.anim);
        EXPECT_EQ(at(o, wram::AnimNumber, kMount), 0);  // the mount is not restarted
    }
    // Chosen by the mount's type, with no state write.
    hero(0);
    mount(11);
    Outcome o = run_translated(lbl::CODE_BEBB5F, script_call());
    // The same indexing with a different base: $3F stands for type 9, so type 11 plays $41.
    EXPECT_EQ(slot(o, wram::AnimNumber), 0x3F + 2);
    EXPECT_EQ(slot(o, wram::SpriteState), 0);
}

// This uses the slow limit of $30 and the bit 15 hold seen in the direction switch, but the
// animation comes from the mount's type: type 10 gives $1F.
TEST_F(HeroMountCallbackTest, SlowMountedHeroSwitchesByMountType) {
    mount(10);
    struct Case {
        uint16_t control, speed, anim;
    };
    for (const Case& c : {Case{0x0000, 0xFFD1, 0x1F}, Case{0x0000, 0x0030, kNone}, Case{0x8000, 0x0000, kNone}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.control << " " << c.speed);
        slot_word(wram::SpriteControl, c.control);
        slot_word(wram::SpriteXSpeed, c.speed);
        // Leftward while the hero faces right: bank_BE_AC78 would start $58 for this at any of
        // these speeds, so kNone in the $0030 row proves that the target is ignored.
        slot_word(wram::SpriteXTargetSpeed, 0xFF00);  // not read
        slot_word(wram::SpriteAttributes, 0x0000);
        Outcome o = run_translated(lbl::bank_BE_BE1E, script_call());
        EXPECT_EQ(slot(o, wram::AnimNumber), c.anim);
    }
}

TEST_F(HeroMountCallbackTest, MountAnimationsLeaveTheHeroAlone) {
    struct Case {
        const KitLabel* l;
        uint16_t anim;
    };
    mount(9);
    for (const Case& c : {Case{&lbl::CODE_BEBAF9, 0x1B}, Case{&lbl::bank_BE_BB00, 0x1C}, Case{&lbl::bank_BE_BB07, 0x1D},
                          Case{&lbl::CODE_BEBC97, 0x5B}}) {
        for (uint16_t index : {0, 2}) {
            SCOPED_TRACE(testing::Message() << c.l->name << " hero " << index);
            hero(index);
            Outcome o = run_translated(*c.l, script_call());
            // The second hero's offset of $68 applies to the mount's number as well, so $5B
            // becomes $C3.
            EXPECT_EQ(at(o, wram::AnimNumber, kMount), c.anim + (index ? 0x68 : 0));
            // The pointer already stands three bytes into the script, so the start has gone
            // further than just storing the script's address.
            EXPECT_EQ(at(o, wram::AnimScriptPointer, kMount), anim_test::kScript2 + 3);
            EXPECT_EQ(slot(o, wram::AnimNumber), kNone);
            EXPECT_EQ(word(o, wram::HeroAnimation + index), kNone);
            // The animation is started on the mount's slot, but the current slot must be the
            // hero's again afterwards, or later work on the current sprite would reach the mount.
            EXPECT_EQ(word(o, wram::CurrentSpriteSlot), kSlot);
            EXPECT_EQ(o.cpu.s, 0x01FF);
        }
    }
}

// When the requested number is already playing, timer, frame and script pointer must survive. Only
// a rate of zero is changed, to $0100, so a stopped mount moves again while a slowed one at $0080
// keeps its pace.
TEST_F(HeroMountCallbackTest, MountAlreadyPlayingOnlyGetsItsRateBack) {
    mount(9);
    for (uint16_t rate : {0x0000, 0x0080}) {
        SCOPED_TRACE(rate);
        wram_word(wram::AnimNumber + kMount, 0x5B);
        wram_word(wram::AnimRate + kMount, rate);
        wram_word(wram::AnimTimer + kMount, 0x0300);
        wram_word(wram::SpriteFrame + kMount, 0x0042);
        wram_word(wram::AnimScriptPointer + kMount, 0xC123);
        Outcome o = run_translated(lbl::CODE_BEBC97, script_call());
        EXPECT_EQ(at(o, wram::AnimRate, kMount), rate ? rate : 0x0100);
        EXPECT_EQ(at(o, wram::AnimTimer, kMount), 0x0300);
        EXPECT_EQ(at(o, wram::SpriteFrame, kMount), 0x0042);
        EXPECT_EQ(at(o, wram::AnimScriptPointer, kMount), 0xC123);
    }
    // The second hero's number is $C3: a mount playing $5B restarts.
    hero(2);
    // The comparison uses the number after the offset, $5B + $68 = $C3, so $5B in the slot no
    // longer counts as already playing.
    wram_word(wram::AnimNumber + kMount, 0x5B);
    Outcome o = run_translated(lbl::CODE_BEBC97, script_call());
    EXPECT_EQ(at(o, wram::AnimNumber, kMount), 0xC3);
}

TEST_F(HeroMountCallbackTest, NoMountUsesSlotZero) {
    // No mount recorded: the type and animation words of slot offset 0 are
    // used, and CODE_BE8054 starts the animation there.
    wram_word(wram::HeroInputWords, 0);
    wram_word(wram::SpriteType, 10);
    Outcome a = run_translated(lbl::CODE_BEBB5F, script_call());
    // Type 10 at slot offset 0 gives $3F + 1 = $40, and the hero's own slot still receives it.
    EXPECT_EQ(slot(a, wram::AnimNumber), 0x40);
    Outcome b = run_translated(lbl::bank_BE_BB00, script_call());
    EXPECT_EQ(word(b, wram::AnimNumber), 0x1C);
    EXPECT_EQ(word(b, wram::AnimScriptPointer), anim_test::kScript2 + 3);
    EXPECT_EQ(word(b, wram::SpriteFrame), 0x0031);
    EXPECT_EQ(word(b, wram::CurrentSpriteSlot), kSlot);
}

TEST_F(HeroMountCallbackTest, EveryYieldResumes) {
    mount(12);
    // A magnitude of 1 is on the slow side of the $30 limit in bank_BE_AC78, and type 12 is the
    // one that takes the $30 state in CODE_BEBE4F.
    slot_word(wram::SpriteXSpeed, 0x0001);
    for (const KitLabel* l : {&lbl::bank_BE_AC78, &lbl::CODE_BEBE4F, &lbl::CODE_BEBA14, &lbl::CODE_BEBC97})
        expect_every_yield_resumes(*l, script_call());
}

} // namespace
