// The clearing-and-release sub-controller of the minigame controller: its phase dispatch, the
// clearing phase with its link removals (and what the moved CurrentSpriteSlot does to a sprite
// pass's walk), the release phase's countdown, release point and outcomes, failed spawns
// included.
#include "minigame_controller_fixture.h"
#include "wram/sprite_physics.h"

#include <algorithm>

namespace {

using namespace minigame_test;

// A minimal sprite pass: for the slot offsets 2-50 it stores the slot in CurrentSpriteSlot,
// runs the controller (type $6C) by JSL CODE_B6CDCB and any other live sprite by JSL $B6:FE80,
// which counts its runs in the slot's $0AE5; the walk goes on from CurrentSpriteSlot + 2.
KIT_LABEL(SpritePassLoop, 0xB6FE00, nullptr, nullptr, nullptr, nullptr);
constexpr uint16_t kRuns = 0x0AE5;
// Index i pairs with link[i] of the test cases, so the order must stay that of the links()
// arguments.
constexpr uint16_t kLinks[4] = {ChildLink1, ChildLink2, ChildLink3, ChildLink4};

class MinigameClearingTest : public MinigameTest {
protected:
    void SetUp() override {
        MinigameTest::SetUp();
        rom_listings({lbl::CODE_B6CDCB, lbl::CODE_B6CDD9, lbl::CODE_B6CE00, lbl::CODE_B6CE01, lbl::CODE_B6CE13,
                      lbl::CODE_B6CD69});
        // The phase table is two words from $B6:CDD5, read at phase * 2: phase 0 goes to $CDD9,
        // the clearing, and phase 1 to $CE13, the release.
        rom_word(0xB6CDD5, 0xCDD9);
        rom_word(0xB6CDD7, 0xCE13);
        // One word per code, at $B6:CD7F + 2 * (code - 5): code 6 reads $CD81 and gets $F506. The
        // outcome test relies on each value being $F500 + code.
        rom_word(0xB6CD7F, 0xF505);  // the template scripts of the codes 5-7
        rom_word(0xB6CD81, 0xF506);
        rom_word(0xB6CD83, 0xF507);
        field(MinigameKind, 2);
    }
    void links(uint16_t l1, uint16_t l2, uint16_t l3, uint16_t l4) {
        field(ChildLink1, l1);
        field(ChildLink2, l2);
        field(ChildLink3, l3);
        field(ChildLink4, l4);
    }
    static Entry phase_entry(uint16_t phase) { return state_entry(phase); }
    // The release phase on its releasing run.
    void releasing(uint16_t code) {
        // A timer of 0 is the value that releases, as the run decrements it to $FFFF. With 1 the
        // run would end at 0 and release nothing.
        field(MinigamePhase, 1);
        field(MinigameTimer, 0);
        field(MinigameItemList, code);
    }
};

// The timer tells the phases apart: clearing with a positive trigger leaves 5 alone, release takes
// it to 4.
TEST_F(MinigameClearingTest, PhaseDispatchByTheTable) {
    field(MinigameParam, 0x0001);  // phase 0 idles
    field(MinigameTimer, 5);
    Outcome o = diff(lbl::CODE_B6CDCB, state_entry(2));
    EXPECT_TRUE(o.calls.empty());
    EXPECT_EQ(field(o, MinigameTimer), 5);
    field(MinigamePhase, 1);
    o = diff(lbl::CODE_B6CDCB, state_entry(2));
    EXPECT_EQ(field(o, MinigameTimer), 4);
    EXPECT_EQ(o.cpu.y, kC);
    // A word that names no phase routine runs in the interpreter.
    rom(0xB6FE00, {0xA9, 0x21, 0x43, 0x6B});  // LDA #$4321; RTL
    // The phase is still 1, so the second table word now sends the dispatch to the stub. $4321 in
    // A shows that the stub ran, S at $01FF that the stack is balanced after its RTL.
    rom_word(0xB6CDD7, 0xFE00);
    o = run_translated(lbl::CODE_B6CDCB, state_entry(2));
    EXPECT_EQ(o.cpu.a, 0x4321);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(MinigameClearingTest, ClearingPhaseWaitsForANegativeTrigger) {
    // The two ends of the range with bit 15 clear. The timer's $1111 differs from the 45 that a
    // finished clearing stores, so an early start would show.
    for (uint16_t trigger : {0x0000, 0x7FFF}) {
        SCOPED_TRACE(trigger);
        links(0x0A, 0, 0, 0x06);
        field(MinigameParam, trigger);
        field(MinigameTimer, 0x1111);
        Outcome o = diff(lbl::CODE_B6CDD9, phase_entry(0));
        EXPECT_TRUE(o.calls.empty());
        EXPECT_EQ(field(o, MinigamePhase), 0);
        EXPECT_EQ(field(o, MinigameTimer), 0x1111);
    }
}

TEST_F(MinigameClearingTest, ClearingPhaseRemovesTheLinkedSpritesInOrder) {
    struct Case {
        const char* name;
        uint16_t trigger, link[4];
        Names calls;
        // What CurrentSpriteSlot is left with: the last slot removed, or the controller's own slot
        // when no link is set.
        uint16_t current;
    };
    // A removal is two calls, the despawn and then its effect. A link of 0 adds none, so $0A and
    // $06 give four calls.
    const Names two = {"Sprite_Despawn", "CODE_B5802F", "Sprite_Despawn", "CODE_B5802F"};
    // The repeated $0C is expected to be removed twice, although the first removal already cleared
    // that slot's type.
    const Case cases[] = {
        {"$8000, links $0A and $06", 0x8000, {0x0A, 0, 0, 0x06}, two, 0x06},
        {"$FFFF, links $0A and $06", 0xFFFF, {0x0A, 0, 0, 0x06}, two, 0x06},
        {"no links", 0x8000, {0, 0, 0, 0}, {}, kC},
        {"one slot twice", 0x8000, {0, 0x0C, 0x0C, 0}, two, 0x0C},
        {"all four", 0x9000, {2, 4, 6, 8}, {"Sprite_Despawn", "CODE_B5802F", "Sprite_Despawn", "CODE_B5802F",
                                              "Sprite_Despawn", "CODE_B5802F", "Sprite_Despawn", "CODE_B5802F"},
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Slots 2 to 14 cover the links used in the cases. The nonzero type makes the check for 0
        // after a removal meaningful.
        for (uint16_t s = 2; s <= 14; s += 2) field(wram::SpriteType, 0x0050, s);
        links(c.link[0], c.link[1], c.link[2], c.link[3]);
        field(MinigameParam, c.trigger);
        // The list grows with each run, so it is emptied for the count and the indexes below to
        // belong to this case.
        object_refs_.clear();
        Outcome o = diff(lbl::CODE_B6CDD9, phase_entry(0));
        EXPECT_EQ(call_names(o), c.calls);
        EXPECT_EQ(field(o, MinigamePhase), 1);
        // The phase moves on and the timer is loaded in the same run, also when there was no link
        // to remove.
        EXPECT_EQ(field(o, MinigameTimer), 45);
        EXPECT_EQ(word(o, wram::CurrentSpriteSlot), c.current);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(field(o, kLinks[i]), c.link[i]);  // links kept
            if (c.link[i]) {
                EXPECT_EQ(field(o, wram::SpriteType, c.link[i]), 0);
            }
        }
        ASSERT_EQ(o.calls.size() % 2, 0u); // each removal's call and its effect's
        for (size_t k = 0; k < o.calls.size(); k += 2) {
            EXPECT_EQ(o.calls[k + 1].y, 0xF63F);  // the effect's script
        }
        // Two removals in each of two runs make the four entries; 0 and 1 come from the first run.
        if (c.link[0] == 0x0A) {
            // The removed slot is the current one while its effect is spawned.
            ASSERT_EQ(object_refs_.size(), 4u);  // both runs
            EXPECT_EQ(object_refs_[0], 0x0A);
            EXPECT_EQ(object_refs_[1], 0x06);
        }
    }
}

TEST_F(MinigameClearingTest, ReleasePhaseCountsDown) {
    struct Case {
        uint16_t timer, after;
        bool releases;
    };
    // The decremented value decides, not the one read: 0 becomes $FFFF and releases, while $8000
    // becomes $7FFF and goes on counting. A timer of 45 therefore releases on the 46th run.
    const Case cases[] = {{45, 44, false}, {1, 0, false}, {0, 0xFFFF, true}, {0x8000, 0x7FFF, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        field(MinigamePhase, 1);
        field(MinigameTimer, c.timer);
        field(MinigameItemList, 3);
        Outcome o = diff(lbl::CODE_B6CE13, phase_entry(1));
        EXPECT_EQ(field(o, MinigameTimer), c.after);
        EXPECT_EQ(!o.calls.empty(), c.releases);
        EXPECT_EQ(field(o, MinigameState), c.releases ? 1 : 0);
    }
}

TEST_F(MinigameClearingTest, ReleasePointFromTheTwoBytes) {
    struct Case {
        uint8_t low, high;
        uint16_t x, after;
    };
    // X moves by half of (low - high) taken as an unsigned byte: $30 - $10 = $20 adds $10, and $10
    // - $30 = $E0 adds $70 instead of stepping back. In the last case $FFC0 + $70 wraps the 16-bit
    // position to $0030.
    const Case cases[] = {
        {0x30, 0x10, 0x0100, 0x0110},
        {0x10, 0x30, 0x0100, 0x0170},  // the difference wraps to $E0
        {0x44, 0x44, 0x0100, 0x0100},
        {0x10, 0x30, 0xFFC0, 0x0030},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x + c.low);
        releasing(4);
        wram_byte(wram::SpriteXFraction + kC, c.low);
        wram_byte(wram::SpriteXFraction + 1 + kC, c.high);
        field(wram::SpriteXPos, c.x);
        field(wram::SpriteYPos, 0x00F0);
        Outcome o = diff(lbl::CODE_B6CE13, phase_entry(1));
        EXPECT_EQ(field(o, wram::SpriteXPos), c.after);
        // Y moves by $60 in each case, whatever the two bytes hold: $F0 + $60 = $150.
        EXPECT_EQ(field(o, wram::SpriteYPos), 0x0150);
        EXPECT_EQ(o.cpu.flag_m, 0);  // back to a 16-bit accumulator
    }
}

TEST_F(MinigameClearingTest, ReleaseOutcomeByTheCode) {
    // 5 to 7 are the template codes; 4 and 8 are their neighbours and $FFFF the far end, all three
    // on the item road.
    for (uint16_t code : {0x0004, 0x0005, 0x0006, 0x0007, 0x0008, 0xFFFF}) {
        SCOPED_TRACE(code);
        releasing(code);
        // Markers: ChildLink2 must be cleared on both roads, while the X speed in slot 2, where
        // the child lands, is kept on the template road and zeroed on the item road.
        field(ChildLink2, 0x2222);
        field(wram::SpriteXSpeed, 0x0123, 2);
        Outcome o = diff(lbl::CODE_B6CE13, phase_entry(1));
        const uint16_t child = field(o, ChildLink1);
        EXPECT_EQ(child, 2);
        EXPECT_EQ(field(o, ChildLink2), 0);
        EXPECT_EQ(field(o, MinigameState), 1);
        // Unlike a removal, the release ends with CurrentSpriteSlot on the controller, so a sprite
        // pass would go on with the slot after it.
        EXPECT_EQ(word(o, wram::CurrentSpriteSlot), kC);
        ASSERT_GE(o.calls.size(), 2u);
        EXPECT_EQ(o.calls[0].target, lbl::CODE_B5802F.addr);
        EXPECT_EQ(o.calls[0].y, 0xF63F);
        if (code >= 5 && code <= 7) {
            EXPECT_EQ(call_names(o), (Names{"CODE_B5802F", "CODE_B5804C", "Sound_QueueSFX_Alt_Far"}));
            EXPECT_EQ(o.calls[1].y, 0xF500 + code);
            EXPECT_EQ(o.calls[2].a, 0x0031);
            EXPECT_EQ(field(o, wram::SpriteXSpeed, child), 0x0123);
        } else {
            EXPECT_EQ(call_names(o), (Names{"CODE_B5802F", "CODE_B5804C", "CODE_B6D466"}));
            EXPECT_EQ(o.calls[1].y, 0xF463);
            EXPECT_EQ(o.calls[2].a, code);
            EXPECT_EQ(o.calls[2].x, child);
            EXPECT_EQ(field(o, ItemCode, child), code);
            EXPECT_EQ(field(o, wram::SpriteState, child), 1);
            EXPECT_EQ(field(o, wram::SpriteYSpeed, child), 0x0500);
            EXPECT_EQ(field(o, wram::SpriteXSpeed, child), 0);
            // The sum is cut to 16 bits: for code $FFFF, $1000 + $FFFF gives $0FFF.
            EXPECT_EQ(field(o, wram::SpriteFrame, child), static_cast<uint16_t>(0x1000 + code));
        }
    }
}

TEST_F(MinigameClearingTest, FailedReleaseSpawnsWriteNoSlotAndLinkWhatTheSpawnLeft) {
    // No main slot free: SpawnedSpriteSlot is 0; no word of slot 0 is written and no frame drawn
    // (translated, and interpreted through the mend's hook), the controller links 0.
    releasing(3);
    free_only({});
    field(ChildLink2, 0x2222);
    // A marker: if the spawn result 0 were used as a slot offset, the item road would overwrite
    // this with 1.
    field(wram::SpriteState, 0x0033, 0);
    Outcome o = diff(lbl::CODE_B6CE13, phase_entry(1));
    EXPECT_EQ(call_names(o), (Names{"CODE_B5802F", "CODE_B5804C"}));
    EXPECT_EQ(field(o, ChildLink1), 0);
    EXPECT_EQ(field(o, ChildLink2), 0);
    EXPECT_EQ(field(o, ItemCode, 0), 0);
    EXPECT_EQ(field(o, wram::SpriteState, 0), 0x0033);
    EXPECT_EQ(field(o, wram::SpriteYSpeed, 0), 0);
    EXPECT_EQ(field(o, MinigameState), 1);
    // The template road links what the spawn left as well.
    releasing(6);
    o = diff(lbl::CODE_B6CE13, phase_entry(1));
    EXPECT_EQ(field(o, ChildLink1), 0);
    EXPECT_EQ(field(o, MinigameState), 1);
}

TEST_F(MinigameClearingTest, RemovedSlotsMoveTheSpritePassWalk) {
    const std::vector<uint8_t> pass = {
        0xA9, 0x02, 0x00, 0x85, 0x82, 0xA6, 0x82, 0xBD, 0x45, 0x0D, 0xF0, 0x0F, 0xC9, 0x6C, 0x00,
        0xD0, 0x06, 0x22, 0xCB, 0xCD, 0xB6, 0x80, 0x04, 0x22, 0x80, 0xFE, 0xB6, 0xA5, 0x82, 0x18,
        0x69, 0x02, 0x00, 0x85, 0x82, 0xC9, 0x34, 0x00, 0x90, 0xDD, 0x6B};
    // The 41 bytes of the pass end at $B6:FE28, below the counting routine at $B6:FE80.
    rom(0xB6FE00, pass);
    rom(0xB6FE80, {0xA6, 0x82, 0xFE, 0xE5, 0x0A, 0x6B});  // LDX $82; INC $0AE5,X; RTL
    struct Case {
        const char* name;
        uint16_t link;
        std::vector<uint16_t> twice, skipped;
        uint16_t timer;
    };
    // The controller sits in slot $10. Removing $06 makes the walk resume at $08, run $08 to $0E
    // again and meet the controller a second time, now in its release phase: 45 becomes 44.
    // Removing $16 makes it resume at $18, past $12 and $14, with the timer still at 45.
    const Case cases[] = {
        {"a slot before the controller", 0x06, {0x08, 0x0A, 0x0C, 0x0E}, {}, 44},
        {"a slot after the controller", 0x16, {}, {0x12, 0x14}, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The controller's slot keeps its own type, which the pass compares to pick the routine it
        // calls.
        for (uint16_t s = 2; s <= 28; s += 2)
            if (s != kC) field(wram::SpriteType, 0x0050, s);
        links(c.link, 0, 0, 0);
        field(MinigameParam, 0x8000);
        field(MinigamePhase, 0);
        field(MinigameTimer, 0);
        Entry e;
        e.jsl = true;
        Outcome o = run_interpreted(SpritePassLoop, e);
        EXPECT_EQ(field(o, MinigamePhase), 1);
        EXPECT_EQ(field(o, MinigameTimer), c.timer);
        for (uint16_t s = 2; s <= 28; s += 2) {
            // The controller has its own branch in the pass and is not counted. The linked slot
            // differs by case: $06 had its run before the removal, $16 is gone before its turn.
            if (s == kC || s == c.link) continue;
            SCOPED_TRACE(s);
            const bool twice = std::find(c.twice.begin(), c.twice.end(), s) != c.twice.end();
            const bool skipped = std::find(c.skipped.begin(), c.skipped.end(), s) != c.skipped.end();
            EXPECT_EQ(field(o, kRuns, s), twice ? 2 : skipped ? 0 : 1);
        }
    }
}

TEST_F(MinigameClearingTest, RoutinesResumeFromEveryBlock) {
    Entry e;
    e.jsl = true;
    e.dead_stack = true;
    // A negative trigger and one link take the clearing routine through a removal, so those blocks
    // are among the stops too.
    field(MinigameParam, 0x8000);
    links(2, 0, 0, 0);
    for (const KitLabel* l : {&lbl::CODE_B6CDCB, &lbl::CODE_B6CDD9, &lbl::CODE_B6CE13}) {
        SCOPED_TRACE(l->name);
        e.y = kC;
        const auto points = yield_points(*l, e);
        ASSERT_GT(points.size(), 1u); // every block is a stop
        EXPECT_EQ(points[0].block, l->addr);
        expect_every_yield_resumes(*l, e);
    }
}

} // namespace
