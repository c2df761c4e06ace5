// The hero's held-Y actions: the hold action with its sub-state dispatch, the
// sub-state reset, the Down+Y move and the dash start with its 7-frame press
// buffer, and the dash launch parameters. The riding action, the pick-up
// test, the other sub-state entries, the animation start and the dash start
// are stubs; the dash parameters run for real under the move start.
#include "routine_harness.h"
#include "wram/effects_records.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

// Runs the held-Y routines on a hero seeded into WRAM and checks the words, calls and registers
// they leave. Neighbouring routines are stubs, so a route shows up as a list of callee names. The
// fixture keeps two offsets, the sprite slot and the hero record two below it, and hero() has to
// move both before a word of another hero is seeded or read. The buffer test feeds one outcome's
// WRAM into the next entry to play several frames.
constexpr uint16_t kHeld = 0x7E;
constexpr uint16_t kPressed = 0x80;
constexpr uint16_t kPending = 0xBA;
constexpr uint16_t kRunStamp = 0x16E1; // HeroRecord: FrameCounter of the previous run step
// Words hold a routine's low 16 bits within bank $BF. Sub-state n is read at $BFBC8D + 2n, so
// sub-state 4 uses $BFBC95.
constexpr uint32_t kSubStateTable = 0xBFBC8D;

class HeroYActionsTest : public routine_test::RoutineTest {
protected:
    // The baseline lets a dash start: Y ($4000) is held and newly pressed, and the hero in slot 2
    // is pulled down. The stamp $1000 is $234 frames behind FrameCounter $1234, so an old press
    // cannot count as buffered.
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BFBC6B, lbl::CODE_BFBC97, lbl::CODE_BFBD3A, lbl::CODE_BFBCD7, lbl::CODE_BFBC9A,
                      lbl::CODE_BFBD4F});
        const uint16_t table[5] = {0xBC97, 0xBCD7, 0xBDD5, 0xBDE7, 0xBDD5};
        for (uint32_t i = 0; i < 5; ++i)
            rom_word(kSubStateTable + 2 * i, table[i]);
        stub(lbl::CODE_BFBE0D, StubReturn::kRts);
        stub(lbl::CODE_BFBE38, StubReturn::kRts);
        pick_up(false);
        stub(lbl::CODE_BFBDD5, StubReturn::kRts);
        stub(lbl::CODE_BFBDE7, StubReturn::kRts);
        stub(lbl::Player_SetAnimation, StubReturn::kRtl);
        stub(lbl::CODE_BFBDA9, StubReturn::kRtl);
        hero(2);
        wram_word(wram::FrameCounter, 0x1234);
        wram_word(wram::SlopeClassLimit, 6);
        wram_word(wram::HitChainCount, 3);
        wram_word(kHeld, 0x4000);
        wram_word(kPressed, 0x4000);
        action.tail_jump = true;
        action.a = action.x = 0x0008;
    }
    // The pick-up test answers in the carry flag: set ends the hold action there, clear lets the
    // sub-state dispatch go on. A later call replaces the stub, so a case can choose the answer.
    void pick_up(bool picks) {
        stub(lbl::CODE_BFBE39, StubReturn::kRts, [picks](RecompCpu* cpu) { cpu->flag_c = picks ? 1 : 0; });
    }
    // The hero in `slot` standing on flat ground (vertical speed pulled down).
    void hero(uint16_t slot) {
        s = slot;
        // Sprite words are indexed by the slot and hero-record words by the slot minus 2: slot 2
        // pairs with offset 0, slot 4 with offset 2.
        y = static_cast<uint16_t>(slot - 2);
        wram_word(wram::CurrentSpriteSlot, slot);
        wram_word(wram::HeroIndex, y);
        // The dash needs a negative vertical speed; 0 or $0200 here would turn a press into a
        // sub-state reset.
        wram_word(static_cast<uint16_t>(wram::SpriteYSpeed + slot), 0xFF90);
        wram_word(static_cast<uint16_t>(wram::SpriteXSpeed + slot), 0x0180);
        wram_word(static_cast<uint16_t>(wram::SpriteState + slot), 0x0003);
        wram_word(static_cast<uint16_t>(wram::HeroAction + y), 1);
        wram_word(static_cast<uint16_t>(wram::HeroFrameStamp + y), 0x1000);
    }
    uint16_t at(const Outcome& o, uint16_t base) const { return word(o, static_cast<uint16_t>(base + s)); }
    uint16_t rec(const Outcome& o, uint16_t base) const { return word(o, static_cast<uint16_t>(base + y)); }
    uint16_t s = 2, y = 0;
    Entry action;
};

// ---- Hold action and sub-state dispatch (CODE_BFBC6B, CODE_BFBC97, CODE_BFBD3A) ----

TEST_F(HeroYActionsTest, HoldActionRoutesByRideHoldPickUpAndSubState) {
    // Stubbed in this test so that sub-state 1 appears as a call name; the move and dash start
    // tests below run the real routine.
    stub(lbl::CODE_BFBCD7, StubReturn::kRts);
    struct Case {
        uint16_t mount, held;
        bool picks;
        uint16_t sub;
        Names calls;
    };
    // The checks have an order. A mount wins over a held object, as the first row has both; a held
    // object skips the pick-up test; a successful pick-up skips the dispatch, so the third row
    // lists no CODE_BFBCD7 despite its sub-state 1.
    const Case cases[] = {
        {0x0A, 0x10, false, 0, {"CODE_BFBE0D"}},
        {0, 0x10, false, 0, {"CODE_BFBE38"}},
        {0, 0, true, 1, {"CODE_BFBE39"}},
        {0, 0, false, 0, {"CODE_BFBE39"}}, // CODE_BFBC97 and CODE_BFBD3A run for real
        {0, 0, false, 1, {"CODE_BFBE39", "CODE_BFBCD7"}},
        {0, 0, false, 2, {"CODE_BFBE39", "CODE_BFBDD5"}},
        {0, 0, false, 3, {"CODE_BFBE39", "CODE_BFBDE7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mount " << c.mount << " held " << c.held << " picks " << c.picks
                                        << " sub-state " << c.sub);
        wram_word(wram::HeroInputWords, c.mount);
        wram_word(wram::HeroLinkedSlot, c.held);
        wram_word(wram::HeroAction, c.sub);
        pick_up(c.picks);
        Outcome o = run_differential(lbl::CODE_BFBC6B, action);
        EXPECT_EQ(call_names(o), c.calls);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BFBC6B, action);
    }
    // Sub-state 0 with a new Y press went back to 0 through CODE_BFBD3A;
    // a word outside the four entries runs in the interpreter.
    rom(0xBFF800, {0xA9, 0x34, 0x12, 0x60}); // LDA #$1234; RTS
    // Sub-state 4 reads its word at offset 8, which now points at the bytes placed at $BFF800. A
    // ending at $1234 proves that they ran.
    rom_word(kSubStateTable + 8, 0xF800);
    wram_word(wram::HeroInputWords, 0);
    wram_word(wram::HeroLinkedSlot, 0);
    wram_word(wram::HeroAction, 4);
    Outcome o = run_differential(lbl::CODE_BFBC6B, action);
    EXPECT_EQ(o.cpu.a, 0x1234);
}

TEST_F(HeroYActionsTest, SubStateGoesBackToZeroOnANewYPressWithNothingHeld) {
    struct Case {
        uint16_t pressed, held, after;
        uint32_t cycles;
    };
    // The sums add the blocks that run, with 1 for a taken branch. A Y press with nothing held
    // reaches the clearing store: 9 + 11 + 9 + 6 = 35 cycles. A held object jumps over it, giving
    // 27, and without a Y press the first test already leaves, giving 16.
    const Case cases[] = {{0x4000, 0, 0, 9 + 11 + 9 + 6}, {0x4000, 0x10, 3, 9 + 11 + 1 + 6}, {0x8000, 0, 3, 9 + 1 + 6},
                          {0x0000, 0x10, 3, 9 + 1 + 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pressed " << c.pressed << " held " << c.held);
        wram_word(kPressed, c.pressed);
        wram_word(wram::HeroLinkedSlot, c.held);
        wram_word(wram::HeroAction, 3);
        Outcome o = run_differential(lbl::CODE_BFBC97, action);
        EXPECT_EQ(word(o, wram::HeroAction), c.after);
        EXPECT_EQ(run_direct(CODE_BFBD3A_M0X0, lbl::CODE_BFBD3A, action).clocks, 6u * c.cycles);
        // Entry through CODE_BFBC97 costs 3 cycles more than CODE_BFBD3A alone, so the first case
        // takes 6 * 38 = 228 clocks.
        EXPECT_EQ(run_direct(CODE_BFBC97_M0X0, lbl::CODE_BFBC97, action).clocks, 6u * (3 + c.cycles));
        expect_every_yield_resumes(lbl::CODE_BFBC97, action);
    }
}

// ---- Y-press move start (CODE_BFBCD7, CODE_BFBC9A) ----

TEST_F(HeroYActionsTest, DownAndYStartsTheFirstHerosMove) {
    wram_word(kHeld, 0x4400);
    struct Case {
        uint16_t slot, animation, distance;
        bool starts;
    };
    // The move needs the hero in slot 2, an animation other than $67, which is the one it starts,
    // and a distance that is not negative ($FFFF reads as -1). A distance of 5 passes here,
    // although the dash start already refuses 1.
    const Case cases[] = {{2, 0x0010, 0, true},   {2, 0x0010, 5, true},   {2, 0x0010, 0xFFFF, false},
                          {4, 0x0010, 0, false},  {2, 0x0067, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " anim " << c.animation << " distance "
                                        << c.distance);
        hero(c.slot);
        wram_word(static_cast<uint16_t>(wram::HeroAnimation + y), c.animation);
        wram_word(static_cast<uint16_t>(wram::SpriteSurfaceDistance + c.slot), c.distance);
        Outcome o = run_differential(lbl::CODE_BFBCD7, action);
        EXPECT_EQ(at(o, wram::SpriteXSpeed), c.starts ? 0 : 0x0180);
        EXPECT_EQ(at(o, wram::SpriteState), c.starts ? 0x0052 : 0x0003);
        if (c.starts) {
            EXPECT_EQ(call_names(o), Names{"Player_SetAnimation"});
            EXPECT_EQ(o.calls[0].a, 0x0067);
            EXPECT_EQ(rec(o, wram::HeroAction), 0);
            EXPECT_EQ(rec(o, wram::HeroFrameStamp), 0x1000); // no stamp in that frame
        } else {
            EXPECT_EQ(rec(o, wram::HeroFrameStamp), 0x1234);
            // Standing with the press: the dash starts (not for a negative distance).
            EXPECT_EQ(call_names(o), c.distance == 0xFFFF ? Names{} : Names{"CODE_BFBDA9"});
        }
        expect_every_yield_resumes(lbl::CODE_BFBCD7, action);
    }
}

TEST_F(HeroYActionsTest, DashStartChecksAndThePressBuffer) {
    struct Case {
        uint16_t pressed, stamp, animation, distance, speed, cls, pending;
        bool dashes, resets; // resets: CODE_BFBD3A took the sub-state back to 0
    };
    // Animations $16 and $17, class 6 at the limit, a pending word of 1 and a negative distance
    // refuse the dash and leave the sub-state at 3. A vertical speed that is not negative, or a
    // positive distance, hands the press to CODE_BFBD3A, which clears the sub-state. Without a new
    // press the stamp's age decides: $1234 - $122D = 7 passes, 8 fails, and a stamp one frame
    // ahead gives $FFFF and fails too.
    const Case cases[] = {
        {0x4000, 0x1000, 0x10, 0, 0xFF90, 0, 0, true, false},
        {0x4000, 0x1000, 0x16, 0, 0xFF90, 0, 0, false, false},
        {0x4000, 0x1000, 0x17, 0, 0xFF90, 0, 0, false, false},
        {0x4000, 0x1000, 0x10, 0, 0x0000, 0, 0, false, true},
        {0x4000, 0x1000, 0x10, 0, 0x0200, 0, 0, false, true},
        {0x4000, 0x1000, 0x10, 1, 0xFF90, 0, 0, false, true},
        {0x4000, 0x1000, 0x10, 0xFFFF, 0xFF90, 0, 0, false, false},
        {0x0000, 0x1234 - 7, 0x10, 0, 0xFF90, 0, 0, true, false},
        {0x0000, 0x1234 - 8, 0x10, 0, 0xFF90, 0, 0, false, false},
        {0x0000, 0x1235, 0x10, 0, 0xFF90, 0, 0, false, false},
        {0x4000, 0x1000, 0x10, 0, 0xFF90, 6, 0, false, false},
        {0x4000, 0x1000, 0x10, 0, 0xFF90, 5, 0, true, false},
        {0x4000, 0x1000, 0x10, 0, 0xFF90, 0, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pressed " << c.pressed << " stamp " << c.stamp << " anim "
                                        << c.animation << " distance " << c.distance << " speed " << c.speed
                                        << " class " << c.cls << " pending " << c.pending);
        wram_word(kPressed, c.pressed);
        wram_word(wram::HeroFrameStamp, c.stamp);
        wram_word(wram::HeroAnimation, c.animation);
        wram_word(wram::SpriteSurfaceDistance + 2, c.distance);
        wram_word(wram::SpriteYSpeed + 2, c.speed);
        wram_word(wram::SpriteSurface + 2, c.cls);
        wram_word(kPending, c.pending);
        wram_word(wram::HeroAction, 3);
        Outcome o = run_differential(lbl::CODE_BFBCD7, action);
        EXPECT_EQ(call_names(o), c.dashes ? Names{"CODE_BFBDA9"} : Names{});
        // A refused press is stamped as well, which is what fills the buffer. With neither a press
        // nor a dash the old stamp stays, so its age keeps growing.
        EXPECT_EQ(word(o, wram::HeroFrameStamp), c.dashes ? 0x1234 : (c.pressed ? 0x1234 : c.stamp));
        // The 1 after a dash comes from CODE_BFBD4F, which runs for real; the CODE_BFBDA9 stub
        // writes nothing.
        EXPECT_EQ(word(o, wram::HeroAction), c.dashes ? 1 : (c.resets ? 0 : 3));
        if (c.dashes) {
            EXPECT_EQ(o.calls[0].x, 2);
            EXPECT_EQ(o.calls[0].y, 0);
        }
    }
    wram_word(kPressed, 0);
    wram_word(wram::HeroFrameStamp, 0x1234 - 3);
    expect_every_yield_resumes(lbl::CODE_BFBCD7, action);
}

TEST_F(HeroYActionsTest, ABlockedPressStartsTheDashWithinSevenFrames) {
    // Frame 0: the Y press comes in animation $16 and is only stamped. The
    // hero keeps Y held without a second press; on frame 7 the animation no
    // longer blocks and the dash starts. A press 8 frames old does not.
    for (int late : {7, 8}) {
        SCOPED_TRACE(late);
        wram_word(wram::HeroAnimation, 0x0016);
        Outcome o = run_differential(lbl::CODE_BFBCD7, action);
        EXPECT_TRUE(o.calls.empty());
        EXPECT_EQ(word(o, wram::HeroFrameStamp), 0x1234);
        std::vector<Outcome> frames{o};
        // Room for the first outcome and one per frame, so push_back does not reallocate and move
        // the outcomes.
        frames.reserve(late + 1);
        for (int f = 1; f <= late; ++f) {
            Outcome& prev = frames.back();
            const uint16_t frame = static_cast<uint16_t>(0x1234 + f);
            // The changes go into the previous outcome's WRAM because the next entry continues
            // from it, not from the words seeded through the fixture.
            prev.wram[wram::FrameCounter] = static_cast<uint8_t>(frame);
            prev.wram[wram::FrameCounter + 1] = static_cast<uint8_t>(frame >> 8);
            prev.wram[kPressed] = 0;
            prev.wram[kPressed + 1] = 0;
            if (f == late)
                prev.wram[wram::HeroAnimation] = 0x10;
            Entry next = routine_test::continuing(prev);
            next.tail_jump = true;
            frames.push_back(run_differential(lbl::CODE_BFBCD7, next));
            const Outcome& now = frames.back();
            // With late 7 the animation stops blocking at frame $123B, when the stamp is 7 old,
            // and the dash stamps $123B. With late 8 that happens at $123C, one frame too late,
            // and the stamp stays $1234.
            const bool dash = f == late && late <= 7;
            EXPECT_EQ(call_names(now), dash ? Names{"CODE_BFBDA9"} : Names{}) << "frame " << f;
            EXPECT_EQ(word(now, wram::HeroFrameStamp), dash ? frame : 0x1234) << "frame " << f;
        }
    }
}

// ---- Dash launch parameters (CODE_BFBD4F) ----

TEST_F(HeroYActionsTest, DashSpeedStampsAndQuickStart) {
    struct Case {
        uint16_t slot, held, run_stamp;
        uint16_t speed;
        bool quick;
    };
    // A quick start depends on the sign of the 16-bit result of age minus 16. Age 15 gives $FFFF,
    // negative, so quick; age 16 gives 0, so not. A stamp $10 ahead has age $FFF0 and gives $FFE0,
    // quick, while ages $8000 and $800F give $7FF0 and $7FFF, not quick. A plain signed or
    // unsigned comparison would fail some of these rows.
    const Case cases[] = {
        {2, 0x4000, 0x1234 - 16, 0x0100, false}, {2, 0x4100, 0x1234 - 16, 0x0300, false},
        {2, 0x4200, 0x1234 - 15, 0x0400, true},  {2, 0x4000, 0x1234 + 0x10, 0x0400, true}, // $FFF0 ahead
        {2, 0x4000, 0x1234 + 0x8000, 0x0100, false}, {2, 0x4000, 0x1234 + 0x7FF1, 0x0100, false},
        {4, 0x4000, 0x1234 - 16, 0x0120, false}, {4, 0x4300, 0x1234 - 16, 0x0360, false},
        {4, 0x4000, 0x1234 - 1, 0x0480, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " held " << c.held << " run stamp " << c.run_stamp);
        hero(c.slot);
        wram_word(kHeld, c.held);
        wram_word(static_cast<uint16_t>(kRunStamp + y), c.run_stamp);
        // A quick start sets bit $40 and a normal one clears it; seeding the opposite value makes
        // either write visible.
        wram_word(static_cast<uint16_t>(wram::HeroFlags + y), c.quick ? 0x0281 : 0x02C1);
        Entry e;
        e.jsl = true;
        e.x = 0x5678;
        e.y = y;
        Outcome o = run_differential(lbl::CODE_BFBD4F, e);
        // Slot 4 gets an eighth more speed: $0100 + $20 = $0120, $0300 + $60 = $0360, $0400 + $80
        // = $0480.
        EXPECT_EQ(rec(o, wram::HeroSpeed), c.speed);
        EXPECT_EQ(rec(o, wram::HeroFlags), c.quick ? 0x02C1 : 0x0281);
        EXPECT_EQ(rec(o, wram::HeroAction), 1);
        EXPECT_EQ(rec(o, wram::HeroFrameStamp), 0x1234);
        EXPECT_EQ(rec(o, wram::HeroActionStamp), 0x1234);
        EXPECT_EQ(word(o, wram::HitChainCount), 0);
        if (c.slot != 2) {
            // The scratch word holds the speed from before the eighth is added.
            EXPECT_EQ(word(o, wram::ScratchPosition), c.quick ? 0x0400 : (c.held & 0x0300 ? 0x0300 : 0x0100));
        }
        EXPECT_EQ(o.cpu.x, 0x5678);
        EXPECT_EQ(o.cpu.y, y);
        expect_every_yield_resumes(lbl::CODE_BFBD4F, e);
    }
    // The block counts: 32, 9 skipped, 28, the quick start's 20 skipped, 8,
    // 15, 27 skipped, 6, with three taken branches.
    hero(2);
    wram_word(kHeld, 0x4000);
    wram_word(kRunStamp, 0x1234 - 16);
    Entry e;
    e.jsl = true;
    // No direction held, an age of 16 and the first hero skip the three optional blocks. That
    // leaves 92 cycles, or 552 clocks at 6 per cycle; with fastrom off the same path costs 8 per
    // cycle, 736.
    EXPECT_EQ(run_direct(CODE_BFBD4F_M0X0, lbl::CODE_BFBD4F, e).clocks, 6u * (32 + 28 + 8 + 15 + 6 + 3));
    e.fastrom = false;
    EXPECT_EQ(run_direct(CODE_BFBD4F_M0X0, lbl::CODE_BFBD4F, e).clocks, 8u * (32 + 28 + 8 + 15 + 6 + 3));
}

} // namespace
