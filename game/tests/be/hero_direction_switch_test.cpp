// The hero direction switches reached by script addresses only: the
// per-frame check (wanted direction against facing, or the follow path's
// animation while the hero moves on its own) and the fast-turn switch.
#include "anim_callbacks_fixture.h"
#include "wram/animation.h"
#include "wram/hero.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

namespace {

using routine_test::Outcome;

// Checks which animation, if any, two direction callbacks start, given the hero's control word,
// trail animation, target speed and facing. A table covers the first hero, and a second test
// covers the other hero's offsets and the yield points. The started number is read back from both
// the hero's word and the sprite slot's word; kNone in both means that nothing was started.
constexpr uint16_t kNone = 0xFFFF;

class HeroDirectionSwitchTest : public anim_callback_test::AnimCallbackTest {};

struct Case {
    const KitLabel* l;
    uint16_t control, trail, target, attr, anim;
};

TEST_F(HeroDirectionSwitchTest, SwitchesByDirectionFacingAndTrail) {
    const KitLabel* c39 = &lbl::CODE_BEAC39;
    const KitLabel* cb3 = &lbl::CODE_BEACB3;
    // With control bit 15 set, CODE_BEAC39 goes by the trail: 0x56, 0x57, 0x58 and 0x5A start
    // nothing, 0x00 and 0x59 start 1, whatever the direction. With it clear, a non-zero target
    // speed against the facing starts 0x58. CODE_BEACB3 does nothing when bit 15 is set or the
    // target is smaller than 0x60 either way: 0xFFA1 is -0x5F and is ignored, 0xFFA0 is -0x60 and
    // counts. It then starts 0x5A along the facing, 0x58 against it.
    const Case cases[] = {
        {c39, 0x8000, 0x57, 0x0100, 0x0000, kNone}, {c39, 0x8000, 0x59, 0x0100, 0x4000, 0x01},
        {c39, 0x8000, 0x00, 0x0000, 0x0000, 0x01},  {c39, 0x8000, 0x5A, 0xFF00, 0x0000, kNone},
        {c39, 0x8000, 0x56, 0x0100, 0x4000, kNone}, {c39, 0x8000, 0x58, 0xFF00, 0x0000, kNone},
        {c39, 0x0000, 0x00, 0x0000, 0x4000, kNone}, {c39, 0x0000, 0x00, 0x0000, 0x0000, kNone},
        {c39, 0x0000, 0x00, 0x0100, 0x4000, 0x58},  {c39, 0x0000, 0x00, 0x0100, 0x0000, kNone},
        {c39, 0x0000, 0x00, 0xFF00, 0x0000, 0x58},  {c39, 0x0000, 0x00, 0xFF00, 0x4000, kNone},
        {cb3, 0x8000, 0x00, 0x0100, 0x4000, kNone}, {cb3, 0x0000, 0x00, 0x005F, 0x4000, kNone},
        {cb3, 0x0000, 0x00, 0xFFA1, 0x0000, kNone}, {cb3, 0x0000, 0x00, 0x0060, 0x0000, 0x5A},
        {cb3, 0x0000, 0x00, 0x0060, 0x4000, 0x58},  {cb3, 0x0000, 0x00, 0xFFA0, 0x0000, 0x58},
        {cb3, 0x0000, 0x00, 0xFFA0, 0x4000, 0x5A},  {cb3, 0x0000, 0x00, 0x0000, 0x0000, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.l->name << std::hex << " " << c.control << " " << c.trail << " "
                                        << c.target << " " << c.attr);
        slot_word(wram::SpriteControl, c.control);
        wram_word(wram::FollowTrailAnim, c.trail);
        slot_word(wram::SpriteXTargetSpeed, c.target);
        slot_word(wram::SpriteAttributes, c.attr);
        Outcome o = run_translated(*c.l, script_call());
        EXPECT_EQ(word(o, wram::HeroAnimation), c.anim);
        EXPECT_EQ(slot(o, wram::AnimNumber), c.anim);
    }
}

TEST_F(HeroDirectionSwitchTest, SecondHeroAndEveryYield) {
    hero(2);
    slot_word(wram::SpriteXTargetSpeed, 0x0100);
    slot_word(wram::SpriteAttributes, 0x4000);
    Outcome o = run_translated(lbl::CODE_BEAC39, script_call());
    EXPECT_EQ(word(o, wram::HeroAnimation + 2), 0x58);
    // The slot holds the second hero's number, 0x68 higher: 0x58 + 0x68 = 0xC0. The hero's own
    // word keeps the plain 0x58.
    EXPECT_EQ(slot(o, wram::AnimNumber), 0x58 + 0x68);
    expect_every_yield_resumes(lbl::CODE_BEAC39, script_call());
    expect_every_yield_resumes(lbl::CODE_BEACB3, script_call());
}

} // namespace
