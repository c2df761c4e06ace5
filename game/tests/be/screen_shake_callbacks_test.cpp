// The screen-shake start (CODE_BE96FE, CODE_BE96FA) and the short hero
// callbacks (CODE_BE96D2, bank_BE_96F3, bank_BE_9736) on their listed
// bytes, with the fall-back choice CODE_BE9C96 stubbed.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <cstdint>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// Checks the routine that starts a screen shake and the short hero callbacks around it, running
// each translated and interpreted from the listed bytes. The fixture puts those bytes in ROM,
// stubs the fall-back choice and leaves an old shake in the amplitude and phase words, so a start
// has to replace both. Hero tests call `hero` first to fill the words with markers, then set their
// own flags or event word, and finally enter the callback through `script_call` with the slot in
// X.
inline constexpr uint16_t kAmplitude = 0x1B0B;
inline constexpr uint16_t kPhase = 0x1B0D;
inline constexpr uint16_t kVSpeed = 0x0EF1;
inline constexpr uint16_t kEventWord = 0xBA;

class ScreenShakeCallbackTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BE96FE, lbl::CODE_BE96FA, lbl::CODE_BE96D2, lbl::bank_BE_96F3, lbl::bank_BE_9736});
        stub(lbl::CODE_BE9C96, StubReturn::kRtl);
        wram_word(kAmplitude, 0x1234);
        wram_word(kPhase, 0xFFFF); // a shake under way
    }
    // The entry state of a callback called from a script: a long call with DB = $BE and the
    // sprite's slot offset in X.
    static Entry script_call(uint16_t slot) {
        Entry e;
        e.jsl = true;
        e.db = 0xBE;
        e.x = slot;
        return e;
    }
    // `index` is 0 or 2 and selects the hero's flag word, while the sprite slot is two higher:
    // index 2 means slot 4. Call this before setting flags, since it overwrites both flag words.
    void hero(uint16_t index) {
        const uint16_t slot = static_cast<uint16_t>(index + 2);
        wram_word(wram::HeroIndex, index);
        wram_word(wram::CurrentSpriteSlot, slot);
        for (uint16_t base : {wram::SpriteState, wram::SpriteXTargetSpeed, kVSpeed}) wram_word(base + slot, 0x5555);
        wram_word(wram::HeroFlags, 0xFFFF);
        wram_word(wram::HeroFlags + 2, 0xFFFF);
    }
};

TEST_F(ScreenShakeCallbackTest, FixturePlacesTheListedBytes) {
    routine_test::expect_rom_holds_listings(
        {"CODE_BE96FE", "CODE_BE96FA", "CODE_BE96D2", "bank_BE_96F3", "bank_BE_9736"},
        [this](uint32_t a) { return rom_byte(a); });
}

// The routine goes by the N flag on entry, not by bit 15 of A, so a caller must have flags that
// match A. $FE00 with N set is negated to $0200, but $FC00 with N clear is stored as it is. $8000
// is its own negative in 16 bits and stays $8000.
TEST_F(ScreenShakeCallbackTest, ShakeTakesItsSignFromTheNegativeFlag) {
    const struct {
        uint16_t a;
        bool n;
        uint16_t amplitude;
    } cases[] = {{0x0400, false, 0x0400}, {0xFE00, true, 0x0200}, {0x8000, true, 0x8000},
                 {0x0000, false, 0x0000}, {0xFC00, false, 0xFC00}};
    for (const KitLabel* l : {&lbl::CODE_BE96FE, &lbl::CODE_BE96FA}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << l->name << " A=" << c.a << " N=" << c.n);
            Entry e;
            // Of the two entry points only CODE_BE96FA is entered as a long call; the frame must
            // match the routine's return or the stack check below fails.
            e.jsl = l == &lbl::CODE_BE96FA;
            e.a = c.a;
            e.x = 0x1111;
            e.y = 0x2222;
            e.flags = static_cast<uint8_t>((c.n ? 0x80 : 0x00) | 0x01); // carry set: kept
            Outcome o = run_differential(*l, e);
            EXPECT_EQ(word(o, kAmplitude), c.amplitude);
            EXPECT_EQ(word(o, kPhase), 0);
            EXPECT_EQ(o.cpu.a, c.amplitude);
            EXPECT_EQ(o.cpu.x, 0x1111);
            EXPECT_EQ(o.cpu.y, 0x2222);
            EXPECT_TRUE(o.cpu.flag_c);
            EXPECT_EQ(o.cpu.s, 0x01FF);
            expect_every_yield_resumes(*l, e);
        }
    }
}

TEST_F(ScreenShakeCallbackTest, BounceCallbackOfTheSecondHero) {
    hero(2);
    // Bit 4 alone is set, so clearing it leaves zero. The first hero's word stays $FFFF, which
    // shows that the index was applied.
    wram_word(wram::HeroFlags + 2, 0x0010);
    Outcome o = run_differential(lbl::CODE_BE96D2, script_call(4));
    EXPECT_EQ(word(o, wram::SpriteState + 4), 0x0007);
    EXPECT_EQ(word(o, wram::SpriteXTargetSpeed + 4), 0);
    EXPECT_EQ(word(o, kVSpeed + 4), 0x0600);
    EXPECT_EQ(word(o, wram::HeroFlags + 2), 0x0000);
    EXPECT_EQ(word(o, wram::HeroFlags), 0xFFFF);
    EXPECT_EQ(word(o, kAmplitude), 0x0400);
    EXPECT_EQ(word(o, kPhase), 0);
    expect_every_yield_resumes(lbl::CODE_BE96D2, script_call(4));
    // With bit 4 already clear the flag word keeps its value.
    wram_word(wram::HeroFlags + 2, 0xFFEF);
    Outcome again = run_differential(lbl::CODE_BE96D2, script_call(4));
    EXPECT_EQ(word(again, wram::HeroFlags + 2), 0xFFEF);
}

TEST_F(ScreenShakeCallbackTest, DownwardSpeedOnly) {
    hero(0);
    Outcome o = run_differential(lbl::bank_BE_96F3, script_call(2));
    // $FA00 is -$0600, the bounce speed with its sign reversed. State, target speed and flags keep
    // their markers.
    EXPECT_EQ(word(o, kVSpeed + 2), 0xFA00);
    EXPECT_EQ(word(o, wram::SpriteState + 2), 0x5555);
    EXPECT_EQ(word(o, wram::SpriteXTargetSpeed + 2), 0x5555);
    EXPECT_EQ(word(o, wram::HeroFlags), 0xFFFF);
    expect_every_yield_resumes(lbl::bank_BE_96F3, script_call(2));
}

TEST_F(ScreenShakeCallbackTest, EventFallBackOnlyOnBitZero) {
    // $0002 has bit 0 clear and must do nothing. $0001 and $FFFF both have it set, so the other
    // bits have no say.
    for (uint16_t event : {0x0002, 0x0001, 0xFFFF}) {
        SCOPED_TRACE(event);
        hero(0);
        wram_word(kEventWord, event);
        Outcome o = run_differential(lbl::bank_BE_9736, script_call(2));
        const bool falls = event & 1;
        // Falling back clears bit 4 of the hero's flags ($FFFF becomes $FFEF) and makes one call,
        // to the stubbed choice.
        EXPECT_EQ(word(o, wram::HeroFlags), falls ? 0xFFEF : 0xFFFF);
        EXPECT_EQ(o.calls.size(), falls ? 1u : 0u);
        EXPECT_EQ(o.cpu.s, 0x01FF); // the fall-back's RTL returns to the caller
        expect_every_yield_resumes(lbl::bank_BE_9736, script_call(2));
    }
}

} // namespace
