// The boss's blink step CODE_B6DA26, its hit and contact handler
// CODE_B6DB36 and its three animation-script callbacks (patrol turn, throw,
// move start) of bank $B6.
#include "boss_behaviours_i_fixture.h"

namespace {

using namespace boss_i;

// ---- Blink ---------------------------------------------------------------------

TEST_F(BossITest, BlinkSteps) {
    // Each row gives the words before one step and the carry and words after it. The phase comes
    // from the timer before it is decremented: 4, 8 and $8000 are multiples of 4 and hide the
    // frame, while 3 shows it again. Hiding moves a frame that is not zero into the saved word and
    // stores 0; showing copies the saved word back only if the frame is still 0, so a frame
    // written by the animation in between wins.
    const struct {
        uint16_t timer, frame, saved;
        bool carry;
        uint16_t timer_after, frame_after, saved_after;
        const char* what;
    } cases[] = {
        {0, 0x0024, 0x0030, true, 0, 0x0024, 0x0030, "no blink: nothing"},
        {1, 0x0024, 0x0030, false, 0, 0x0024, 0x0030, "last step: ends, frame untouched"},
        {4, 0x0024, 0x0000, true, 3, 0x0000, 0x0024, "multiple of 4: hides"},
        {8, 0x0000, 0x0030, true, 7, 0x0000, 0x0030, "hide with frame 0 saves nothing"},
        {3, 0x0000, 0x0030, true, 2, 0x0030, 0x0030, "show restores"},
        {3, 0x0000, 0x0000, true, 2, 0x0000, 0x0000, "show with nothing saved"},
        {3, 0x002C, 0x0030, true, 2, 0x002C, 0x0030, "show keeps a frame the animation stored"},
        {0x8000, 0x0024, 0x0000, true, 0x7FFF, 0x0000, 0x0024, "$8000 hides"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(kTimer + kBoss, c.timer);
        wram_word(kFrame + kBoss, c.frame);
        wram_word(kSaved + kBoss, c.saved);
        Entry e = near_entry();
        // Y gets a value of its own so that the check after the run proves the step leaves it
        // alone.
        e.y = 0x1234;
        Outcome o = run_differential(lbl::CODE_B6DA26, e);
        // Carry is clear only on the step that takes the timer from 1 to 0. An idle timer and a
        // running blink both return carry set, so a caller can tell the end of a blink from having
        // none.
        EXPECT_EQ(o.cpu.flag_c != 0, c.carry);
        EXPECT_EQ(word(o, kTimer + kBoss), c.timer_after);
        EXPECT_EQ(word(o, kFrame + kBoss), c.frame_after);
        EXPECT_EQ(word(o, kSaved + kBoss), c.saved_after);
        EXPECT_EQ(o.cpu.x, kBoss);
        EXPECT_EQ(o.cpu.y, 0x1234);
    }
}

TEST_F(BossITest, BlinkSequences) {
    // 120 steps: 30 hides, each shown again on the next step; the last ends it.
    // 4 steps: hide, show, nothing, end.
    for (uint16_t n : {120, 4}) {
        // With n = 4 the timer is 4, 3, 2, 1 at the four steps: 4 hides (frame 0, $0040 saved), 3
        // restores $0040, 2 changes nothing and 1 ends the blink, which gives the frame list
        // checked below.
        SCOPED_TRACE(n);
        wram_word(kTimer + kBoss, n);
        wram_word(kFrame + kBoss, 0x0040);
        Outcome cur = run_translated(lbl::CODE_B6DA26, near_entry());
        std::vector<uint16_t> frames{word(cur, kFrame + kBoss)};
        int ends = cur.cpu.flag_c ? 0 : 1;
        for (int i = 1; i < n; ++i) {
            // Each step starts from the previous outcome, so the timer and the saved frame carry
            // over; only the entry registers are set afresh.
            Outcome o = run_translated(lbl::CODE_B6DA26, next(cur, near_entry()));
            frames.push_back(word(o, kFrame + kBoss));
            ends += o.cpu.flag_c ? 0 : 1;
            if (i == n - 1) {
                EXPECT_FALSE(o.cpu.flag_c);
            }
            cur = o;
        }
        int hides = 0;
        for (uint16_t f : frames) hides += f == 0;
        // The timer passes one multiple of 4 in every four steps: 120, 116, ... 4 makes 30 hides,
        // and 4 alone makes one.
        EXPECT_EQ(hides, n / 4);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(word(cur, kFrame + kBoss), 0x0040);
        EXPECT_EQ(word(cur, kTimer + kBoss), 0);
        if (n == 4) {
            EXPECT_EQ(frames, (std::vector<uint16_t>{0, 0x40, 0x40, 0x40}));
        }
        // One call beyond the end finds the timer at 0 and returns carry set, so the end is
        // reported once and not on each later frame.
        Outcome after = run_translated(lbl::CODE_B6DA26, next(cur, near_entry()));
        EXPECT_TRUE(after.cpu.flag_c);
    }
}

// ---- Hit and contact handler -------------------------------------------------

constexpr uint16_t kSend = 0x0008;

// Starts the boss open to hits: classes 7, timer 0, and x speed and target speed both $0123 so
// that a clear shows. The hero's y of $0140 is 320, just above the limit of 319, so event 1 counts
// as a hit unless a test moves the hero.
class BossHitTest : public BossITest {
protected:
    void SetUp() override {
        BossITest::SetUp();
        wram_word(kClasses + kBoss, 7);
        wram_word(kY + kHero, 0x0140);
        wram_word(kX + kBoss, 0x0300);
        wram_word(kXSpeed + kBoss, 0x0123);
        wram_word(kTarget + kBoss, 0x0123);
    }
    // Runs the handler once with the given event. X holds a junk value, so the handler has to find
    // the boss through the current sprite slot. Each call starts from the words the test has set
    // and not from the previous call's result, which is why a loop can score a hit in every pass.
    Outcome call(uint16_t event) {
        wram_word(kEvent + kBoss, event);
        Entry e = near_entry();
        e.x = 0x5A5A;
        return run_differential(lbl::CODE_B6DB36, e);
    }
};

// The low three bits choose the reaction: $0009 acts as 1 and $000C as 4, while $0008 and $0020
// have none of them set and do nothing. Codes 4 and 7 push the sender. Whatever the code, the
// event word is cleared, and no event that is not zero reaches the contact test.
TEST_F(BossHitTest, EventCodesByTheirLowThreeBits) {
    wram_word(kSender + kBoss, kSend);
    // The sender stands left of the boss ($0200 against $0300), so a push sends it further left at
    // $FC00 and clears bit $4000 of its attributes: $4321 becomes $0321.
    wram_word(kX + kSend, 0x0200);
    wram_word(kAttr + kSend, 0x4321);
    const struct {
        uint16_t event;
        Names calls;
        bool hit, pushed;
    } cases[] = {
        {0x0001, {"Player_GetIndexOffset_Far", "Sound_QueueSFX_Far", "Anim_Start"}, true, false},
        {0x0009, {"Player_GetIndexOffset_Far", "Sound_QueueSFX_Far", "Anim_Start"}, true, false},
        {0x0004, {}, false, true}, {0x000C, {}, false, true}, {0x0007, {}, false, true},
        {0x0002, {}, false, false}, {0x0003, {}, false, false}, {0x0008, {}, false, false},
        {0x0020, {}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        Outcome o = call(c.event);
        EXPECT_EQ(call_names(o), c.calls);
        EXPECT_EQ(word(o, kEvent + kBoss), 0);
        EXPECT_EQ(word(o, kTimer + kBoss), c.hit ? 15 : 0);
        // A hit shields the boss: the classes go to 0, the contact bits to 7 and the timer to 15,
        // and the recovery tests below count that timer down.
        EXPECT_EQ(word(o, kClasses + kBoss), c.hit ? 0 : 7);
        EXPECT_EQ(word(o, kContactBits + kBoss), c.hit ? 7 : 0);
        EXPECT_EQ(word(o, kXSpeed + kBoss), c.hit ? 0 : 0x0123);
        EXPECT_EQ(word(o, kXSpeed + kSend), c.pushed ? 0xFC00 : 0);
        EXPECT_EQ(word(o, kTarget + kSend), c.pushed ? 0xFC00 : 0);
        EXPECT_EQ(word(o, kAttr + kSend), c.pushed ? 0x0321 : 0x4321);
        if (c.hit) {
            // The first call finds the hero's slot offset, needed to read his height; the other
            // two take the sound and the animation number in A.
            ASSERT_GE(o.calls.size(), 3u);
            EXPECT_EQ(o.calls[1].a, 0x0047);
            EXPECT_EQ(o.calls[2].a, 0x0195);
        }
    }
}

TEST_F(BossHitTest, HeroHeightDecidesTheHit) {
    // 319 is the first height that counts. $8000 counts too, so the comparison is unsigned; a
    // signed one would take it for a negative height. A refused hit still uses up the event.
    for (uint16_t y : {318, 319, 0x8000}) {
        SCOPED_TRACE(y);
        wram_word(kY + kHero, y);
        Outcome o = call(1);
        EXPECT_EQ(word(o, kTimer + kBoss), y >= 319 ? 15 : 0);
        EXPECT_EQ(word(o, kEvent + kBoss), 0);
    }
}

TEST_F(BossHitTest, HitKeepsOnlyAFallingSpeed) {
    // Positive y speed is upward here, so $FF00 is a fall and stays, while a rise of $0100 is cut
    // to 0.
    for (uint16_t v : {0xFF00, 0x0000, 0x0100}) {
        SCOPED_TRACE(v);
        wram_word(kYSpeed + kBoss, v);
        Outcome o = call(1);
        EXPECT_EQ(word(o, kYSpeed + kBoss), (v & 0x8000) ? v : 0);
    }
}

TEST_F(BossHitTest, PushBackDirectionAndOnlyTheFlipBit) {
    wram_word(kSender + kBoss, kSend);
    const struct {
        uint16_t x, attr, speed, attr_after;
    } cases[] = {{0x0300, 0x0000, 0x0400, 0x4000}, {0x0301, 0xBFFF, 0x0400, 0xFFFF}, {0x02FF, 0xFFFF, 0xFC00, 0xBFFF}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        wram_word(kX + kSend, c.x);
        wram_word(kAttr + kSend, c.attr);
        Outcome o = call(4);
        EXPECT_EQ(word(o, kXSpeed + kSend), c.speed);
        EXPECT_EQ(word(o, kTarget + kSend), c.speed);
        EXPECT_EQ(word(o, kAttr + kSend), c.attr_after);
    }
}

TEST_F(BossHitTest, TouchClearsAtTheOffsetTheContactTestLeaves) {
    touch_ = true;
    // The contact test's stub returns with X = 6, not the boss's $10. The words at offset 6 are
    // filled first so that the clears there are visible, and the boss's own words must come
    // through unchanged.
    contact_x_ = 0x0006;
    wram_word(kClasses + 0x0006, 5);
    wram_word(kXSpeed + 0x0006, 0x0111);
    wram_word(kTarget + 0x0006, 0x0222);
    Outcome o = call(0);
    EXPECT_EQ(call_names(o), (Names{"CODE_BFC703", "Anim_Start"}));
    ASSERT_GE(o.calls.size(), 2u);
    EXPECT_EQ(o.calls[1].a, 0x0197);
    EXPECT_EQ(word(o, kClasses + 0x0006), 0);
    EXPECT_EQ(word(o, kXSpeed + 0x0006), 0);
    EXPECT_EQ(word(o, kTarget + 0x0006), 0);
    EXPECT_EQ(word(o, kClasses + kBoss), 7);
    EXPECT_EQ(word(o, kXSpeed + kBoss), 0x0123);
    EXPECT_EQ(word(o, kTimer + kBoss), 0);
    touch_ = false;
    // Without a touch the contact test still runs, but no animation starts.
    EXPECT_EQ(call_names(call(0)), (Names{"CODE_BFC703"}));
}

TEST_F(BossHitTest, RecoveryShieldAndReopening) {
    // Recovery 1: counts to 0, classes back, the event dropped, the contact test runs.
    wram_word(kTimer + kBoss, 1);
    // Classes 0 is the shielded state. Nothing in this test puts 7 in the contact bits, so the 7
    // expected back does not depend on an earlier hit having stored it there.
    wram_word(kClasses + kBoss, 0);
    Outcome r = call(1);
    EXPECT_EQ(call_names(r), (Names{"CODE_BFC703"}));
    EXPECT_EQ(word(r, kClasses + kBoss), 7);
    EXPECT_EQ(word(r, kEvent + kBoss), 0);
    // Shielded: the event stays.
    wram_word(kTimer + kBoss, 0);
    // The classes are still 0 from above but the timer is now 0 as well, so nothing reopens the
    // boss: the handler returns before the contact test and leaves the event in place.
    Outcome s = call(4);
    EXPECT_EQ(call_names(s), Names{});
    EXPECT_EQ(word(s, kEvent + kBoss), 4);
}

TEST_F(BossHitTest, FourteenCallsIgnoredAfterAHitOpenInTheFifteenth) {
    Outcome cur = call(1);
    ASSERT_EQ(word(cur, kTimer + kBoss), 15);
    for (int i = 1; i <= 15; ++i) {
        SCOPED_TRACE(i);
        // The event is written into the previous outcome because the next call continues from that
        // memory. Calls 1 to 14 bring the timer from 15 to 1 and leave the event pending; call 15
        // reaches 0, reopens the boss and drops the event without acting on it.
        set_word(cur, kEvent + kBoss, 4);
        Outcome o = run_translated(lbl::CODE_B6DB36, next(cur, near_entry()));
        EXPECT_EQ(word(o, kTimer + kBoss), 15 - i);
        if (i < 15) {
            EXPECT_EQ(call_names(o), Names{});
            EXPECT_EQ(word(o, kEvent + kBoss), 4);
        } else {
            EXPECT_EQ(call_names(o), (Names{"CODE_BFC703"})); // reopened, the event lost
            EXPECT_EQ(word(o, kEvent + kBoss), 0);
            EXPECT_EQ(word(o, kClasses + kBoss), 7);
        }
        cur = o;
    }
}

TEST_F(BossHitTest, ResumesFromEveryBlock) {
    // Event 1 takes the hit path, so the stops around its three service calls are among those
    // resumed.
    wram_word(kEvent + kBoss, 1);
    const auto points = yield_points(lbl::CODE_B6DB36, near_entry());
    ASSERT_GT(points.size(), 1u); // every block is a stop
    EXPECT_EQ(points[0].block, 0xB6DB36u);
    expect_every_yield_resumes(lbl::CODE_B6DB36, near_entry());
}

// ---- Animation-script callbacks ------------------------------------------------

TEST_F(BossITest, PatrolTurnPoints) {
    // The high byte of the extents is the reach to the left and the low byte the reach to the
    // right, both pulled in by 64 pixels. For centre $0400 and extents $8060 the left point is
    // $0400 - $80 + $40 = $03C0 and the right one $0400 + $60 - $40 = $0420. The left point itself
    // already turns the boss; on the right he turns only past it, at $0421.
    const struct {
        uint16_t centre, extents, attr, x;
        bool turns;
        const char* what;
    } cases[] = {
        {0x0400, 0x8060, 0x4000, 0x0400 - 0x80 + 0x40, true, "left: exactly at the point"},
        {0x0400, 0x8060, 0x4000, 0x0400 - 0x80 + 0x41, false, "left: one pixel inside"},
        {0x0400, 0x8060, 0x0000, 0x0400 + 0x60 - 0x40, false, "right: exactly at the point"},
        {0x0400, 0x8060, 0x0000, 0x0400 + 0x60 - 0x3F, true, "right: one pixel past"},
        {0x0020, 0x8000, 0x4000, 0xFFE0, true, "left point wraps to $FFE0"},
        {0x0020, 0x8000, 0x4000, 0xFFE1, false, "left: above the wrapped point"},
        {0x0400, 0x0000, 0x4000, 0x0440, true, "extents 0: left up to centre + 64"},
        {0x0400, 0x0000, 0x4000, 0x0441, false, "extents 0: left past centre + 64"},
        {0x0400, 0x0000, 0x0000, 0x03C1, true, "extents 0: right from centre - 63"},
        {0x0400, 0x0000, 0x0000, 0x03C0, false, "extents 0: right at centre - 64"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(kLink + kBoss, c.centre);
        wram_word(kExtents + kBoss, c.extents);
        // The extra bits $2003 must survive: a turn flips bit $4000 and nothing else.
        wram_word(kAttr + kBoss, static_cast<uint16_t>(c.attr | 0x2003));
        wram_word(kX + kBoss, c.x);
        Outcome o = run_differential(lbl::bank_B6_DA53, callback_entry());
        EXPECT_EQ(word(o, kAttr + kBoss), static_cast<uint16_t>((c.attr ^ (c.turns ? 0x4000 : 0)) | 0x2003));
    }
}

constexpr uint16_t kThrown = 0x0018;

class BossThrowTest : public BossITest {
protected:
    void SetUp() override {
        BossITest::SetUp();
        // The spawn stub reports its slot through the spawned-slot word and failure through carry.
        // X and, on success, Y come back as junk, so the callback has to read the slot from
        // memory.
        stub(lbl::CODE_B5804C, StubReturn::kRtl, [this](RecompCpu* cpu) {
            wr(cpu, wram::SpawnedSpriteSlot, spawned_);
            cpu->flag_c = fail_;
            cpu->a = 0;
            cpu->x = 0x7777;
            cpu->y = fail_ ? 0xF483 : 0x8888; // a failed spawn keeps the script pointer
            cpu->db = 0xB5;
        });
        // This stub writes a y position of its own into the new sprite. The test expects the
        // boss's y there afterwards, so the callback must copy it after this call; copied earlier,
        // it would be overwritten with $0999.
        stub(lbl::CODE_B6D466, StubReturn::kRts, [](RecompCpu* cpu) {
            wr(cpu, kFrame + cpu->x, 0x1234);
            wr(cpu, kY + cpu->x, 0x0999);
            cpu->y = 0x2222;
            cpu->db = 0xB6;
        });
        wram_word(kY + kBoss, 0x0150);
        wram_word(kLinkSaved + kBoss, 0x0020);
        wram_word(kXSpeed + kBoss, 0x0200);
        wram_word(kTarget + kBoss, 0x0200);
    }
    uint16_t spawned_ = kThrown;
    bool fail_ = false;
};

TEST_F(BossThrowTest, ThrowsForwardAndUpAndStops) {
    for (uint16_t attr : {0x4000, 0x0000}) {
        SCOPED_TRACE(attr);
        wram_word(kAttr + kBoss, attr);
        Outcome o = run_differential(lbl::bank_B6_DA8D, callback_entry());
        EXPECT_EQ(call_names(o), (Names{"CODE_B5804C", "CODE_B6D466"}));
        ASSERT_GE(o.calls.size(), 2u);
        EXPECT_EQ(o.calls[0].y, 0xF483);
        // The same 15 is passed in A and stored as the new sprite's variant.
        EXPECT_EQ(o.calls[1].a, 15);
        EXPECT_EQ(o.calls[1].x, kThrown);
        EXPECT_EQ(word(o, kVariant + kThrown), 15);
        EXPECT_EQ(word(o, kFrame + kThrown), 0x1234);
        EXPECT_EQ(word(o, kY + kThrown), 0x0150);
        EXPECT_EQ(word(o, kLinkSaved + kThrown), 0x0020);
        // The throw follows the boss's facing: $FD00 is -$0300, to the left when bit $4000 is set.
        EXPECT_EQ(word(o, kXSpeed + kThrown), attr ? 0xFD00 : 0x0300);
        EXPECT_EQ(word(o, kYSpeed + kThrown), 0x0600);
        EXPECT_EQ(word(o, kXSpeed + kBoss), 0);
        EXPECT_EQ(word(o, kTarget + kBoss), 0);
    }
}

TEST_F(BossThrowTest, FailedSpawnOnlyStopsTheBoss) {
    // Slot 0 (no slot) and a slot left without its VRAM block, which the
    // console's code would fill: only the boss stops. Nor is anything
    // written through the script pointer the failed spawn leaves in Y (the
    // stores would land in WRAM of the next bank).
    const uint16_t through_y[] = {kY, kLinkSaved, kYSpeed, kXSpeed};
    // The sums wrap at 16 bits, for example $0BC1 + $F483 = $10044, which leaves $0044. The marker
    // $5555 at each such address shows whether a store went through the stale pointer.
    for (uint16_t a : through_y) wram_word(static_cast<uint16_t>(a + 0xF483), 0x5555);
    // Slot 6 looks like a usable slot, so the slot word alone cannot decide; the carry from the
    // spawn has to stop the setup too.
    for (uint16_t slot : {0x0000, 0x0006}) {
        SCOPED_TRACE(slot);
        spawned_ = slot;
        fail_ = true;
        wram_word(kY + slot, 0x0AAA);
        Outcome o = run_differential(lbl::bank_B6_DA8D, callback_entry());
        EXPECT_EQ(call_names(o), (Names{"CODE_B5804C"}));
        EXPECT_EQ(word(o, kXSpeed + kBoss), 0);
        EXPECT_EQ(word(o, kTarget + kBoss), 0);
        EXPECT_EQ(word(o, kY + slot), 0x0AAA);
        EXPECT_EQ(word(o, kVariant + slot), 0);
        EXPECT_EQ(word(o, kXSpeed + slot), 0);
        EXPECT_EQ(word(o, kYSpeed + slot), 0);
        EXPECT_EQ(word(o, kLinkSaved + slot), 0);
        for (uint16_t a : through_y) EXPECT_EQ(word(o, static_cast<uint16_t>(a + 0xF483)), 0x5555) << a;
    }
}

TEST_F(BossITest, MoveStartMagnitudeAndTarget) {
    constexpr uint16_t kLinked = 0x0020;
    // The linked sprite's speed is added to the size of the boss's magnitude and the sum is capped
    // at $0800: $FE00 counts as $0200, and $0600 + $01FF = $07FF stays just below the cap. $8000
    // has no positive counterpart in 16 bits and ends at the cap. The target is the result,
    // negated when facing left, so $07FF becomes $F801.
    const struct {
        uint16_t magnitude, linked_speed, attr, m, target;
    } cases[] = {
        {0xFE00, 0x0000, 0x0000, 0x0200, 0x0200}, {0xFE00, 0x0000, 0x4000, 0x0200, 0xFE00},
        {0x0600, 0x0200, 0x0000, 0x0800, 0x0800}, {0x0600, 0x01FF, 0x4000, 0x07FF, 0xF801},
        {0x0200, 0xF000, 0x0000, 0x0800, 0x0800}, {0x8000, 0x0000, 0x0000, 0x0800, 0x0800},
        {0x0000, 0x0000, 0x4000, 0x0000, 0x0000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.magnitude << " + " << c.linked_speed);
        wram_word(kMagnitude + kBoss, c.magnitude);
        wram_word(kLinkSaved + kBoss, kLinked);
        wram_word(kXSpeed + kLinked, c.linked_speed);
        wram_word(kAttr + kBoss, c.attr);
        // State 9 is a starting value that differs from the expected 1, so the store is visible.
        wram_word(kState + kBoss, 9);
        anim_ = nullptr;
        Outcome o = run_differential(lbl::bank_B6_DAC8, callback_entry());
        EXPECT_EQ(call_names(o), (Names{"Anim_Start"}));
        ASSERT_GE(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].a, 0x0109);
        EXPECT_EQ(word(o, kState + kBoss), 1);
        // The capped result is also written back, replacing the magnitude the callback started
        // from.
        EXPECT_EQ(word(o, kMagnitude + kBoss), c.m);
        EXPECT_EQ(word(o, kTarget + kBoss), c.target);
    }
}

TEST_F(BossITest, MoveStartStateOneAfterTheAnimationsOwnChange) {
    // Replaces the fixture's stub with one that changes the state during the call. State 1 can
    // only be the final value if the callback stores it after starting the animation; stored
    // before, it would be lost to the 7.
    stub(lbl::Anim_Start, StubReturn::kRtl, [](RecompCpu* cpu) {
        wr(cpu, kState + kBoss, 7); // a callback of the new script's first step
        cpu->x = rd(cpu, wram::CurrentSpriteSlot);
    });
    Outcome o = run_differential(lbl::bank_B6_DAC8, callback_entry());
    EXPECT_EQ(word(o, kState + kBoss), 1);
}

} // namespace
