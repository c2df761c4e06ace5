// The linked-slot animation commands, entered from the command dispatcher
// with Y = the command byte and run with the engine's own stepper and
// per-frame runner: timer rule, frames and words of both sprites, and the
// position where stepping goes on.
#include "anim_callbacks_fixture.h"
#include "wram/animation.h"
#include "wram/effects_records.h"
#include "wram/hero.h"
#include "wram/sprite_tables.h"

namespace {

using anim_test::kSlot;
using routine_test::Entry;
using routine_test::Outcome;

// Runs five animation commands that write to the current sprite and to a second slot linked to it.
// Each test puts a small script in ROM, enters the command as the dispatcher would and then checks
// both slots, the timer and the script pointer. Timed commands either show their frame or are
// skipped by the timer, while instant ones write their words and let stepping go on to the next
// entry. Runs do not change the seeded memory, so the markers set up once hold for every row.
constexpr uint16_t kCommand = 0xC400;
constexpr uint16_t kLinked = 0x0C;

class LinkedSlotCommandTest : public anim_callback_test::AnimCallbackTest {
protected:
    void SetUp() override {
        AnimCallbackTest::SetUp();
        hero(2);
        wram_word(wram::HeroLinkedSlot + 2, kLinked);
        // Slot 0 is seeded too, because one test links to offset 0 and others must show that it
        // stays untouched.
        for (uint16_t s : {kSlot, kLinked, uint16_t(0)}) {
            wram_word(wram::SpriteFrame + s, 0x5555);
            wram_word(wram::AnimRate + s, 0x0100);
            wram_word(wram::SpriteListWord + s, 0x5555);
            wram_word(wram::SpriteWorkWord + s, 0x5555);
        }
    }
    // The command (operands: duration, then words), then a frame entry of
    // duration 1 showing $0099, then a restart.
    void script(uint8_t duration, std::initializer_list<uint16_t> words, bool timed = true) {
        std::vector<uint8_t> b{0x8C};
        if (timed) b.push_back(duration);
        for (uint16_t w : words) {
            b.push_back(static_cast<uint8_t>(w));
            b.push_back(static_cast<uint8_t>(w >> 8));
        }
        for (uint8_t x : {0x01, 0x99, 0x00, 0x80}) b.push_back(x);
        rom(0xBE0000 | kCommand, b);
    }
    static Entry from_dispatcher() {
        Entry e;
        e.jsl = true;
        e.db = 0xBE;
        e.y = kCommand;
        // Command 0x8C without its top bit is 0x0C, and two bytes per table entry give 0x18.
        e.x = 0x18;  // the dispatcher's table offset
        return e;
    }
};

struct TimedCase {
    const KitLabel* l;
    uint16_t size, timer;
    uint8_t duration;
    bool shown;
};

TEST_F(LinkedSlotCommandTest, TimedCommandsShowOrSkipByTheTimer) {
    // The duration is added to the timer's high byte and the command is shown when bit 15 of the
    // 16-bit sum is clear. Thus 0xFF00 plus 1 gives 0 and is shown, 0xFE00 plus 1 gives 0xFF00 and
    // is skipped, and 0x8000 plus 0x80 wraps to 0 and is shown.
    const TimedCase cases[] = {
        {&lbl::CODE_BE82C8, 6, 0xFF00, 1, true},     {&lbl::CODE_BE82C8, 6, 0xFE00, 1, false},
        {&lbl::CODE_BE8304, 10, 0x0000, 0x7F, true}, {&lbl::CODE_BE8304, 10, 0x8000, 0x80, true},
        {&lbl::CODE_BE82C8, 6, 0x0000, 0xFF, false},  // the duration byte is used in full
        {&lbl::CODE_BE8350, 8, 0x0000, 0, true},     {&lbl::CODE_BE8350, 8, 0xFF00, 0, false},
    };
    for (const TimedCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.l->name << std::hex << " timer " << c.timer << " duration " << int(c.duration));
        // CODE_BE8350 takes no frame for the linked sprite, so its three words are the own frame
        // and the two linked words, and the linked frame and rate must keep their markers.
        const bool frame = c.l != &lbl::CODE_BE8350;
        if (c.l == &lbl::CODE_BE82C8) script(c.duration, {0x0011, 0x0022});
        else if (c.l == &lbl::CODE_BE8304) script(c.duration, {0x0011, 0x0022, 0x0033, 0x0044});
        else script(c.duration, {0x0011, 0x0033, 0x0044});
        slot_word(wram::AnimTimer, c.timer);
        Outcome o = run_translated(*c.l, from_dispatcher());
        const uint16_t sum = static_cast<uint16_t>(c.timer + c.duration * 0x100);
        if (c.shown) {
            EXPECT_EQ(slot(o, wram::AnimTimer), sum);
            EXPECT_EQ(slot(o, wram::SpriteFrame), 0x0011);
            EXPECT_EQ(slot(o, wram::AnimScriptPointer), kCommand + c.size);
            EXPECT_EQ(at(o, wram::SpriteFrame, kLinked), frame ? 0x0022 : 0x5555);
            EXPECT_EQ(at(o, wram::AnimRate, kLinked), frame ? 0 : 0x0100);
            const bool words = c.l != &lbl::CODE_BE82C8;
            EXPECT_EQ(at(o, wram::SpriteListWord, kLinked), words ? 0x0033 : 0x5555);
            EXPECT_EQ(at(o, wram::SpriteWorkWord, kLinked), words ? 0x0044 : 0x5555);
        } else {
            // Skipped: the timer holds the negative sum, then the next entry
            // (duration 1) is shown in the same tick.
            EXPECT_EQ(slot(o, wram::AnimTimer), static_cast<uint16_t>(sum + 0x100));
            EXPECT_EQ(slot(o, wram::SpriteFrame), 0x0099);
            // The pointer has passed both the skipped command and the three bytes of the frame
            // entry.
            EXPECT_EQ(slot(o, wram::AnimScriptPointer), kCommand + c.size + 3);
            EXPECT_EQ(at(o, wram::SpriteFrame, kLinked), 0x5555);
            EXPECT_EQ(at(o, wram::AnimRate, kLinked), 0x0100);
            EXPECT_EQ(at(o, wram::SpriteListWord, kLinked), 0x5555);
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(LinkedSlotCommandTest, LinkedSlotZeroAndLinkedSlotCurrent) {
    script(0, {0x0011, 0x0022, 0x0033, 0x0044});
    // A hero link of 0 is used as a real slot offset and does not mean that nothing is linked.
    wram_word(wram::HeroLinkedSlot + 2, 0);
    Outcome z = run_translated(lbl::CODE_BE8304, from_dispatcher());
    EXPECT_EQ(word(z, wram::SpriteFrame), 0x0022);  // slot offset 0's words
    EXPECT_EQ(word(z, wram::AnimRate), 0);
    EXPECT_EQ(word(z, wram::SpriteListWord), 0x0033);
    EXPECT_EQ(word(z, wram::SpriteWorkWord), 0x0044);
    EXPECT_EQ(slot(z, wram::SpriteFrame), 0x0011);

    // With the link pointing back at the current slot, both frames go to the same word: 0x0011 is
    // written first and 0x0022 replaces it.
    wram_word(wram::HeroLinkedSlot + 2, kSlot);
    Outcome s = run_translated(lbl::CODE_BE8304, from_dispatcher());
    EXPECT_EQ(slot(s, wram::SpriteFrame), 0x0022);  // the linked writes come last
    EXPECT_EQ(slot(s, wram::AnimRate), 0);
}

TEST_F(LinkedSlotCommandTest, InstantCommandsGoOnStepping) {
    struct Case {
        const KitLabel* l;
        uint16_t link_word, written_slot;
    };
    // CODE_BE8391 finds its slot through the hero's link and ignores the sprite's own link word,
    // while CODE_BE83AE uses that word and writes nothing when it is 0. The 0xFFFF matches none of
    // the checked slots, so every one must keep its marker.
    for (const Case& c : {Case{&lbl::CODE_BE8391, 0x0000, kLinked}, Case{&lbl::CODE_BE83AE, 0x0008, 0x0008},
                          Case{&lbl::CODE_BE83AE, 0x0000, 0xFFFF}}) {
        SCOPED_TRACE(testing::Message() << c.l->name << " link " << c.link_word);
        script(0, {0x0033, 0x0044}, false);
        slot_word(wram::SpriteCountdown, c.link_word);
        // Slot 8 is outside the common set-up, so its markers are placed here.
        wram_word(wram::SpriteListWord + 8, 0x5555);
        wram_word(wram::SpriteWorkWord + 8, 0x5555);
        Outcome o = run_translated(*c.l, from_dispatcher());
        for (uint16_t s : {kLinked, uint16_t(8), uint16_t(0)}) {
            EXPECT_EQ(at(o, wram::SpriteListWord, s), s == c.written_slot ? 0x0033 : 0x5555) << s;
            EXPECT_EQ(at(o, wram::SpriteWorkWord, s), s == c.written_slot ? 0x0044 : 0x5555) << s;
        }
        // The next entry is shown in the same tick.
        EXPECT_EQ(slot(o, wram::SpriteFrame), 0x0099);
        EXPECT_EQ(slot(o, wram::AnimScriptPointer), kCommand + 5 + 3);
    }
    // Two instant commands in a row, both applied before the frame entry.
    rom(0xBE0000 | kCommand, {0x8C, 0x33, 0x00, 0x44, 0x00, 0x8D, 0x66, 0x00, 0x77, 0x00, 0x01, 0x99, 0x00, 0x80});
    // Points the dispatcher's table entry for command 0x8D, index 0x0D, at CODE_BE8391. The first
    // command is entered directly, but the second is reached by stepping and needs this entry.
    rom_word(0xBE83CD + 2 * 0x0D, 0x8391);
    slot_word(wram::SpriteCountdown, 0x0008);
    Outcome o = run_translated(lbl::CODE_BE83AE, from_dispatcher());
    EXPECT_EQ(at(o, wram::SpriteListWord, 8), 0x0033);
    EXPECT_EQ(at(o, wram::SpriteListWord, kLinked), 0x0066);
    EXPECT_EQ(at(o, wram::SpriteWorkWord, kLinked), 0x0077);
    EXPECT_EQ(slot(o, wram::SpriteFrame), 0x0099);
}

TEST_F(LinkedSlotCommandTest, EveryYieldResumes) {
    // No written words are compared here, so one script serves all five commands although they
    // read different numbers of operand bytes.
    script(0, {0x0011, 0x0022, 0x0033, 0x0044});
    for (const KitLabel* l : {&lbl::CODE_BE82C8, &lbl::CODE_BE8304, &lbl::CODE_BE8350, &lbl::CODE_BE8391, &lbl::CODE_BE83AE}) {
        SCOPED_TRACE(l->name);
        std::vector<uint32_t> stops;
        for (const routine_test::YieldPoint& p : yield_points(*l, from_dispatcher())) stops.push_back(p.block);
        // Without this check an empty list would reach front(), and the resume check would have
        // nothing to prove.
        ASSERT_FALSE(stops.empty());
        EXPECT_EQ(stops.front(), l->addr);
        expect_every_yield_resumes(*l, from_dispatcher());
    }
}

} // namespace
