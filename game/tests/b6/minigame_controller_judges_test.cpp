// Minigame sub-controllers A (settle-and-match judge) and B (item hops and selection check):
// their phase dispatches, the three-child and four-child judgements, the report waits and the
// failure delay, the hop timing and draws (with the bounded redraw), the selection, the
// hand-over of the item and the miss blink.
#include "minigame_controller_fixture.h"

namespace {

using namespace minigame_test;

// Slot offsets step by 2 because the slot fields are words. These four, the display's 20 and the
// controller's $10 are all distinct and lie inside the 2-28 range. kLinks runs parallel: link word
// kLinks[i] of the controller holds kChild[i].
constexpr uint16_t kChild[4] = {2, 4, 6, 8};
constexpr uint16_t kLinks[4] = {ChildLink1, ChildLink2, ChildLink3, ChildLink4};
constexpr uint16_t kDisplay = 20;

// What a judge may decide in one run. kWait means it must leave the phase, result and parameter
// exactly as the test seeded them.
enum Verdict { kWait, kSuccess, kFailure };

// Values set with field() persist through a test, while what a run writes shows only in its
// Outcome. A loop over cases therefore starts each run from the seeds, and a multi-frame test must
// pass the previous Outcome on through next_frame.
class MinigameJudgesTest : public MinigameTest {
protected:
    // Links the four children to the controller and gives each a non-zero type, so their slots
    // count as taken. Their X positions differ ($0100, $0120, $0140, $0160), so a copied position
    // tells which child it came from.
    void SetUp() override {
        MinigameTest::SetUp();
        for (int i = 0; i < 4; ++i) {
            field(kLinks[i], kChild[i]);
            field(wram::SpriteType, 0x0060, kChild[i]);
            field(wram::SpriteXPos, static_cast<uint16_t>(0x0100 + 0x20 * i), kChild[i]);
        }
        // Both stubs do nothing but get recorded, so reaching an outcome shows as a call name with
        // its registers, and no later effect disturbs the fields under test.
        stub(lbl::CODE_B6CCC6, StubReturn::kRts);
        stub(lbl::CODE_B6CD85, StubReturn::kRts);
    }
    void child(int i, uint16_t state, uint16_t code) {
        field(wram::SpriteState, state, kChild[i]);
        field(ItemCode, code, kChild[i]);
    }
    // The caller must seed phase 7 and result and parameter 9 first. The kWait branch looks for
    // those very numbers, and no other verdict writes them, so an untouched field cannot pass for
    // a written one.
    void expect_verdict(const Outcome& o, Verdict v) {
        switch (v) {
        case kWait:
            EXPECT_TRUE(o.calls.empty());
            EXPECT_EQ(word(o, MinigamePhase + kC), 0x0007);
            EXPECT_EQ(word(o, MinigameResult + kC), 0x0009);
            EXPECT_EQ(word(o, MinigameParam + kC), 0x0009);
            break;
        case kSuccess:
            EXPECT_TRUE(o.calls.empty());
            EXPECT_EQ(word(o, MinigameParam + kC), 0);
            EXPECT_EQ(word(o, MinigameResult + kC), 1);
            EXPECT_EQ(word(o, MinigamePhase + kC), 2);
            break;
        case kFailure:
            // A fatal assertion, because the next line indexes the first call. It leaves only this
            // helper; the calling test goes on with its next check.
            ASSERT_EQ(call_names(o), (Names{"Sound_QueueSFX_Alt_Far"}));
            EXPECT_EQ(o.calls[0].a, 0x0058);
            EXPECT_EQ(word(o, MinigameResult + kC), 2);
            EXPECT_EQ(word(o, MinigamePhase + kC), 3);
            EXPECT_EQ(word(o, MinigameTimer + kC), 30);
            break;
        }
    }
};

// ---- Sub-controller A --------------------------------------------------------------------

TEST_F(MinigameJudgesTest, PhaseDispatchOfAByTheTable) {
    // The entry registers carry index 0 while the phase field holds 5, so reaching the sixth
    // target shows that the dispatch goes by the field. The parameter of 1 makes that report wait
    // call the outcome routine at once.
    const uint16_t targets[6] = {0xCA9D, 0xCADE, 0xCB56, 0xCB6D, 0xCB77, 0xCB90};
    for (int i = 0; i < 6; ++i) rom_word(0xB6CA91 + 2 * i, targets[i]);
    field(MinigamePhase, 5);  // the single-child report wait
    field(MinigameParam, 1);
    Outcome o = diff(lbl::CODE_B6CA89, state_entry(0));
    EXPECT_EQ(call_names(o), (Names{"CODE_B6CCC6"}));
    // Points the sixth table word at a tiny routine placed in ROM. Getting $4321 back in A shows
    // that the jump target is read from the table at run time, and S at $01FF that the stack is
    // balanced after the RTL.
    rom(0xB6FE00, {0xA9, 0x21, 0x43, 0x6B});  // LDA #$4321; RTL
    rom_word(0xB6CA91 + 2 * 5, 0xFE00);
    o = run_translated(lbl::CODE_B6CA89, state_entry(0));
    EXPECT_EQ(o.cpu.a, 0x4321);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(MinigameJudgesTest, ThreeChildMatch) {
    struct Case {
        const char* name;
        uint16_t state[3], code[3];  // children 1-3 (walked 3, 2, 1)
        Verdict verdict;
        uint16_t settled;
    };
    // State 2 is the settled one, and the expected count is the number of children in it, even on
    // a failure. The walk starts at child 3: in "0 then 5 waits" it meets code 0, then 5, and the
    // 5 takes the place of the 0 without a mismatch. Two settled zeros fail although they are
    // equal, so 0 never counts as a match.
    const Case cases[] = {
        {"none settled", {0, 1, 3}, {5, 5, 5}, kWait, 0},
        {"one settled", {2, 0, 0}, {5, 6, 7}, kWait, 1},
        {"two equal", {2, 2, 0}, {5, 5, 9}, kWait, 2},
        {"two different", {2, 0, 2}, {6, 0, 5}, kFailure, 2},
        {"three equal", {2, 2, 2}, {5, 5, 5}, kSuccess, 3},
        {"0 then 5 waits", {0, 2, 2}, {0, 5, 0}, kWait, 2},
        {"0 and 0 fail", {2, 2, 0}, {0, 0, 0}, kFailure, 2},
        {"0, 5, 5 succeed", {2, 2, 2}, {5, 5, 0}, kSuccess, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 3; ++i) child(i, c.state[i], c.code[i]);
        field(MinigamePhase, 7);
        field(MinigameResult, 9);
        field(MinigameParam, 9);
        Outcome o = diff(lbl::CODE_B6CA9D, state_entry(0));
        expect_verdict(o, c.verdict);
        // SettledCount is one global word, read without the controller's slot offset, unlike the
        // fields checked in expect_verdict.
        EXPECT_EQ(word(o, SettledCount), c.settled);
    }
}

TEST_F(MinigameJudgesTest, FourChildOrder) {
    struct Case {
        const char* name;
        uint16_t state[4], code[4];
        Verdict verdict;
    };
    // Child n has to settle with code n. Unsettled children are not judged: the wrong codes of the
    // first row and the 9 of the last only wait. One settled child with a wrong code (child 2 with
    // 3) fails at once, without waiting for the others.
    const Case cases[] = {
        {"none settled", {0, 0, 0, 0}, {4, 3, 2, 1}, kWait},
        {"one out of position", {0, 2, 0, 0}, {1, 3, 3, 4}, kFailure},
        {"all in position", {2, 2, 2, 2}, {1, 2, 3, 4}, kSuccess},
        {"three in position", {2, 0, 2, 2}, {1, 9, 3, 4}, kWait},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 4; ++i) child(i, c.state[i], c.code[i]);
        field(MinigamePhase, 7);
        field(MinigameResult, 9);
        field(MinigameParam, 9);
        Outcome o = diff(lbl::CODE_B6CADE, state_entry(1));
        expect_verdict(o, c.verdict);
    }
}

TEST_F(MinigameJudgesTest, ReportWaitsAndFailureDelay) {
    // The fourth link picks the number of reports wanted: 3 when it is 0, otherwise 4. The match
    // is exact, so 5 reports do not pass for 3, and a wrong count is reset to 0, which means
    // reports do not add up across runs. CODE_B6CB90 accepts any non-zero parameter, $8000
    // included.
    struct Case {
        const KitLabel* label;
        uint16_t link4, param;
        bool outcome;
        uint16_t param_after;
    };
    const Case cases[] = {
        {&lbl::CODE_B6CB56, 0, 3, true, 3},      {&lbl::CODE_B6CB56, 0, 2, false, 0},
        {&lbl::CODE_B6CB56, 0, 5, false, 0},     {&lbl::CODE_B6CB56, 8, 4, true, 4},
        {&lbl::CODE_B6CB56, 8, 3, false, 0},     {&lbl::CODE_B6CB90, 0, 0, false, 0},
        {&lbl::CODE_B6CB90, 0, 1, true, 1},      {&lbl::CODE_B6CB90, 0, 0x8000, true, 0x8000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label->name);
        SCOPED_TRACE(c.param);
        field(ChildLink4, c.link4);
        field(MinigameParam, c.param);
        Outcome o = diff(*c.label, state_entry(2));
        EXPECT_EQ(call_names(o), c.outcome ? Names{"CODE_B6CCC6"} : Names{});
        EXPECT_EQ(field(o, MinigameParam), c.param_after);
    }
    // The failure delay from 30 runs the outcome in its 31st run, from 0 in the first.
    for (uint16_t start : {30, 0}) {
        SCOPED_TRACE(start);
        field(MinigameTimer, start);
        Outcome o = diff(lbl::CODE_B6CB6D, state_entry(3));
        int run = 1;
        // Each run takes one off the timer and the outcome comes when it passes below 0: 30 reads
        // 0 after run 30 and $FFFF after run 31. The limit of 40 ends the loop if the call never
        // comes.
        while (o.calls.empty() && run < 40) {
            o = run_translated(lbl::CODE_B6CB6D, next_frame(o, 3));
            ++run;
        }
        EXPECT_EQ(run, start + 1);
        ASSERT_GE(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].x, kC);
        EXPECT_EQ(field(o, MinigameTimer), 0xFFFF);
    }
}

TEST_F(MinigameJudgesTest, SingleChildSettleWait) {
    // Only state 2 moves phase 4 on to 5; a state above it waits just like one below. The result
    // is never seeded here, so the 0 expected for state 3 relies on the run for state 2 leaving
    // the fixture's memory alone.
    for (uint16_t state : {1, 2, 3}) {
        SCOPED_TRACE(state);
        child(0, state, 0);
        field(MinigamePhase, 4);
        field(MinigameParam, 6);
        Outcome o = diff(lbl::CODE_B6CB77, state_entry(4));
        EXPECT_EQ(field(o, MinigamePhase), state == 2 ? 5 : 4);
        EXPECT_EQ(field(o, MinigameResult), state == 2 ? 1 : 0);
        EXPECT_EQ(field(o, MinigameParam), state == 2 ? 0 : 6);
    }
}

// ---- Sub-controller B --------------------------------------------------------------------

class MinigameHopTest : public MinigameJudgesTest {
protected:
    void SetUp() override {
        MinigameJudgesTest::SetUp();
        // The candidate words: the controller's four link words.
        for (int i = 0; i < 4; ++i) rom_word(0xB6CCBA + 2 * i, kLinks[i]);
        // The item display hangs on the fifth link. Its frame $0033 is non-zero, so hiding (frame
        // 0) and restoring can be told apart, and its X of $0050 matches no child, so any hop
        // shows in the position.
        field(ChildLink5, kDisplay);
        field(wram::SpriteType, 0x0061, kDisplay);
        field(wram::SpriteFrame, 0x0033, kDisplay);
        field(wram::SpriteXPos, 0x0050, kDisplay);
        field(MinigameInterval, 3);
        field(MinigameMinInterval, 1);
        field(MinigameDrawCount, 2);
    }
    // Runs one frame of the hop phase, from the seeds when no outcome is given, otherwise from the
    // memory the previous frame left.
    Outcome hop(const Outcome* prev = nullptr) {
        return run_translated(lbl::CODE_B6CBAA, prev ? next_frame(*prev, 0) : state_entry(0));
    }
};

TEST_F(MinigameHopTest, PhaseDispatchOfB) {
    const uint16_t targets[4] = {0xCBAA, 0xCC20, 0xCC53, 0xCC8B};
    for (int i = 0; i < 4; ++i) rom_word(0xB6CBA2 + 2 * i, targets[i]);
    field(MinigamePhase, 2);
    field(MinigameResult, 2);
    Outcome o = diff(lbl::CODE_B6CB9A, state_entry(1));
    EXPECT_EQ(field(o, MinigameTimer), 0x40);  // the outcome step's miss branch
    EXPECT_EQ(field(o, MinigamePhase), 3);
}

TEST_F(MinigameHopTest, HopsComeOnTheCountdownWithShrinkingReloads) {
    // Timer T = 2: the first expiry on frame 3, then after 3 + 1, 2 + 1 and 1 + 1 frames.
    field(MinigameTimer, 2);
    // Trace: the timer goes 2, 1, 0, $FFFF, so frame 3 expires. The hops reload it with 3, 2 and 1
    // while the interval shrinks to its minimum of 1, giving frames 7, 10 and 12. The three draws
    // are used up by frame 10, so the expiry on frame 12 ends the phase instead of hopping.
    field(MinigameDrawCount, 3);
    draws_ = {0x0000, 0x0002, 0x0004};
    std::vector<int> expiries;
    Outcome o = hop();
    for (int frame = 1; frame <= 20; ++frame) {
        if (frame > 1) o = hop(&o);
        // The last expiry makes no call, as no draw is left, so the phase change has to be watched
        // as well.
        if (!o.calls.empty() || field(o, MinigamePhase) != 0) expiries.push_back(frame);
        if (field(o, MinigamePhase) != 0) break;
    }
    EXPECT_EQ(expiries, (std::vector<int>{3, 7, 10, 12}));
    EXPECT_EQ(field(o, MinigameInterval), 1);
    EXPECT_EQ(field(o, MinigamePick), kChild[2]);
    EXPECT_EQ(field(o, ItemDisplayLink, kChild[2]), kDisplay);
    EXPECT_EQ(field(o, ItemDisplayLink, kChild[1]), 0);
    EXPECT_EQ(field(o, wram::SpriteFrame, kDisplay), 0);         // hidden
    EXPECT_EQ(field(o, SavedItemFrame, kDisplay), 0x0033);
    EXPECT_EQ(field(o, wram::SpriteXPos, kDisplay), 0x0140);     // where the last hop put it
    EXPECT_EQ(field(o, MinigameResult), 0);
    EXPECT_EQ(word(o, HeroEvent1), 1);
    EXPECT_EQ(word(o, HeroEvent2), 1);
}

TEST_F(MinigameHopTest, ADrawEqualToThePickIsDrawnAgain) {
    field(MinigameTimer, 0);
    field(MinigamePick, kChild[1]);
    field(ItemDisplayLink, kDisplay, kChild[1]);
    // Only bits 1 and 2 of a draw matter, as a byte offset into the four candidate words: $0FF2
    // and 6 is 2, which names child 2, the current pick; $1234 and 6 is 4, which names child 3 at
    // X $0140.
    draws_ = {0x0FF2, 0x1234};  // offset 2 (the pick), then offset 4
    Outcome o = diff(lbl::CODE_B6CBAA, state_entry(0));
    EXPECT_EQ(call_names(o), (Names{"CODE_BFFA4D", "CODE_BFFA4D", "Sound_QueueSFX_Far"}));
    ASSERT_GE(o.calls.size(), 3u);
    EXPECT_EQ(o.calls[2].a, 0x0021);
    EXPECT_EQ(field(o, MinigamePick), kChild[2]);
    EXPECT_EQ(field(o, ItemDisplayLink, kChild[1]), 0);
    EXPECT_EQ(field(o, ItemDisplayLink, kChild[2]), kDisplay);
    EXPECT_EQ(field(o, wram::SpriteXPos, kDisplay), 0x0140);
    EXPECT_EQ(field(o, MinigameTimer), 3);
    EXPECT_EQ(field(o, MinigameInterval), 2);
    EXPECT_EQ(field(o, MinigameDrawCount), 1);
    // While the pick is 0 a candidate word of 0 is rejected as well.
    field(MinigamePick, 0);
    field(ChildLink1, 0);
    draws_ = {0x0000, 0x0006};
    o = diff(lbl::CODE_B6CBAA, state_entry(0));
    EXPECT_EQ(field(o, MinigamePick), kChild[3]);
    // Two draws were used: offset 0 led to the emptied first link, equal to the pick of 0, and
    // offset 6 to the fourth child.
    EXPECT_EQ(word(o, kRandomPos), 2);
}

TEST_F(MinigameHopTest, AllCandidatesEqualToThePickTakeOneDraw) {
    // With all four links naming the current pick, drawing until the pick changes would never end.
    // One draw is taken, the pick stays, and the hop still writes the display link, which was not
    // seeded here, and plays its sound.
    for (uint16_t l : kLinks) field(l, kChild[1]);
    field(MinigamePick, kChild[1]);
    field(MinigameTimer, 0);
    draws_ = {0x0002, 0x0004};
    Outcome o = diff(lbl::CODE_B6CBAA, state_entry(0));
    EXPECT_EQ(call_names(o), (Names{"CODE_BFFA4D", "Sound_QueueSFX_Far"}));
    EXPECT_EQ(field(o, MinigamePick), kChild[1]);
    EXPECT_EQ(field(o, ItemDisplayLink, kChild[1]), kDisplay);
    EXPECT_EQ(word(o, kRandomPos), 1);
}

TEST_F(MinigameHopTest, IntervalRules) {
    struct Case {
        uint16_t interval, min, after;
    };
    // The rows fit one rule: the interval less 1 is stored only if it is not below the minimum,
    // compared unsigned. 5 with minimum 2 gives 4; 1 with minimum 3 stays 1 and is not raised; 0
    // with minimum 0 wraps to $FFFF.
    const Case cases[] = {{1, 1, 1}, {1, 3, 1}, {0, 0, 0xFFFF}, {5, 2, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        field(MinigameInterval, c.interval);
        field(MinigameMinInterval, c.min);
        field(MinigameTimer, 0xFFFF);  // already negative: expires on the first frame
        field(MinigameDrawCount, 5);
        draws_ = {0x0000};
        Outcome o = diff(lbl::CODE_B6CBAA, state_entry(0));
        // The timer is reloaded with the interval as it was before shrinking.
        EXPECT_EQ(field(o, MinigameTimer), c.interval);
        EXPECT_EQ(field(o, MinigameInterval), c.after);
    }
    // A reload of $FFFF has bit 15 set: the next frame expires again.
    field(MinigameInterval, 0);
    field(MinigameMinInterval, 0);
    field(MinigameTimer, 0);
    field(MinigameDrawCount, 2);
    draws_ = {0x0000, 0x0002};
    // The first frame reloads the timer with 0 and wraps the interval to $FFFF. The second frame
    // therefore expires too, which takes the draw count from 2 to 0 and moves the pick to the
    // second child.
    Outcome o = hop();
    o = hop(&o);
    EXPECT_EQ(field(o, MinigameDrawCount), 0);
    EXPECT_EQ(field(o, MinigamePick), kChild[1]);
}

TEST_F(MinigameHopTest, DrawCountZeroHidesTheItemWithoutAHop) {
    field(MinigameDrawCount, 0);
    field(MinigameTimer, 0);
    field(MinigameResult, 7);
    // The expiry with no draws left takes no random step and plays no sound. It clears the result,
    // so a stale 7 cannot be taken for a report in the selection phase that follows.
    Outcome o = diff(lbl::CODE_B6CBAA, state_entry(0));
    EXPECT_TRUE(o.calls.empty());
    EXPECT_EQ(field(o, MinigamePick), 0);
    EXPECT_EQ(field(o, wram::SpriteFrame, kDisplay), 0);
    EXPECT_EQ(field(o, wram::SpriteXPos, kDisplay), 0x0050);
    EXPECT_EQ(field(o, MinigamePhase), 1);
    EXPECT_EQ(field(o, MinigameResult), 0);
}

TEST_F(MinigameHopTest, SelectionHitAndMiss) {
    field(SavedItemFrame, 0x0033, kDisplay);
    field(wram::SpriteFrame, 0, kDisplay);
    field(MinigamePick, kChild[2]);
    field(MinigamePhase, 1);
    // No report yet.
    Outcome o = diff(lbl::CODE_B6CC20, state_entry(1));
    EXPECT_TRUE(o.calls.empty());
    EXPECT_EQ(field(o, MinigamePhase), 1);
    // On entry the result field holds the slot of the reporting child; the step compares it with
    // the pick and overwrites it with 1 for a hit or 2 for a miss. Only a hit brings the display's
    // saved frame back.
    for (uint16_t reporter : {kChild[2], kChild[0]}) {
        SCOPED_TRACE(reporter);
        const bool hit = reporter == kChild[2];
        field(MinigameResult, reporter);
        field(MinigameParam, 3);
        o = diff(lbl::CODE_B6CC20, state_entry(1));
        ASSERT_EQ(call_names(o), (Names{"CODE_B5802F"}));
        EXPECT_EQ(o.calls[0].y, 0xF6BD);
        EXPECT_EQ(word(o, wram::CurrentSpriteSlot), reporter);  // the pass goes on after it
        EXPECT_EQ(field(o, MinigamePhase), 2);
        EXPECT_EQ(field(o, MinigameParam), 0);
        EXPECT_EQ(field(o, MinigameResult), hit ? 1 : 2);
        EXPECT_EQ(field(o, wram::SpriteFrame, kDisplay), hit ? 0x0033 : 0);
        // The differential above appended an entry for each of its two runs, so the list is
        // emptied and a single run made. Its one entry shows that the current slot was already the
        // reporter's when the spawn was called.
        object_refs_.clear();
        run_translated(lbl::CODE_B6CC20, state_entry(1));
        EXPECT_EQ(object_refs_, (std::vector<uint16_t>{reporter}));
    }
}

TEST_F(MinigameHopTest, OutcomeStepWaitsForFourReportsThenHandsTheItemOver) {
    field(MinigamePhase, 2);
    field(MinigameResult, 1);
    // One report too few or too many is dropped and the phase stays, so exactly four must be in at
    // the same check.
    for (uint16_t p : {3, 5}) {
        field(MinigameParam, p);
        Outcome o = diff(lbl::CODE_B6CC53, state_entry(2));
        EXPECT_TRUE(o.calls.empty());
        EXPECT_EQ(field(o, MinigameParam), 0);
        EXPECT_EQ(field(o, MinigamePhase), 2);
    }
    field(ItemCode, 0x0006, kDisplay);
    // The display and its item code go to the first child whichever child was picked. When the
    // pick is the first child itself, its link must survive, so clearing the old link cannot come
    // after setting the new one.
    for (uint16_t pick : {kChild[2], kChild[0]}) {
        SCOPED_TRACE(pick);
        field(MinigameParam, 4);
        field(MinigamePick, pick);
        field(ItemDisplayLink, kDisplay, pick);
        Outcome o = diff(lbl::CODE_B6CC53, state_entry(2));
        EXPECT_EQ(call_names(o), (Names{"CODE_B6CCC6"}));
        EXPECT_EQ(field(o, ItemDisplayLink, kChild[0]), kDisplay);
        EXPECT_EQ(field(o, ItemCode, kChild[0]), 6);
        if (pick != kChild[0]) {
            EXPECT_EQ(field(o, ItemDisplayLink, pick), 0);
        }
        // Takes the seeded link back, so the next pick starts with a single child holding the
        // display.
        field(ItemDisplayLink, 0, pick);
    }
}

TEST_F(MinigameHopTest, MissBlinksFor64FramesThenFails) {
    field(MinigamePhase, 2);
    field(MinigameResult, 2);
    field(SavedItemFrame, 0x0033, kDisplay);
    Outcome o = diff(lbl::CODE_B6CC53, state_entry(2));
    EXPECT_EQ(field(o, MinigameTimer), 0x40);
    EXPECT_EQ(field(o, MinigamePhase), 3);
    std::string shown;
    std::vector<int> sounds;
    for (int frame = 1; frame <= 65; ++frame) {
        o = run_translated(lbl::CODE_B6CC8B, next_frame(o, 3));
        // What a timer of 64 holds after this frame's decrement. The item is hidden while bit 3 is
        // set (63 to 56) and shown while it is clear (55 to 48). The sound falls on multiples of
        // 16, the last frame of each shown span. Frame 65 goes below 0 and calls the failure
        // routine instead of blinking.
        const int t = 64 - frame;
        for (const auto& c : o.calls)
            if (c.target == lbl::Sound_QueueSFX_Far.addr) sounds.push_back(t);
        if (frame == 65) {
            EXPECT_EQ(call_names(o), (Names{"CODE_B6CD85"}));
            ASSERT_GE(o.calls.size(), 1u);
            EXPECT_EQ(o.calls[0].x, kC);
            break;
        }
        shown += field(o, wram::SpriteFrame, kDisplay) == 0x0033 ? 's' : '-';
    }
    EXPECT_EQ(shown, std::string("--------ssssssss--------ssssssss--------ssssssss--------ssssssss"));
    EXPECT_EQ(sounds, (std::vector<int>{48, 32, 16, 0}));
    // One frame of the blink against the interpreter.
    field(MinigameTimer, 0x31);
    field(wram::SpriteFrame, 0, kDisplay);
    o = diff(lbl::CODE_B6CC8B, state_entry(3));
    EXPECT_EQ(call_names(o), (Names{"Sound_QueueSFX_Far"}));
    EXPECT_EQ(field(o, wram::SpriteFrame, kDisplay), 0x0033);
}

} // namespace
