// The script wait routines of $BE:E8FB-$BE:EAB1 (ground contact, sub-state
// 3 with a link, the mark in bit 15 of the link word), the mark itself and
// the flip step; the waits run with the engine's own hold and continue.
#include "sprite_callbacks3_fixture.h"
#include "wram/animation.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace {

using namespace callbacks3_test;
using wram::sprite_states::TypeParam1375;
using wram::sprite_states::TypeParam14F9;

constexpr uint16_t kNext = 0xC400;  // the script position after the 'jump to routine' command

class ScriptWaitTest : public Callbacks3Test {
protected:
    void SetUp() override {
        Callbacks3Test::SetUp();
        rom_listings({lbl::CODE_BEE8FB, lbl::CODE_BEEA8E, lbl::bank_BE_EA9F, lbl::bank_BE_EAA9, lbl::CODE_BEE973});
        rom(0xBE0000 | kNext, {0x02, 0x99, 0x00, 0x80});
        slot_word(wram::AnimTimer, 0xFF00);
        slot_word(wram::SpriteFrame, 0x0042);
        slot_word(wram::AnimScriptPointer, kNext - 3);
    }
    // Entered as 'jump to routine' enters it: Y after the command, the
    // script pointer at the command.
    static Entry jumped() {
        Entry e = script_call();
        e.y = kNext;
        return e;
    }
    static bool continued(const Outcome& o) {
        return slot(o, wram::SpriteFrame) == 0x0099 && slot(o, wram::AnimScriptPointer) == kNext + 3;
    }
    static bool held(const Outcome& o) {
        return slot(o, wram::SpriteFrame) == 0x0042 && slot(o, wram::AnimTimer) == 0 &&
               slot(o, wram::AnimScriptPointer) == kNext - 3;
    }
};

TEST_F(ScriptWaitTest, GroundContactGivesALiftAndASound) {
    for (uint16_t flags : {0x0000, 0x0100, 0x0101, 0x0001}) {
        SCOPED_TRACE(flags);
        slot_word(wram::SpriteCollisionFlags, flags);
        slot_word(wram::SpriteYSpeed, 0x1234);
        Outcome o = run_differential(lbl::CODE_BEE8FB, jumped());
        if (flags & 1) {
            EXPECT_TRUE(continued(o));
            EXPECT_EQ(slot(o, wram::SpriteYSpeed), 0x0200);
            ASSERT_EQ(call_names(o), Names{"Sound_QueueSFX_Far"});
            EXPECT_EQ(o.calls[0].a, 0x0058);
        } else {
            EXPECT_TRUE(held(o));
            EXPECT_EQ(slot(o, wram::SpriteYSpeed), 0x1234);
            EXPECT_TRUE(call_names(o).empty());
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    std::vector<uint32_t> stops;
    for (const routine_test::YieldPoint& p : yield_points(lbl::CODE_BEE8FB, jumped())) stops.push_back(p.block);
    ASSERT_FALSE(stops.empty());
    EXPECT_EQ(stops.front(), lbl::CODE_BEE8FB.addr);
    EXPECT_EQ(std::count(stops.begin(), stops.end(), lbl::CODE_BEE8FB.addr), 1);
    EXPECT_GT(stops.size(), 1u);  // the blocks after the entry's test too
    for (uint16_t flags : {0x0000, 0x0101}) {
        slot_word(wram::SpriteCollisionFlags, flags);
        expect_every_yield_resumes(lbl::CODE_BEE8FB, jumped());
    }
}

TEST_F(ScriptWaitTest, SubStateAndLinkAndMark) {
    struct Case {
        const KitLabel* l;
        uint16_t sub, link;
        bool goes_on;
    };
    const Case cases[] = {
        {&lbl::CODE_BEEA8E, 3, 0x0000, false}, {&lbl::CODE_BEEA8E, 3, 0x0001, true},
        {&lbl::CODE_BEEA8E, 3, 0x8000, true},  {&lbl::CODE_BEEA8E, 3, 0x8001, false},
        {&lbl::CODE_BEEA8E, 2, 0x0001, false}, {&lbl::CODE_BEEA8E, 0x0103, 0x0004, false},
        {&lbl::bank_BE_EAA9, 0, 0x8004, false}, {&lbl::bank_BE_EAA9, 0, 0x0004, true},
        {&lbl::bank_BE_EAA9, 0, 0x0000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.l->name << std::hex << " " << c.sub << " " << c.link);
        slot_word(wram::SpriteSubStateWord, c.sub);
        slot_word(TypeParam1375, c.link);
        Outcome o = run_differential(*c.l, jumped());
        EXPECT_EQ(continued(o), c.goes_on);
        EXPECT_EQ(held(o), !c.goes_on);
        EXPECT_EQ(slot(o, TypeParam1375), c.link);
    }
    for (uint16_t link : {0x0004, 0x8004}) {
        slot_word(TypeParam1375, link);
        Entry e = script_call();
        Outcome o = run_differential(lbl::bank_BE_EA9F, e);
        EXPECT_EQ(slot(o, TypeParam1375), 0x8004);
    }
}

// Through the long call the mark's hold does not wait: the command steps
// on after it in the same tick, the timer set to 0 first and the per-frame
// routine run once more than on the continue path.
TEST_F(ScriptWaitTest, MarkWaitThroughTheLongCallStepsOn) {
    constexpr uint16_t kCallScript = 0xC500;
    rom(0xBE0000 | kCallScript, {0x81, 0xA9, 0xEA, 0xBE, 0x02, 0x55, 0x00, 0x80});
    for (uint16_t link : {0x8004, 0x0004}) {
        SCOPED_TRACE(link);
        slot_word(TypeParam1375, link);
        slot_word(wram::AnimScriptPointer, kCallScript);
        slot_word(wram::AnimTimer, 0);
        slot_word(wram::AnimRate, 0x0100);
        slot_word(wram::AnimRoutineBank, 0x00BE);
        slot_word(wram::AnimRoutineAddress, anim_test::kCounterRoutine);  // counts its runs in $1F00
        Entry e = far_call();
        Outcome o = run_translated(lbl::Anim_Advance, e);
        const bool marked = link & 0x8000;
        EXPECT_EQ(slot(o, wram::SpriteFrame), 0x0055);
        EXPECT_EQ(slot(o, wram::AnimScriptPointer), kCallScript + 7);
        EXPECT_EQ(slot(o, wram::AnimTimer), marked ? 0x0200 : 0x0100);
        EXPECT_EQ(word(o, anim_test::kCounter), marked ? 2 : 1);
    }
}

TEST_F(ScriptWaitTest, FlipStepCycles) {
    struct Case {
        uint16_t mask;
        std::vector<uint16_t> attrs;  // each the result of one step from the one before
    };
    const Case cases[] = {
        {0x4000, {0x1234, 0x9234, 0xD234, 0x5234, 0x1234}},
        {0x8000, {0x1234, 0x5234, 0xD234, 0x9234, 0x1234}},
        {0x0000, {0x5234, 0x9234, 0x5234}},
        {0x3FFF, {0x5234, 0x9234}},
        {0xC000, {0x5234, 0x5234}},
        {0xC000, {0x9234, 0x9234}},
        {0xC000, {0x1234, 0xD234, 0x1234}},
    };
    for (const Case& c : cases) {
        for (size_t k = 0; k + 1 < c.attrs.size(); ++k) {
            SCOPED_TRACE(testing::Message() << std::hex << c.mask << ": " << c.attrs[k]);
            slot_word(TypeParam14F9, c.mask);
            slot_word(wram::SpriteAttributes, c.attrs[k]);
            Outcome o = call(lbl::CODE_BEE973);
            EXPECT_EQ(slot(o, wram::SpriteAttributes), c.attrs[k + 1]);
            EXPECT_EQ(slot(o, TypeParam14F9), c.mask);
        }
    }
}

// A script held on the ground-contact wait through 'jump to routine': each
// tick re-reads the command (the timer stays 0, the frame on show stays,
// the per-frame routine runs), until the sprite lands; then it goes on in
// the same tick. The command's jump continues in the interpreter, which
// runs the wait's assembled bytes.
TEST_F(ScriptWaitTest, HeldTickByTickUntilTheSpriteLands) {
    constexpr uint16_t kWaitScript = 0xC600;
    rom(0xBE0000 | kWaitScript, {0x82, 0xFB, 0xE8, 0x02, 0x66, 0x00, 0x80});
    for (uint16_t rate : {0x0100, 0x0000}) {
        SCOPED_TRACE(rate);
        slot_word(wram::AnimScriptPointer, kWaitScript);
        slot_word(wram::AnimTimer, 0);
        slot_word(wram::AnimRate, rate);
        slot_word(wram::AnimRoutineBank, 0x00BE);
        slot_word(wram::AnimRoutineAddress, anim_test::kCounterRoutine);  // counts its runs in $1F00
        slot_word(wram::SpriteCollisionFlags, 0);
        wram_word(anim_test::kCounter, 0);
        Entry e = far_call();
        Outcome tick = run_translated(lbl::Anim_Advance, e);
        std::vector<Outcome> ticks;
        ticks.reserve(4);
        ticks.push_back(tick);
        for (int n = 1; n <= 3; ++n) {
            const Outcome& prev = ticks.back();
            EXPECT_EQ(slot(prev, wram::AnimScriptPointer), kWaitScript) << n;
            EXPECT_EQ(slot(prev, wram::AnimTimer), 0) << n;
            EXPECT_EQ(slot(prev, wram::SpriteFrame), 0x0042) << n;
            EXPECT_EQ(word(prev, anim_test::kCounter), n) << n;
            EXPECT_TRUE(call_names(prev).empty());
            if (n == 3) ticks.back().wram[wram::SpriteCollisionFlags + kSlot] = 0x01;  // lands
            Entry next = routine_test::continuing(ticks.back());
            next.jsl = true;
            next.db = 0x80;
            next.x = kSlot;
            next.s = 0x01FF;
            ticks.push_back(run_translated(lbl::Anim_Advance, next));
        }
        const Outcome& landed = ticks.back();
        EXPECT_EQ(slot(landed, wram::SpriteFrame), 0x0066);
        EXPECT_EQ(slot(landed, wram::AnimScriptPointer), kWaitScript + 6);
        EXPECT_EQ(slot(landed, wram::SpriteYSpeed), 0x0200);
        EXPECT_EQ(call_names(landed), Names{"Sound_QueueSFX_Far"});
    }
}

} // namespace
