// The step-script boss of bank $B6: its sub-machine CODE_B6E7D9 with the
// camera lean, the opening waits and the step script (CODE_B6E816,
// CODE_B6E826, CODE_B6E83C), the lead-in and hit phase, hold, run and turn,
// the move record, fall and spawn-run set-up, the spawn run, delays and
// animation requests, the controller request, hero placement and camera
// lock. All are in effect form with reconstructed listings; the services
// (animation engine, contact and hit tests, spawn entries, run step, blink,
// camera bounds, terrain collision) are stubs and the differential runs
// leave the dead stack out.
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

// Slots are byte offsets added to a column's base, so the boss's sub-state is at $152D + $10 =
// $153D. The boss and its controller use the same columns for different things, so a test has to
// name the right slot with each column.
constexpr uint16_t kBoss = 0x0010, kCtrl = 0x0020, kHero = 0x0002, kLinked = 0x0018, kNew = 0x0024;
constexpr uint16_t kX = 0x0B19, kAttr = 0x0C69, kW0C35 = 0x0C35, kW0DB9 = 0x0DB9, kCtrlSlot = 0x0DED;
constexpr uint16_t kW0E21 = 0x0E21, kXSpeed = 0x0E89, kYSpeed = 0x0EF1, kXTarget = 0x0F25, kW0F8D = 0x0F8D;
constexpr uint16_t kTargetX = 0x0FC1, kHitFlags = 0x109D, kAnim = 0x10D1, kW1105 = 0x1105, kW116D = 0x116D;
constexpr uint16_t kClass = 0x11A1, kW11D5 = 0x11D5, kW130D = 0x130D, kW1341 = 0x1341, kW1375 = 0x1375;
constexpr uint16_t kW13E9 = 0x13E9, kList = 0x145D, kListBank = 0x1491, kW14C5 = 0x14C5, kW14F9 = 0x14F9;
constexpr uint16_t kSub = 0x152D, kW1561 = 0x1561, kW1631 = 0x1631;
// From here on the addresses are single words, used without a slot.
constexpr uint16_t kLean = 0x1A69, kCameraX = 0x088B, kLowBound = 0x1B23, kHighBound = 0x1B25;
constexpr uint16_t kRequest = 0x1E0F, kHeroEvent = 0x1E2B, kGameFlags = 0x0579;

uint16_t rd(RecompCpu* cpu, uint16_t a) { return kit_rd16(cpu, 0x7E0000u + a); }
void wr(RecompCpu* cpu, uint16_t a, uint16_t v) { kit_wr16(cpu, 0x7E0000u + a, v); }

// The state routines can be entered directly or through the dispatcher. Script and move data
// belong to the controller's slot, while sub-state, position and animation belong to the boss's.
class StepScriptBossTest : public routine_test::RoutineTest {
protected:
    // The index is the sub-state number, so the order must match the numbers the tests store in
    // the sub-state word: entry 17, for instance, is read from $B6E7EC + 34 = $B6E80E.
    static constexpr const KitLabel* kStates[21] = {
        &lbl::CODE_B6E816, &lbl::CODE_B6E826, &lbl::CODE_B6E83C, &lbl::CODE_B6E87E, &lbl::CODE_B6E88C,
        &lbl::CODE_B6E8C8, &lbl::CODE_B6E8D0, &lbl::CODE_B6E90A, &lbl::CODE_B6E92A, &lbl::CODE_B6E932,
        &lbl::CODE_B6E996, &lbl::CODE_B6E9B1, &lbl::CODE_B6EA0A, &lbl::CODE_B6EA63, &lbl::CODE_B6EA7B,
        &lbl::CODE_B6EA7F, &lbl::CODE_B6EA94, &lbl::CODE_B6EAA6, &lbl::CODE_B6EAAA, &lbl::CODE_B6EB23,
        &lbl::CODE_B6EB31};

    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_B6E7D9);
        for (const KitLabel* l : kStates) rom_listing(*l);
        rom_listing(lbl::CODE_B6FB74);
        // The cast drops the bank, as the table holds addresses within bank $B6.
        for (int i = 0; i < 21; ++i) rom_word(0xB6E7EC + 2u * i, static_cast<uint16_t>(kStates[i]->addr));
        stub(lbl::Anim_Advance, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->x = rd(cpu, wram::CurrentSpriteSlot); });
        stub(lbl::Anim_Start, StubReturn::kRtl, [](RecompCpu* cpu) {
            // The animation number passed in A is kept in the boss's own column, where the tests
            // read which animation was started.
            wr(cpu, kAnim + rd(cpu, wram::CurrentSpriteSlot), cpu->a);
            // The data bank is left changed, so a routine that goes on after starting an animation
            // cannot count on its old bank.
            cpu->db = 0xBE;
        });
        stub(lbl::CODE_BFC6EE, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->flag_c = 0; });
        stub(lbl::CODE_BFC703, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->flag_c = 0; });
        stub(lbl::CODE_BFC6C9, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t s = rd(cpu, wram::CurrentSpriteSlot);
            const uint16_t ev = rd(cpu, 0x1595 + s);
            // The event is consumed whether or not it counts as a hit; an event of 2 is cleared
            // too, but returns with carry clear.
            wr(cpu, 0x1595 + s, 0);
            cpu->flag_c = ev == 1 || ev == 0x20;
            cpu->x = s;
        });
        stub(lbl::Player_GetIndexOffset_Far, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->y = kHero; });
        stub(lbl::Sound_QueueSFX_Alt_Far, StubReturn::kRtl);
        stub(lbl::CODE_B5804C, StubReturn::kRtl, [](RecompCpu* cpu) {
            // The same slot is handed out on each call, so a second spawn overwrites what the
            // first one left there. Carry clear reports success.
            wr(cpu, wram::SpawnedSpriteSlot, kNew);
            cpu->flag_c = 0;
            cpu->a = 0;
            cpu->db = 0xB5;
        });
        stub(lbl::Sprite_Despawn, StubReturn::kRtl, [](RecompCpu* cpu) { wr(cpu, 0x0D45 + rd(cpu, wram::CurrentSpriteSlot), 0); });
        stub(lbl::CODE_B6DA26, StubReturn::kRts, [](RecompCpu* cpu) { cpu->flag_c = 1; });
        stub(lbl::CODE_BFFB78, StubReturn::kRtl);
        stub(lbl::CODE_B6FC74, StubReturn::kRtl, [](RecompCpu* cpu) {
            // Both bounds take the camera's x, which leaves the camera no range to scroll in.
            wr(cpu, kLowBound, rd(cpu, kCameraX));
            wr(cpu, kHighBound, rd(cpu, kCameraX));
            wr(cpu, 0x1929, 1);
            cpu->a = 1;
        });
        // The run step: x moves by the speed's whole pixels; carry set once on or past the target.
        stub(lbl::CODE_B6F006, StubReturn::kRts, [](RecompCpu* cpu) {
            const uint16_t s = rd(cpu, wram::CurrentSpriteSlot);
            const uint16_t x0 = rd(cpu, kX + s), t = rd(cpu, kTargetX + s);
            const uint16_t x1 = static_cast<uint16_t>(x0 + static_cast<int8_t>(rd(cpu, kXSpeed + s) >> 8));
            // Arrival is being on the target or having changed sides, so it works in both
            // directions. From $017F at 2 a frame the new x is $0181, past $0180, and the slot is
            // put on $0180 exactly.
            const bool arrived = x1 == t || ((x1 >= t) != (x0 >= t));
            wr(cpu, kX + s, arrived ? t : x1);
            cpu->flag_c = arrived;
            cpu->x = s;
        });
        wram_word(wram::CurrentSpriteSlot, kBoss);
        wram_word(kCtrlSlot + kBoss, kCtrl);
        wram_word(kW1561 + kCtrl, 1); // no camera lean unless a test asks
    }
    // The state number only fills A and X with the table offset; it does not write the sub-state
    // word, which a test has to set itself when it goes through the dispatcher or checks that
    // word.
    static Entry state_entry(uint16_t sub) {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.dead_stack = true;
        e.y = kBoss;
        e.a = e.x = static_cast<uint16_t>(2 * sub);
        return e;
    }
    // Builds the following frame from the end of an outcome. Stack pointer and Y are set again
    // because the routine has returned and may have changed Y; the table offset is not set up
    // again.
    static Entry next(const Outcome& o) {
        Entry e = routine_test::continuing(o);
        e.jsl = e.tail_jump = e.dead_stack = true;
        e.s = 0x01FF;
        e.y = kBoss;
        return e;
    }
    // Runs a state routine directly for `frames` frames from the fixture.
    Outcome frames(const KitLabel& state, int n) {
        // The first frame starts from the fixture, later ones from the outcome before. Calling
        // this twice therefore repeats the same opening frames and does not carry on; to carry on,
        // pass the outcome to next().
        Outcome o = run_differential(state, state_entry(0));
        for (int f = 1; f < n; ++f) {
            const Outcome prev = o;
            o = run_differential(state, next(prev));
        }
        return o;
    }
};

TEST_F(StepScriptBossTest, DispatcherLeansTheCameraWhileTheControllerAllows) {
    struct Case {
        const char* what;
        // The lean begins at a distance of 112: hero to the right gives $FFC0, to the left $0040,
        // and 111 either way gives 0. With the controller's word non-zero the lean is not written
        // at all, so the $7777 stays.
        uint16_t probe, hero_x;
        uint16_t lean;
    } const cases[] = {
        {"probe off", 1, 0x0300, 0x7777},      {"111 right", 0, 0x0200 + 111, 0x0000},
        {"111 left", 0, 0x0200 - 111, 0x0000}, {"112 right", 0, 0x0200 + 112, 0xFFC0},
        {"112 left", 0, 0x0200 - 112, 0x0040}, {"on the boss", 0, 0x0200, 0x0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(kW1561 + kCtrl, c.probe);
        wram_word(kX + kBoss, 0x0200);
        wram_word(kX + kHero, c.hero_x);
        wram_word(kLean, 0x7777);
        // Sub-state 17 just advances the animation, so nothing but the dispatcher touches the
        // lean.
        wram_word(kSub + kBoss, 17); // animation only
        Outcome o = run_differential(lbl::CODE_B6E7D9, state_entry(0));
        EXPECT_EQ(word(o, kLean), c.lean);
        ASSERT_FALSE(o.calls.empty());
        EXPECT_EQ(call_names(o).back(), "Anim_Advance");
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_EQ(o.cpu.y, kBoss);
    }
    // A word that names none of the states runs in the interpreter.
    rom_word(0xB6E7EC + 2 * 17, 0xFD00);
    rom(0xB6FD00, {0xA9, 0x34, 0x12, 0x6B}); // LDA #$1234; RTL, in ROM no listing holds
    Outcome o = run_translated(lbl::CODE_B6E7D9, state_entry(0));
    // The value can only come from the bytes placed at $B6FD00, which shows that the table word
    // was followed.
    EXPECT_EQ(o.cpu.a, 0x1234);
    const auto points = yield_points(lbl::CODE_B6E7D9, state_entry(0));
    ASSERT_GT(points.size(), 2u); // the stand-in's jump, the label, then every block
    EXPECT_EQ(points[1].block, 0xB6E7D9u);
    expect_every_yield_resumes(lbl::CODE_B6E7D9, state_entry(0));
}

TEST_F(StepScriptBossTest, OpeningWaits) {
    wram_word(kSub + kBoss, 0);
    wram_word(kW1375 + kBoss, 0);
    Outcome o = frames(lbl::CODE_B6E816, 1);
    // A count already at 0 ends the wait in that frame and loads 180 for the next one.
    EXPECT_EQ(word(o, kSub + kBoss), 1);
    EXPECT_EQ(word(o, kW1375 + kBoss), 180);
    // A count of 3 holds for three frames and moves on in the fourth. Both calls below begin again
    // from this 3.
    wram_word(kW1375 + kBoss, 3);
    o = frames(lbl::CODE_B6E816, 3);
    EXPECT_EQ(word(o, kSub + kBoss), 0);
    o = frames(lbl::CODE_B6E816, 4);
    EXPECT_EQ(word(o, kSub + kBoss), 1);

    struct Case {
        uint16_t camera, bound, count;
        uint16_t sub_after, count_after;
    } const cases[] = {{0x017F, 0x0100, 5, 1, 4}, {0x0180, 0x0100, 5, 2, 5}, {0x0100, 0x0180, 5, 2, 5},
                       {0x0100, 0x0100, 0, 2, 0xFFFF}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.camera);
        wram_word(kSub + kBoss, 1);
        wram_word(kCameraX, c.camera);
        wram_word(kLowBound, c.bound);
        wram_word(kW1375 + kBoss, c.count);
        o = run_differential(lbl::CODE_B6E826, state_entry(1));
        EXPECT_EQ(word(o, kSub + kBoss), c.sub_after);
        EXPECT_EQ(word(o, kW1375 + kBoss), c.count_after);
    }
    wram_word(kSub + kBoss, 1);
    wram_word(kCameraX, 0x0100);
    wram_word(kLowBound, 0x0100);
    wram_word(kW1375 + kBoss, 180);
    // 180 frames bring the count to 0 and the state still holds; the 181st takes it below 0.
    o = frames(lbl::CODE_B6E826, 180);
    EXPECT_EQ(word(o, kSub + kBoss), 1);
    o = run_differential(lbl::CODE_B6E826, next(o));
    EXPECT_EQ(word(o, kSub + kBoss), 2);
}

TEST_F(StepScriptBossTest, StepRecordsAreAppliedWhenTheCountdownRunsOut) {
    // Record at +0: two pairs for $1105 (the second wins), $130D := 6, the end,
    // next +$10; record at +$10: only the zero word, next +$20.
    const uint16_t rec[] = {kW1105, 0x1111, kW1105, 0x2222, kW130D, 0x0006, 0x0000, 0x0010};
    for (int i = 0; i < 8; ++i) rom_word(0xB6EB45 + 2u * i, rec[i]);
    rom_word(0xB6EB55, 0x0000);
    rom_word(0xB6EB57, 0x0020);
    wram_word(kSub + kBoss, 2);
    // The controller's $130D is what the boss takes as its sub-state after a record. With 2 in it,
    // a record that doesn't write $130D leaves the boss in the step script.
    wram_word(kW130D + kCtrl, 2);
    wram_word(kW116D + kCtrl, 0x0000);
    wram_word(kW1341 + kCtrl, 2);
    Outcome o = run_differential(lbl::CODE_B6E83C, state_entry(2));
    EXPECT_EQ(word(o, kW1341 + kCtrl), 1); // not yet
    EXPECT_EQ(word(o, kW116D + kCtrl), 0);
    EXPECT_EQ(word(o, kSub + kBoss), 2);
    // The countdown is reduced before it is tested, so 2 waits one frame and the record is applied
    // in the second.
    o = run_differential(lbl::CODE_B6E83C, next(o));
    EXPECT_EQ(word(o, kW1341 + kCtrl), 0);
    EXPECT_EQ(word(o, kW1105 + kCtrl), 0x2222);
    EXPECT_EQ(word(o, kW130D + kCtrl), 6);
    EXPECT_EQ(word(o, kSub + kBoss), 6); // the same frame
    EXPECT_EQ(word(o, kW116D + kCtrl), 0x0010);
    EXPECT_EQ(word(o, 0x50), kCtrl);
    // The pointer has passed three pairs and the zero word, 14 bytes: $EB45 + $0E = $EB53.
    EXPECT_EQ(word(o, 0x4C), 0xEB53); // at the next-record word
    EXPECT_EQ(word(o, 0x4E), 0x00B6);
    // A zero word only moves to the next record; a countdown at 0 or below applies at once.
    wram_word(kW116D + kCtrl, 0x0010);
    wram_word(kW1341 + kCtrl, 0);
    o = run_differential(lbl::CODE_B6E83C, state_entry(2));
    EXPECT_EQ(word(o, kW116D + kCtrl), 0x0020);
    // Still 0 although the run before wrote $2222, since that run's memory is not carried back
    // into the fixture. It also shows that the empty record wrote no pair.
    EXPECT_EQ(word(o, kW1105 + kCtrl), 0);
    EXPECT_EQ(word(o, kSub + kBoss), 2);
    // The record address wraps within bank $B6: $EB45 + $14CB = $B6:0010, the WRAM mirror.
    wram_word(kW116D + kCtrl, 0x14CB);
    // The same layout as in ROM: one pair, the zero word, the next offset. The countdown is still
    // 0 in the fixture, so it is applied in this frame.
    wram_word(0x0010, kW1105);
    wram_word(0x0012, 0x3333);
    wram_word(0x0014, 0x0000);
    wram_word(0x0016, 0x0040);
    o = run_differential(lbl::CODE_B6E83C, state_entry(2));
    EXPECT_EQ(word(o, kW1105 + kCtrl), 0x3333);
    EXPECT_EQ(word(o, kW116D + kCtrl), 0x0040);
}

TEST_F(StepScriptBossTest, LeadInAndHitPhase) {
    wram_word(kSub + kBoss, 3);
    wram_word(kW0DB9 + kBoss, 0x8080);
    Outcome o = run_differential(lbl::CODE_B6E87E, state_entry(3));
    EXPECT_EQ(word(o, kW0DB9 + kBoss), 0);
    EXPECT_EQ(word(o, kSub + kBoss), 4);
    EXPECT_EQ(word(o, kAnim + kBoss), 0x01A6);

    struct Case {
        uint16_t event, anim;
        // Values 1 and $20 are the ones the hit-test stub accepts; 0 and 2 must leave the boss as
        // it was. The last case asks for animation 0, which here is a real number and not a sign
        // for none.
        bool hit;
    } const cases[] = {{0, 0x0123, false}, {2, 0x0123, false}, {1, 0x0123, true}, {0x20, 0x0000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        wram_word(kSub + kBoss, 4);
        wram_word(0x1595 + kBoss, c.event);
        wram_word(kClass + kBoss, 7);
        wram_word(kAnim + kCtrl, c.anim);
        // A start value that no case asks for, so that even a started animation 0 shows as a
        // change.
        wram_word(kAnim + kBoss, 0x0055);
        // The boss's $14F9 names the slot that is removed with the hit.
        wram_word(kW14F9 + kBoss, kLinked);
        wram_word(0x0D45 + kLinked, 0x0033);
        o = run_differential(lbl::CODE_B6E88C, state_entry(4));
        EXPECT_EQ(word(o, 0x1595 + kBoss), 0);
        EXPECT_EQ(word(o, kSub + kBoss), c.hit ? 5 : 4);
        EXPECT_EQ(word(o, kClass + kBoss), c.hit ? 0 : 7);
        // Removal acts on the current slot, so the routine has to make the linked slot current for
        // that call and put the boss back afterwards. Left out, the rest of the frame would work
        // on the freed sprite.
        EXPECT_EQ(word(o, wram::CurrentSpriteSlot), kBoss);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        if (c.hit) {
            EXPECT_EQ(call_names(o), (Names{"CODE_BFC703", "CODE_BFC6C9", "Anim_Start", "Sound_QueueSFX_Alt_Far",
                                            "CODE_B5804C", "Sprite_Despawn"}));
            EXPECT_EQ(word(o, kAnim + kBoss), c.anim); // 0 starts animation 0
            ASSERT_GE(o.calls.size(), 5u);
            EXPECT_EQ(o.calls[3].a, 0);
            EXPECT_EQ(o.calls[4].y, 0xF6BD);
            EXPECT_EQ(word(o, 0x0D45 + kLinked), 0); // spawned first, then freed
        } else {
            EXPECT_EQ(call_names(o), (Names{"CODE_BFC703", "CODE_BFC6C9", "Anim_Advance"}));
            EXPECT_EQ(word(o, 0x0D45 + kLinked), 0x0033);
        }
    }
}

TEST_F(StepScriptBossTest, HoldsRunStartAndRunToTheTarget) {
    Outcome o = run_differential(lbl::CODE_B6E8C8, state_entry(5));
    EXPECT_EQ(call_names(o), (Names{"Anim_Advance", "CODE_B6DA26"}));
    ASSERT_GE(o.calls.size(), 2u);
    // The call takes the slot in X.
    EXPECT_EQ(o.calls[1].x, kBoss);
    o = run_differential(lbl::CODE_B6E92A, state_entry(8));
    EXPECT_EQ(call_names(o), (Names{"CODE_BFC6EE", "Anim_Advance"}));

    struct Case {
        uint16_t attr, speed, step;
        // Attribute bit 14 picks the side: clear runs to the controller's $0FC1 at the speed as it
        // is, set runs to its $0DB9 at the negated speed, $0240 becoming $FDC0. The boss gets the
        // speed before the step is added; the sum is kept for the next run and wraps without a
        // limit, $7FF0 + $20 = $8010.
        uint16_t target, boss_speed, ctrl_speed;
    } const cases[] = {{0x0000, 0x0200, 0x0040, 0x0180, 0x0200, 0x0240},
                       {0x4000, 0x0240, 0x0040, 0x0040, 0xFDC0, 0x0280},
                       {0x4000, 0x0000, 0x0040, 0x0040, 0x0000, 0x0040},
                       {0x0000, 0x7FF0, 0x0020, 0x0180, 0x7FF0, 0x8010}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        wram_word(kSub + kBoss, 6);
        wram_word(kAttr + kBoss, c.attr);
        // Left over from an earlier move; the run start has to clear it.
        wram_word(kYSpeed + kBoss, 0x0444);
        wram_word(kTargetX + kCtrl, 0x0180);
        wram_word(kW0DB9 + kCtrl, 0x0040);
        wram_word(kXSpeed + kCtrl, c.speed);
        wram_word(kXTarget + kCtrl, c.step);
        o = run_differential(lbl::CODE_B6E8D0, state_entry(6));
        EXPECT_EQ(word(o, kTargetX + kBoss), c.target);
        EXPECT_EQ(word(o, kXSpeed + kBoss), c.boss_speed);
        EXPECT_EQ(word(o, kXSpeed + kCtrl), c.ctrl_speed);
        EXPECT_EQ(word(o, kYSpeed + kBoss), 0);
        EXPECT_EQ(word(o, kSub + kBoss), 7);
        EXPECT_EQ(word(o, kAnim + kBoss), 0x01A5);
    }

    // Run to the target $0180 at 2 pixels a frame from $0179: arrives on the fourth frame.
    wram_word(kSub + kBoss, 7);
    wram_word(kAttr + kBoss, 0x6A40);
    wram_word(kX + kBoss, 0x0179);
    wram_word(kTargetX + kBoss, 0x0180);
    wram_word(kXSpeed + kBoss, 0x0200);
    o = frames(lbl::CODE_B6E90A, 3);
    EXPECT_EQ(word(o, kSub + kBoss), 7);
    // Three frames of 2 lead from $0179 to $017F. The fourth would give $0181, so the run step
    // puts the boss on $0180 and reports arrival.
    EXPECT_EQ(word(o, kX + kBoss), 0x017F);
    o = run_differential(lbl::CODE_B6E90A, next(o));
    EXPECT_EQ(word(o, kSub + kBoss), 8);
    EXPECT_EQ(word(o, kX + kBoss), 0x0180);
    // Bit 14 changes at the arrival and the other attribute bits stay. Since the run start reads
    // that bit, the next run goes the other way.
    EXPECT_EQ(word(o, kAttr + kBoss), 0x2A40);
    EXPECT_EQ(word(o, kAnim + kBoss), 0x01A9);
}

// Puts the record list at $C1:1000, with address and bank in two separate columns of the
// controller. The states read from there and move the address on, so a later state finds its own
// data behind what was taken before.
class MoveRecordTest : public StepScriptBossTest {
protected:
    void SetUp() override {
        StepScriptBossTest::SetUp();
        wram_word(kList + kCtrl, 0x1000);
        wram_word(kListBank + kCtrl, 0x00C1);
        wram_word(kW13E9 + kCtrl, 0x0020);
        wram_word(kW11D5 + kCtrl, 0x0033);
        wram_word(kSub + kBoss, 9);
        // Non-zero speeds, so that a state which clears them can be told from one that leaves them
        // alone.
        wram_word(kXSpeed + kBoss, 0x0111);
        wram_word(kYSpeed + kBoss, 0x0222);
    }
    // Writes the words one after the other from the given address, low to high, as the states read
    // them.
    void record(uint32_t at, std::initializer_list<uint16_t> words) {
        uint32_t a = at;
        for (uint16_t w : words) {
            rom_word(a, w);
            a += 2;
        }
    }
};

TEST_F(MoveRecordTest, MoveCodes) {
    struct Case {
        // Codes 1 and 2 give minus and plus eight times the unit: $20 becomes $FF00 or $0100, and
        // $1000 becomes $8000 without a limit. Code 0 gives 0, and the other values, 3 and $FE00
        // here, are taken as the speed itself.
        uint16_t code, unit, speed;
    } const cases[] = {{0, 0x0020, 0x0000}, {1, 0x0020, 0xFF00}, {2, 0x0020, 0x0100}, {3, 0x0020, 0x0003},
                       {0xFE00, 0x0020, 0xFE00}, {2, 0x1000, 0x8000}, {1, 0x0000, 0x0000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        record(0xC11000, {c.code, 0x0300, 0x0040, 0x0555, 0x01B0});
        wram_word(kW13E9 + kCtrl, c.unit);
        Outcome o = run_differential(lbl::CODE_B6E932, state_entry(9));
        // The speeds wait in the controller's slot while the boss's own are set to 0; the record's
        // speed is not yet in effect in this frame.
        EXPECT_EQ(word(o, kXSpeed + kCtrl), c.speed);
        EXPECT_EQ(word(o, kYSpeed + kCtrl), 0x0300);
        EXPECT_EQ(word(o, kW0F8D + kCtrl), 0x0040);
        EXPECT_EQ(word(o, kW0E21 + kCtrl), 0x0555);
        EXPECT_EQ(word(o, kAnim + kBoss), 0x01B0);
        // Five words are used up: $1000 + 10 = $100A.
        EXPECT_EQ(word(o, kList + kCtrl), 0x100A);
        // The wait comes from the controller's $11D5 and not from the record.
        EXPECT_EQ(word(o, kW1375 + kBoss), 0x0033);
        EXPECT_EQ(word(o, kXSpeed + kBoss), 0);
        EXPECT_EQ(word(o, kYSpeed + kBoss), 0);
        EXPECT_EQ(word(o, kSub + kBoss), 10);
    }
    // The game's store of the boss's slot into $0100 (in the page the
    // differential run leaves out as dead stack).
    EXPECT_EQ(word(run_translated(lbl::CODE_B6E932, state_entry(9)), 0x0100), kBoss);
    // The list address wraps within its bank.
    wram_word(kList + kCtrl, 0xFFFA);
    Outcome o = run_differential(lbl::CODE_B6E932, state_entry(9));
    // $FFFA + 10 passes the end of the bank and gives $0004; the bank word is not raised.
    EXPECT_EQ(word(o, kList + kCtrl), 0x0004);
    EXPECT_EQ(word(o, kListBank + kCtrl), 0x00C1);
}

TEST_F(MoveRecordTest, FallAndSpawnRunSetUp) {
    struct Case {
        // The word is subtracted, so a negative one speeds the boss upward: $0400 - $FFC0 = $0440.
        // $8000 - $40 wraps to $7FC0, with no limit on the falling speed.
        uint16_t speed, gravity, after;
    } const cases[] = {{0x0400, 0x0040, 0x03C0}, {0x0400, 0xFFC0, 0x0440}, {0x8000, 0x0040, 0x7FC0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        wram_word(kYSpeed + kBoss, c.speed);
        wram_word(kW0F8D + kCtrl, c.gravity);
        Outcome o = run_differential(lbl::CODE_B6E996, state_entry(10));
        EXPECT_EQ(word(o, kYSpeed + kBoss), c.after);
        EXPECT_EQ(call_names(o), (Names{"CODE_BFC6EE", "CODE_BFFB78", "Anim_Advance"}));
    }
    // In order: the number of spawns, their y speed, the words for $1105 and $0F8D, the interval
    // between spawns, and the delay after the run.
    record(0xC11000, {0x0000, 0x0280, 0x0007, 0x0030, 0x0002, 0x0000});
    wram_word(kW14C5 + kCtrl, 0x9999);
    // The set-up has to clear this counter, because the spawn run spawns as soon as it is 0; a
    // leftover $44 would hold back the first spawn.
    wram_word(kW1375 + kBoss, 0x0044);
    wram_word(kSub + kBoss, 11);
    Outcome o = run_differential(lbl::CODE_B6E9B1, state_entry(11));
    EXPECT_EQ(word(o, kW14F9 + kCtrl), 0);
    EXPECT_EQ(word(o, kYSpeed + kCtrl), 0x0280);
    EXPECT_EQ(word(o, kW1105 + kCtrl), 0x0007);
    EXPECT_EQ(word(o, kW0F8D + kCtrl), 0x0030);
    EXPECT_EQ(word(o, kW11D5 + kCtrl), 0x0002);
    EXPECT_EQ(word(o, kW1631 + kCtrl), 0x0000);
    EXPECT_EQ(word(o, kW14C5 + kCtrl), 0);
    // Six words on, $1000 + 12, the list stands at the x offsets that the spawn run reads.
    EXPECT_EQ(word(o, kList + kCtrl), 0x100C);
    EXPECT_EQ(word(o, kW1375 + kBoss), 0);
    EXPECT_EQ(word(o, kSub + kBoss), 12);
    EXPECT_EQ(call_names(o), (Names{"CODE_BFC6EE", "Anim_Start", "Anim_Advance"}));
    ASSERT_GE(o.calls.size(), 2u);
    EXPECT_EQ(o.calls[1].a, 0x01AA);
}

TEST_F(MoveRecordTest, SpawnRunIntervalsAndCounts) {
    // One signed x offset per spawn, relative to the controller: $0100 + $10 = $0110, then $0100 -
    // $10 = $00F0. The third word must stay unread when the count is 2.
    record(0xC11000, {0x0010, 0xFFF0, 0x0020});
    wram_word(kX + kCtrl, 0x0100);
    wram_word(kYSpeed + kCtrl, 0x0345);
    // The delay is parked here during the run because $11D5 still holds the interval. The last
    // spawn moves it to $11D5, which sub-state 13 counts down.
    wram_word(kW1631 + kCtrl, 0x0077);
    wram_word(kSub + kBoss, 12);
    // Interval 0: one spawn every frame; count 2 ends on the second.
    wram_word(kW11D5 + kCtrl, 0);
    wram_word(kW14F9 + kCtrl, 2);
    wram_word(kW1375 + kBoss, 0);
    Outcome o = run_differential(lbl::CODE_B6EA0A, state_entry(12));
    EXPECT_EQ(word(o, kX + kNew), 0x0110);
    EXPECT_EQ(word(o, kYSpeed + kNew), 0x0345);
    EXPECT_EQ(word(o, kCtrlSlot + kNew), kCtrl);
    EXPECT_EQ(word(o, kW14F9 + kCtrl), 1);
    EXPECT_EQ(word(o, kSub + kBoss), 12);
    EXPECT_EQ(call_names(o), (Names{"CODE_BFC6EE", "CODE_B5804C", "Anim_Advance"}));
    ASSERT_GE(o.calls.size(), 2u);
    EXPECT_EQ(o.calls[1].y, 0xFCE3);
    o = run_differential(lbl::CODE_B6EA0A, next(o));
    EXPECT_EQ(word(o, kX + kNew), 0x00F0); // the entry $FFF0: 16 to the left
    EXPECT_EQ(word(o, kW14F9 + kCtrl), 0);
    EXPECT_EQ(word(o, kW11D5 + kCtrl), 0x0077); // the delay
    EXPECT_EQ(word(o, kSub + kBoss), 13);
    EXPECT_EQ(word(o, kList + kCtrl), 0x1004);
    // Count 1 with interval 3: the counter waits, then one spawn ends the run.
    wram_word(kW11D5 + kCtrl, 3);
    wram_word(kW14F9 + kCtrl, 1);
    // The first frame brings the counter from 1 to 0 without a spawn; the second finds it at 0 and
    // spawns.
    wram_word(kW1375 + kBoss, 1);
    o = run_differential(lbl::CODE_B6EA0A, state_entry(12));
    EXPECT_EQ(call_names(o), (Names{"CODE_BFC6EE", "Anim_Advance"}));
    o = run_differential(lbl::CODE_B6EA0A, next(o));
    // The counter is reloaded on the last spawn too, and before $11D5 is overwritten: the other
    // order would leave $77 here instead of 3.
    EXPECT_EQ(word(o, kW1375 + kBoss), 3);
    EXPECT_EQ(word(o, kW11D5 + kCtrl), 0x0077);
    EXPECT_EQ(word(o, kSub + kBoss), 13);
}

// A failed spawn (SpawnedSpriteSlot 0 or a slot still free, carry set): no
// word of that slot is written, the list entry is passed over and the count
// goes on. Interpreted too: the mend acts on the cartridge's bytes.
TEST_F(MoveRecordTest, AFailedSpawnOfTheRunWritesNoSlot) {
    for (uint16_t left : {uint16_t{0}, kNew}) {
        SCOPED_TRACE(left);
        // Replaces the fixture's spawn stub. The slot word is still written, so a routine that
        // looked at it without testing carry would go on to fill that slot.
        stub(lbl::CODE_B5804C, StubReturn::kRtl, [left](RecompCpu* cpu) {
            wr(cpu, wram::SpawnedSpriteSlot, left);
            cpu->flag_c = 1;
            cpu->a = 0;
        });
        record(0xC11000, {0x0010, 0xFFF0, 0x0020});
        wram_word(kX + kCtrl, 0x0100);
        wram_word(kYSpeed + kCtrl, 0x0345);
        wram_word(kSub + kBoss, 12);
        wram_word(kW11D5 + kCtrl, 0);
        wram_word(kW14F9 + kCtrl, 2);
        wram_word(kW1375 + kBoss, 0);
        Outcome o = run_differential(lbl::CODE_B6EA0A, state_entry(12));
        EXPECT_EQ(call_names(o), (Names{"CODE_BFC6EE", "CODE_B5804C", "Anim_Advance"}));
        // For a left value of 0 this is slot 0's own word, which a blind store through the slot
        // word would have changed.
        EXPECT_EQ(word(o, kX + left), 0);
        EXPECT_EQ(word(o, kYSpeed + left), 0);
        EXPECT_EQ(word(o, kCtrlSlot + left), 0);
        EXPECT_EQ(word(o, kList + kCtrl), 0x1002);
        // The failed spawn uses up its turn, so the run has the same length with or without free
        // slots.
        EXPECT_EQ(word(o, kW14F9 + kCtrl), 1);
    }
}

TEST_F(StepScriptBossTest, DelaysAndAnimationRequests) {
    for (const KitLabel* delay : {&lbl::CODE_B6EA63, &lbl::CODE_B6EB31}) {
        SCOPED_TRACE(delay->name);
        wram_word(kSub + kBoss, 13);
        wram_word(kW11D5 + kCtrl, 0);
        Outcome o = run_differential(*delay, state_entry(13));
        EXPECT_EQ(word(o, kSub + kBoss), 2);
        // The delay is unsigned: $8000 counts down to $7FFF like any large value, and just a 0
        // found at the start of the frame leads back to sub-state 2.
        wram_word(kW11D5 + kCtrl, 0x8000);
        o = run_differential(*delay, state_entry(13));
        EXPECT_EQ(word(o, kW11D5 + kCtrl), 0x7FFF);
        EXPECT_EQ(word(o, kSub + kBoss), 13);
        ASSERT_FALSE(o.calls.empty());
        // The two delays differ in the contact test, which the first makes before anything else
        // and the second leaves out.
        EXPECT_EQ(call_names(o).front(), delay == &lbl::CODE_B6EA63 ? "CODE_BFC6EE" : "Anim_Advance");
    }
    for (const KitLabel* req : {&lbl::CODE_B6EA7B, &lbl::CODE_B6EA7F}) {
        SCOPED_TRACE(req->name);
        wram_word(kSub + kBoss, 14);
        wram_word(kAnim + kCtrl, 0x01B3);
        Outcome o = run_differential(*req, state_entry(14));
        EXPECT_EQ(word(o, kAnim + kBoss), 0x01B3);
        // The request is cleared once taken, and 0 means that none is waiting. Without the
        // clearing the animation would be started again in each frame and never get past its
        // beginning.
        EXPECT_EQ(word(o, kAnim + kCtrl), 0);
        o = run_differential(*req, next(o)); // taken once
        const Names tail{"Anim_Advance"};
        Names names = call_names(o);
        ASSERT_FALSE(names.empty()) << "the routine made no call";
        EXPECT_EQ(names.back(), "Anim_Advance");
        // The second frame starts no animation; the first of the two routines has one more call
        // ahead of the tick.
        EXPECT_EQ(names.size(), req == &lbl::CODE_B6EA7B ? 2u : 1u);
        EXPECT_EQ(word(o, kSub + kBoss), 14);
    }
}

TEST_F(StepScriptBossTest, ControllerRequestAndCameraLock) {
    wram_word(kSub + kBoss, 16);
    // The controller's $145D holds the request number here, while the move states use the same
    // word as the list address.
    wram_word(kList + kCtrl, 0x0005);
    Outcome o = run_differential(lbl::CODE_B6EA94, state_entry(16));
    EXPECT_EQ(word(o, kW0C35 + kCtrl), 5);
    EXPECT_EQ(word(o, kRequest), 5);
    EXPECT_EQ(word(o, kSub + kBoss), 17);
    // The state ends without even an animation tick; the tick resumes with sub-state 17 in the
    // next frame.
    EXPECT_EQ(call_names(o), Names{});
    o = run_differential(lbl::CODE_B6EAA6, state_entry(17));
    EXPECT_EQ(call_names(o), Names{"Anim_Advance"});
    wram_word(kCameraX, 0x0345);
    o = run_differential(lbl::CODE_B6EB23, state_entry(19));
    EXPECT_EQ(word(o, kSub + kBoss), 2);
    EXPECT_EQ(word(o, kLowBound), 0x0345);
    EXPECT_EQ(word(o, kHighBound), 0x0345);
    EXPECT_EQ(call_names(o), (Names{"CODE_B6FC74", "Anim_Advance"}));
}

TEST_F(StepScriptBossTest, HeroPlacementWalksIntoTheWindow) {
    struct Case {
        uint16_t from;
        // The hero moves 3 a frame until x is from 126 to 129. The window is four wide, so a step
        // of 3 cannot jump over it: 125 lands on 128 and 130 on 127. Inside it the hero stays put,
        // as 126 and 129 show.
        std::vector<uint16_t> walk;
    } const cases[] = {{100, {103, 106, 109}},
                       {124, {127, 127}},
                       {200, {197, 194}},
                       {125, {128}},
                       {130, {127}},
                       {126, {126}},
                       {129, {129}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        wram_word(kSub + kBoss, 18);
        // 0 marks the first frame: the walk then starts from the hero's own x and the event is
        // raised. From then on this word holds the walked position.
        wram_word(kList + kCtrl, 0);
        wram_word(kX + kHero, c.from);
        wram_word(kAttr + kHero, 0x7000);
        wram_word(kXSpeed + kHero, 0x0300);
        wram_word(kHeroEvent, 0);
        Outcome o = run_differential(lbl::CODE_B6EAAA, state_entry(18));
        EXPECT_EQ(word(o, kHeroEvent), 3);
        for (size_t i = 0; i < c.walk.size(); ++i) {
            if (i > 0) {
                const Outcome prev = o;
                o = run_differential(lbl::CODE_B6EAAA, next(prev));
            }
            EXPECT_EQ(word(o, kX + kHero), c.walk[i]) << i;
            EXPECT_EQ(word(o, kList + kCtrl), c.walk[i]);
        }
        EXPECT_EQ(word(o, kAttr + kHero), 0x3000);
        EXPECT_EQ(word(o, kXSpeed + kHero), 0);
        EXPECT_EQ(word(o, kXTarget + kHero), 0);
        EXPECT_EQ(word(o, kHitFlags + kHero), 7);
        EXPECT_EQ(word(o, kClass + kHero), 7);
        EXPECT_EQ(word(o, kSub + kBoss), 18); // the event is still pending
    }
    // The event taken (only higher bits left): sub-state 2 in that frame.
    wram_word(kList + kCtrl, 0x0080);
    wram_word(kHeroEvent, 0x0004);
    Outcome o = run_differential(lbl::CODE_B6EAAA, state_entry(18));
    EXPECT_EQ(word(o, kSub + kBoss), 2);
    EXPECT_EQ(word(o, kX + kHero), 0x0080);
    EXPECT_EQ(word(o, kHeroEvent), 0x0004);
    // GameStateFlags bit 14: sub-state 2 at once, the hero untouched.
    wram_word(kGameFlags, 0x4000);
    wram_word(kSub + kBoss, 18);
    o = run_differential(lbl::CODE_B6EAAA, state_entry(18));
    EXPECT_EQ(word(o, kSub + kBoss), 2);
    EXPECT_EQ(word(o, kHitFlags + kBoss), 7);
    EXPECT_EQ(word(o, kClass + kBoss), 7);
    EXPECT_EQ(word(o, kHitFlags + kHero), 0);
    EXPECT_EQ(call_names(o), Names{"Anim_Advance"});
}

} // namespace
