// The script hold-and-continue routines: continue steps the script at Y in
// the same tick, hold sets the timer to 0 and ends the tick in the
// per-frame runner; run with the engine's own stepper.
#include "anim_callbacks_fixture.h"
#include "wram/animation.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace {

using anim_test::kSlot;
using routine_test::Entry;
using routine_test::Outcome;

constexpr uint16_t kNext = 0xC400;  // the script position after the command

class ScriptHoldTest : public anim_callback_test::AnimCallbackTest {
protected:
    void SetUp() override {
        AnimCallbackTest::SetUp();
        rom(0xBE0000 | kNext, {0x02, 0x99, 0x00, 0x80});
        slot_word(wram::AnimTimer, 0xFF00);
        slot_word(wram::SpriteFrame, 0x0042);
        slot_word(wram::AnimScriptPointer, kNext - 3);
    }
    static Entry jumped() {
        Entry e = script_call();
        e.y = kNext;
        return e;
    }
    // Continue: the frame entry is shown from the timer the step left.
    static void expect_continued(const Outcome& o) {
        EXPECT_EQ(slot(o, wram::SpriteFrame), 0x0099);
        EXPECT_EQ(slot(o, wram::AnimTimer), 0x0100);
        EXPECT_EQ(slot(o, wram::AnimScriptPointer), kNext + 3);
    }
    static void expect_held(const Outcome& o) {
        EXPECT_EQ(slot(o, wram::SpriteFrame), 0x0042);
        EXPECT_EQ(slot(o, wram::AnimTimer), 0);
        EXPECT_EQ(slot(o, wram::AnimScriptPointer), kNext - 3);
    }
};

TEST_F(ScriptHoldTest, ContinueOrHoldByTheSpritesWord) {
    struct Case {
        const KitLabel* l;
        uint16_t base, value;
        bool continues;
    };
    const Case cases[] = {
        {&lbl::bank_BE_8513, wram::SpriteYSpeed, 0x0000, false},
        {&lbl::bank_BE_8513, wram::SpriteYSpeed, 0x7FFF, false},
        {&lbl::bank_BE_8513, wram::SpriteYSpeed, 0xFFFF, true},
        {&lbl::bank_BE_8513, wram::SpriteYSpeed, 0x8000, true},
        {&lbl::CODE_BE851B, wram::SpriteSurfaceDistance, 0x0000, true},
        {&lbl::CODE_BE851B, wram::SpriteSurfaceDistance, 0x0001, false},
        {&lbl::CODE_BE851B, wram::SpriteSurfaceDistance, 0xFFB9, true},
        {&lbl::CODE_BE851B, wram::SpriteSurfaceDistance, 0xFFB8, false},
        {&lbl::CODE_BE851B, wram::SpriteSurfaceDistance, 0x8000, false},
        {&lbl::CODE_BE851B, wram::SpriteSurfaceDistance, 0x8001, false},
        {&lbl::CODE_BE84D7, wram::SpriteYSpeed, 0x0000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.l->name << std::hex << " " << c.value);
        slot_word(c.base, c.value);
        Outcome o = run_translated(*c.l, jumped());
        if (c.continues) expect_continued(o);
        else expect_held(o);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    for (const KitLabel* l : {&lbl::bank_BE_8513, &lbl::CODE_BE851B, &lbl::CODE_BE84D7}) {
        SCOPED_TRACE(l->name);
        expect_every_yield_resumes(*l, jumped());
    }
}

} // namespace
