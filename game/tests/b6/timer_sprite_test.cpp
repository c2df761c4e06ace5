// The timer sprite: the counter-to-digits conversion on the hardware
// divider, the dispatcher with its start delay, start, digit display, final
// wait and end routine, the countdown with its tick divider and ticks, and
// the banana count-out into lives; differential runs on the listed bytes,
// forced yields at every block, and a timer over frames from its start
// delay to the end of the sequence.
#include "routine_harness.h"
#include "wram/camera_zones.h"
#include "wram/effects_records.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"
#include "wram/vblank_hud.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;

// Slot numbers are byte offsets into WRAM tables of words, so neighbouring slots differ by 2 and a
// field of one sprite is read at table + slot.
constexpr uint16_t kTimer = 0x24;
constexpr uint16_t kPartner = 0x26;
// Two of these tables change meaning with the state. kTicks is the time left in state 2, the blink
// countdown from 90 in state 4 and the hold count from 60 in state 5. kDigits holds packed decimal
// digits during the countdown and the banana accumulator during the count-out.
constexpr uint16_t kState = 0x1029, kDelay = 0x14F9, kLink = 0x14C5, kShow = 0x145D, kDigits = 0x13E9,
                   kTicks = 0x1375, kDivider = 0x1491, kFrame = 0x0D11, kBonus = 0x0684;

inline uint16_t rd(RecompCpu* cpu, uint32_t addr) { return kit_rd16(cpu, 0x7E0000 + addr); }
inline void wr(RecompCpu* cpu, uint32_t addr, uint16_t v) { kit_wr16(cpu, 0x7E0000 + addr, v); }

// Each run starts from the WRAM seeded through the fixture, not from the last run's result. Only
// an entry built by next() carries an outcome on, so a test can run several cases from one seed
// and change a single word between them.
class TimerTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_B6F82F, lbl::CODE_B6F845, lbl::CODE_B6F850, lbl::CODE_B6F888, lbl::CODE_B6F89A,
                      lbl::CODE_B6F89B, lbl::CODE_B6F90C, lbl::CODE_B6F91F, lbl::CODE_B6F93E, lbl::CODE_B6F983,
                      lbl::CODE_B6F99D, lbl::CODE_B6F9E9, lbl::CODE_B6FA16, lbl::Player_GetIndexOffset_Far,
                      lbl::Player_GetIndexOffset});
        // The dispatcher picks its routine by state word times 2 in this table: state 0 is the
        // start delay, 1 the start, 2 the countdown, 4 the count-out and 5 the final wait.
        const uint16_t table[] = {0xF845, 0xF850, 0xF888, 0xF89A, 0xF89B, 0xF90C};
        for (int i = 0; i < 6; ++i) rom_word(0xB6F839 + 2 * i, table[i]);
        wram_word(wram::CurrentSpriteSlot, kTimer);
        wram_word(wram::SpriteType + kTimer, 0x0072);
        wram_word(wram::ActiveHeroSelector, 1);
        // The partner's spawn; none free while dp $90 is non-zero.
        stub(lbl::CODE_B5802F, StubReturn::kRtl, [](RecompCpu* cpu) {
            // DP $90 and $92 are the tests' controls for this stub: a non-zero $90 makes the spawn
            // fail with carry set and leaves the spawned slot word alone, and $92 moves the
            // returned slot, so that a second spawn can be told from the first.
            const bool none = rd(cpu, 0x90) != 0;
            if (!none) wr(cpu, wram::SpawnedSpriteSlot, static_cast<uint16_t>(kPartner + rd(cpu, 0x92)));
            cpu->x = rd(cpu, wram::SpawnedSpriteSlot);
            cpu->a = 0;
            cpu->flag_c = none;
        });
        stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
        stub(lbl::CODE_B6A804, StubReturn::kRtl);
        // The stub does the counting itself, so a test can read the number of lives paid from
        // LivesCounter.
        stub(lbl::CODE_B6A84B, StubReturn::kRtl,
             [](RecompCpu* cpu) { wr(cpu, wram::LivesCounter, static_cast<uint16_t>(rd(cpu, wram::LivesCounter) + 1)); });
    }
    void slot(uint16_t w, uint16_t v) { wram_word(static_cast<uint16_t>(w + kTimer), v); }
    static uint16_t t(const Outcome& o, uint16_t w) { return word(o, static_cast<uint16_t>(w + kTimer)); }
    static uint16_t p(const Outcome& o, uint16_t w) { return word(o, static_cast<uint16_t>(w + kPartner)); }
    static Entry from_sprite_pass() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.db = 0x80;
        return e;
    }
    // Builds the next frame from an outcome, including any edits a test made to its WRAM. The
    // stack pointer goes back to $01FF so that each frame starts at the same depth.
    static Entry next(const Outcome& prev) {
        Entry e = routine_test::continuing(prev);
        e.jsl = true;
        e.tail_jump = false;
        e.s = 0x01FF;
        return e;
    }
};

TEST_F(TimerTest, CounterDigitsOnTheDivider) {
    struct Case {
        uint16_t count;
        uint8_t ones, tens, hundreds;
    };
    // The routine divides by 10 twice, and the last quotient is stored as a byte without being
    // limited to 9. 1000 gives 100 and then 10, so the hundreds byte is 10; 65535 gives 6553
    // remainder 5, then 655 remainder 3, and 655 modulo 256 is 143.
    for (const Case& c : {Case{0, 0, 0, 0}, Case{999, 9, 9, 9}, Case{1000, 0, 0, 10}, Case{65535, 5, 3, 143}}) {
        SCOPED_TRACE(c.count);
        wram_word(wram::BananaCount, c.count);
        // A guard byte right behind the hundreds digit: a word-wide store of that digit would
        // overwrite it.
        wram_byte(0x052E, 0xA5);
        Entry e;
        e.y = 0x0012;
        e.db = 0x80;
        Outcome o = run_differential(lbl::CODE_B6F9E9, e);
        EXPECT_EQ(word(o, wram::HudCounterDigits), c.count);
        EXPECT_EQ(o.wram[0x052B], c.ones);
        EXPECT_EQ(o.wram[0x052C], c.tens);
        EXPECT_EQ(o.wram[0x052D], c.hundreds);
        EXPECT_EQ(o.wram[0x052E], 0xA5);
        EXPECT_EQ(o.cpu.x, 10);
        EXPECT_EQ(o.cpu.y, 0x0012);
        const uint16_t tenth = static_cast<uint16_t>(c.count / 10);
        // The order matters on the hardware: the write of the divisor to $4206 starts the
        // division, so both dividend bytes must be in place before it. The second division takes
        // the first one's quotient.
        EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x4204, static_cast<uint8_t>(c.count)},
                                              {0x4205, static_cast<uint8_t>(c.count >> 8)},
                                              {0x4206, 10},
                                              {0x4204, static_cast<uint8_t>(tenth)},
                                              {0x4205, static_cast<uint8_t>(tenth >> 8)},
                                              {0x4206, 10}}));
        expect_every_yield_resumes(lbl::CODE_B6F9E9, e);
    }
}

TEST_F(TimerTest, StartDelayStartAndFailedSpawn) {
    // $14F9 = 0: the start runs in the same frame and leaves state 1.
    slot(kDelay, 0);
    slot(kDigits, 0x0059);
    slot(kTicks, 0x0030);
    wram_word(kBonus, 0xFFFF);
    Outcome o = run_differential(lbl::CODE_B6F82F, from_sprite_pass());
    EXPECT_EQ(t(o, kState), 1);
    // The delay is decremented before it is tested, and the start runs once it has passed below
    // zero. A delay of n therefore starts on frame n + 1.
    EXPECT_EQ(t(o, kDelay), 0xFFFF);
    // Seeding all ones shows that only the top bit of the word is cleared.
    EXPECT_EQ(word(o, kBonus), 0x7FFF);
    EXPECT_EQ(t(o, kLink), kPartner);
    EXPECT_EQ(t(o, 0x0B19), 0x0F80);
    EXPECT_EQ(p(o, 0x0B19), 0x1080);
    EXPECT_EQ(t(o, kShow), 0x0B00);
    EXPECT_EQ(p(o, kShow), 0x0B00);
    EXPECT_EQ(word(o, wram::TimerDisplaySlot), kTimer);
    // A digit's frame is $221C + 4 x digit. For $59 the timer shows the tens, $221C + 20 = $2230,
    // and the partner the ones, $221C + 36 = $2240.
    EXPECT_EQ(t(o, kFrame), 0x2230);
    EXPECT_EQ(p(o, kFrame), 0x2240);
    expect_every_yield_resumes(lbl::CODE_B6F82F, from_sprite_pass());
    // The next frame runs the start again from state 1: a second partner, state 2.
    o.wram[0x92] = 4;
    // The edit to DP $92 was made in the outcome, so it reaches this frame through next(). Each
    // successful start raises the state by one, which is why the start runs in both state 0 and
    // state 1.
    Outcome o2 = run_differential(lbl::CODE_B6F82F, next(o));
    EXPECT_EQ(t(o2, kState), 2);
    EXPECT_EQ(t(o2, kLink), kPartner + 4);
    EXPECT_EQ(word(o2, wram::SpriteXPos + kPartner + 4), 0x1080);
    // A delay of 2 starts on the third frame.
    slot(kDelay, 2);
    o = run_translated(lbl::CODE_B6F82F, from_sprite_pass());
    EXPECT_EQ(t(o, kState), 0);
    o = run_translated(lbl::CODE_B6F82F, next(o));
    EXPECT_EQ(t(o, kState), 0);
    o = run_translated(lbl::CODE_B6F82F, next(o));
    EXPECT_EQ(t(o, kState), 1);
    // No slot for the partner: only bit 15 of $0684 is cleared.
    slot(kDelay, 0);
    wram_word(0x90, 1);
    o = run_differential(lbl::CODE_B6F82F, from_sprite_pass());
    EXPECT_EQ(t(o, kState), 0);
    EXPECT_EQ(word(o, kBonus), 0x7FFF);
    EXPECT_EQ(t(o, kLink), 0);
    EXPECT_EQ(t(o, 0x0B19), 0);
    EXPECT_EQ(word(o, wram::TimerDisplaySlot), 0);
    EXPECT_EQ(t(o, kFrame), 0);
}

TEST_F(TimerTest, DigitFramesAndBlink) {
    slot(kLink, kPartner);
    struct Case {
        uint16_t digits, ticks, frame_counter;
        uint16_t frame, partner_frame, show;
    };
    // The digits come from kDigits but the blink is decided by kTicks: digits 0 with $30 ticks
    // left stay visible. With 5 ticks left, frame counter 4 hides the sprites and 3 shows them;
    // with 6 left, frame counter 4 still shows them.
    const Case cases[] = {
        {0x0059, 0x0030, 0x0000, 0x2230, 0x2240, 0x0B00},
        {0x0000, 0x0030, 0x0004, 0x221C, 0x221C, 0x0B00},
        {0x0005, 0x0005, 0x0004, 0x7777, 0x7777, 0x0000}, // blink-off: frames kept
        {0x0005, 0x0005, 0x0003, 0x221C, 0x2230, 0x0B00},
        {0x0006, 0x0006, 0x0004, 0x221C, 0x2234, 0x0B00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digits * 0x10000 + c.ticks);
        slot(kDigits, c.digits);
        slot(kTicks, c.ticks);
        // Filler values that no case expects as a result of a write, so a frame word left alone
        // can be told from one written again.
        slot(kFrame, 0x7777);
        wram_word(static_cast<uint16_t>(kFrame + kPartner), 0x7777);
        slot(kShow, 0x1234);
        wram_word(static_cast<uint16_t>(kShow + kPartner), 0x1234);
        wram_word(wram::FrameCounter, c.frame_counter);
        Entry e;
        e.db = 0x80;
        Outcome o = run_differential(lbl::CODE_B6F99D, e);
        EXPECT_EQ(t(o, kFrame), c.frame);
        EXPECT_EQ(p(o, kFrame), c.partner_frame);
        EXPECT_EQ(t(o, kShow), c.show);
        EXPECT_EQ(p(o, kShow), c.show);
        EXPECT_EQ(o.cpu.x, kTimer);
        EXPECT_EQ(o.cpu.y, kPartner);
        expect_every_yield_resumes(lbl::CODE_B6F99D, e);
    }
}

TEST_F(TimerTest, FinalWaitAndEnd) {
    slot(kState, 5);
    slot(kTicks, 60);
    wram_word(wram::SpritePassFlags, 9);
    Entry e = from_sprite_pass();
    e.y = kTimer;
    // A direct entry into a state routine needs the registers the dispatcher would leave: the slot
    // in Y and the table index, 2 x 5 = 10, in A and X.
    e.a = e.x = 10;
    Outcome o = run_differential(lbl::CODE_B6F90C, e);
    // The checks at the top of the loop look at the frame before, so they cover frames 1 to 59.
    // Frame 60 brings the count to 0 and runs the end routine, which is checked after the loop.
    for (int frame = 2; frame <= 60; ++frame) {
        EXPECT_EQ(word(o, wram::HudCounterTimer), 60);
        EXPECT_EQ(t(o, kState), 5);
        Entry n = next(o);
        n.y = kTimer;
        o = run_translated(lbl::CODE_B6F82F, n);
    }
    EXPECT_EQ(t(o, kState), 2);
    EXPECT_EQ(t(o, kTicks), 0);
    // The hero's slot is twice the active hero selector: selector 1 gives offset 2, and selector 2
    // gives offset 4 below.
    EXPECT_EQ(word(o, 0x1029 + 2), 0x004F);
    EXPECT_EQ(word(o, wram::InidispShadow), 0x820F);
    EXPECT_EQ(word(o, wram::SpritePassFlags), 0);
    // The second hero when it is the active one.
    slot(kTicks, 1);
    wram_word(wram::ActiveHeroSelector, 2);
    o = run_differential(lbl::CODE_B6F90C, e);
    EXPECT_EQ(word(o, 0x1029 + 4), 0x004F);
    EXPECT_EQ(word(o, 0x1029 + 2), 0);
    EXPECT_EQ(o.cpu.x, kTimer);
    expect_every_yield_resumes(lbl::CODE_B6F90C, e);
    // Entered with 0 it counts from $FFFF.
    slot(kTicks, 0);
    // The count is decremented before the test for zero, so a hold entered with 0 wraps and does
    // not end on this frame.
    o = run_differential(lbl::CODE_B6F90C, e);
    EXPECT_EQ(t(o, kTicks), 0xFFFF);
    EXPECT_EQ(t(o, kState), 5);
}

TEST_F(TimerTest, TickDividerAndTicks) {
    slot(kState, 2);
    slot(kLink, kPartner);
    // The low byte is the reload value and the high byte the running count. A running count of 0
    // ticks at once and reloads, giving $3B3B, so the period is $3B + 1 = 60 calls.
    slot(kDivider, 0x003B);
    slot(kTicks, 3);
    slot(kDigits, 0x0030);
    Entry e = from_sprite_pass();
    e.y = kTimer;
    e.a = e.x = 4;
    Outcome o = run_differential(lbl::CODE_B6F888, e);
    EXPECT_EQ(t(o, kDivider), 0x3B3B);
    EXPECT_EQ(t(o, kTicks), 2);
    // The step is decimal: $30 goes to $29, not to $2F.
    EXPECT_EQ(t(o, kDigits), 0x0029);
    EXPECT_EQ(word(o, wram::HudCounterTimer), 60);
    expect_every_yield_resumes(lbl::CODE_B6F888, e);
    int ticks_seen = 0;
    // Call 1 was the run above and ticked, so the next ticks fall on calls 61 and 121 and take the
    // count from 2 to 0.
    for (int call = 2; call <= 121; ++call) {
        const uint16_t before = t(o, kTicks);
        Entry n = next(o);
        n.y = kTimer;
        o = run_translated(lbl::CODE_B6F888, n);
        if (t(o, kTicks) != before) {
            ++ticks_seen;
            EXPECT_TRUE(call == 61 || call == 121) << call;
        }
    }
    EXPECT_EQ(ticks_seen, 2);
    EXPECT_EQ(t(o, kTicks), 0);
    // The digit steps: $21 -> $20.
    slot(kDivider, 0x0000);
    slot(kTicks, 3);
    slot(kDigits, 0x0021);
    o = run_differential(lbl::CODE_B6F888, e);
    EXPECT_EQ(t(o, kDigits), 0x0020);
    // The bonus flag halts everything.
    wram_word(kBonus, 0x8000);
    // With bit 15 of $0684 set, the state leaves before the divider, the ticks, the HUD timer and
    // the digit frames, so all of them keep their seeded values.
    o = run_differential(lbl::CODE_B6F888, e);
    EXPECT_EQ(t(o, kDivider), 0x0000);
    EXPECT_EQ(t(o, kTicks), 3);
    EXPECT_EQ(word(o, wram::HudCounterTimer), 0);
    EXPECT_EQ(t(o, kFrame), 0);
}

TEST_F(TimerTest, TimeOut) {
    // With no ticks left the routine takes the time-out path: it moves to state 4 and loads the 90
    // frames of the blink into the same word.
    slot(kTicks, 0);
    slot(kDigits, 0x0042);
    wram_word(0xC4, 3);
    Entry e;
    e.x = kTimer;
    e.db = 0x80;
    Outcome o = run_differential(lbl::CODE_B6F93E, e);
    EXPECT_EQ(t(o, kState), 4);
    EXPECT_EQ(t(o, kTicks), 90);
    EXPECT_EQ(word(o, 0xC4), 0);
    EXPECT_EQ(word(o, wram::SpritePassFlags), 9);
    EXPECT_EQ(t(o, kDigits), 0x0042);
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"Sound_QueueSFX_Far", "CODE_B6A804"}));
    // Stops the test before the first call is indexed if none was recorded.
    ASSERT_GE(o.calls.size(), 1u);
    EXPECT_EQ(o.calls[0].a, 0x31);
    expect_every_yield_resumes(lbl::CODE_B6F93E, e);
}

TEST_F(TimerTest, CountOutBlinksThenPaysLives) {
    struct Case {
        uint16_t count;
        int lives, sounds, frames;
    };
    // Each frame moves two bananas and one more frame ends the state: 100 takes 50 + 1 frames. 999
    // has its accumulator preset to 2, so 499 pairs reach 1000 and pay 10 lives, while 998 starts
    // from 0 and pays 9. The sound comes once in four pairs, 12 times in the 50 pairs of a life. A
    // single banana left over pays nothing and is dropped.
    for (const Case& c : {Case{100, 1, 12, 51}, Case{999, 10, 120, 500}, Case{998, 9, 120, 500}, Case{1, 0, 0, 1}}) {
        SCOPED_TRACE(c.count);
        slot(kState, 4);
        slot(kTicks, 90);
        wram_word(wram::BananaCount, c.count);
        wram_word(wram::LivesCounter, 0);
        Entry e = from_sprite_pass();
        e.y = kTimer;
        e.a = e.x = 8;
        Outcome o = run_differential(lbl::CODE_B6F89B, e);
        // The blink phase: 90 frames, the counter shown while bit 3 of the value is set.
        std::vector<int> shown_at;
        for (int f = 1; f <= 90; ++f) {
            if (word(o, wram::HudCounterTimer) == 60) shown_at.push_back(90 - f + 1);
            ASSERT_FALSE(o.calls.empty());
            EXPECT_EQ(call_names(o).back(), "CODE_B6A804");
            Entry n = next(o);
            n.y = kTimer;
            o = run_translated(lbl::CODE_B6F82F, n);
        }
        // Of the values 90 down to 1, bit 3 is set in 88 to 90 and in five runs of eight (72-79,
        // 56-63, 40-47, 24-31 and 8-15): 3 + 40 = 43.
        EXPECT_EQ(shown_at.size(), 43u);
        EXPECT_EQ(shown_at.front(), 90);
        // The outcome here is already the first count-out frame, after the 90 of the blink. 999
        // shows 2 + 2 = 4, other counts from 2 up show 0 + 2, and a count under 2 has no pair to
        // move.
        EXPECT_EQ(t(o, kDigits), c.count < 2 ? 0 : c.count >= 999 ? 4 : 2); // preset, then raised once
        // Starts at 1 for that same first count-out frame. The loop adds up the sounds of an
        // outcome before replacing it, so the last outcome is counted after the loop; the limit of
        // 600 ends the test if the state does not change.
        int frames = 1, sounds = 0;
        for (; t(o, kState) == 4 && frames < 600; ++frames) {
            for (const auto& call : o.calls) sounds += call.target == 0xBFFB09 && call.a == 0x21;
            Entry n = next(o);
            n.y = kTimer;
            o = run_translated(lbl::CODE_B6F82F, n);
        }
        for (const auto& call : o.calls) sounds += call.target == 0xBFFB09 && call.a == 0x21;
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(word(o, wram::LivesCounter), c.lives);
        EXPECT_EQ(sounds, c.sounds);
        EXPECT_EQ(word(o, wram::BananaCount), 0);
        EXPECT_EQ(word(o, wram::HudCounterDigits), 0);
        EXPECT_EQ(t(o, kState), 5);
        EXPECT_EQ(t(o, kTicks), 60);
    }
}

TEST_F(TimerTest, CountOutYieldsResume) {
    slot(kState, 4);
    Entry e = from_sprite_pass();
    e.y = kTimer;
    // 90 has bit 3 set and 81 has it clear, which covers both halves of the blink; 0 enters the
    // count-out itself.
    for (uint16_t ticks : {uint16_t{90}, uint16_t{81}, uint16_t{0}}) {
        for (uint16_t count : {uint16_t{0}, uint16_t{8}, uint16_t{300}}) {
            SCOPED_TRACE(ticks * 1000 + count);
            slot(kTicks, ticks);
            // An accumulator of 98 reaches 100 with the next pair, so the 300-banana case runs
            // through the payment of a life.
            slot(kDigits, count == 300 ? 98 : 6);
            wram_word(wram::BananaCount, count);
            run_differential(lbl::CODE_B6F89B, e);
            expect_every_yield_resumes(lbl::CODE_B6F89B, e);
        }
    }
}

// A timer over frames: its start delay, ticks every 3 frames with its
// digits, frozen while a large token's bonus flag is up, the time-out, the
// count-out of 20 bananas, the final wait and the end routine.
TEST_F(TimerTest, FromStartDelayToTheEnd) {
    slot(kDelay, 1);
    slot(kTicks, 2);
    slot(kDigits, 0x0002);
    slot(kDivider, 0x0002);
    wram_word(wram::BananaCount, 20);
    Outcome o = run_translated(lbl::CODE_B6F82F, from_sprite_pass());
    int frame = 1;
    // Steps through the dispatcher from the latest outcome, so an edit to o.wram between two calls
    // takes effect on the next frame.
    auto step = [&](int n) {
        for (int i = 0; i < n; ++i, ++frame) o = run_translated(lbl::CODE_B6F82F, next(o));
    };
    step(2); // delay out and started (state 1), then the start again (state 2)
    EXPECT_EQ(t(o, kState), 2);
    EXPECT_EQ(p(o, kFrame), 0x2224);
    step(3); // a tick every 3 frames
    EXPECT_EQ(t(o, kTicks), 1);
    EXPECT_EQ(p(o, kFrame), 0x2220);
    // The high byte of $0684, so this sets bit 15 of the word. The ten frames are not a multiple
    // of the 3-frame period, so a divider that kept running would shift the ticks that follow.
    o.wram[kBonus + 1] = 0x80; // a large token's bonus runs
    step(10);
    EXPECT_EQ(t(o, kTicks), 1);
    o.wram[kBonus + 1] = 0x00;
    // The ticks fall on the first and fourth of these frames: the first takes the time left from 1
    // to 0 and the fourth times out. The last two frames already belong to the blink.
    step(6); // two more ticks: the last finds no time left
    EXPECT_EQ(t(o, kState), 4);
    EXPECT_EQ(word(o, wram::SpritePassFlags), 9);
    step(90 + 11); // the blink, then 10 frames of count-out and the one that ends it
    EXPECT_EQ(t(o, kState), 5);
    EXPECT_EQ(word(o, wram::BananaCount), 0);
    // 20 bananas bring the accumulator only to 20, short of the 100 needed for a life.
    EXPECT_EQ(word(o, wram::LivesCounter), 0);
    step(60);
    EXPECT_EQ(t(o, kState), 2);
    EXPECT_EQ(word(o, 0x1029 + 2), 0x004F);
    EXPECT_EQ(word(o, wram::InidispShadow), 0x820F);
    EXPECT_EQ(word(o, wram::SpritePassFlags), 0);
}

} // namespace
