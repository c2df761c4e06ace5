// The timed move state and the return of both heroes to their saved
// positions: the counter course, the end sequence (positions, speeds,
// states, the $0B8D exchange, animation $60 on both heroes with
// CurrentSpriteSlot and HeroIndex restored) and an unwinding callee.
// Callees are stand-ins; Player_SetAnimation records the hero it is pointed
// at and stores the animation number as the real one does.
#include "routine_harness.h"
#include "wram/shared.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

// Two kinds of index are used with these bases. Counter, position, speed, class, state and draw
// words take the slot (2 or 4), while the saved positions, flags and animation words take the hero
// index (slot minus 2, so 0 or 2). Mixing them up reads the other hero's word or one outside the
// pair.
constexpr uint16_t kCounter = 0x1375;
constexpr uint16_t kX = 0x0B19, kY = 0x0BC1, kSpeedX = 0x0E89, kSpeedY = 0x0EF1;
constexpr uint16_t kClass = 0x11A1, kState = 0x1029, kDraw = 0x0B8D;
constexpr uint16_t kSavedX = 0x16B9, kSavedY = 0x16BD, kFlags = 0x1699, kAnim = 0x16AD;
constexpr uint16_t kPassFlags = 0x1929;

// Joins two bytes of work RAM, low byte first, so that the stubs can read words the way the 16-bit
// code stores them.
uint16_t rd(const RecompCpu* cpu, uint16_t a) { return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8); }

// The fixture gives both heroes different live and saved positions, and the stubs leave traces in
// memory or in animated_, so a test can tell which hero each step worked on.
class HeroTimedReturnTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BF9A9A, lbl::CODE_BF9AF3, lbl::CODE_BF9AFC, lbl::CODE_BF9B1A});
        entry.tail_jump = true;
        entry.jsl = true;
        for (uint16_t slot : {2, 4}) {
            // The slot is part of each value, so a position taken from the wrong hero shows: slot
            // 2 goes from $1002 to $0302, slot 4 from $1004 to $0304.
            wram_word(kX + slot, 0x1000 + slot);
            wram_word(kY + slot, 0x2000 + slot);
            wram_word(kSpeedX + slot, 0x0180);
            wram_word(kSpeedY + slot, 0xFE00);
            wram_word(kState + slot, 0x0050);
            wram_word(kClass + slot, 0x0003);
            wram_word(kFlags + slot - 2, 0x00FF);
            wram_word(kSavedX + slot - 2, 0x0300 + slot);
            wram_word(kSavedY + slot - 2, 0x0400 + slot);
        }
        wram_word(kDraw + 2, 0xAAAA);
        wram_word(kDraw + 4, 0xBBBB);
        wram_word(kPassFlags, 0x8001);
        hero(2);
        stub(lbl::Sprite_ApplyVelocity, StubReturn::kRts);
        stub(lbl::Anim_Advance, StubReturn::kRtl);
        stub(lbl::CODE_BCB872, StubReturn::kRtl);
        // Stands in for the choice of the partner's state: it writes to the slot in X, $36 when
        // the scene word at $32 is 3 and $02 otherwise. The result therefore also proves that X
        // held the partner's slot at the call.
        stub(lbl::CODE_BFA02C, StubReturn::kRts, [](RecompCpu* cpu) {
            const uint16_t v = rd(cpu, 0x32) == 3 ? 0x36 : 0x02;
            cpu->wram[0x1029 + cpu->x] = static_cast<uint8_t>(v);
            cpu->wram[0x1029 + cpu->x + 1] = 0;
        });
        // Reads $82 and $84 at the moment of the call, because the routine puts them back before
        // it returns and the outcome alone could not show which hero they pointed at.
        stub(lbl::Player_SetAnimation, StubReturn::kRtl, [this](RecompCpu* cpu) {
            const uint16_t index = rd(cpu, 0x84);
            animated_.emplace_back(rd(cpu, 0x82), index);
            cpu->wram[0x16AD + index] = static_cast<uint8_t>(cpu->a);
            cpu->wram[0x16AD + index + 1] = static_cast<uint8_t>(cpu->a >> 8);
        });
    }
    // Slot and hero index must be set as a pair, the index always being the slot minus 2.
    void hero(uint16_t slot) {
        wram_word(wram::CurrentSpriteSlot, slot);
        wram_word(0x84, static_cast<uint16_t>(slot - 2));
    }
    Entry entry;
    std::vector<std::pair<uint16_t, uint16_t>> animated_; // (slot, hero index)
};

}

TEST_F(HeroTimedReturnTest, CounterCourse) {
    // Counters 1 to $8000 move the hero; 0 and $8001 and above end the state.
    struct Case {
        uint16_t counter, left;
        bool ends;
    };
    // The counter is decremented first and the sign of the result decides: $8000 gives $7FFF,
    // which is positive, so the move goes on, while 0 wraps to $FFFF and $8001 gives $8000, both
    // negative, so the state ends. A counter of 1 thus still moves the hero in the frame that
    // brings it to 0.
    const Case cases[] = {{1, 0, false}, {0x8000, 0x7FFF, false}, {0, 0xFFFF, true}, {0x8001, 0x8000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        wram_word(kCounter + 2, c.counter);
        Outcome o = run_differential(lbl::CODE_BF9A9A, entry);
        EXPECT_EQ(word(o, kCounter + 2), c.left);
        const Names calls = c.ends ? Names{"CODE_BFA02C", "Player_SetAnimation", "Player_SetAnimation", "CODE_BCB872"}
                                   : Names{"Sprite_ApplyVelocity", "Anim_Advance"};
        EXPECT_EQ(call_names(o), calls);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(HeroTimedReturnTest, EndSequencePutsBothHeroesBack) {
    struct Case {
        uint16_t slot, scene, partner_state;
    };
    // Each hero is the current one in two rows, with scene 3 and with another scene, so the
    // partner's state depends on the scene and not on who runs the state.
    const Case cases[] = {{2, 3, 0x36}, {2, 7, 0x02}, {4, 0, 0x02}, {4, 3, 0x36}};
    for (const Case& c : cases) {
        // Packs both values into one number for the trace: slot 4 with scene 3 gives $403, printed
        // as 1027.
        SCOPED_TRACE(c.slot * 0x100 + c.scene);
        hero(c.slot);
        wram_word(0x32, c.scene);
        // A counter of 0 goes negative on this frame's decrement, so a single run reaches the end
        // sequence.
        wram_word(kCounter + c.slot, 0);
        // The record lives in the fixture and grows with every run, so it is emptied before each
        // case to make entries 0 and 1 belong to this one.
        animated_.clear();
        Outcome o = run_differential(lbl::CODE_BF9A9A, entry);
        // Exclusive-or with 6 swaps the two hero slots: 2 becomes 4 and 4 becomes 2.
        const uint16_t partner = c.slot ^ 6;
        for (uint16_t s : {2, 4}) {
            EXPECT_EQ(word(o, kX + s), 0x0300 + s);
            EXPECT_EQ(word(o, kY + s), 0x0400 + s);
            EXPECT_EQ(word(o, kSpeedX + s), 0);
            EXPECT_EQ(word(o, kSpeedY + s), 0);
            EXPECT_EQ(word(o, kAnim + s - 2), 0x0060);
        }
        // The two heroes end differently: the one running the state gets $2B and a new class word,
        // while the partner gets the state chosen by the stub and keeps its class.
        EXPECT_EQ(word(o, kState + c.slot), 0x002B);
        EXPECT_EQ(word(o, kState + partner), c.partner_state);
        EXPECT_EQ(word(o, kClass + c.slot), 0x00C1);
        EXPECT_EQ(word(o, kClass + partner), 0x0003);
        EXPECT_EQ(word(o, kCounter + c.slot), 0xFFFF);
        EXPECT_EQ(word(o, kDraw + c.slot), c.slot == 2 ? 0xBBBB : 0xAAAA);
        EXPECT_EQ(word(o, kDraw + partner), c.slot == 2 ? 0xAAAA : 0xBBBB);
        EXPECT_EQ(word(o, kPassFlags), 0);
        // Only bit 3 is cleared, $FF becoming $F7.
        EXPECT_EQ(word(o, kFlags + c.slot - 2), 0x00F7); // the current hero's flag word only
        EXPECT_EQ(word(o, kFlags + partner - 2), 0x00FF);
        EXPECT_EQ(word(o, wram::CurrentSpriteSlot), c.slot);
        EXPECT_EQ(word(o, 0x84), c.slot - 2);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        // Each animation start sees the hero it is for (translated and
        // interpreted runs both recorded).
        ASSERT_GE(animated_.size(), 2u);
        // Slot 2 is started before slot 4 whichever hero is current.
        EXPECT_EQ(animated_[0], (std::pair<uint16_t, uint16_t>{2, 0}));
        EXPECT_EQ(animated_[1], (std::pair<uint16_t, uint16_t>{4, 2}));
        expect_every_yield_resumes(lbl::CODE_BF9A9A, entry);
    }
}

TEST_F(HeroTimedReturnTest, SavedPositionOfEitherHero) {
    for (uint16_t slot : {2, 4}) {
        SCOPED_TRACE(slot);
        Entry e;
        e.x = slot;
        Outcome o = run_differential(lbl::CODE_BF9B1A, e);
        EXPECT_EQ(word(o, kX + slot), 0x0300 + slot);
        EXPECT_EQ(word(o, kY + slot), 0x0400 + slot);
        EXPECT_EQ(word(o, kSpeedX + slot), 0);
        EXPECT_EQ(word(o, kSpeedY + slot), 0);
        EXPECT_EQ(word(o, kX + (slot ^ 6)), 0x1000 + (slot ^ 6));
        // The registers are checked as well: X survives, Y is left as the hero index used for the
        // saved tables, and A still holds the saved vertical position.
        EXPECT_EQ(o.cpu.x, slot);
        EXPECT_EQ(o.cpu.y, slot - 2);
        EXPECT_EQ(o.cpu.a, 0x0400 + slot);
    }
}

TEST_F(HeroTimedReturnTest, UnwindingCalleeEndsTheFrame) {
    // The velocity step drops its own return and returns into the pass by
    // RTL: the animation does not advance. The counter is already counted.
    stub(lbl::Sprite_ApplyVelocity, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->s = static_cast<uint16_t>(cpu->s + 2); });
    wram_word(kCounter + 2, 5);
    Outcome o = run_differential(lbl::CODE_BF9A9A, entry);
    EXPECT_EQ(call_names(o), (Names{"Sprite_ApplyVelocity"}));
    // The count goes from 5 to 4 although the frame was cut short, so the decrement has to come
    // before the velocity call.
    EXPECT_EQ(word(o, kCounter + 2), 4);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    // The same frame entered through run_direct must unwind alike, with the same calls and the
    // same final S.
    Outcome direct = run_direct(CODE_BF9A9A_M0X0, lbl::CODE_BF9A9A, entry);
    EXPECT_EQ(call_names(direct), call_names(o));
    EXPECT_EQ(direct.cpu.s, 0x01FF);
}
