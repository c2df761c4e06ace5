// Hero animation, speed and state setters (CODE_BE97C9, CODE_BE9809,
// CODE_BE9987, bank_BE_9937, bank_BE_993E, bank_BE_9945, bank_BE_994C,
// CODE_BE9BF2) and the song start, level hand-over and sprite-pass reset
// callbacks (bank_BE_9835, CODE_BE9932, bank_BE_9956), on their listed
// bytes with stubbed callees.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/animation.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <cstdint>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;
using routine_test::StubReturn;

inline constexpr uint16_t kSlot = 4;
inline constexpr uint16_t kVSpeed = 0x0EF1;
// This word is kept per slot and is indexed like the speeds, while the level and sprite-pass flags
// below are single globals.
inline constexpr uint16_t kSlope = 0x123D;
inline constexpr uint16_t kLevelFlags = 0x1E15;
inline constexpr uint16_t kSpritePassFlags = 0x1929;

// Enters a callback as a script's far call does: three return bytes on the stack, data bank $BE
// and the sprite slot in X.
Entry script_call() {
    Entry e;
    e.jsl = true;
    e.db = 0xBE;
    e.x = kSlot;
    return e;
}

// Each setter should change its own words and nothing else, so six slot words start at the marker
// $7777 and are compared after the run.
class HeroSetterCallbackTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BE97C9, lbl::CODE_BE9809, lbl::CODE_BE9987, lbl::bank_BE_9937, lbl::bank_BE_993E,
                      lbl::bank_BE_9945, lbl::bank_BE_994C, lbl::CODE_BE9BF2});
        stub(lbl::Player_SetAnimation, StubReturn::kRtl);
        // The second hero is made active on purpose: the setters must still pass the first hero's
        // numbers, because Player_SetAnimation is what adds the second hero's offset. Passing an
        // already shifted number would shift it twice.
        wram_word(wram::HeroIndex, 2);
        wram_word(wram::CurrentSpriteSlot, kSlot);
        for (uint16_t base : {wram::SpriteState, kVSpeed, wram::SpriteXSpeed, wram::SpriteXTargetSpeed, kSlope,
                              wram::AnimRate})
            wram_word(base + kSlot, 0x7777);
    }
};

TEST_F(HeroSetterCallbackTest, FixturePlacesTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_BE97C9", "CODE_BE9809", "CODE_BE9987", "bank_BE_9937",
                                             "bank_BE_993E", "bank_BE_9945", "bank_BE_994C", "CODE_BE9BF2"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

// CODE_BE9809 is the one starter that reads the control word: with bit 0 set it starts nothing,
// whether bit 15 is set or not. The other two start their animation with bit 0 set.
TEST_F(HeroSetterCallbackTest, AnimationStartersPassTheFirstHerosNumbers) {
    const struct {
        const KitLabel* label;
        uint16_t control;
        int animation;
    } cases[] = {
        {&lbl::CODE_BE97C9, 0x0001, 0x12}, {&lbl::CODE_BE9809, 0x8000, 0x13}, {&lbl::CODE_BE9809, 0x0001, -1},
        {&lbl::CODE_BE9809, 0x8001, -1},   {&lbl::CODE_BE9987, 0x0001, 0x0B},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label->name);
        wram_word(wram::SpriteControl + kSlot, c.control);
        Outcome o = run_differential(*c.label, script_call());
        if (c.animation < 0) {
            EXPECT_TRUE(o.calls.empty());
        } else {
            ASSERT_EQ(o.calls.size(), 1u);
            EXPECT_EQ(o.calls[0].a, c.animation);
            // A jump hands over the caller's frame; the call pushes its own.
            EXPECT_EQ(o.calls[0].s, c.label == &lbl::CODE_BE9987 ? 0x01FF - 6 : 0x01FF - 3);
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
        // A starter only requests the animation; state, vertical speed and rate must still hold
        // the marker.
        for (uint16_t base : {wram::SpriteState, kVSpeed, wram::AnimRate}) EXPECT_EQ(word(o, base + kSlot), 0x7777);
        expect_every_yield_resumes(*c.label, script_call());
    }
}

TEST_F(HeroSetterCallbackTest, StoresReplaceWholeWords) {
    const struct {
        const KitLabel* label;
        // Pairs of a word's base address and its new value. A base missing from the list must keep
        // $7777.
        std::vector<std::pair<uint16_t, uint16_t>> words; // changed slot words
    } cases[] = {
        {&lbl::bank_BE_9937, {{wram::SpriteState, 0x000B}}},
        {&lbl::bank_BE_993E, {{kVSpeed, 0x0200}}},
        {&lbl::bank_BE_9945, {{kVSpeed, 0x0500}}},
        {&lbl::bank_BE_994C, {{wram::SpriteXTargetSpeed, 0}, {wram::SpriteXSpeed, 0}, {kSlope, 0}}},
        {&lbl::CODE_BE9BF2, {{wram::AnimRate, 0x0100}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label->name);
        Entry e = script_call();
        // A recognisable accumulator, so the check on bank_BE_994C below can show that it clears
        // its three words without going through A.
        e.a = 0x4321;
        Outcome o = run_differential(*c.label, e);
        for (uint16_t base : {wram::SpriteState, kVSpeed, wram::SpriteXSpeed, wram::SpriteXTargetSpeed, kSlope,
                              wram::AnimRate}) {
            uint16_t want = 0x7777;
            // Looks up the expected value for this base. Because the marker fills both bytes, a
            // store of only the low byte would show: state $000B would come out as $770B.
            for (const auto& [b, v] : c.words)
                if (b == base) want = v;
            EXPECT_EQ(word(o, base + kSlot), want) << base;
        }
        if (c.label == &lbl::bank_BE_994C) {
            EXPECT_EQ(o.cpu.a, 0x4321); // no register changes
        }
        EXPECT_TRUE(o.calls.empty());
        expect_every_yield_resumes(*c.label, e);
    }
}

// The push is a store and not an addition: $0200 followed by $0500 leaves $0500, not $0700. The
// second run has to continue from the first one's memory for this to mean anything.
TEST_F(HeroSetterCallbackTest, SecondPushReplacesTheFirst) {
    Outcome first = run_differential(lbl::bank_BE_993E, script_call());
    Entry next = routine_test::continuing(first);
    next.jsl = true;
    next.s = 0x01FF;
    Outcome second = run_translated(lbl::bank_BE_9945, next);
    EXPECT_EQ(word(second, kVSpeed + kSlot), 0x0500);
}

TEST_F(HeroSetterCallbackTest, RateSetterThroughTheDispatchTable) {
    // Frame kind 0 (a jump-to-routine command's entry): the balanced RTL
    // ends in a jump to the popped address, which has no label here.
    Entry e = script_call();
    e.interrupt = true;
    // The stack pointer sits just below three prepared return bytes, $BE810F from high to low, and
    // the RTL takes them off again, which brings S back to $01FF.
    e.s = 0x01FC;
    wram_byte(0x01FD, 0x0F);
    wram_byte(0x01FE, 0x81);
    wram_byte(0x01FF, 0xBE);
    Outcome d = run_direct(CODE_BE9BF2_M0X0, lbl::CODE_BE9BF2, e);
    EXPECT_EQ(d.result, 0);
    EXPECT_EQ(d.cpu.s, 0x01FF);
    EXPECT_EQ(word(d, wram::AnimRate + kSlot), 0x0100);
}

// These callbacks work on global words and a hardware register, so the fixture sets up no hero or
// slot words.
class LevelHandOverCallbackTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::bank_BE_9835, lbl::CODE_BE9932, lbl::bank_BE_9956});
        // The song start turns NMI off first, as the real one does.
        stub(lbl::CODE_B99036, StubReturn::kRtl, [](RecompCpu* cpu) { kit_wr8(cpu, 0x004200, 0x01); });
    }
};

TEST_F(LevelHandOverCallbackTest, FixturePlacesTheListedBytes) {
    routine_test::expect_rom_holds_listings({"bank_BE_9835", "CODE_BE9932", "bank_BE_9956"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

// Bit 5 of the level flags suppresses the song: $0020 and $FFFF start nothing, while $FFDF, every
// bit except 5, does start it.
TEST_F(LevelHandOverCallbackTest, SongStartTurnsNmiBackOn) {
    const struct {
        uint16_t level_flags;
        bool starts;
    } cases[] = {{0x0020, false}, {0xFFFF, false}, {0xFFDF, true}, {0x0000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level_flags);
        wram_word(kLevelFlags, c.level_flags);
        io_init(0x4200, 0x31); // both IRQs on before the call
        Outcome o = run_differential(lbl::bank_BE_9835, script_call());
        if (c.starts) {
            ASSERT_EQ(o.calls.size(), 1u);
            EXPECT_EQ(o.calls[0].a, 0x0011);
            // The order matters: the stub's $01 first, then the callback's $81. The callback
            // writes the whole register, so the two IRQ bits of the earlier $31 are not brought
            // back.
            EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x4200, 0x01}, {0x4200, 0x81}}));
        } else {
            EXPECT_TRUE(o.calls.empty());
            EXPECT_TRUE(o.io.empty());
        }
        // Checked on both paths: returning with an 8-bit accumulator would make the caller's next
        // immediate load take one byte too few.
        EXPECT_FALSE(o.cpu.flag_m); // 16-bit accumulator again
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::bank_BE_9835, script_call());
    }
}

TEST_F(LevelHandOverCallbackTest, LevelHandOverPassesTheTransitionsEndUp) {
    // A returning stand-in: the RTL behind the call returns normally.
    stub(lbl::CODE_808131, StubReturn::kRtl);
    Outcome back = run_differential(lbl::CODE_BE9932, script_call());
    ASSERT_EQ(back.calls.size(), 1u);
    // The fixture also has a stub for the song start, so the count alone would not show which
    // routine was called.
    EXPECT_EQ(back.calls[0].target, lbl::CODE_808131.addr);
    EXPECT_EQ(back.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_BE9932, script_call());
}

TEST_F(LevelHandOverCallbackTest, SpritePassReset) {
    // Bits are set in both bytes so that clearing only one half of the word would fail.
    wram_word(kSpritePassFlags, 0x8011);
    Outcome o = run_differential(lbl::bank_BE_9956, script_call());
    EXPECT_EQ(word(o, kSpritePassFlags), 0);
    expect_every_yield_resumes(lbl::bank_BE_9956, script_call());
}

} // namespace
