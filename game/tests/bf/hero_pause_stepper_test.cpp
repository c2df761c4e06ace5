// The pause request, the entrance stepper, the empty L and R actions and the
// blink-state exit: their conditions and results as tables, with forced
// yields.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/level_frame.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// Direct-page words with the buttons held and the buttons newly pressed. The pause request goes by
// the second, the entrance stepper by the first.
constexpr uint16_t kHeld = 0x7E, kNew = 0x80;
constexpr uint16_t kStart = 0x1000, kUp = 0x0800, kDown = 0x0400;

class HeroPauseStepperTest : public routine_test::RoutineTest {
protected:
    // The seeds alone meet every condition for a pause. The timer starts at $FFFF so that a timer
    // left alone differs from one loaded with $0020.
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BFBEE8, lbl::CODE_BFBEEA, lbl::CODE_BFBEEC, lbl::CODE_BFBF2E, lbl::CODE_BFBF54,
                      lbl::CODE_BFBF5B, lbl::CODE_BFBF60});
        stub(lbl::CODE_BFFB2B, StubReturn::kRts);
        wram_word(wram::CurrentSpriteSlot, 2);
        wram_word(wram::SpriteState + 2, 0x0003);
        wram_word(wram::InidispShadow, 0x000F);
        wram_word(wram::GameStateFlags, 0x0801);
        wram_word(wram::PauseDelayTimer, 0xFFFF);
        wram_word(kHeld, kStart);
        wram_word(kNew, kStart);
    }
};

TEST_F(HeroPauseStepperTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings(
        {"CODE_BFBEE8", "CODE_BFBEEA", "CODE_BFBEEC", "CODE_BFBF2E", "CODE_BFBF54", "CODE_BFBF5B", "CODE_BFBF60"},
        [this](uint32_t a) { return rom_byte(a); });
}

// Each refusing row breaks one condition. The brightness word has to be $000F as a whole: $010F
// fails through its high byte, $000E through its level and $008F through bit 7. Start stays in the
// held word throughout, so the row with only $8000 newly pressed proves that holding it is not
// enough.
TEST_F(HeroPauseStepperTest, PauseRequest) {
    const struct {
        const char* name;
        uint16_t state, pressed, brightness, flags;
        bool pauses;
    } rows[] = {
        {"Start pressed anew", 0x0003, kStart, 0x000F, 0x0801, true},
        {"blink state $56 does not block", 0x0056, kStart | 0x8000, 0x000F, 0x0000, true},
        {"Start held, not new", 0x0003, 0x8000, 0x000F, 0x0801, false},
        {"during a fade", 0x0003, kStart, 0x010F, 0x0801, false},
        {"not at full brightness", 0x0003, kStart, 0x000E, 0x0801, false},
        {"forced blank", 0x0003, kStart, 0x008F, 0x0801, false},
        {"already paused", 0x0003, kStart, 0x000F, 0x0841, false},
        {"state $53", 0x0053, kStart, 0x000F, 0x0801, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        wram_word(wram::SpriteState + 2, r.state);
        wram_word(kNew, r.pressed);
        wram_word(wram::InidispShadow, r.brightness);
        wram_word(wram::GameStateFlags, r.flags);
        Outcome o = run_differential(lbl::CODE_BFBEEC, Entry{});
        // The pause bit is added to the flags and the others survive; a refused request leaves the
        // word as it was.
        EXPECT_EQ(word(o, wram::GameStateFlags), r.pauses ? (r.flags | wram::kGameStatePaused) : r.flags);
        EXPECT_EQ(word(o, wram::PauseDelayTimer), r.pauses ? 0x0020 : 0xFFFF);
        EXPECT_EQ(call_names(o), r.pauses ? std::vector<std::string>{"CODE_BFFB2B"} : std::vector<std::string>{});
        if (r.pauses) {
            EXPECT_EQ(o.calls[0].a, 0x0052);
        }
        expect_every_yield_resumes(lbl::CODE_BFBEEC, Entry{});
    }
}

// An empty action must give back A unchanged and leave the stack balanced.
TEST_F(HeroPauseStepperTest, EmptyShoulderActions) {
    for (const KitLabel* l : {&lbl::CODE_BFBEE8, &lbl::CODE_BFBEEA}) {
        SCOPED_TRACE(l->name);
        Entry e;
        e.a = 0x4321;
        Outcome o = run_differential(*l, e);
        EXPECT_EQ(o.cpu.a, 0x4321);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

// Up is tested before Down. Up adds 1 and goes to 0 past $E5; Down subtracts 1 and goes to $E5
// below 0. The large values fit a test on the sign of a difference: $00F1 less $00E6 is $000B, not
// negative, so 0 is stored, while $80F1 less $00E6 is $800B, negative, so the sum is kept. Down
// has no upper check, so $00F0 just becomes $00EF.
TEST_F(HeroPauseStepperTest, EntranceStepper) {
    const struct {
        const char* name;
        uint16_t held, before, after;
        bool stepped;
    } rows[] = {
        {"$E5 and Up wraps to 0", kUp, 0x00E5, 0x0000, true},
        {"0 and Down wraps to $E5", kDown, 0x0000, 0x00E5, true},
        {"5 and Up", kUp, 0x0005, 0x0006, true},
        {"5 and Down", kDown | kStart, 0x0005, 0x0004, true},
        {"Up and Down: Up wins", kUp | kDown, 0x0005, 0x0006, true},
        {"above $E5 and Up gives 0", kUp, 0x00F0, 0x0000, true},
        {"an increment past $80E5 is kept", kUp, 0x80F0, 0x80F1, true},
        {"above $E5 and Down only decrements", kDown, 0x00F0, 0x00EF, true},
        {"neither", kStart, 0x0005, 0x0005, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        wram_word(kHeld, r.held);
        wram_word(wram::ReturnEntranceNumber, r.before);
        Entry e;
        e.jsl = true;
        e.flags = r.stepped ? 0x00 : 0x01; // the carry must change
        Outcome o = run_differential(lbl::CODE_BFBF2E, e);
        EXPECT_EQ(word(o, wram::ReturnEntranceNumber), r.after);
        // The carry tells the caller whether the number was stepped, including when it wrapped.
        EXPECT_EQ(o.cpu.flag_c != 0, r.stepped);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BFBF2E, e);
    }
}

// The state is left when the count less $20 is not negative in 16 bits: $001F gives $FFFF and
// stays, $0020 gives 0 and leaves, $FFFF gives $FFDF and stays. The next state is 1, or $2B in
// scene mode 3. The pressed buttons vary between the rows to show that they neither cause nor
// prevent the exit.
TEST_F(HeroPauseStepperTest, BlinkStateExit) {
    const struct {
        const char* name;
        uint16_t count, scene, pressed, state_after;
    } rows[] = {
        {"count $1F", 0x001F, 0, 0xC000, 0x0053},
        {"count $20", 0x0020, 0, 0x0000, 0x0001},
        {"count $0FFF", 0x0FFF, 0, 0x8000, 0x0001},
        {"count $20 in scene mode 3", 0x0020, 3, 0x4000, 0x002B},
        {"count $FFFF", 0xFFFF, 0, 0xC000, 0x0053},
        {"count $8000: the difference $7FE0 is not negative", 0x8000, 0, 0, 0x0001},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        wram_word(wram::SpriteState + 2, 0x0053);
        wram_word(wram::sprite_slots::GraceReload + 2, r.count);
        wram_word(wram::SceneMode, r.scene);
        wram_word(kNew, r.pressed);
        // Nonzero, so that the clearing on exit shows; a hero that stays in state $53 must keep
        // the 3.
        wram_word(wram::SpritePassFlags, 0x0003);
        // The three entry points must give the same result for every row.
        for (const KitLabel* l : {&lbl::CODE_BFBF54, &lbl::CODE_BFBF5B, &lbl::CODE_BFBF60}) {
            SCOPED_TRACE(l->name);
            Entry e;
            e.tail_jump = true; // reached through an action table
            Outcome o = run_differential(*l, e);
            EXPECT_EQ(word(o, wram::SpriteState + 2), r.state_after);
            EXPECT_EQ(word(o, wram::SpritePassFlags), r.state_after == 0x0053 ? 3 : 0);
            // The hero's slot is left in X on both paths, whether or not the state changes.
            EXPECT_EQ(o.cpu.x, 2);
            EXPECT_EQ(o.cpu.s, 0x01FF);
            expect_every_yield_resumes(*l, e);
        }
    }
}

} // namespace
