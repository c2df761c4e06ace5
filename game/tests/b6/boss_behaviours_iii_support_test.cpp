// The placement boss's shared routines of bank $B6, reconstructed listings:
// the hit and contact check CODE_B6E49D, the pacing
// and movement steps CODE_B6E58B and CODE_B6E592, the spawn on request
// CODE_B6E61D and the draw-order placement CODE_B6E775. Their services are
// stubs; the differential runs leave out the dead stack below S, where the
// kit's rule return addresses differ from the bytes' own.
#include "routine_harness.h"
#include "wram/shared.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;
using Names = std::vector<std::string>;

// Per-sprite words are addressed as array base plus slot, with even slot offsets: the boss's X is
// kX + kBoss = $0B19 + $10 = $0B29. kDrawList is the exception, as it is indexed by draw position
// and holds slots. In the controller's slot the same arrays carry other data: kXSpeed + kCtrl is a
// parameter of the fight and kXTarget + kCtrl its increment.
constexpr uint16_t kBoss = 0x0010, kCtrl = 0x0020, kHitter = 0x0008, kChild = 0x0014, kHero = 0x0002;
constexpr uint16_t kDrawKey = 0x0A7D, kDrawList = 0x0AB1, kX = 0x0B19, kDrawBase = 0x0B8D, kY = 0x0BC1;
constexpr uint16_t kAttr = 0x0C69, kXFrac = 0x0DB9, kCtrlSlot = 0x0DED, kW0E21 = 0x0E21, kXSpeed = 0x0E89;
constexpr uint16_t kYSpeed = 0x0EF1, kXTarget = 0x0F25, kYTarget = 0x0F8D, kTargetX = 0x0FC1, kBaseY = 0x0FF5;
constexpr uint16_t kHitFlags = 0x109D, kW10D1 = 0x10D1, kW1105 = 0x1105, kRate = 0x1139, kW116D = 0x116D;
constexpr uint16_t kClass = 0x11A1, kW130D = 0x130D, kW1341 = 0x1341, kChildren = 0x1375, kCount = 0x13E9;
constexpr uint16_t kScript = 0x145D, kPlaceX = 0x1491, kHits = 0x14F9, kSub = 0x152D, kEvent = 0x1595;
constexpr uint16_t kSource = 0x15C9;

// Addresses in this file are 16-bit offsets into bank $7E. The stubs use these two helpers to
// touch the memory of the CPU they are handed, while the tests set up their start state with
// wram_word.
uint16_t rd(RecompCpu* cpu, uint16_t a) { return kit_rd16(cpu, 0x7E0000u + a); }
void wr(RecompCpu* cpu, uint16_t a, uint16_t v) { kit_wr16(cpu, 0x7E0000u + a, v); }

// Derived fixtures call this SetUp first and then add words or replace stubs, so what they
// register later wins over the defaults given here.
class BossSupportTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_B6E49D, lbl::CODE_B6E58B, lbl::CODE_B6E592, lbl::CODE_B6E61D, lbl::CODE_B6E775});
        // The lambda reads contact_ when it is called, so a test can change the answer between
        // runs without stubbing again. The result travels in the carry flag.
        stub(lbl::CODE_BFC703, StubReturn::kRtl, [this](RecompCpu* cpu) { cpu->flag_c = contact_; });
        // The stub returns with the data bank changed to $BE, so a routine that needs another bank
        // after this call has to set it again itself.
        stub(lbl::Anim_Start, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->db = 0xBE; });
        stub(lbl::CODE_BFFA85, StubReturn::kRtl);
        stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
        stub(lbl::Sound_QueueSFX_Alt_Far, StubReturn::kRtl);
        stub(lbl::CODE_BFB1CD, StubReturn::kRtl);
        // This service is called near and returns with RTS, unlike the RTL stubs around it; the
        // wrong kind would pull the wrong number of return bytes. It also reloads X with the
        // current slot, and MovementTest expects X to be kBoss at the end.
        stub(lbl::Sprite_ApplyVelocity_Map, StubReturn::kRts,
             [](RecompCpu* cpu) { cpu->x = rd(cpu, wram::CurrentSpriteSlot); });
        // The later lookup of the hero's words depends on this Y: kX + kHero is the position the
        // spawn tests vary.
        stub(lbl::Player_GetIndexOffset_Far, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->y = kHero; });
        // $5555 is a marker. Finding it in A at the end of a movement step shows that this call
        // was the last one to set A.
        stub(lbl::CODE_BFFA4D, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->a = 0x5555; });
        wram_word(wram::CurrentSpriteSlot, kBoss);
        // The boss reaches its controller through this link, so parameters and remaining hits are
        // looked up at kCtrl and not in the boss's own slot.
        wram_word(kCtrlSlot + kBoss, kCtrl);
    }
    // X starts as $4444, which is no slot used here, so a routine that took its slot from X
    // without loading it first would address unrelated words. Only the spawn step gets a real slot
    // in X.
    static Entry call() {
        Entry e;
        e.dead_stack = true;
        e.x = 0x4444;
        e.y = kBoss;
        return e;
    }
    // The spawn entry: the child at kChild with its init script's words, or a failure.
    void stub_spawn() {
        // Carry set means failure, and the spawned slot is then 0. On success the child's words
        // are written anew at every call, so changes made to the child in one run cannot leak into
        // the next. These values are the baseline for the throw cases: attribute $1000, hits word
        // $4001 and rate $0100.
        stub(lbl::CODE_B5804C, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->flag_c = fail_;
            wr(cpu, wram::SpawnedSpriteSlot, fail_ ? 0 : kChild);
            if (!fail_) {
                wr(cpu, kX + kChild, child_x_);
                wr(cpu, kHits + kChild, 0x4001);
                wr(cpu, kAttr + kChild, 0x1000);
                wr(cpu, kRate + kChild, 0x0100);
            }
            cpu->a = 0;
        });
    }
    bool contact_ = false;
    bool fail_ = false;
    // The throw cases measure the hero's distance from this X, the child's own, and not from the
    // boss's.
    uint16_t child_x_ = 0x0100;
    // The spawn step is entered with X = the boss's slot.
    static Entry spawn_call() {
        Entry e = call();
        e.x = kBoss;
        return e;
    }
};

// ---- Hit and contact check ----------------------------------------------------------

class HitCheckTest : public BossSupportTest {
protected:
    // The boss's speeds and target start nonzero so that a hit which clears them can be told from
    // one that leaves them alone. Sub-state 3 is likewise a marker for "not changed", since the
    // hits that change it store 7, 8 or 9.
    void SetUp() override {
        BossSupportTest::SetUp();
        wram_word(kClass + kBoss, 7);
        wram_word(kSource + kBoss, kHitter);
        wram_word(kAttr + kBoss, 0x4000);
        wram_word(kXSpeed + kBoss, 0x0100);
        wram_word(kYTarget + kBoss, 0x0200);
        wram_word(kYSpeed + kBoss, 0x0300);
        wram_word(kSub + kBoss, 3);
        wram_word(kX + kBoss, 0x0100);
        wram_word(kPlaceX + kBoss, 0x0100);
        // The controller's parameters and their per-hit increments.
        const uint16_t pairs[5][2] = {{kXSpeed, kXTarget}, {kW1341, kW130D}, {kW1105, kW10D1},
                                      {kXFrac, kW0E21}, {kRate, kW116D}};
        for (int i = 0; i < 5; ++i) {
            // Parameter i starts at $0100 * (i + 1) with increment $0010 * (i + 1), so the five
            // sums differ and a mixed-up pair shows: the second gives $0200 + $0020 = $0220.
            wram_word(pairs[i][0] + kCtrl, static_cast<uint16_t>(0x0100 * (i + 1)));
            wram_word(pairs[i][1] + kCtrl, static_cast<uint16_t>(0x0010 * (i + 1)));
        }
        // This has to follow the loop, which would otherwise overwrite it with $0050.
        wram_word(kW116D + kCtrl, 0xFFFF); // the last addition wraps
    }
};

// Class 0 ends the check at once: carry clear, the event left pending and no contact test made.
// With a nonzero class and no event, the contact routine's carry is handed back as the result and
// the sub-state stays.
TEST_F(HitCheckTest, UntouchableOrNoEvent) {
    wram_word(kClass + kBoss, 0);
    wram_word(kEvent + kBoss, 1);
    Outcome o = run_differential(lbl::CODE_B6E49D, call());
    EXPECT_FALSE(o.cpu.flag_c);
    EXPECT_EQ(word(o, kEvent + kBoss), 1);
    EXPECT_EQ(call_names(o), Names{});
    wram_word(kClass + kBoss, 7);
    wram_word(kEvent + kBoss, 0);
    for (bool touch : {false, true}) {
        contact_ = touch;
        o = run_differential(lbl::CODE_B6E49D, call());
        EXPECT_EQ(o.cpu.flag_c, touch);
        EXPECT_EQ(call_names(o), Names{"CODE_BFC703"});
        EXPECT_EQ(word(o, kSub + kBoss), 3);
    }
}

// Event 1 with hit flags 7 is repelled: the event is consumed and carry is set, but the boss keeps
// its class and speed. The hitter is turned only if its $4000 attribute bit differs from the
// boss's. Its target is then negated, $0100 to $FF00, and its speed becomes that new target at
// once; negating the old speed $0050 would have given $FFB0.
TEST_F(HitCheckTest, RepelledHits) {
    struct Case {
        const char* what;
        uint16_t hitter_attr, children;
        uint16_t hitter_attr_after, target_after, speed_after, sub_after;
    } const cases[] = {
        {"same facing", 0x4000, 0x0002, 0x4000, 0x0100, 0x0050, 8},
        {"other facing: turned and sent back", 0x0000, 0x0002, 0x4000, 0xFF00, 0xFF00, 8},
        {"a spawn requested: no sub-state", 0x0000, 0x8002, 0x4000, 0xFF00, 0xFF00, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(kEvent + kBoss, 1);
        wram_word(kHitFlags + kBoss, 7);
        // Bit 15 of this word is a pending spawn request. While it is set, the hit still turns the
        // hitter but starts neither animation nor sub-state 8, so the boss stays in the sub-state
        // it was in.
        wram_word(kChildren + kBoss, c.children);
        wram_word(kAttr + kHitter, c.hitter_attr);
        wram_word(kXTarget + kHitter, 0x0100);
        wram_word(kXSpeed + kHitter, 0x0050);
        Outcome o = run_differential(lbl::CODE_B6E49D, call());
        EXPECT_TRUE(o.cpu.flag_c);
        EXPECT_EQ(word(o, kEvent + kBoss), 0);
        EXPECT_EQ(word(o, kAttr + kHitter), c.hitter_attr_after);
        EXPECT_EQ(word(o, kXTarget + kHitter), c.target_after);
        EXPECT_EQ(word(o, kXSpeed + kHitter), c.speed_after);
        EXPECT_EQ(word(o, kSub + kBoss), c.sub_after);
        EXPECT_EQ(word(o, kClass + kBoss), 7);
        EXPECT_EQ(word(o, kXSpeed + kBoss), 0x0100);
        if (c.sub_after == 8) {
            EXPECT_EQ(call_names(o), (Names{"Anim_Start", "CODE_BFFA85"}));
            ASSERT_GE(o.calls.size(), 1u);
            EXPECT_EQ(o.calls[0].a, 0x01A1);
        } else {
            EXPECT_EQ(call_names(o), Names{});
        }
    }
}

// A damaging hit takes one from the controller's count while more than one is left, and raises the
// five parameters. It also sets the boss's class to 0, which makes the next check return early.
TEST_F(HitCheckTest, DamagingAndLastHits) {
    wram_word(kEvent + kBoss, 0x20);
    wram_word(kHitFlags + kBoss, 0);
    wram_word(kHits + kCtrl, 2);
    Outcome o = run_differential(lbl::CODE_B6E49D, call());
    EXPECT_TRUE(o.cpu.flag_c);
    EXPECT_EQ(word(o, kHits + kCtrl), 1);
    EXPECT_EQ(word(o, kSub + kBoss), 7);
    EXPECT_EQ(word(o, kClass + kBoss), 0);
    EXPECT_EQ(word(o, kXSpeed + kBoss), 0);
    EXPECT_EQ(word(o, kYTarget + kBoss), 0);
    // $FE00 is -$0200 as a signed word, so the old speed $0300 is replaced and not adjusted.
    EXPECT_EQ(word(o, kYSpeed + kBoss), 0xFE00);
    EXPECT_EQ(word(o, kXSpeed + kCtrl), 0x0110);
    EXPECT_EQ(word(o, kW1341 + kCtrl), 0x0220);
    EXPECT_EQ(word(o, kW1105 + kCtrl), 0x0330);
    EXPECT_EQ(word(o, kXFrac + kCtrl), 0x0440);
    EXPECT_EQ(word(o, kRate + kCtrl), 0x04FF); // $0500 + $FFFF wraps
    EXPECT_EQ(call_names(o), (Names{"Anim_Start", "Sound_QueueSFX_Far"}));
    ASSERT_GE(o.calls.size(), 2u);
    EXPECT_EQ(o.calls[0].a, 0x01A2);
    EXPECT_EQ(o.calls[1].a, 0x0066);

    // On the last hit the boss drifts toward its place X at $0080. The sign follows place X minus
    // X: $0010 - $0100 is negative and gives $FF80, while a difference of 0 counts as positive.
    struct Case {
        uint16_t place_x, x, drift;
    } const last[] = {{0x0100, 0x0100, 0x0080}, {0x0010, 0x0100, 0xFF80}, {0x0200, 0x0100, 0x0080}};
    // Only the words that vary are set again. A run starts from the words stored with wram_word
    // and its results are seen only in the Outcome, so the event is still pending and the class
    // still 7 here, although the run above ended with class 0.
    for (const Case& c : last) {
        SCOPED_TRACE(c.place_x);
        wram_word(kHits + kCtrl, 1);
        wram_word(kPlaceX + kBoss, c.place_x);
        wram_word(kX + kBoss, c.x);
        o = run_differential(lbl::CODE_B6E49D, call());
        EXPECT_TRUE(o.cpu.flag_c);
        EXPECT_EQ(word(o, kHits + kCtrl), 1); // never stored as 0
        EXPECT_EQ(word(o, kSub + kBoss), 9);
        EXPECT_EQ(word(o, kXSpeed + kBoss), c.drift);
        EXPECT_EQ(word(o, kYSpeed + kBoss), 0);
        EXPECT_EQ(word(o, kCount + kBoss), 2);
        EXPECT_EQ(word(o, kXSpeed + kCtrl), 0x0100); // parameters unchanged
        EXPECT_EQ(call_names(o), (Names{"Anim_Start", "Sound_QueueSFX_Far"}));
        ASSERT_GE(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].a, 0x01A3);
    }
}

// The run is stopped at each yield point and continued from there. The count is checked first,
// because with a single stop the resume check would cover nothing but the entry.
TEST_F(HitCheckTest, ResumesFromEveryBlock) {
    wram_word(kEvent + kBoss, 1);
    const auto points = yield_points(lbl::CODE_B6E49D, call());
    ASSERT_GT(points.size(), 1u); // every block is a stop
    EXPECT_EQ(points[0].block, 0xB6E49Du);
    expect_every_yield_resumes(lbl::CODE_B6E49D, call());
}

// ---- Movement steps -------------------------------------------------------------------

class MovementTest : public BossSupportTest {
protected:
    void SetUp() override {
        // The extra stub below serves CODE_B6E58B, which eases the X speed before moving; the
        // calls of CODE_B6E592 do not include it.
        BossSupportTest::SetUp();
        stub(lbl::CODE_BFB21B, StubReturn::kRtl);
        wram_word(kY + kBoss, 0x0100);
        wram_word(kBaseY + kBoss, 0x0100);
        wram_word(kBaseY + kCtrl, 0x0000);
        wram_word(kYSpeed + kCtrl, 0x0300);
        wram_word(kYTarget + kBoss, 0x0010);
        // X $0101 plus frame counter 2 is $0103, no multiple of 4, so by default the random step
        // at the end is taken.
        wram_word(kX + kBoss, 0x0101);
        wram_word(kPlaceX + kBoss, 0x0100);
        wram_word(kTargetX + kBoss, 0x0140);
        wram_word(kXTarget + kBoss, 0x0040);
        wram_word(kAttr + kBoss, 0x0000);
        wram_word(wram::FrameCounter, 0x0002);
    }
};

// The hop starts only when Y is below the base value: $0100 equals it and does nothing, $00FF is
// one less and hops. The sound is queued before any of the movement services run.
TEST_F(MovementTest, HopBelowTheFloor) {
    for (uint16_t y : {uint16_t{0x0100}, uint16_t{0x00FF}}) {
        SCOPED_TRACE(y);
        wram_word(kY + kBoss, y);
        Outcome o = run_differential(lbl::CODE_B6E592, call());
        const bool hop = y == 0x00FF;
        // Both paths end with 4 taken off the Y target. A hop first loads the controller's $0300,
        // giving $02FC; without one the old $0010 becomes $000C.
        EXPECT_EQ(word(o, kYTarget + kBoss), hop ? 0x02FC : 0x000C);
        const Names with{"Sound_QueueSFX_Alt_Far", "CODE_BFB1CD", "Sprite_ApplyVelocity_Map",
                         "Player_GetIndexOffset_Far", "CODE_BFFA4D"};
        const Names without{"CODE_BFB1CD", "Sprite_ApplyVelocity_Map", "Player_GetIndexOffset_Far",
                            "CODE_BFFA4D"};
        EXPECT_EQ(call_names(o), hop ? with : without);
        if (hop) {
            ASSERT_GE(o.calls.size(), 1u);
            EXPECT_EQ(o.calls[0].a, 0x0059);
        }
        EXPECT_EQ(o.cpu.x, kBoss);
        EXPECT_EQ(o.cpu.y, kHero);
        EXPECT_EQ(o.cpu.a, 0x5555);
    }
}

// With the flip bit clear, place X is a lower limit for X; with it set, an upper one. The turn
// needs X at or past the turn point in the direction of the target's sign, where 0 counts as
// rightward. Turning left stores $FFC0 and moves the point back by $0C, $0180 to $0174; turning
// right stores $0040 and moves it to $018C. The target is set and not negated, as the row starting
// from 0 shows.
TEST_F(MovementTest, XLimitAndPacingTurns) {
    struct Case {
        const char* what;
        uint16_t attr, x, place_x, turn_x, x_target;
        uint16_t x_after, turn_x_after, x_target_after;
    } const cases[] = {
        {"flip clear, on the limit", 0x0000, 0x0100, 0x0100, 0x0200, 0x0040, 0x0100, 0x0200, 0x0040},
        {"flip clear, left of the limit", 0x0000, 0x0080, 0x0100, 0x0200, 0x0040, 0x0100, 0x0200, 0x0040},
        {"flip set, right of the limit", 0x4000, 0x0180, 0x0100, 0x0000, 0xFFC0, 0x0100, 0x0000, 0xFFC0},
        {"flip set, on the limit", 0x4000, 0x0100, 0x0100, 0x0000, 0xFFC0, 0x0100, 0x0000, 0xFFC0},
        {"on the turn point, target 0", 0x0000, 0x0180, 0x0100, 0x0180, 0x0000, 0x0180, 0x0174, 0xFFC0},
        // On the point the turn does not depend on the direction: moving left it turns too.
        {"on the turn point, moving left", 0x0000, 0x0180, 0x0100, 0x0180, 0xFFC0, 0x0180, 0x018C, 0x0040},
        {"left-moving, one left of the point", 0x0000, 0x017F, 0x0100, 0x0180, 0xFFC0, 0x017F, 0x018C, 0x0040},
        {"right-moving, one left of the point", 0x0000, 0x017F, 0x0100, 0x0180, 0x0040, 0x017F, 0x0180, 0x0040},
        {"right-moving, past the point", 0x0000, 0x0181, 0x0100, 0x0180, 0x0040, 0x0181, 0x0174, 0xFFC0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(kAttr + kBoss, c.attr);
        wram_word(kX + kBoss, c.x);
        wram_word(kPlaceX + kBoss, c.place_x);
        // The limit rows keep the turn point well away from X, and the turn rows keep X on the
        // allowed side of place X, so a row exercises one of the two rules at a time.
        wram_word(kTargetX + kBoss, c.turn_x);
        wram_word(kXTarget + kBoss, c.x_target);
        Outcome o = run_differential(lbl::CODE_B6E592, call());
        EXPECT_EQ(word(o, kX + kBoss), c.x_after);
        EXPECT_EQ(word(o, kTargetX + kBoss), c.turn_x_after);
        EXPECT_EQ(word(o, kXTarget + kBoss), c.x_target_after);
    }
}

// The test is on X plus the frame counter, not on the counter alone, so the frame that is skipped
// shifts with the boss's position. Here $0102 + 2 = $0104 leaves A at 0 instead of the stub's
// $5555.
TEST_F(MovementTest, RandomStepSkippedOnEveryFourthFrame) {
    wram_word(kX + kBoss, 0x0102); // + FrameCounter 2: a multiple of 4
    Outcome o = run_differential(lbl::CODE_B6E592, call());
    EXPECT_EQ(o.cpu.a, 0);
    ASSERT_FALSE(o.calls.empty());
    EXPECT_EQ(call_names(o).back(), "Player_GetIndexOffset_Far");
}

TEST_F(MovementTest, PacingEasesTheXSpeedFirst) {
    Outcome o = run_differential(lbl::CODE_B6E58B, call());
    EXPECT_EQ(call_names(o)[0], "CODE_BFB21B");
    ASSERT_GE(o.calls.size(), 1u);
    EXPECT_EQ(o.calls[0].a, 0);
    EXPECT_EQ(o.cpu.x, kBoss);
    // The stack pointer is back at its start value, so the near and far returns along this path
    // balance.
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

// ---- Spawn on request and draw order -----------------------------------------------------

class BossSpawnTest : public BossSupportTest {
protected:
    // CODE_B6E775 was registered as a listing by the base SetUp. Stubbing it afterwards isolates
    // the spawn step, so these tests see only that the placement is called, and DrawOrderTest
    // covers what it does.
    void SetUp() override {
        BossSupportTest::SetUp();
        stub_spawn();
        stub(lbl::CODE_B6E775, StubReturn::kRts);
        wram_word(kScript + kCtrl, 0xC000);
        wram_word(kAttr + kBoss, 0x4000);
        wram_word(kXSpeed + kBoss, 0x0123);
        wram_word(kRate + kBoss, 0x0111);
    }
};

// A spawn needs bit 15 of the children word. On success the bit is cleared and one is subtracted:
// $8003 becomes $0002, and $8000 wraps from 0 to $FFFF. Without the bit nothing is called, even
// for $7FFF.
TEST_F(BossSpawnTest, RequestsAndCounts) {
    struct Case {
        uint16_t children, after;
        bool spawns;
    } const cases[] = {{0x0003, 0x0003, false}, {0x7FFF, 0x7FFF, false}, {0x8001, 0x0000, true},
                       {0x8000, 0xFFFF, true}, {0x8003, 0x0002, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.children);
        wram_word(kChildren + kBoss, c.children);
        Outcome o = run_differential(lbl::CODE_B6E61D, spawn_call());
        EXPECT_EQ(word(o, kChildren + kBoss), c.after);
        if (c.spawns) {
            EXPECT_EQ(call_names(o), (Names{"CODE_B5804C", "CODE_B6E775", "Sound_QueueSFX_Far",
                                            "Player_GetIndexOffset_Far"}));
            ASSERT_GE(o.calls.size(), 3u);
            // The controller's script word is passed to the spawn entry in Y.
            EXPECT_EQ(o.calls[0].y, 0xC000);
            EXPECT_EQ(o.calls[2].a, 0x0067);
            EXPECT_EQ(word(o, kCtrlSlot + kChild), kCtrl);
            EXPECT_EQ(word(o, kYSpeed + kChild), 0x01C0);
        } else {
            EXPECT_EQ(call_names(o), Names{});
        }
        // The boss's own words other than $1375 stay.
        EXPECT_EQ(word(o, kXSpeed + kBoss), 0x0123);
        EXPECT_EQ(word(o, kAttr + kBoss), 0x4000);
        EXPECT_EQ(word(o, kRate + kBoss), 0x0111);
    }
    // When the spawn fails, the word keeps both its request bit and its count, so the request
    // still stands at the next call. Placement, sound and throw are skipped.
    fail_ = true;
    wram_word(kChildren + kBoss, 0x8002);
    Outcome o = run_differential(lbl::CODE_B6E61D, spawn_call());
    EXPECT_EQ(word(o, kChildren + kBoss), 0x8002);
    EXPECT_EQ(call_names(o), Names{"CODE_B5804C"});
}

// The difference is hero X minus child X. If the hero is at least 48 ahead in the facing
// direction, the speed is the difference times 8: 48 * 8 = $0180, and $8000 * 8 keeps only 0 in 16
// bits. Otherwise the speed is a fixed $0180 or $FE80 by facing, and the rate becomes $0180. At 47
// the two differ, as aiming would give $0178.
TEST_F(BossSpawnTest, ThrowAimedOrFixed) {
    struct Case {
        const char* what;
        uint16_t boss_attr, hero_x;
        uint16_t speed, attr, dir, rate;
        uint16_t fixed;
    } const cases[] = {
        {"hero ahead at 47: fixed step, facing right", 0x4000, 0x0100 + 47, 0x0180, 0x5000, 0x8002, 0x0180, 1},
        {"hero ahead at 48: aimed", 0x4000, 0x0100 + 48, 0x0180, 0x1000, 0x4001, 0x0100, 0},
        {"hero ahead, left, at 48: aimed and turned", 0x0000, 0x0100 - 48, 0xFE80, 0x5000, 0x8002, 0x0100, 0},
        {"difference 0, facing right", 0x4000, 0x0100, 0x0180, 0x5000, 0x8002, 0x0180, 1},
        {"difference 0, facing left", 0x0000, 0x0100, 0xFE80, 0x1000, 0x4001, 0x0180, 1},
        {"hero behind, facing right", 0x4000, 0x0080, 0x0180, 0x5000, 0x8002, 0x0180, 1},
        {"difference $8000, facing left: aimed, speed 0", 0x0000, 0x8100, 0x0000, 0x1000, 0x4001, 0x0100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(kChildren + kBoss, 0x8001);
        wram_word(kAttr + kBoss, c.boss_attr);
        wram_word(kX + kHero, c.hero_x);
        Outcome o = run_differential(lbl::CODE_B6E61D, spawn_call());
        EXPECT_EQ(word(o, kXSpeed + kChild), c.speed);
        // Turning the child flips attribute bit $4000 and changes its hits word from $4001 to
        // $8002 together. In the aimed rows this goes with a negative speed, in the fixed rows
        // with a positive one.
        EXPECT_EQ(word(o, kAttr + kChild), c.attr);
        EXPECT_EQ(word(o, kHits + kChild), c.dir);
        EXPECT_EQ(word(o, kRate + kChild), c.rate);
        // Word $50 tells which path was taken: 1 for the fixed throw, 0 for the aimed one.
        EXPECT_EQ(word(o, 0x50), c.fixed);
    }
}

class DrawOrderTest : public BossSupportTest {
protected:
    void SetUp() override {
        BossSupportTest::SetUp();
        wram_word(wram::SpawnedSpriteSlot, kChild);
        // The list starts as an identity: position n holds slot n, for the 26 even positions 0 to
        // $32.
        for (uint16_t n = 0; n <= 0x32; n += 2) wram_word(kDrawList + n, n);
    }
    // This is a true swap only while both entries still hold their own offsets, so the list has to
    // be reset before another placement. If pos equals slot, nothing changes.
    void place(uint16_t slot, uint16_t pos) {
        // Swap the slot into the position (the identity list holds it at its own offset).
        wram_word(kDrawList + pos, slot);
        wram_word(kDrawList + slot, pos);
    }
};

// The sprite with the larger key belongs at the lower position. The new sprite's key is copied
// from its draw base first, even when the keys are equal, and the two list entries are then
// exchanged only if their order disagrees with the keys.
TEST_F(DrawOrderTest, ExchangesOnlyWhenTheKeysContradictThePositions) {
    struct Case {
        const char* what;
        uint16_t boss_key, child_base;
        bool child_lower; // the child stands at the lower position
        bool exchanged;
    } const cases[] = {
        {"equal keys", 0x0040, 0x0040, false, false},
        {"new larger, already lower", 0x0040, 0x0050, true, false},
        {"new larger, higher", 0x0040, 0x0050, false, true},
        {"new smaller, lower", 0x0050, 0x0040, true, true},
        {"new smaller, higher", 0x0050, 0x0040, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(kDrawKey + kBoss, c.boss_key);
        wram_word(kDrawBase + kChild, c.child_base);
        // The boss at its own position $10, the child at $14 (higher) or $0C (lower).
        for (uint16_t n = 0; n <= 0x32; n += 2) wram_word(kDrawList + n, n);
        const uint16_t child_pos = c.child_lower ? 0x000C : 0x0014;
        place(kChild, child_pos);
        Outcome o = run_differential(lbl::CODE_B6E775, call());
        EXPECT_EQ(word(o, kDrawKey + kChild), c.child_base);
        EXPECT_EQ(word(o, kDrawList + child_pos), c.exchanged ? kBoss : kChild);
        EXPECT_EQ(word(o, kDrawList + kBoss), c.exchanged ? kChild : kBoss);
        if (c.boss_key == c.child_base) {
            EXPECT_EQ(word(o, 0x78), 0); // returns before $76 and $78
        }
    }
}

TEST_F(DrawOrderTest, ASpawnerAtPosition32MakesNoExchange) {
    // The scans look at positions $30 down to 0: the spawner at $32 is not
    // found, and nothing outside the list is read or written.
    wram_word(kDrawKey + kBoss, 0x0040);
    wram_word(kDrawBase + kChild, 0x0050);
    place(kBoss, 0x0032);
    // A scan that ran one step past position 0 would find this entry. A missing spawner taken as
    // position -2 would also seem lower than the child, and with key $0050 against $0040 that
    // would cause an exchange.
    wram_word(kDrawList - 2, kBoss); // a match just below the list must not be taken
    Outcome o = run_differential(lbl::CODE_B6E775, call());
    for (uint16_t n = 0; n <= 0x32; n += 2)
        EXPECT_EQ(word(o, kDrawList + n), n == 0x32 ? kBoss : (n == kBoss ? 0x0032 : n)) << n;
    EXPECT_EQ(word(o, kDrawList - 2), kBoss);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    // The new sprite at $32: found spawner, unfound new sprite, no exchange.
    place(kBoss, kBoss);
    // The keys now do call for an exchange, since the new sprite has the larger key and the higher
    // position. That nothing moves shows that position $32 is not scanned.
    place(kChild, 0x0032);
    o = run_differential(lbl::CODE_B6E775, call());
    EXPECT_EQ(word(o, kDrawList + 0x32), kChild);
    EXPECT_EQ(word(o, kDrawList + kBoss), kBoss);
}

// CODE_B6E775 is not stubbed in this fixture, so the spawn step calls the real listing and the
// stops include points inside the nested call, where a resume has to restore the caller's return
// as well.
TEST_F(DrawOrderTest, ResumesFromEveryBlockWithATranslatedCallee) {
    stub_spawn();
    wram_word(kChildren + kBoss, 0x8001);
    wram_word(kDrawBase + kChild, 0x0040);
    const auto points = yield_points(lbl::CODE_B6E61D, spawn_call());
    ASSERT_GT(points.size(), 1u); // the draw-order step's blocks too
    EXPECT_EQ(points[0].block, 0xB6E61Du);
    expect_every_yield_resumes(lbl::CODE_B6E61D, spawn_call());
}

} // namespace
