// The target-speed hero state, its contact test and the hand-over to state
// $4C. The state is entered by a tail jump inside the sprite pass's long
// call, as the hero state dispatcher enters it; the contact test and the
// hand-over run for real under it, every other callee is a stub (the
// contact search answers by the carry and the slot it leaves in dp $88).
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

// The hero under test sits in slot 2, so each address below is a table base plus 2, for example
// $0C69 + 2 = $0C6B. Changing the slot moves these addresses, but the contact cases and HeroIndex
// (slot minus 2) are written out by hand and must follow.
constexpr uint16_t kSlot = 2;
constexpr uint16_t kAttr = 0x0C69 + kSlot;
constexpr uint16_t kSpeedY = 0x0EF1 + kSlot;
constexpr uint16_t kTargetX = 0x0F25 + kSlot;
constexpr uint16_t kState = 0x1029 + kSlot;

// Each test sets words over the defaults here, runs a routine and compares the outcome with them.
// The defaults take the plain road: no event handled and no contact found, with odd values such as
// $0123 in the speed so that an untouched word differs from a cleared one.
class HeroTargetSpeedTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BF9862, lbl::CODE_BF988A, lbl::CODE_BF98AC});
        // Both flags are needed together: the routine is jumped to, so its final return must pop
        // the three bytes of the long call around it. The tests check this by S coming back to
        // $01FF.
        entry.tail_jump = true;
        entry.jsl = true;
        entry.x = 0x0F0F; // nothing at entry is relied on
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::HeroIndex, 0);
        wram_word(wram::HeroInputWords, 0x000A); // rides the sprite in slot $0A
        wram_word(wram::HeroAnimation, 0x0011);
        wram_word(kState, 0x0030);
        wram_word(kSpeedY, 0x0123);
        // $0007 is a marker: the state replaces it with $0002 unless the event check ends the
        // frame first.
        wram_word(0x11D5 + kSlot, 0x0007);
        events(false);
        touch(false, 0);
        stub(lbl::Player_ProcessInput, StubReturn::kRts);
        stub(lbl::CODE_BFB18C, StubReturn::kRtl);
        stub(lbl::CODE_BFB1E5, StubReturn::kRts);
        stub(lbl::CODE_BF8667, StubReturn::kRtl);
        stub(lbl::CODE_BF876C, StubReturn::kRts);
        stub(lbl::CODE_BBA4C8, StubReturn::kRtl);
        stub(lbl::CODE_BE8092, StubReturn::kRtl);
    }
    // Carry set means the event check has dealt with the hero, and the state then returns without
    // any further call. Calling this again replaces the answer for the runs that follow.
    void events(bool handled) {
        stub(lbl::CODE_BFA38F, StubReturn::kRts, [handled](RecompCpu* cpu) { cpu->flag_c = handled ? 1 : 0; });
    }
    // The slot is written low byte first to $88 and $89, since the state reads it as a word. It is
    // also written when nothing is found, so carry alone must decide whether it counts.
    void touch(bool found, uint16_t other) {
        stub(lbl::CODE_BBA58D, StubReturn::kRtl, [found, other](RecompCpu* cpu) {
            cpu->flag_c = found ? 1 : 0;
            cpu->wram[0x88] = static_cast<uint8_t>(other);
            cpu->wram[0x89] = static_cast<uint8_t>(other >> 8);
        });
    }
    Entry entry;
};

TEST_F(HeroTargetSpeedTest, StateApproachesBothSpeedsAndHandsOverOnAContact) {
    struct Case {
        bool handled, found;
        uint16_t other;
        bool hands_over;
    };
    // A contact counts only with another sprite: slots 2 and 4 are the heroes, and $0A is the
    // sprite this hero rides, as the fixture sets it. Slots 6 and $1C hand over, and the last row
    // shows a handled event winning over a contact that would otherwise do so.
    const Case cases[] = {
        {false, false, 0, false},     {false, true, 0x0002, false}, {false, true, 0x0004, false},
        {false, true, 0x000A, false}, {false, true, 0x0006, true},  {false, true, 0x001C, true},
        {true, true, 0x0006, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "handled " << c.handled << " found " << c.found << " slot " << c.other);
        events(c.handled);
        touch(c.found, c.other);
        Outcome o = run_differential(lbl::CODE_BF9862, entry);
        Names calls{"CODE_BFA38F"};
        if (!c.handled) {
            for (const char* n : {"Player_ProcessInput", "CODE_BFB18C", "CODE_BFB1E5", "CODE_BF8667", "CODE_BBA4C8",
                                  "CODE_BBA58D"})
                calls.push_back(n);
            // The hand-over's call falls between the contact search and the closing call, so the
            // indices 1 to 6 checked below mean the same callee in every unhandled case.
            if (c.hands_over) calls.push_back("CODE_BE8092");
            calls.push_back("CODE_BF876C");
        }
        EXPECT_EQ(call_names(o), calls);
        if (!c.handled) {
            EXPECT_EQ(o.calls[1].a, 0x0011);
            EXPECT_EQ(o.calls[3].a, 0x0002);
            EXPECT_EQ(o.calls[5].a, 0x000F);
            EXPECT_EQ(o.calls[6].a, 0x0022);
        }
        EXPECT_EQ(word(o, 0x11D5 + kSlot), c.handled ? 0x0007 : 0x0002);
        EXPECT_EQ(word(o, kState), c.hands_over ? 0x004C : 0x0030);
        EXPECT_EQ(word(o, kSpeedY), c.hands_over ? 0 : 0x0123);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BF9862, entry);
    }
}

// The hand-over is run alone here as a plain subroutine, so it gets a fresh Entry without the tail
// jump and long call of the fixture's.
TEST_F(HeroTargetSpeedTest, HandOverTurnsTheHeroTowardsItsTargetUnlessAnimation3DRuns) {
    struct Case {
        uint16_t animation, target, attr, attr_after;
        bool acts;
    };
    // The sign of the target speed picks bit 14 of the attribute word: $FF00 is negative and sets
    // it ($3001 becomes $7001), $0100 clears it, and zero leaves the facing as it was. With
    // animation $3D nothing at all is written.
    const Case cases[] = {
        {0x0011, 0xFF00, 0x3001, 0x7001, true}, {0x0011, 0x0100, 0x7001, 0x3001, true},
        {0x0011, 0x0000, 0x7001, 0x7001, true}, {0x003D, 0xFF00, 0x3001, 0x3001, false},
    };
    Entry sub;
    sub.x = 0x0F0F;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "animation " << c.animation << " target " << c.target);
        wram_word(wram::HeroAnimation, c.animation);
        wram_word(kTargetX, c.target);
        wram_word(kAttr, c.attr);
        Outcome o = run_differential(lbl::CODE_BF98AC, sub);
        EXPECT_EQ(call_names(o), c.acts ? Names{"CODE_BE8092"} : Names{});
        if (c.acts) {
            EXPECT_EQ(o.calls[0].a, 0x003A);
        }
        EXPECT_EQ(word(o, kAttr), c.attr_after);
        // The last row expects $0030 after three rows that ended in $004C, which holds because
        // every run starts from the fixture's memory and not from the previous outcome.
        EXPECT_EQ(word(o, kState), c.acts ? 0x004C : 0x0030);
        EXPECT_EQ(word(o, kSpeedY), c.acts ? 0 : 0x0123);
        EXPECT_EQ(word(o, kTargetX), c.target);
        expect_every_yield_resumes(lbl::CODE_BF98AC, sub);
    }
}

} // namespace
