// The item-order sub-controller of the minigame controller: its state dispatch, the checking
// state with its report word, touch lock and item reactions, the two closing states, the reward
// display and the reward release, and a game played over frames.
#include "minigame_controller_fixture.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_support.h"

namespace {

using namespace minigame_test;

constexpr uint16_t kHero = 2;  // the active hero (ActiveHeroSelector 0)

class MinigameItemOrderTest : public MinigameTest {
protected:
    void SetUp() override {
        MinigameTest::SetUp();
        rom_listings({lbl::CODE_B6CE9A, lbl::CODE_B6CEAE, lbl::CODE_B6CF39, lbl::CODE_B6CF3A, lbl::CODE_B6CF49,
                      lbl::CODE_B6CF52, lbl::CODE_B6CF5B, lbl::CODE_B6CF7B, lbl::CODE_B6CFC1, lbl::CODE_B6CFDE});
        const uint16_t states[4] = {0xCEAE, 0xCF5B, 0xCF7B, 0xCFC1};
        // One word per state from $B6:CEA6, read at phase * 2: 0 is the checking state, 1 and 2
        // the closing states, 3 the reward release.
        for (int i = 0; i < 4; ++i) rom_word(0xB6CEA6 + 2 * i, states[i]);
        // Reactions: index 0 message 3, 1 message 4, 5 message 5, the others none.
        const uint16_t reactions[6] = {0xCF3A, 0xCF49, 0xCF39, 0xCF39, 0xCF39, 0xCF52};
        // Six words from $B6:CF2D, the last at $CF37. Index 6 would read at $CF39, the very
        // address that indexes 2 to 4 name as their routine.
        for (int i = 0; i < 6; ++i) rom_word(0xB6CF2D + 2 * i, reactions[i]);
        field(MinigameKind, 3);
        // Frees the slot that CurrentSpriteSlot names, which lets the spawn stub below hand it out
        // again in the same run.
        stub(lbl::CODE_BDF488, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t s = w16(cpu, wram::CurrentSpriteSlot);
            w16(cpu, wram::SpriteType + s, 0);
            w16(cpu, wram::sprite_slots::PlacementIndex + s, 0);
        });
        stub(lbl::CODE_B58000, StubReturn::kRtl, [](RecompCpu* cpu) {
            // The failure result is set first, carry set and SpawnedSpriteSlot 0. It stands when
            // the scan finds no slot of type 0; a find overwrites both.
            cpu->a = 0;
            cpu->flag_c = 1;
            w16(cpu, wram::SpawnedSpriteSlot, 0);
            // The lowest free slot wins and nothing above 28 is offered; the release tests count
            // on both.
            for (uint16_t s = 2; s <= 28; s += 2) {
                if (w16(cpu, wram::SpriteType + s) != 0) continue;
                w16(cpu, wram::SpawnedSpriteSlot, s);
                w16(cpu, wram::SpriteType + s, 0x0099);
                w16(cpu, wram::SpriteFrame + s, 0x4444);  // what the init script would set
                cpu->flag_c = 0;
                return;
            }
        });
    }
    // The slot is the offset that a report carries in its low five bits. The default countdown
    // keeps an evaluated report alive, while 0 lets it be dropped.
    void item(uint16_t slot, uint16_t number, uint16_t countdown = 60) {
        field(wram::SpriteType, 0x006E, slot);
        field(ItemNumber, number, slot);
        field(ItemReportTimer, countdown, slot);
    }
    // Bit 0 of the hero's collision flags stands for being on the ground, the condition that lifts
    // the touch lock.
    void ground(bool on) { field(wram::SpriteCollisionFlags, on ? 0x0001 : 0x0000, kHero); }
};

TEST_F(MinigameItemOrderTest, StateDispatchWithdrawsTheMessage) {
    field(MinigameMessage, 0xFF03);
    field(MinigameParam, 7);  // the closing states only withdraw it
    for (uint16_t phase : {0, 1, 2, 3}) {
        SCOPED_TRACE(phase);
        field(MinigamePhase, phase);
        // ChildLink1 has two meanings: the count of items taken in order in phase 0, the slot to
        // wait for in phase 3. The nonzero type in slot 4 keeps phase 3 waiting.
        field(ChildLink1, 4);
        field(wram::SpriteType, 0x0050, 4);
        Outcome o = diff(lbl::CODE_B6CE9A, state_entry(3));
        EXPECT_EQ(field(o, MinigameMessage), 0);
        EXPECT_TRUE(o.calls.size() == (phase == 0 ? 1u : 0u));  // the checking state asks for the hero
        if (phase == 1 || phase == 2) {
            EXPECT_EQ(field(o, MinigameParam), 0);
        }
        if (phase == 3) {
            EXPECT_EQ(field(o, wram::SpriteType), 0x006C);  // still waiting
        }
    }
    rom(0xB6FE00, {0xA9, 0x21, 0x43, 0x6B});  // LDA #$4321; RTL
    // Phase 0 now names the stub. The message is still withdrawn, so the dispatch does that
    // itself, whichever routine follows.
    rom_word(0xB6CEA6, 0xFE00);
    field(MinigamePhase, 0);
    Outcome o = run_translated(lbl::CODE_B6CE9A, state_entry(3));
    EXPECT_EQ(o.cpu.a, 0x4321);
    EXPECT_EQ(field(o, MinigameMessage), 0);
}

TEST_F(MinigameItemOrderTest, CheckingStateEvaluatesReports) {
    struct Case {
        const char* name;
        // Bit 15 is the touch lock, bit 14 is set once the report is evaluated, and the low five
        // bits are the item's slot. $8004 is a new report from slot 4, $C004 the same one
        // evaluated with the lock still on.
        uint16_t report;
        bool on_ground;
        uint16_t number, count, total, countdown;
        uint16_t after_report, after_count, message, param, phase;
    };
    // An item is in order when its number equals the count, which then goes up by one. The game
    // completes when the new count is not below the total: 2 of 3 becomes 3 and gives param 8 and
    // phase 2, and a total of 0 or 2 that is already passed completes too. A number above or below
    // the count leaves it alone and gives param 6 and phase 1.
    const Case cases[] = {
        {"no report, in the air", 0x0000, false, 0, 0, 3, 60, 0x0000, 0, 0, 0x5555, 0},
        {"lock only, on the ground", 0x8000, true, 0, 0, 3, 60, 0x0000, 0, 0, 0x5555, 0},
        {"lock kept in the air", 0x8000, false, 0, 0, 3, 60, 0x8000, 0, 0, 0x5555, 0},
        {"fresh report on the ground", 0x8004, true, 0, 0, 3, 60, 0x4004, 1, 0, 0x5555, 0},
        {"in order, in the air", 0x8004, false, 1, 1, 3, 60, 0xC004, 2, 0, 0x5555, 0},
        {"in order, completes", 0x8004, false, 2, 2, 3, 60, 0xC004, 3, 0xFF01, 8, 2},
        {"total 0 completes at once", 0x8004, false, 0, 0, 0, 60, 0xC004, 1, 0xFF01, 8, 2},
        {"total below the count", 0x8004, false, 5, 5, 2, 60, 0xC004, 6, 0xFF01, 8, 2},
        {"above the count", 0x8004, false, 3, 1, 3, 60, 0xC004, 1, 0xFF01, 6, 1},
        {"below the count", 0x8004, false, 0, 1, 3, 60, 0xC004, 1, 0xFF01, 6, 1},
        {"evaluated, countdown running", 0xC004, false, 1, 1, 3, 1, 0xC004, 1, 0, 0x5555, 0},
        {"evaluated, countdown out, locked", 0xC004, false, 1, 1, 3, 0, 0x8000, 1, 0, 0x5555, 0},
        {"evaluated, countdown out, on the ground", 0xC004, true, 1, 1, 3, 0, 0x0000, 1, 0, 0x5555, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ground(c.on_ground);
        item(4, c.number, c.countdown);
        field(MinigameReport, c.report);
        field(ChildLink1, c.count);
        field(ChildLink3, c.total);
        // $5555 marks an argument that the routine did not write; 0 could be mistaken for a
        // cleared one.
        field(MinigameParam, 0x5555);
        field(MinigamePhase, 0);
        Outcome o = diff(lbl::CODE_B6CEAE, state_entry(0));
        // Lock and evaluation act separately: $8004 becomes $4004 on the ground and $C004 in the
        // air. Once the countdown is 0, bit 14 and the slot go, which leaves $8000 in the air and
        // 0 on the ground.
        EXPECT_EQ(field(o, MinigameReport), c.after_report);
        EXPECT_EQ(field(o, ChildLink1), c.after_count);
        EXPECT_EQ(field(o, MinigameMessage), c.message);
        EXPECT_EQ(field(o, MinigameParam), c.param);
        EXPECT_EQ(field(o, MinigamePhase), c.phase);
        EXPECT_EQ(field(o, ChildLink3), c.total);
    }
}

TEST_F(MinigameItemOrderTest, SpecialItemsReactByTheirLowSevenBits) {
    struct Case {
        uint16_t number, message, param;
    };
    // From $80 on, number & $7F picks the reaction: $81 gives 1, $85 gives 5, and both $0100 and
    // $0180 give 0. Of the reactions tried here, index 0 is the one that also writes the argument.
    const Case cases[] = {
        {0x0080, 0xFF03, 0x0040}, {0x0081, 0xFF04, 0x5555}, {0x0082, 0x0000, 0x5555},
        {0x0085, 0xFF05, 0x5555}, {0x0100, 0xFF03, 0x0040}, {0x0180, 0xFF03, 0x0040},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        ground(false);
        item(6, c.number);
        field(MinigameReport, 0x8006);
        field(ChildLink1, 2);
        field(MinigameParam, 0x5555);
        Outcome o = diff(lbl::CODE_B6CEAE, state_entry(0));
        EXPECT_EQ(field(o, MinigameMessage), c.message);
        EXPECT_EQ(field(o, MinigameParam), c.param);
        EXPECT_EQ(field(o, MinigameReport), 0xC006);
        // A special item neither counts nor ends the game, though its report is marked as
        // evaluated like that of a plain item.
        EXPECT_EQ(field(o, ChildLink1), 2);
        EXPECT_EQ(field(o, MinigamePhase), 0);
    }
    // Index 6 reads the code after the table: the word at $B6:CF39 names no reaction, so the
    // interpreter runs that address.
    rom(0xB6A66B, {0xA9, 0x21, 0x43, 0x6B});  // LDA #$4321; RTL
    // $86 & $7F = 6 reads at $B6:CF2D + 12 = $CF39. The report still ends up marked, so the
    // marking does not depend on which reaction runs.
    item(6, 0x0086);
    field(MinigameReport, 0x8006);
    Outcome o = run_translated(lbl::CODE_B6CEAE, state_entry(0));
    EXPECT_EQ(o.cpu.a, 0x4321);
    EXPECT_EQ(field(o, MinigameReport), 0xC006);
}

TEST_F(MinigameItemOrderTest, ClosingStatesWaitOneRunForTheArgument) {
    for (const KitLabel* l : {&lbl::CODE_B6CF5B, &lbl::CODE_B6CF7B}) {
        SCOPED_TRACE(l->name);
        // A nonzero argument marks the first run, which clears it together with the message and
        // leaves the state's real work, ChildLink1 included, for the next run.
        field(MinigameMessage, 0xFF01);
        field(MinigameParam, 8);
        field(ChildLink1, 0x1234);
        Outcome o = diff(*l, state_entry(1));
        EXPECT_TRUE(o.calls.empty());
        EXPECT_EQ(field(o, MinigameMessage), 0);
        EXPECT_EQ(field(o, MinigameParam), 0);
        EXPECT_EQ(field(o, MinigameState), 0);
        EXPECT_EQ(field(o, ChildLink1), 0x1234);
    }
    // With the argument at 0 the work is done: one spawn with script $F6C9, the move to state 1
    // and both links cleared.
    field(MinigameParam, 0);
    field(ChildLink2, 0x4321);
    Outcome o = diff(lbl::CODE_B6CF5B, state_entry(1));
    EXPECT_EQ(call_names(o), (Names{"CODE_B5802F"}));
    ASSERT_GE(o.calls.size(), 1u);
    EXPECT_EQ(o.calls[0].y, 0xF6C9);
    EXPECT_EQ(field(o, MinigameState), 1);
    EXPECT_EQ(field(o, ChildLink1), 0);
    EXPECT_EQ(field(o, ChildLink2), 0);
}

TEST_F(MinigameItemOrderTest, RewardStateShowsTheReward) {
    struct Case {
        const char* name;
        uint16_t reward, reward_item;
        Names calls;
        // The value expected in ChildLink1: the display's slot, or 30, the slot left by the first
        // spawn, when no display is made.
        uint16_t link, state, phase, link3;
    };
    const Names object = {"CODE_B5802F"};
    const Names shown = {"CODE_B5802F", "CODE_B5804C", "Sound_QueueSFX_Far", "CODE_B6D466"};
    // Bit 15 of the reward word decides. When clear, the word is the item code, the 9 in
    // MinigameRewardItem is ignored and the controller goes to state 1. When set, the word is the
    // reward sprite's script, kept in ChildLink3 for phase 3, and MinigameRewardItem is the code
    // to show.
    const Case cases[] = {
        {"code 0", 0x0000, 9, object, 30, 1, 2, 0x7777},
        {"code 3", 0x0003, 9, shown, 2, 1, 2, 0x7777},
        {"reward sprite, no item", 0x8123, 0, object, 30, 0, 3, 0x8123},
        {"reward sprite, item 6", 0xF000, 6, shown, 2, 0, 3, 0xF000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field(MinigamePhase, 2);
        field(MinigameParam, 0);
        field(MinigameRewardWord, c.reward);
        field(MinigameRewardItem, c.reward_item);
        field(ChildLink2, 0x2222);
        field(ChildLink3, 0x7777);
        Outcome o = diff(lbl::CODE_B6CF7B, state_entry(2));
        EXPECT_EQ(call_names(o), c.calls);
        EXPECT_EQ(field(o, ChildLink1), c.link);
        EXPECT_EQ(field(o, MinigameState), c.state);
        EXPECT_EQ(field(o, MinigamePhase), c.phase);
        EXPECT_EQ(field(o, ChildLink3), c.link3);
        EXPECT_EQ(field(o, ChildLink2), c.state ? 0 : 0x2222);
    }
    // The display's spawn fails: SpawnedSpriteSlot is 0 and that is what is linked; slot 0 takes
    // no item code.
    free_only({});
    field(MinigameRewardWord, 3);
    Outcome o = diff(lbl::CODE_B6CF7B, state_entry(2));
    // The failed spawn has put 0 over the 30 of the spawn before it, so 0 is what gets linked.
    EXPECT_EQ(field(o, ChildLink1), 0);
    EXPECT_EQ(field(o, ItemCode, 0), 0);
    EXPECT_EQ(field(o, MinigameState), 1);
}

TEST_F(MinigameItemOrderTest, RewardDisplayByTheItemCode) {
    field(wram::SpriteYSpeed, 0x0111);
    field(wram::SpriteYTargetSpeed, 0x0222);
    field(MinigameTimer, 0x0333);
    for (uint16_t code : {0, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE(code);
        Entry e = jsr_entry();
        e.a = code;
        e.x = kC;
        e.flags = code == 0 ? 0x02 : 0x00;  // the zero flag from the caller's load
        // A marker in the slot the display will get: codes 5 to 7 overwrite it with $0B, the other
        // codes leave it.
        field(wram::SpriteState, 0x0001, 2);
        Outcome o = diff(lbl::CODE_B6CFDE, e);
        if (code == 0) {
            EXPECT_TRUE(o.calls.empty());
            continue;
        }
        ASSERT_EQ(call_names(o), (Names{"CODE_B5804C", "Sound_QueueSFX_Far", "CODE_B6D466"}));
        EXPECT_EQ(o.calls[0].y, 0xF4AF);
        EXPECT_EQ(o.calls[1].a, 0x0031);
        EXPECT_EQ(o.calls[2].a, code);
        EXPECT_EQ(o.calls[2].x, 2);
        EXPECT_EQ(field(o, ItemCode, 2), code);
        // Codes 5 to 7 take over the controller's Y speed, target speed and timer, the last into
        // SavedItemFrame. For the other codes these words are 0.
        const bool special = code >= 5 && code <= 7;
        EXPECT_EQ(field(o, wram::SpriteState, 2), special ? 0x000B : 0x0001);
        EXPECT_EQ(field(o, wram::SpriteYSpeed, 2), special ? 0x0111 : 0);
        EXPECT_EQ(field(o, wram::SpriteYTargetSpeed, 2), special ? 0x0222 : 0);
        EXPECT_EQ(field(o, SavedItemFrame, 2), special ? 0x0333 : 0);
    }
    // A failed spawn leaves SpawnedSpriteSlot 0: nothing is shown, no word of slot 0 written.
    free_only({});
    Entry e = jsr_entry();
    e.a = 6;
    e.x = kC;
    Outcome o = diff(lbl::CODE_B6CFDE, e);
    EXPECT_EQ(call_names(o), Names{"CODE_B5804C"});
    EXPECT_EQ(field(o, ItemCode, 0), 0);
    EXPECT_EQ(field(o, wram::SpriteState, 0), 0);
    // The early exit gives back A and S as they came in, so anything pushed on the way must have
    // been pulled.
    EXPECT_EQ(o.cpu.a, 6);
    EXPECT_EQ(o.cpu.s, e.s);
}

TEST_F(MinigameItemOrderTest, RewardReleaseWaitsForTheLinkedSlot) {
    // The links are as the reward state leaves them: ChildLink1 the display's slot, ChildLink3 the
    // reward sprite's script. A nonzero type in slot 4 means that the display is still there.
    field(MinigamePhase, 3);
    field(ChildLink3, 0xF777);
    field(ChildLink1, 4);
    field(wram::SpriteType, 0x006E, 4);
    Outcome o = diff(lbl::CODE_B6CFC1, state_entry(3));
    EXPECT_TRUE(o.calls.empty());
    EXPECT_EQ(field(o, wram::SpriteType), 0x006C);
    // Gone: the controller frees its own slot, and the reward sprite takes the first free one.
    field(wram::SpriteType, 0, 4);
    // The controller's slot $10 is freed in the same run, but the scan reaches 4 first.
    free_only({4});
    o = diff(lbl::CODE_B6CFC1, state_entry(3));
    EXPECT_EQ(call_names(o), (Names{"CODE_BDF488", "CODE_B58000"}));
    ASSERT_GE(o.calls.size(), 2u);
    EXPECT_EQ(o.calls[1].y, 0xF777);
    EXPECT_EQ(field(o, wram::SpriteType), 0);
    EXPECT_EQ(word(o, wram::SpawnedSpriteSlot), 4);
    // The spawn stub stores $4444 here, so 0 shows that the controller clears the frame after the
    // spawn.
    EXPECT_EQ(field(o, wram::SpriteFrame, 4), 0);
    // A link of 0 reads slot 0's type word.
    field(ChildLink1, 0);
    field(wram::SpriteType, 0x0001, 0);
    o = diff(lbl::CODE_B6CFC1, state_entry(3));
    EXPECT_TRUE(o.calls.empty());
}

TEST_F(MinigameItemOrderTest, ReleaseWithNoSlotLeftLeavesSlotZeroAlone) {
    // A controller outside the slots 2-28: nothing is free for the reward sprite.
    constexpr uint16_t kHigh = 0x20;
    // $20 lies above $1C, the last slot the spawn stub scans. From slot $10 the controller would
    // free a slot that the reward sprite could take, and the spawn would not fail.
    wram_word(wram::CurrentSpriteSlot, kHigh);
    field(wram::SpriteType, 0x006C, kHigh);
    field(ChildLink3, 0xF777, kHigh);
    field(wram::SpriteFrame, 0x5555, 0);
    free_only({});
    field(wram::SpriteType, 0x0050, kC);
    Outcome o = diff(lbl::CODE_B6CFC1, state_entry(3));
    EXPECT_EQ(field(o, wram::SpriteType, kHigh), 0);
    EXPECT_EQ(word(o, wram::SpawnedSpriteSlot), 0);
    // This would be 0 if the frame were cleared at the offset that the failed spawn left.
    EXPECT_EQ(field(o, wram::SpriteFrame, 0), 0x5555);
}

TEST_F(MinigameItemOrderTest, AnOrderedGameOverFrames) {
    field(MinigamePhase, 0);
    field(ChildLink1, 0);
    field(ChildLink3, 3);
    field(MinigameRewardWord, 3);
    ground(true);
    // Numbers 0, 1 and 2 are reported in that order below. Slot 2 is also the hero's, so it
    // carries the first item's words and the ground flag together.
    item(2, 0);
    item(4, 1);
    item(6, 2);
    Outcome o = diff(lbl::CODE_B6CE9A, state_entry(3));  // no report yet
    EXPECT_EQ(field(o, MinigameReport), 0);
    const uint16_t reports[3] = {0x8002, 0x8004, 0x8006};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // The report goes straight into the memory of the last outcome, low byte first, because
        // next_frame builds the next entry from that outcome.
        o.wram[MinigameReport + kC] = static_cast<uint8_t>(reports[k]);
        o.wram[MinigameReport + kC + 1] = static_cast<uint8_t>(reports[k] >> 8);
        Outcome reported = diff(lbl::CODE_B6CE9A, next_frame(o, 3));
        EXPECT_EQ(field(reported, ChildLink1), k + 1);
        EXPECT_EQ(field(reported, MinigameReport), 0x4000 | (reports[k] & 0x1F));
        if (k < 2) {
            // The item's countdown runs out: the report is dropped on the next run.
            reported.wram[ItemReportTimer + reports[k] % 0x20] = 0;
            // Zeroing one byte was enough, as a countdown of 60 has nothing in its high byte. The
            // drop takes a run of its own before the next report is written.
            o = diff(lbl::CODE_B6CE9A, next_frame(reported, 3));
            EXPECT_EQ(field(o, MinigameReport), 0);
            EXPECT_EQ(field(o, MinigameMessage), 0);
        } else {
            // The third item completes the game. A further run here would withdraw the message and
            // argument that are checked next.
            o = reported;
        }
    }
    EXPECT_EQ(field(o, MinigameMessage), 0xFF01);
    EXPECT_EQ(field(o, MinigameParam), 8);
    EXPECT_EQ(field(o, MinigamePhase), 2);
    // The reward state: its first run only withdraws the argument and the message.
    Outcome first = diff(lbl::CODE_B6CE9A, next_frame(o, 3));
    EXPECT_TRUE(first.calls.empty());
    EXPECT_EQ(field(first, MinigameMessage), 0);
    EXPECT_EQ(field(first, MinigameParam), 0);
    // With the argument at 0 this run does the work: reward word 3 has bit 15 clear, so item 3 is
    // shown and the controller goes to state 1.
    Outcome second = diff(lbl::CODE_B6CE9A, next_frame(first, 3));
    EXPECT_EQ(call_names(second), (Names{"CODE_B5802F", "CODE_B5804C", "Sound_QueueSFX_Far", "CODE_B6D466"}));
    const uint16_t display = field(second, ChildLink1);
    EXPECT_EQ(field(second, ItemCode, display), 3);
    EXPECT_EQ(field(second, MinigameState), 1);
}

TEST_F(MinigameItemOrderTest, RoutinesResumeFromEveryBlock) {
    Entry e;
    e.jsl = true;
    e.dead_stack = true;
    e.y = kC;
    // A new report from slot 4 takes the checking state through its evaluation, so the stops are
    // not just those of the idle road.
    field(MinigameReport, 0x8004);
    item(4, 0);
    for (const KitLabel* l : {&lbl::CODE_B6CE9A, &lbl::CODE_B6CEAE, &lbl::CODE_B6CF7B, &lbl::CODE_B6CFC1}) {
        SCOPED_TRACE(l->name);
        const auto points = yield_points(*l, e);
        ASSERT_GT(points.size(), 1u); // every block is a stop
        EXPECT_EQ(points[0].block, l->addr);
        expect_every_yield_resumes(*l, e);
    }
}

} // namespace
