// The current-world boss's script callbacks of bank $BE ($BE:EAB4-$BE:EB3C,
// $BE:EE4A-$BE:EE65) and the linked-sprite callbacks ($BE:EEDE-$BE:EF15):
// sub-states, the replay counter, fixed speeds, spawns with a sound, the
// facing flip, speed copies and screen shakes. Anim_Start, the flip toggle
// CODE_BEA8CF and the shake start CODE_BE96FA run for real; the sound and
// spawn entries answer as stubs (the spawns fail, carry set).
#include "anim_callbacks_fixture.h"
#include "wram/effects_records.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"

namespace {

using anim_test::kSlot;
using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

// The animation number a slot holds before a run. In expect_animation it stands for "nothing
// started": the number must still be $FFFF and the script position must still be kOldScript.
constexpr uint16_t kNone = 0xFFFF;
constexpr uint16_t kOldScript = 0x9999;  // the calling script's position
constexpr uint16_t kPartner = 0x0C;      // slot offset of the partner (linked) sprite

// Runs each callback as an animation script would call it, on the sprite in kSlot, whose partner
// word leads to kPartner. The tests set memory through the fixture and read results from the
// Outcome, so a loop round starts from the fixture's words and not from what the last run wrote.
class BossCallbackTest : public anim_callback_test::AnimCallbackTest {
protected:
    void SetUp() override {
        AnimCallbackTest::SetUp();
        // The script table has one word per animation number, so $01A0 is at $BE8572 + $340 =
        // $BE88B2. All eight numbers lead to the same script, so AnimNumber tells which one
        // started; the script position only tells that one did.
        for (uint16_t n = 0x1A0; n <= 0x1A7; ++n) rom_word(0xBE8572 + 2 * n, anim_test::kScript2);
        // The stubs overwrite A, so a callback that relied on A surviving the sound call would
        // give a wrong result here.
        for (const KitLabel* l : {&lbl::Sound_QueueSFX_Far, &lbl::Sound_QueueSFX_Alt2_Far})
            stub(*l, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->a = 0x7777; });
        for (const KitLabel* l : {&lbl::CODE_B5804C, &lbl::CODE_B5802F})
            stub(*l, StubReturn::kRtl, [](RecompCpu* cpu) {
                cpu->flag_c = 1;  // nothing free
                cpu->a = 0;
            });
        slot_word(wram::AnimScriptPointer, kOldScript);
        slot_word(wram::SpritePartnerSlot, kPartner);
        // A nonzero state that the tests expect back, so that a write to SpriteState in place of
        // the sub-state shows.
        slot_word(wram::SpriteState, 0x0005);
    }
    // With a previous outcome the run continues from that outcome's memory, so a change between
    // chained calls is made in its wram array. X is set to kSlot again each time, whatever the
    // last callback left in it.
    Outcome call(const KitLabel& l, const Outcome* previous = nullptr) {
        Entry e = previous ? routine_test::continuing(*previous) : script_call();
        e.jsl = true;
        e.db = 0xBE;
        e.x = kSlot;
        return run_translated(l, e);
    }
    void partner(uint16_t base, uint16_t value) { wram_word(base + kPartner, value); }
    // A started script has already taken its first entry, a frame entry of three bytes, hence
    // kScript2 + 3.
    static void expect_animation(const Outcome& o, uint16_t number) {
        EXPECT_EQ(slot(o, wram::AnimNumber), number);
        EXPECT_EQ(slot(o, wram::AnimScriptPointer), number == kNone ? kOldScript : anim_test::kScript2 + 3);
    }
};

// A link word of 0 gives sub-state 4 and the fixed rate $0100; a nonzero one gives sub-state 3 and
// the partner's rate, even when that rate is 0. The link is tested for zero and not for sign, as
// $0001 and $FFFF take the same path.
TEST_F(BossCallbackTest, SubStateByTheLinkAndThePartnersRate) {
    struct Case {
        uint16_t link, partner_rate, sub_state, rate;
    };
    const Case cases[] = {{0, 0x0080, 4, 0x0100}, {0x0008, 0x0080, 3, 0x0080}, {0xFFFF, 0, 3, 0}, {0x0001, 0x0200, 3, 0x0200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.link << " " << c.partner_rate);
        slot_word(wram::sprite_states::TypeParam1375, c.link);
        // Neither outcome uses $0555, so a rate that was left unwritten fails the test.
        slot_word(wram::AnimRate, 0x0555);
        partner(wram::AnimRate, c.partner_rate);
        Outcome o = call(lbl::bank_BE_EAB4);
        expect_animation(o, 0x01A0);
        EXPECT_EQ(slot(o, wram::SpriteSubStateWord), c.sub_state);
        EXPECT_EQ(slot(o, wram::AnimRate), c.rate);
        EXPECT_EQ(slot(o, wram::SpriteState), 5);
        EXPECT_EQ(word(o, wram::AnimRate + kPartner), c.partner_rate);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

// The callback counts down first and then tests for zero. A count of 1 becomes 0 and ends the
// replays, while 0 wraps to $FFFF and replays, so a script entered with 0 would go on only at the
// 65536th call.
TEST_F(BossCallbackTest, ReplayCounterWraps) {
    struct Case {
        uint16_t count, after;
        bool replays;
    };
    for (const Case& c : {Case{1, 0, false}, Case{0, 0xFFFF, true}, Case{2, 1, true}, Case{0x8000, 0x7FFF, true}}) {
        SCOPED_TRACE(c.count);
        slot_word(wram::sprite_states::TypeParam13E9, c.count);
        Outcome o = call(lbl::bank_BE_EAD9);
        // The sound is queued on the last pass too, when no animation starts.
        ASSERT_EQ(call_names(o), Names{"Sound_QueueSFX_Far"});
        EXPECT_EQ(o.calls[0].a, 0x0066);
        EXPECT_EQ(slot(o, wram::sprite_states::TypeParam13E9), c.after);
        expect_animation(o, c.replays ? 0x01A3 : kNone);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    // A start count of 3 plays the sound three times and lets the script go
    // on at the third call.
    slot_word(wram::sprite_states::TypeParam13E9, 3);
    // The counter runs 3, 2, 1, 0 over the three chained calls. The script position is put back by
    // hand before each further call, low byte first, so that a restart is seen as a fresh change.
    Outcome first = call(lbl::bank_BE_EAD9);
    first.wram[wram::AnimScriptPointer + kSlot] = kOldScript & 0xFF;  // the script calls again
    first.wram[wram::AnimScriptPointer + kSlot + 1] = kOldScript >> 8;
    Outcome second = call(lbl::bank_BE_EAD9, &first);
    EXPECT_EQ(slot(second, wram::AnimScriptPointer), anim_test::kScript2 + 3);
    second.wram[wram::AnimScriptPointer + kSlot] = kOldScript & 0xFF;
    second.wram[wram::AnimScriptPointer + kSlot + 1] = kOldScript >> 8;
    Outcome third = call(lbl::bank_BE_EAD9, &second);
    EXPECT_EQ(slot(third, wram::sprite_states::TypeParam13E9), 0);
    EXPECT_EQ(slot(third, wram::AnimScriptPointer), kOldScript);
}

// The Y speed is the constant $FFD8, which is -40 as a signed word, and the facing bit $4000 does
// not change its sign.
TEST_F(BossCallbackTest, FixedYSpeedAndTheFacingFlip) {
    for (uint16_t attributes : {0x0000, 0x4000}) {
        SCOPED_TRACE(attributes);
        slot_word(wram::SpriteAttributes, attributes);
        slot_word(wram::SpriteYSpeed, 0x0123);
        Outcome o = call(lbl::bank_BE_EAED);
        EXPECT_EQ(slot(o, wram::SpriteYSpeed), 0xFFD8);
        EXPECT_EQ(slot(o, wram::SpriteAttributes), attributes);
    }
    // Twice in a row: the flip back where it was, the fraction 0; no
    // animation starts (it does not run on into bank_BE_EE5F).
    slot_word(wram::SpriteAttributes, 0x8123);
    slot_word(wram::SpriteXFraction, 0xC000);
    Outcome once = call(lbl::bank_BE_EE58);
    // Only bit $4000 is toggled: $8123 becomes $C123 and the second call brings $8123 back.
    EXPECT_EQ(slot(once, wram::SpriteAttributes), 0xC123);
    EXPECT_EQ(slot(once, wram::SpriteXFraction), 0);
    expect_animation(once, kNone);
    // Makes the fraction $4000 through its high byte, so the second call again has something to
    // clear.
    once.wram[wram::SpriteXFraction + kSlot + 1] = 0x40;
    Outcome twice = call(lbl::bank_BE_EE58, &once);
    EXPECT_EQ(slot(twice, wram::SpriteAttributes), 0x8123);
    EXPECT_EQ(slot(twice, wram::SpriteXFraction), 0);
    expect_animation(twice, kNone);
    EXPECT_EQ(twice.cpu.s, 0x01FF);
    // The callee's blocks do not stop the run under the barrier.
    expect_every_yield_resumes(lbl::bank_BE_EE58, [] {
        Entry e = script_call();
        return e;
    }());

    Outcome next = call(lbl::bank_BE_EE5F);
    expect_animation(next, 0x01A6);
}

TEST_F(BossCallbackTest, SoundThenSpawnEvenWhenNothingIsCreated) {
    struct Case {
        const KitLabel* routine;
        uint16_t script;
    };
    for (const Case& c : {Case{&lbl::bank_BE_EB2F, 0xFDE5}, Case{&lbl::CODE_BEEE4A, 0xFD0B}}) {
        SCOPED_TRACE(c.routine->name);
        Outcome o = call(*c.routine);
        ASSERT_EQ(call_names(o), (Names{"Sound_QueueSFX_Far", "CODE_B5804C"}));
        EXPECT_EQ(o.calls[0].a, 0x0003);
        EXPECT_EQ(o.calls[1].y, c.script);
        // The callback's own three-byte return address takes S from $01FF to $01FC. A nested JSL
        // would have left $01F9, so the spawn is entered by a jump and its RTL returns straight to
        // the script's caller.
        EXPECT_EQ(o.calls[1].s, 0x01FC);  // the spawn took over the callback's frame
        // The carry of the failed spawn therefore reaches the caller unchanged.
        EXPECT_TRUE(o.cpu.flag_c);
        expect_animation(o, kNone);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(BossCallbackTest, SubStateTwoAndTheSpawnFromTheHighSlots) {
    slot_word(wram::SpriteSubStateWord, 7);
    Outcome sub = call(lbl::bank_BE_EEDE);
    EXPECT_EQ(slot(sub, wram::SpriteSubStateWord), 2);
    EXPECT_EQ(slot(sub, wram::SpriteState), 5);
    EXPECT_TRUE(sub.calls.empty());

    // Both words start with values the callback does not write, so each of its two stores is seen
    // on its own.
    slot_word(0x0EBD, 0x1111);
    slot_word(0x0F59, 0x2222);
    Outcome spawn = call(lbl::bank_BE_EEE5);
    ASSERT_EQ(call_names(spawn), Names{"CODE_B5802F"});
    EXPECT_EQ(spawn.calls[0].y, 0xFCBF);
    EXPECT_EQ(slot(spawn, 0x0EBD), 0x0020);  // the writes stay although the spawn failed
    EXPECT_EQ(slot(spawn, 0x0F59), 0);
    // A and the carry are the stub's values: nothing runs after the spawn that would alter them.
    EXPECT_EQ(spawn.cpu.a, 0);
    EXPECT_TRUE(spawn.cpu.flag_c);
    EXPECT_EQ(spawn.cpu.s, 0x01FF);
}

// Both speeds are copied as they are, but the sound depends on the Y speed alone: $0180 with Y 0
// is silent, and Y $0001 is enough to play it.
TEST_F(BossCallbackTest, SpeedCopyFromTheLinkedSprite) {
    struct Case {
        uint16_t x_speed, y_speed;
        bool sound;
    };
    for (const Case& c : {Case{0x0180, 0, false}, Case{0, 0xFF80, true}, Case{0xFE00, 0x0001, true}, Case{0, 0, false}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.x_speed << " " << c.y_speed);
        slot_word(wram::SpriteXSpeed, 0x1234);
        slot_word(wram::SpriteYSpeed, 0x5678);
        partner(wram::SpriteXSpeed, c.x_speed);
        partner(wram::SpriteYSpeed, c.y_speed);
        Outcome o = call(lbl::bank_BE_EEF6);
        EXPECT_EQ(slot(o, wram::SpriteXSpeed), c.x_speed);
        EXPECT_EQ(slot(o, wram::SpriteYSpeed), c.y_speed);
        EXPECT_EQ(call_names(o), c.sound ? Names{"Sound_QueueSFX_Alt2_Far"} : Names{});
        if (c.sound) {
            EXPECT_EQ(o.calls[0].a, 1);
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

// The linked slot offset is used without a range test: the reads go
// through the bus to whatever the console shows there (here the ROM of bank
// $BE above $F000).
TEST_F(BossCallbackTest, LinkedSlotOutOfRangeReadsThroughTheBus) {
    slot_word(wram::SpritePartnerSlot, 0xF000);
    // The offset is added to the field's base address, and the sum stays within the bank, so each
    // field is read from its own ROM word.
    rom_word(0xBE0000 | (wram::SpriteXSpeed + 0xF000), 0x0246);
    rom_word(0xBE0000 | (wram::SpriteYSpeed + 0xF000), 0xFFFE);
    rom_word(0xBE0000 | (wram::SpriteYFraction + 0xF000), 0x9000);
    Outcome copy = call(lbl::bank_BE_EEF6);
    EXPECT_EQ(slot(copy, wram::SpriteXSpeed), 0x0246);
    EXPECT_EQ(slot(copy, wram::SpriteYSpeed), 0xFFFE);
    EXPECT_EQ(call_names(copy), Names{"Sound_QueueSFX_Alt2_Far"});
    Outcome shake = call(lbl::bank_BE_EF15);
    // $9000 is negative as a signed word, so the amplitude is its negation, $10000 - $9000 =
    // $7000.
    EXPECT_EQ(word(shake, wram::ScreenShakeAmplitude), 0x7000);
    ASSERT_EQ(call_names(shake), Names{"Sound_QueueSFX_Far"});
    EXPECT_EQ(shake.calls[0].a, 0x15);
}

TEST_F(BossCallbackTest, ScreenShakes) {
    // A phase other than 0, so that the restart of the shake is visible in both callbacks.
    wram_word(wram::ScreenShakePhase, 0x0003);
    slot_word(wram::SpriteXSpeed, 0x0400);
    Outcome fixed = call(lbl::bank_BE_EF0E);
    EXPECT_EQ(word(fixed, wram::ScreenShakeAmplitude), 0x0200);
    EXPECT_EQ(word(fixed, wram::ScreenShakePhase), 0);
    // This callback leaves the X speed alone, unlike bank_BE_EF15 below, which clears the same
    // $0400.
    EXPECT_EQ(slot(fixed, wram::SpriteXSpeed), 0x0400);
    EXPECT_EQ(fixed.cpu.s, 0x01FF);

    struct Case {
        uint16_t fraction, amplitude, sound;
    };
    // The amplitude is the absolute value of the partner's Y fraction taken as signed: $C000 gives
    // $4000, and $8000 is its own negation. The sound is chosen by the unsigned fraction before
    // that step, $15 from $4000 up. So $FFFF plays $15 although its amplitude is just 1, while
    // $3FFF plays $08.
    const Case cases[] = {{0x0000, 0x0000, 0x08}, {0x3FFF, 0x3FFF, 0x08}, {0x4000, 0x4000, 0x15},
                          {0x8000, 0x8000, 0x15}, {0xC000, 0x4000, 0x15}, {0xFFFF, 0x0001, 0x15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        slot_word(wram::SpriteYSpeed, 0x0300);
        partner(wram::SpriteYFraction, c.fraction);
        Outcome o = call(lbl::bank_BE_EF15);
        EXPECT_EQ(word(o, wram::ScreenShakeAmplitude), c.amplitude);
        EXPECT_EQ(word(o, wram::ScreenShakePhase), 0);
        ASSERT_EQ(call_names(o), Names{"Sound_QueueSFX_Far"});
        EXPECT_EQ(o.calls[0].a, c.sound);
        EXPECT_EQ(slot(o, wram::SpriteXSpeed), 0);
        EXPECT_EQ(slot(o, wram::SpriteYSpeed), 0x0300);  // the Y speed stays
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

} // namespace
