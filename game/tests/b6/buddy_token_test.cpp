// The animal-buddy token: its dispatcher, floating state and collection,
// the flight, stay, count-display and send-on states, the approach step and
// the screen-space conversion, and a token's road from floating to the
// hand-over to its kind's entrance. Every routine here is described by its
// steps and yields only at its entry.
#include "routine_harness.h"
#include "wram/camera_zones.h"
#include "wram/level_flow.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;

// The two slots used here: the token under test, and the one the spawn stub hands out for an
// effect sprite. Both are byte offsets added to a table's base address.
constexpr uint16_t kToken = 0x22;
constexpr uint16_t kEffect = 0x24;
// Token slot words.
constexpr uint16_t kState = 0x1029, kKind = 0x10D1, kCount = 0x14F9, kTimer = 0x1375, kTargetY = 0x14C5,
                   kX1 = 0x0B19, kY1 = 0x0B8D, kX2 = 0x0E89, kY2 = 0x0EBD, kX3 = 0x0F25, kY3 = 0x0F59,
                   kFlight2 = 0x13E9, kFlight3 = 0x145D, kStep = 0x152D, kYPos = 0x0BC1;

inline uint16_t rd(RecompCpu* cpu, uint32_t addr) { return kit_rd16(cpu, 0x7E0000 + addr); }
inline void wr(RecompCpu* cpu, uint32_t addr, uint16_t v) { kit_wr16(cpu, 0x7E0000 + addr, v); }

// Fixture for the token's state machine. Plain memory words steer the stubs: $90 decides whether
// the hero touches the token, $92 whether a spawn fails, and $1F00 onward supplies the random
// numbers.
class BuddyTokenTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_B683D2, lbl::Player_GetIndexOffset_Far});
        // The dispatcher's table: floating, flight, stay, count display, at once, send on.
        const uint16_t table[] = {0x8384, 0x846C, 0x84E6, 0x851C, 0x856D, 0x8574};
        for (int i = 0; i < 6; ++i) rom_word(0xB68378 + 2 * i, table[i]);
        // The flight's target x for counts 1, 2 and 3. Collection also reads the one and two words
        // before the chosen entry for the second and third images, so count 3 gets $0800, $0600
        // and $0400.
        rom_word(0xB68466, 0x0400);
        rom_word(0xB68468, 0x0600);
        rom_word(0xB6846A, 0x0800);
        wram_word(wram::CurrentSpriteSlot, kToken);
        wram_word(wram::SpriteType + kToken, 0x0045);
        wram_word(wram::ActiveHeroSelector, 1);
        stub(lbl::Sprite_ComputeHitbox, StubReturn::kRtl);
        stub(lbl::CODE_BBA574, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->flag_c = rd(cpu, 0x90) != 0; });
        stub(lbl::Anim_Advance, StubReturn::kRtl);
        // A failed spawn returns with the carry set and slot 0. A successful one places the effect
        // at $0100, $0200, so the offsets added later can be read off directly.
        stub(lbl::CODE_B5801C, StubReturn::kRtl, [](RecompCpu* cpu) {
            const bool none = rd(cpu, 0x92) != 0;
            wr(cpu, wram::SpawnedSpriteSlot, none ? 0 : kEffect);
            if (!none) {
                wr(cpu, wram::SpriteXPos + kEffect, 0x0100);
                wr(cpu, wram::SpriteYPos + kEffect, 0x0200);
            }
            cpu->flag_c = none;
        });
        // The random step: the words at $1F00, $1F02, ... in turn.
        stub(lbl::CODE_BFFA4D, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t i = rd(cpu, 0x1F20);
            cpu->a = rd(cpu, static_cast<uint16_t>(0x1F00 + 2 * i));
            wr(cpu, 0x1F20, static_cast<uint16_t>(i + 1));
        });
        stub(lbl::CODE_BDF4DF, StubReturn::kRtl);
        stub(lbl::CODE_BCBC37, StubReturn::kRtl);
        stub(lbl::CODE_BFFB3A, StubReturn::kRtl);
        stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
        stub(lbl::Sprite_Despawn, StubReturn::kRtl);
    }
    void slot(uint16_t w, uint16_t v) { wram_word(static_cast<uint16_t>(w + kToken), v); }
    static uint16_t t(const Outcome& o, uint16_t w) { return word(o, static_cast<uint16_t>(w + kToken)); }
    // The dispatcher as the type main routine's long jump reaches it.
    static Entry from_sprite_pass() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.db = 0x80;
        return e;
    }
    // A state routine as the dispatcher leaves it: Y = the slot.
    static Entry state_entry(uint16_t state) {
        Entry e = from_sprite_pass();
        e.y = kToken;
        e.a = e.x = static_cast<uint16_t>(2 * state);
        return e;
    }
    // Continues from the previous outcome with the stack pointer set back, so each frame starts
    // alike. The tail-jump flag is off here, unlike in the first entry.
    static Entry next(const Outcome& prev) {
        Entry e = routine_test::continuing(prev);
        e.jsl = true;
        e.tail_jump = false;
        e.s = 0x01FF;
        return e;
    }
};

TEST_F(BuddyTokenTest, FloatingAnimatesSpawnsEffectsAndIsCollectedOnTouch) {
    slot(kKind, 0x014C);
    // Touch: only the collection runs.
    wram_word(0x90, 1);
    // A frame on which an effect would otherwise be tried, as its low four bits are 0. None
    // appears in the calls, so a touch ends the floating step before the animation and the effect.
    wram_word(wram::FrameCounter, 0x0020);
    Outcome o = run_translated(lbl::CODE_B6836E, from_sprite_pass());
    EXPECT_EQ(call_names(o),
              (std::vector<std::string>{"Sprite_ComputeHitbox", "CODE_BBA574", "CODE_BCBC37", "CODE_BFFB3A"}));
    EXPECT_EQ(t(o, kState), 1);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    wram_word(0x90, 0);
    // Frames whose counter's low four bits are 0 try an effect sprite: offsets -8 and +23.
    struct Case {
        uint16_t frame, r1, r2;
        bool spawn_fails;
        std::vector<std::string> calls;
        uint16_t x, y;
    };
    const std::vector<std::string> base = {"Sprite_ComputeHitbox", "CODE_BBA574", "Anim_Advance"};
    auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> v = base;
        v.insert(v.end(), more.begin(), more.end());
        return v;
    };
    // The offset is the random word's low five bits minus 8. $FFE0 gives 0 - 8, so x is $00F8;
    // $001F gives 31 - 8 = 23, so y is $0217; $1234 gives 20 - 8 = 12, so x is $010C. When no
    // effect is made, no random number is drawn and both coordinates stay 0.
    const Case cases[] = {
        {0x0010, 0xFFE0, 0x001F, false, with({"CODE_B5801C", "CODE_BFFA4D", "CODE_BFFA4D", "CODE_BDF4DF"}), 0x00F8,
         0x0217},
        {0x0F30, 0x1234, 0x0008, false, with({"CODE_B5801C", "CODE_BFFA4D", "CODE_BFFA4D", "CODE_BDF4DF"}), 0x010C,
         0x0200},
        {0x0011, 0, 0, false, with({"CODE_BDF4DF"}), 0, 0},
        {0x0020, 0, 0, true, with({"CODE_B5801C", "CODE_BDF4DF"}), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        wram_word(wram::FrameCounter, c.frame);
        wram_word(0x1F00, c.r1);
        wram_word(0x1F02, c.r2);
        wram_word(0x92, c.spawn_fails ? 1 : 0);
        o = run_translated(lbl::CODE_B6836E, from_sprite_pass());
        EXPECT_EQ(call_names(o), c.calls);
        EXPECT_EQ(word(o, wram::SpriteXPos + kEffect), c.x);
        EXPECT_EQ(word(o, wram::SpriteYPos + kEffect), c.y);
        EXPECT_EQ(t(o, kState), 0);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

// The animation number selects the kind: $014C, $014B and $014A give 0, 1 and 2, and $0999, which
// is none of these, gives 3. The kind's byte counter goes up by one, and a stored 3 starts again
// at 1.
TEST_F(BuddyTokenTest, CollectionCountsPerKindAndSetsTheFlightWords) {
    struct Case {
        uint16_t anim;
        int kind;
    };
    // Four tokens of each kind: counts 1, 2, 3, 1 and sounds $60, $61, $62, $60.
    for (const Case& c : {Case{0x014C, 0}, Case{0x014B, 1}, Case{0x014A, 2}, Case{0x0999, 3}}) {
        for (int n = 0; n < 4; ++n) {
            SCOPED_TRACE(c.kind * 10 + n);
            const uint16_t count = static_cast<uint16_t>(n == 3 ? 1 : n + 1);
            wram_byte(static_cast<uint16_t>(wram::TokenKindCounters + c.kind), static_cast<uint8_t>(n));
            slot(kKind, c.anim);
            slot(kState, 4);
            wram_word(wram::SpritePassFlags, 0);
            // The state word of slot 2. A third token must set the bits $50 in it, $0001 becoming
            // $0051, while counts 1 and 2 leave it alone.
            wram_word(kState + 2, 0x0001);
            Outcome o = run_translated(lbl::CODE_B6856D, state_entry(4));
            EXPECT_EQ(o.wram[wram::TokenKindCounters + c.kind], count);
            EXPECT_EQ(t(o, kKind), c.kind);
            EXPECT_EQ(t(o, kCount), count);
            ASSERT_FALSE(o.calls.empty());
            EXPECT_EQ(o.calls.back().a, 0x5F + count);
            EXPECT_EQ(word(o, wram::SpritePassFlags), count == 3 ? 0x0011 : 0);
            EXPECT_EQ(word(o, kState + 2), count == 3 ? 0x0051 : 0x0001);
            EXPECT_EQ(t(o, kState), 1);
            EXPECT_EQ(word(o, wram::BuddyTokenDisplaySlot), kToken);
            EXPECT_EQ(t(o, kTimer), count == 1 ? 0x0400 : count == 2 ? 0x0600 : 0x0800);
            // Count 1 selects the first table entry, so the two words before it, $B68464 and
            // $B68462, are read for the other images; count 2 reaches just the nearer one. Both
            // values are checked because they end up in the flight words.
            EXPECT_EQ(t(o, kFlight2), count == 1 ? 0x6B10 : count == 2 ? 0x0400 : 0x0600);
            EXPECT_EQ(t(o, kX2), t(o, kFlight2));
            EXPECT_EQ(t(o, kFlight3), count == 1 ? 0x29FE : count == 2 ? 0x6B10 : 0x0400);
            EXPECT_EQ(t(o, kX3), t(o, kFlight3));
            EXPECT_EQ(t(o, kTargetY), 0x0B00);
            EXPECT_EQ(t(o, kY2), 0x0800);
            EXPECT_EQ(t(o, kY3), 0x0800);
            EXPECT_EQ(o.cpu.db, 0xB6);
            EXPECT_EQ(o.cpu.x, kToken);
        }
    }
    // A kind byte of $FF wraps to count 0: sound $5F, reads in bank $B7.
    rom_word(0xB78464, 0x1111);
    rom_word(0xB78462, 0x2222);
    rom_word(0xB78460, 0x3333);
    wram_byte(wram::TokenKindCounters, 0xFF);
    slot(kKind, 0x014C);
    Outcome o = run_translated(lbl::CODE_B6856D, state_entry(4));
    EXPECT_EQ(o.wram[wram::TokenKindCounters], 0);
    EXPECT_EQ(t(o, kCount), 0);
    ASSERT_FALSE(o.calls.empty());
    EXPECT_EQ(o.calls.back().a, 0x5F);
    EXPECT_EQ(t(o, kTimer), 0x1111);
    EXPECT_EQ(t(o, kFlight2), 0x2222);
    EXPECT_EQ(t(o, kFlight3), 0x3333);
}

// Distances under 16 are taken whole, those from 16 to 63 give 8, and larger ones an eighth: 72
// gives 9 and -100 gives -12. The sign is kept throughout. At distance 0 the step is 0 and Y goes
// down by one, which is how the caller learns that a value has arrived.
TEST_F(BuddyTokenTest, ApproachStepTable) {
    struct Case {
        uint16_t d, step;
    };
    const Case cases[] = {{1, 1},           {15, 15},         {16, 8},          {63, 8},
                          {64, 8},          {72, 9},          {32767, 4095},    {0xFFFF, 0xFFFF},
                          {0xFFF0, 0xFFF8}, {0xFF9C, 0xFFF4}, {0x8000, 0xF000}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        Entry e;
        e.a = c.d;
        e.y = 3;
        e.x = 0x1234;
        // The routine is entered with the flags of the caller's subtraction, so zero ($02) and
        // negative ($80) must agree with the distance in A.
        e.flags = static_cast<uint8_t>((c.d == 0 ? 0x02 : 0) | (c.d & 0x8000 ? 0x80 : 0));
        Outcome o = run_translated(lbl::CODE_B68599, e);
        EXPECT_EQ(o.cpu.a, c.step);
        EXPECT_EQ(o.cpu.y, c.d == 0 ? 2 : 3);
        EXPECT_EQ(o.cpu.x, 0x1234);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    // 100 units short: 12, 11, 9, 8, 8, 8, 8, 8, 8, 8, 12, then arrived.
    uint16_t pos = 0, target = 100;
    std::vector<uint16_t> steps;
    for (int i = 0; i < 12; ++i) {
        Entry e;
        e.a = static_cast<uint16_t>(target - pos);
        // The distance is never negative in this run, so the zero flag is the only one to set.
        e.flags = e.a == 0 ? 0x02 : 0;
        e.y = 1;
        Outcome o = run_translated(lbl::CODE_B68599, e);
        steps.push_back(o.cpu.a);
        if (i == 11) {
            EXPECT_EQ(o.cpu.y, 0);
        }
        // No step is larger than the distance left, so the position cannot overshoot. At 12 units
        // short the whole rest is taken at once, which is why the step grows from 8 back to 12
        // just before the end.
        pos = static_cast<uint16_t>(pos + o.cpu.a);
    }
    EXPECT_EQ(steps, (std::vector<uint16_t>{12, 11, 9, 8, 8, 8, 8, 8, 8, 8, 12, 0}));
}

// x becomes (x + $7F - camera x) * 16, here $7F * 16 = $07F0, and a screen y of 0 becomes $0900.
// Bit 15 of the y position is flipped and the result is also returned in A.
TEST_F(BuddyTokenTest, ScreenSpaceConversion) {
    wram_word(wram::sprite_slots::CameraX, 0x0340);
    wram_word(wram::sprite_slots::CameraY, 0x0100);
    wram_word(0x0887, 0x0020);
    wram_word(wram::sprite_slots::YReference, 0x0300);
    slot(kX1, 0x0340);
    slot(kYPos, 0x0220); // $0300 - $0220 - $0100 + $0020 = 0
    Entry e;
    e.x = kToken;
    e.y = 0x5555;
    e.db = 0x7E;
    Outcome o = run_translated(lbl::CODE_B6C0F8, e);
    EXPECT_EQ(t(o, kX1), 0x07F0);
    EXPECT_EQ(t(o, kY1), 0x0900);
    EXPECT_EQ(t(o, kYPos), 0x8220);
    EXPECT_EQ(o.cpu.a, 0x8220);
    EXPECT_EQ(o.cpu.y, 0x5555);
    // A second call flips bit 15 back and converts the converted x again.
    o = run_translated(lbl::CODE_B6C0F8, routine_test::continuing(o));
    EXPECT_EQ(t(o, kYPos), 0x0220);
    EXPECT_EQ(t(o, kX1), static_cast<uint16_t>((0x07F0 + 0x7F - 0x0340) << 4));
}

TEST_F(BuddyTokenTest, FlightStayAndRemoval) {
    // Count 1 from the collection's values: the slides reach $0B00 on the 12th call.
    slot(kState, 1);
    slot(kCount, 1);
    slot(kTimer, 0x0400);
    // x already equals its target, and so does y, so the flight's length depends on the two slides
    // alone. They cover $0300 in steps of $40, which takes 12 calls.
    slot(kX1, 0x0400);
    slot(kTargetY, 0x0B00);
    slot(kY1, 0x0B00);
    slot(kY2, 0x0800);
    slot(kY3, 0x0800);
    wram_word(wram::BuddyTokenDisplaySlot, kToken);
    Outcome o = run_translated(lbl::CODE_B6836E, state_entry(1));
    int n = 1;
    // One call was made before the loop, so n is the number of calls behind the current outcome,
    // and the check at 11 sees $0800 + 11 * $40 = $0AC0.
    for (; t(o, kState) == 1 && n < 20; ++n) {
        if (n == 11) {
            // Both slides one step short of their end, each by its own step.
            EXPECT_EQ(t(o, kY2), 0x0AC0);
            EXPECT_EQ(t(o, kY3), 0x0AC0);
        }
        o = run_translated(lbl::CODE_B6836E, next(o));
    }
    EXPECT_EQ(n, 12);
    EXPECT_EQ(t(o, kY2), 0x0B00);
    EXPECT_EQ(t(o, kY3), 0x0B00);
    EXPECT_EQ(t(o, kTimer), 60);
    // The stay: 60 calls, then the images slide out; removed on the 73rd.
    int removed = 0;
    // Calls 1 to 60 use up the timer. Calls 61 to 72 take the slides from $0B00 back to $0800 in
    // twelve steps of $40, and the next call finds them there and removes the token.
    for (int call = 1; call <= 80 && !removed; ++call) {
        o = run_translated(lbl::CODE_B6836E, next(o));
        if (call == 61) {
            EXPECT_EQ(t(o, kY3), 0x0AC0);
        }
        if (call == 72) {
            EXPECT_EQ(t(o, kY3), 0x0800);
        }
        if (!o.calls.empty() && call_names(o).back() == "Sprite_Despawn") removed = call;
    }
    EXPECT_EQ(removed, 73);
    EXPECT_EQ(word(o, wram::BuddyTokenDisplaySlot), 0);
    // Another token on display is left alone.
    o.wram[wram::BuddyTokenDisplaySlot] = 0x30;
    o = run_translated(lbl::CODE_B6836E, next(o));
    EXPECT_EQ(word(o, wram::BuddyTokenDisplaySlot), 0x30);
}

// A token from floating, collected as the third of its kind, through the
// flight and the count display to the hand-over to the kind's entrance.
TEST_F(BuddyTokenTest, ThirdTokenSendsTheHeroToItsEntrance) {
    // One byte per kind, used as an index into the words at $B990C6. Kind 1 reads byte 1 and so
    // the second word, $0062. The three words differ, so a wrong index would show.
    rom(0xB685BC, {0x02, 0x01, 0x00, 0x02});
    rom_word(0xB990C6, 0x0061);
    rom_word(0xB990C8, 0x0062);
    rom_word(0xB990CA, 0x0063);
    wram_byte(wram::TokenKindCounters + 1, 2);
    wram_word(kState + 2, 0x0001);
    // The low four bits are not 0, so the floating frames try no effect sprite.
    wram_word(wram::FrameCounter, 0x0001);
    wram_word(wram::sprite_slots::CameraX, 0x0100);
    wram_word(wram::sprite_slots::YReference, 0x0100);
    slot(kKind, 0x014B);
    slot(kX1, 0x0180);
    slot(kYPos, 0x0080);
    Outcome o = run_translated(lbl::CODE_B6836E, from_sprite_pass());
    EXPECT_EQ(t(o, kState), 0);
    o.wram[0x90] = 1; // the hero touches it
    o = run_translated(lbl::CODE_B6836E, next(o));
    EXPECT_EQ(t(o, kState), 1);
    EXPECT_EQ(t(o, kCount), 3);
    EXPECT_EQ(word(o, kState + 2), 0x0051);
    EXPECT_EQ(word(o, wram::SpritePassFlags), 0x0011);
    // Both are taken straight after collection, because the flight changes the third x and the
    // timer word is used again as a countdown once it ends.
    const uint16_t x3 = t(o, kX3);
    const uint16_t target = t(o, kTimer);
    int frames = 0;
    while (t(o, kState) == 1 && frames < 200) {
        o = run_translated(lbl::CODE_B6836E, next(o));
        ++frames;
    }
    EXPECT_EQ(t(o, kState), 3); // two up for the third token
    // At the end of a third token's flight its first x stands where the third image began and the
    // third x at the old target, $0400 and $0800 by the fixture's table.
    EXPECT_EQ(t(o, kX1), x3);
    EXPECT_EQ(t(o, kX3), target);
    EXPECT_EQ(t(o, kTimer), 15);
    // The count display: $14F9 runs 0, 1, 0, 2, 0, 3, 0, 4, 0, 3.
    std::vector<uint16_t> shown;
    std::vector<uint16_t> sounds;
    while (t(o, kState) == 3 && shown.size() < 20) {
        const uint16_t step = t(o, kStep);
        o = run_translated(lbl::CODE_B6836E, next(o));
        // kStep changes once per stage of the display, so frames that merely wait are not
        // recorded. In the sounds, zeros are silent and the others play $5F plus the count, held
        // at $62 from 3 upward.
        if (t(o, kStep) != step) {
            shown.push_back(t(o, kCount));
            if (!o.calls.empty()) sounds.push_back(o.calls.back().a);
        }
    }
    EXPECT_EQ(shown, (std::vector<uint16_t>{0, 1, 0, 2, 0, 3, 0, 4, 0, 3}));
    EXPECT_EQ(sounds, (std::vector<uint16_t>{0x60, 0x61, 0x62, 0x62, 0x62}));
    ASSERT_FALSE(o.calls.empty());
    EXPECT_EQ(call_names(o).back(), "Sound_QueueSFX_Far");
    EXPECT_EQ(t(o, kState), 5);
    EXPECT_EQ(t(o, kTimer), 45);
    // The hand-over after 46 calls, repeated on every later call.
    for (int call = 1; call <= 46; ++call) {
        o = run_translated(lbl::CODE_B6836E, next(o));
        EXPECT_EQ(word(o, wram::minigame::HeroStateRequest), call == 46 ? 4 : 0);
    }
    EXPECT_EQ(word(o, wram::HeroExitEntrance), 0x0062); // kind 1: index byte 1
    EXPECT_EQ(o.cpu.y, 2);
    EXPECT_EQ(o.cpu.x, 2);
    o.wram[wram::minigame::HeroStateRequest] = 0;
    o = run_translated(lbl::CODE_B6836E, next(o));
    EXPECT_EQ(word(o, wram::minigame::HeroStateRequest), 4);
}

// Enters every routine directly, not through the dispatcher. The approach step, CODE_B685AB and
// the screen conversion are near calls, so they are the three entered without the long-call flag.
TEST_F(BuddyTokenTest, StepRoutinesResumeFromEveryBlock) {
    slot(kKind, 0x014C);
    slot(kTimer, 0xFFFF);
    for (const KitLabel* r : {&lbl::CODE_B6836E, &lbl::CODE_B68384, &lbl::CODE_B6856D, &lbl::CODE_B683D2,
                              &lbl::CODE_B6846C, &lbl::CODE_B684E6, &lbl::CODE_B6851C, &lbl::CODE_B68574,
                              &lbl::CODE_B68599, &lbl::CODE_B685AB, &lbl::CODE_B6C0F8}) {
        SCOPED_TRACE(r->name);
        Entry e;
        e.jsl = r != &lbl::CODE_B68599 && r != &lbl::CODE_B685AB && r != &lbl::CODE_B6C0F8;
        e.x = e.y = kToken;
        e.a = 0x0040;
        const auto points = yield_points(*r, e);
        ASSERT_FALSE(points.empty());
        // The first stop has to be the routine's own address; the helper below then resumes from
        // every stop in turn.
        EXPECT_EQ(points[0].block, r->addr);
        expect_every_yield_resumes(*r, e);
    }
}

} // namespace
