// The hero vertical-speed callbacks (bank_BE_A7C1, bank_BE_A7D6,
// bank_BE_A7EB, bank_BE_A7F9, bank_BE_A807) on their listed bytes, with the
// sound entry stubbed.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <cstdint>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// Checks five script callbacks that each store a fixed upward speed in the current sprite's slot.
// Two of them also raise a bit in the game state flags unless the hero is automatic, and the other
// three queue a sound instead. The fixture starts the slot at a falling speed, so a callback that
// failed to store would be noticed, and each row runs its callback from a long call with X at the
// slot.
inline constexpr uint16_t kSlot = 2;
inline constexpr uint16_t kVSpeed = 0x0EF1;

class HeroVerticalSpeedTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::bank_BE_A7C1, lbl::bank_BE_A7D6, lbl::bank_BE_A7EB, lbl::bank_BE_A7F9, lbl::bank_BE_A807});
        stub(lbl::Sound_QueueSFX_Alt2_Far, StubReturn::kRtl);
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(kVSpeed + kSlot, 0xF800); // falling
    }
    static Entry script_call() {
        Entry e;
        e.jsl = true;
        e.db = 0xBE;
        e.x = kSlot;
        return e;
    }
};

TEST_F(HeroVerticalSpeedTest, FixturePlacesTheListedBytes) {
    routine_test::expect_rom_holds_listings(
        {"bank_BE_A7C1", "bank_BE_A7D6", "bank_BE_A7EB", "bank_BE_A7F9", "bank_BE_A807"},
        [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(HeroVerticalSpeedTest, TakeOffSignalOnlyForAPlayerDrivenHero) {
    // Bit 15 of the control word alone decides: 0x7FFF still raises the signal and 0x8000 does
    // not. The signal is ORed in as 0x1000, so a set bit stays set, and 0xEFFF becomes 0xFFFF with
    // its other bits kept.
    const struct {
        const KitLabel* label;
        uint16_t speed, control, flags, flags_after;
    } cases[] = {
        {&lbl::bank_BE_A7C1, 0x085A, 0x8000, 0x0000, 0x0000},
        {&lbl::bank_BE_A7C1, 0x085A, 0x7FFF, 0x0000, 0x1000},
        {&lbl::bank_BE_A7D6, 0x0700, 0x0000, 0x1000, 0x1000},
        {&lbl::bank_BE_A7D6, 0x0700, 0x0000, 0xEFFF, 0xFFFF},
        {&lbl::bank_BE_A7D6, 0x0700, 0x8000, 0x0000, 0x0000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label->name);
        wram_word(wram::SpriteControl + kSlot, c.control);
        wram_word(wram::GameStateFlags, c.flags);
        Outcome o = run_differential(*c.label, script_call());
        EXPECT_EQ(word(o, kVSpeed + kSlot), c.speed);
        EXPECT_EQ(word(o, wram::GameStateFlags), c.flags_after);
        // These two callbacks must not reach the sound stub; the sound belongs to the other three.
        EXPECT_TRUE(o.calls.empty());
        expect_every_yield_resumes(*c.label, script_call());
    }
}

TEST_F(HeroVerticalSpeedTest, SoundShapeQueuesEffect5F) {
    // The pushed word is the address of the last byte of the callback's own JSL, which is what the
    // 65816 stacks. It differs per row, so it shows which call site queued the sound.
    const struct {
        const KitLabel* label;
        uint16_t speed;
        uint16_t pushed; // the call's return address word on the stack
    } cases[] = {{&lbl::bank_BE_A7EB, 0x0700, 0xA7F7}, {&lbl::bank_BE_A7F9, 0x0700, 0xA805}, {&lbl::bank_BE_A807, 0x0800, 0xA813}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label->name);
        wram_word(wram::GameStateFlags, 0x0000);
        Outcome o = run_differential(*c.label, script_call());
        EXPECT_EQ(word(o, kVSpeed + kSlot), c.speed);
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].a, 0x005F);
        // The entry's long call takes 0x01FF down to 0x01FD. The inner call then stacks its bank
        // at 0x01FC and its address word at 0x01FA, where it remains readable after the return.
        EXPECT_EQ(word(o, 0x01FC - 2), c.pushed); // below the caller's three bytes
        EXPECT_EQ(word(o, wram::GameStateFlags), 0);
        expect_every_yield_resumes(*c.label, script_call());
    }
}

} // namespace
