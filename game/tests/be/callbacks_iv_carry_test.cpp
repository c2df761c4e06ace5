// The carried-sprite callbacks of bank $BE: the signal (event 4), the throw
// (event 8 and flight speeds) and the release (event $10) of the sprite in
// the hero's HeroLinkedSlot word, for either hero.
#include "anim_callbacks_fixture.h"
#include "wram/effects_records.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"

namespace {

using anim_test::kSlot;
using routine_test::Entry;
using routine_test::Outcome;

constexpr uint16_t kCarried = 0x10;  // slot offset of the carried sprite

// Sets up a hero in kSlot and a second sprite in kCarried whose words all hold recognizable
// values, so each test can tell what a callback wrote from what it left alone. No hero is linked
// until a test calls carry().
class CarriedSpriteCallbackTest : public anim_callback_test::AnimCallbackTest {
protected:
    void SetUp() override {
        AnimCallbackTest::SetUp();
        slot_word(wram::SpriteState, 0x0017);
        // Hero words are indexed by 0 for the first hero and 2 for the second, so 2 - h is always
        // the other one.
        for (uint16_t h : {0, 2}) {
            wram_word(wram::HeroLinkedSlot + h, 0);
            wram_word(wram::HeroAction + h, 0x4444);
        }
        // Not zero, so the tests can tell a stored event from one merged into the old: event 4
        // must read back as $0004, not $0084.
        carried(wram::SpriteEvent, 0x0080);  // an event still pending
        carried(wram::SpriteXSpeed, 0x1111);
        carried(wram::SpriteXTargetSpeed, 0x2222);
        carried(wram::SpriteYSpeed, 0x3333);
        carried(wram::SpriteCollisionFlags, 0x1001);
        carried(wram::SpriteXPos, 0x0500);
        carried(wram::SpriteState, 0x0006);
        carried(wram::SpriteCountdown, kSlot);  // its own link to the hero
    }
    void carried(uint16_t base, uint16_t value) { wram_word(base + kCarried, value); }
    static uint16_t carried(const Outcome& o, uint16_t base) { return word(o, base + kCarried); }
    // Selects the acting hero and writes that hero's link word. The callbacks find the carried
    // sprite through this word, so setting the hero alone means nothing is carried.
    void carry(uint16_t hero_index, uint16_t slot = kCarried) {
        hero(hero_index);
        wram_word(wram::HeroLinkedSlot + hero_index, slot);
    }
    // A chained call takes its memory from the previous outcome and gets X set back to kSlot,
    // which matters because these callbacks leave X elsewhere.
    Outcome call(const KitLabel& l, const Outcome* previous = nullptr) {
        Entry e = previous ? routine_test::continuing(*previous) : script_call();
        e.jsl = true;
        e.db = 0xBE;
        e.x = kSlot;
        return run_translated(l, e);
    }
    // The carried sprite's words that no callback here writes.
    static void expect_rest_kept(const Outcome& o) {
        EXPECT_EQ(carried(o, wram::SpriteXPos), 0x0500);
        EXPECT_EQ(carried(o, wram::SpriteState), 0x0006);
        EXPECT_EQ(carried(o, wram::SpriteCountdown), kSlot);
    }
};

// A link of 0 means no sprite. The signal then does nothing, but the throw and the release still
// reset the hero's state and action, so a script can call them without first asking whether
// something is carried.
TEST_F(CarriedSpriteCallbackTest, NothingCarried) {
    for (uint16_t h : {0, 2}) {
        hero(h);
        SCOPED_TRACE(h);
        Outcome signal = call(lbl::bank_BE_8E98);  // changes nothing
        EXPECT_EQ(carried(signal, wram::SpriteEvent), 0x0080);
        EXPECT_EQ(word(signal, wram::HeroAction + h), 0x4444);
        EXPECT_EQ(slot(signal, wram::SpriteState), 0x17);
        // Taking the 0 for a slot offset would put the event here.
        EXPECT_EQ(word(signal, 0x0000 + wram::SpriteEvent), 0);  // slot 0 is not signalled
        for (const KitLabel* l : {&lbl::bank_BE_8EA7, &lbl::bank_BE_8EE8}) {
            SCOPED_TRACE(l->name);
            Outcome o = call(*l);
            EXPECT_EQ(slot(o, wram::SpriteState), 0);
            EXPECT_EQ(word(o, wram::HeroAction + h), 0);
            // The other hero's action is still $4444 in the second round too: the first round's
            // runs cleared it in their outcomes and not in the fixture's memory.
            EXPECT_EQ(word(o, wram::HeroAction + (2 - h)), 0x4444);  // the other hero's word
            EXPECT_EQ(carried(o, wram::SpriteEvent), 0x0080);
            EXPECT_EQ(carried(o, wram::SpriteXSpeed), 0x1111);
            EXPECT_EQ(o.cpu.s, 0x01FF);
        }
    }
}

// All three callbacks store their event over the pending $0080. The signal keeps the link, the
// hero's state and the action, so it can be repeated; the throw and the release set all three to
// 0.
TEST_F(CarriedSpriteCallbackTest, EventsReplaceAPendingOne) {
    struct Case {
        const KitLabel* routine;
        uint16_t event;
        bool link_ends;
    };
    const Case cases[] = {{&lbl::bank_BE_8E98, 4, false}, {&lbl::bank_BE_8EA7, 8, true}, {&lbl::bank_BE_8EE8, 0x10, true}};
    for (uint16_t h : {0, 2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.routine->name << " hero " << h);
            carry(h);
            // A link that differs from both 0 and kCarried, so that clearing or copying the wrong
            // hero's word is noticed.
            wram_word(wram::HeroLinkedSlot + (2 - h), 0x0C);  // the other hero's link stays
            Outcome o = call(*c.routine);
            EXPECT_EQ(carried(o, wram::SpriteEvent), c.event);
            EXPECT_EQ(word(o, wram::HeroLinkedSlot + h), c.link_ends ? 0 : kCarried);
            EXPECT_EQ(word(o, wram::HeroAction + h), c.link_ends ? 0 : 0x4444);
            EXPECT_EQ(word(o, wram::HeroLinkedSlot + (2 - h)), 0x0C);
            EXPECT_EQ(word(o, wram::HeroAction + (2 - h)), 0x4444);
            EXPECT_EQ(slot(o, wram::SpriteState), c.link_ends ? 0 : 0x17);
            // Only the throw changes the carried sprite's speed and collision flags; its values
            // are checked in the next test.
            if (c.routine != &lbl::bank_BE_8EA7) {
                EXPECT_EQ(carried(o, wram::SpriteXSpeed), 0x1111);
                EXPECT_EQ(carried(o, wram::SpriteCollisionFlags), 0x1001);
            }
            expect_rest_kept(o);
            EXPECT_EQ(o.cpu.s, 0x01FF);
        }
        wram_word(wram::HeroLinkedSlot + (2 - h), 0);
    }
}

// Bit $4000 of the carried sprite's attributes gives the direction, and the hero's own bit has no
// effect. Clear gives X speed $1000 and target $0380; set gives their negations $F000 and $FC80.
// Bit $8000 plays no part: $C000 throws like $4000, and $8000 like $0000.
TEST_F(CarriedSpriteCallbackTest, ThrowSpeedsFollowTheCarriedSpritesOwnFacing) {
    struct Case {
        uint16_t hero_attributes, carried_attributes, x_speed, x_target;
    };
    const Case cases[] = {
        {0x0000, 0x0000, 0x1000, 0x0380}, {0x4000, 0x0000, 0x1000, 0x0380},
        {0x0000, 0x4000, 0xF000, 0xFC80}, {0x4000, 0xC000, 0xF000, 0xFC80}, {0x0000, 0x8000, 0x1000, 0x0380},
    };
    carry(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.hero_attributes << " " << c.carried_attributes);
        slot_word(wram::SpriteAttributes, c.hero_attributes);
        carried(wram::SpriteAttributes, c.carried_attributes);
        Outcome o = call(lbl::bank_BE_8EA7);
        EXPECT_EQ(carried(o, wram::SpriteXSpeed), c.x_speed);
        EXPECT_EQ(carried(o, wram::SpriteXTargetSpeed), c.x_target);
        // The Y speed is -$0100 in both directions.
        EXPECT_EQ(carried(o, wram::SpriteYSpeed), 0xFF00);
        // The whole word is cleared, from $1001 to 0, and not just single bits.
        EXPECT_EQ(carried(o, wram::SpriteCollisionFlags), 0);
        EXPECT_EQ(carried(o, wram::SpriteAttributes), c.carried_attributes);
        expect_rest_kept(o);
    }
}

// Chains the callbacks through their outcomes to show that a signal leaves the link usable for the
// throw, and that the throw ends it.
TEST_F(CarriedSpriteCallbackTest, SignalThenThrow) {
    // The second hero picked the sprite up; its script signals, the carried
    // sprite's code takes the event, then the script throws.
    carry(2);
    carried(wram::SpriteEvent, 0);
    carried(wram::SpriteAttributes, 0x4000);
    Outcome signal = call(lbl::bank_BE_8E98);
    EXPECT_EQ(carried(signal, wram::SpriteEvent), 4);
    EXPECT_EQ(word(signal, wram::HeroLinkedSlot + 2), kCarried);
    // A script's next step cannot count on X still being the hero's slot.
    EXPECT_EQ(signal.cpu.x, kCarried);  // left at the carried sprite
    Outcome again = call(lbl::bank_BE_8E98, &signal);  // any number of times while it stands
    EXPECT_EQ(carried(again, wram::SpriteEvent), 4);
    // Clearing the low byte is enough, since event 4 has a high byte of 0.
    again.wram[wram::SpriteEvent + kCarried] = 0;  // the carried sprite's code read and cleared it
    Outcome thrown = call(lbl::bank_BE_8EA7, &again);
    EXPECT_EQ(carried(thrown, wram::SpriteEvent), 8);
    // Leftward, from the $4000 set in the carried sprite's attributes above.
    EXPECT_EQ(carried(thrown, wram::SpriteXSpeed), 0xF000);
    EXPECT_EQ(carried(thrown, wram::SpriteXTargetSpeed), 0xFC80);
    EXPECT_EQ(carried(thrown, wram::SpriteYSpeed), 0xFF00);
    EXPECT_EQ(carried(thrown, wram::SpriteCollisionFlags), 0);
    EXPECT_EQ(word(thrown, wram::HeroLinkedSlot + 2), 0);
    EXPECT_EQ(word(thrown, wram::HeroAction + 2), 0);
    EXPECT_EQ(thrown.cpu.x, 2);  // left at HeroIndex
    expect_rest_kept(thrown);
    // The link ended: a further signal reaches nobody.
    thrown.wram[wram::SpriteEvent + kCarried] = 0;
    // The throw set the link word to 0, so this call takes the same path as in NothingCarried and
    // the cleared event word stays 0.
    Outcome late = call(lbl::bank_BE_8E98, &thrown);
    EXPECT_EQ(carried(late, wram::SpriteEvent), 0);
}

} // namespace
