// The minigame controller's dispatcher, watch state and set-up states: the table jump with its
// unknown words, the watch state's requests, the child set-ups with their links and stores,
// the item set-up's display step and the row set-up's placement, with failed spawns.
#include "minigame_controller_fixture.h"
#include "wram/sprite_physics.h"

namespace {

using namespace minigame_test;

// State n has its word at kStateTable + 2 * n; the word is an address within bank $B6.
constexpr uint32_t kStateTable = 0xB6C6F2;

// SetUp fills the state table for the dispatcher tests. The other tests enter a routine by its
// label, so the order of the table does not affect them.
class MinigameSetupTest : public MinigameTest {
protected:
    void SetUp() override {
        MinigameTest::SetUp();
        // Index 1 holds 0xC73F, which the first dispatcher test selects, and index 12 is the entry
        // that the unknown-word test overwrites.
        const uint16_t targets[13] = {0xC70C, 0xC73F, 0xC75E, 0xC780, 0xC7A8, 0xC7E8, 0xC8AC,
                                      0xC960, 0xC97B, 0xC9A5, 0xC9C1, 0xC9E6, 0xCA6F};
        for (int i = 0; i < 13; ++i) rom_word(kStateTable + 2 * i, targets[i]);
    }
};

TEST_F(MinigameSetupTest, DispatcherRunsTheStateTheTableNames) {
    // State 1 is the one-child set-up; the dispatcher hands its frame over.
    field(MinigameState, 1);
    Entry e = jsr_entry();
    e.jsl = true;
    Outcome o = diff(lbl::CODE_B6C6E8, e);
    EXPECT_EQ(call_names(o), (Names{"CODE_B6D23B"}));
    // Phase 4 is what the one-child set-up stores, so together with the single spawn it shows
    // which table entry ran.
    EXPECT_EQ(field(o, MinigamePhase), 4);
    // The stack pointer shows that the long call was unwound exactly once: the state's own return
    // ends the dispatcher's call.
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(MinigameSetupTest, DispatcherRunsAnUnknownTableWordInTheInterpreter) {
    // The immediate is two bytes, so this code needs a 16-bit accumulator. Its RTL must return
    // straight to the dispatcher's caller.
    rom(0xB6FE00, {0xA9, 0x34, 0x12, 0x6B}); // LDA #$1234; RTL
    rom_word(kStateTable + 2 * 12, 0xFE00);
    field(MinigameState, 12);
    Entry e = jsr_entry();
    e.jsl = true;
    Outcome o = run_translated(lbl::CODE_B6C6E8, e);
    EXPECT_EQ(o.cpu.a, 0x1234);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

// A zero link requests 2. A negative link, a free slot, or type 0x45 in state 2 or 3 requests 1.
// Other cases must leave the word alone, which the starting value 0x5555 makes visible.
TEST_F(MinigameSetupTest, WatchStateRequestsByTheFirstChild) {
    struct Case {
        const char* name;
        uint16_t link, type, state;
        uint16_t request; // HeroStateRequest afterwards ($5555: unchanged)
    };
    const Case cases[] = {
        {"no first child", 0, 0, 0, 2},          {"negative link", 0x8004, 0, 0, 1},
        {"free first slot", 0x0004, 0, 0, 1},    {"token settled", 0x0004, 0x45, 2, 1},
        {"token in state 3", 0x0004, 0x45, 3, 1}, {"token in state 0", 0x0004, 0x45, 0, 0x5555},
        {"token in state 1", 0x0004, 0x45, 1, 0x5555}, {"token in state 4", 0x0004, 0x45, 4, 0x5555},
        {"another type", 0x0004, 0x46, 2, 0x5555},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wram_word(HeroStateRequest, 0x5555);
        field(ChildLink1, c.link);
        // Type and state always go to slot 4, the slot the positive links name. For 0x8004 they do
        // not matter, as the sign of the link already decides.
        field(wram::SpriteType, c.type, 4);
        field(wram::SpriteState, c.state, 4);
        Outcome o = diff(lbl::CODE_B6C70C, state_entry(0));
        EXPECT_EQ(word(o, HeroStateRequest), c.request);
        EXPECT_EQ(field(o, MinigameState), 0);
    }
}

// The links and the controller's words start with values the set-ups never store, so an expected 0
// proves a clear and an expected slot proves a link.
TEST_F(MinigameSetupTest, ChildSetUpsSpawnLinkAndChooseTheirSubController) {
    struct Case {
        const KitLabel* label;
        std::vector<uint16_t> scripts;
        uint16_t phase;
        std::vector<uint16_t> cleared; // links the state clears
    };
    const Case cases[] = {
        {&lbl::CODE_B6C73F, {0xF3C1}, 4, {ChildLink2, ChildLink3, ChildLink4}},
        {&lbl::CODE_B6C75E, {0xF3B1, 0xF3C1, 0xF3D5}, 0, {ChildLink4}},
        {&lbl::CODE_B6C780, {0xF3E9, 0xF3FD, 0xF411, 0xF425}, 1, {}},
    };
    const uint16_t links[4] = {ChildLink1, ChildLink2, ChildLink3, ChildLink4};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label->name);
        for (uint16_t l : links) field(l, 0x7777);
        field(MinigameState, 9);
        field(MinigameKind, 5);
        field(MinigamePhase, 9);
        field(MinigameResult, 9);
        Outcome o = diff(*c.label, state_entry(3));
        ASSERT_EQ(o.calls.size(), c.scripts.size());
        for (size_t i = 0; i < c.scripts.size(); ++i) {
            EXPECT_EQ(o.calls[i].y, c.scripts[i]);
            // Spawns take free slots in order from 2, so the third child gets slot 6.
            const uint16_t child = static_cast<uint16_t>(2 + 2 * i);
            EXPECT_EQ(field(o, links[i]), child);
            EXPECT_EQ(field(o, ParentLink, child), kC);
        }
        for (uint16_t l : c.cleared) EXPECT_EQ(field(o, l), 0);
        EXPECT_EQ(field(o, MinigameState), 0);
        EXPECT_EQ(field(o, MinigameKind), 0);
        EXPECT_EQ(field(o, MinigamePhase), c.phase);
        EXPECT_EQ(field(o, MinigameResult), 0);
    }
}

// A failed spawn must not end the set-up: its link keeps the old value, and the later children and
// the controller's words are still written.
TEST_F(MinigameSetupTest, FailedSpawnLinksNothingAndTheStoresFollow) {
    struct Case {
        const KitLabel* label;
        const KitLabel* failing;
        uint16_t failed_link, phase;
    };
    const Case cases[] = {
        {&lbl::CODE_B6C73F, &lbl::CODE_B6D23B, ChildLink1, 4},
        {&lbl::CODE_B6C75E, &lbl::CODE_B6D24E, ChildLink2, 0},
        {&lbl::CODE_B6C780, &lbl::CODE_B6D24E, ChildLink2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label->name);
        blocked_ = {c.failing->addr};
        field(c.failed_link, 0x7777);
        field(MinigameResult, 5);
        Outcome o = diff(*c.label, state_entry(3));
        EXPECT_EQ(field(o, c.failed_link), 0x7777);
        if (c.failed_link == ChildLink2) {
            EXPECT_EQ(field(o, ChildLink1), 2);
            // The failed spawn used up no slot, so the third child gets slot 4 instead of 6.
            EXPECT_EQ(field(o, ChildLink3), 4);
        }
        EXPECT_EQ(field(o, MinigamePhase), c.phase);
        EXPECT_EQ(field(o, MinigameResult), 0);
        EXPECT_EQ(field(o, MinigameState), 0);
        // Fixture memory lasts across the loop, so the 0x7777 is taken out before the next case.
        field(c.failed_link, 0);
    }
}

// MinigameParam carries the item code in and is 0 afterwards, so the code has to reach the display
// before the clear. Code 0x0093 ends as frame 0x1093.
TEST_F(MinigameSetupTest, ItemSetUpGivesTheDisplayItsCode) {
    for (uint16_t code : {0x0005, 0x0093}) {
        SCOPED_TRACE(code);
        field(MinigameParam, code);
        field(MinigamePick, 0x1234);
        field(MinigameResult, 7);
        Outcome o = diff(lbl::CODE_B6C7A8, state_entry(4));
        ASSERT_EQ(call_names(o), (Names{"CODE_B6D23B", "CODE_B6D24E", "CODE_B6D261", "CODE_B6D274", "CODE_B6D287",
                                        "CODE_B6D466"}));
        EXPECT_EQ(o.calls[4].y, 0xF473);
        // The display is the fifth spawn, after children in slots 2 to 8.
        const uint16_t display = 10;
        EXPECT_EQ(field(o, ChildLink5), display);
        EXPECT_EQ(field(o, ItemCode, display), code);
        EXPECT_EQ(o.calls[5].x, display);
        EXPECT_EQ(o.calls[5].a, code);
        EXPECT_EQ(field(o, wram::SpriteFrame, display), 0x1000 + code);
        EXPECT_EQ(field(o, MinigameParam), 0);
        EXPECT_EQ(field(o, MinigamePick), 0);
        EXPECT_EQ(field(o, MinigameResult), 0);
        EXPECT_EQ(field(o, MinigameKind), 1);
        EXPECT_EQ(field(o, MinigamePhase), 0);
        EXPECT_EQ(field(o, MinigameState), 0);
    }
}

TEST_F(MinigameSetupTest, ItemSetUpWithoutADisplayWritesNothingForIt) {
    // No slot is left for the display: the spawn reports failure, SpawnedSpriteSlot is 0.
    free_only({2, 4, 6, 8});
    field(MinigameParam, 0x0006);
    field(ChildLink5, 0x7777);
    // With SpawnedSpriteSlot at 0, an unguarded store of the code would land in slot 0; this value
    // would show it.
    field(ItemCode, 0x4321, 0);
    // Interpreted too: the mend acts on the cartridge's bytes as on the translation.
    Outcome o = diff(lbl::CODE_B6C7A8, state_entry(4));
    EXPECT_EQ(call_names(o), (Names{"CODE_B6D23B", "CODE_B6D24E", "CODE_B6D261", "CODE_B6D274", "CODE_B6D287"}));
    EXPECT_EQ(field(o, ChildLink5), 0x7777);
    EXPECT_EQ(field(o, ItemCode, 0), 0x4321);
    EXPECT_EQ(field(o, MinigameParam), 0);
    EXPECT_EQ(field(o, MinigameKind), 1);
}

// The row set-up's children: x offsets from the controller and speeds, in link order.
struct Row {
    const char* name;
    uint16_t param, bound, speed;
    std::vector<int> dx;
    std::vector<uint16_t> speeds;
};

TEST_F(MinigameSetupTest, RowSetUpPlacesItsChildren) {
    // In the first row the third child would stand at 96, which is 32 past the bound of 64, so it
    // is turned back to 64 - 32 = 32 with its speed negated. The fourth goes on from there to 32 -
    // 48 = -16. In the last row 100 passes 10 by 90, and 10 - 90 = -80 is expected as its low
    // byte, 176. With step and bound 0, the direction flips at each child after the first.
    const Row rows[] = {
        {"count 4 step 48 bound 64", 0x3004, 64, 0x0100, {0, 48, 32, -16}, {0x0100, 0x0100, 0xFF00, 0xFF00}},
        {"count 1", 0x1001, 64, 0x0100, {0}, {0x0100}},
        {"count 2", 0x1002, 64, 0x0100, {0, 16}, {0x0100, 0x0100}},
        {"count 3", 0x1003, 64, 0x0100, {0, 16, 32}, {0x0100, 0x0100, 0x0100}},
        {"count 0 makes four", 0x1000, 64, 0x0100, {0, 16, 32, 48}, {0x0100, 0x0100, 0x0100, 0x0100}},
        {"step 0 bound 0", 0x0004, 0, 0x0080, {0, 0, 0, 0}, {0x0080, 0xFF80, 0x0080, 0xFF80}},
        {"bound 10 step 100", 0x6402, 10, 0x0100, {0, 176}, {0x0100, 0xFF00}},
    };
    const uint16_t links[4] = {ChildLink1, ChildLink2, ChildLink3, ChildLink4};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        field(MinigameParam, r.param);
        // The high byte 0x23 must not affect the bound, yet the child receives the whole word, as
        // checked below.
        field(wram::SpriteXFraction, static_cast<uint16_t>(0x2300 | r.bound));
        field(wram::SpriteYFraction, 0x0ABC);
        field(wram::SpriteXTargetSpeed, r.speed);
        field(wram::SpriteXPos, 0x0200);
        field(MinigameRowScript, 0xF500);
        field(MinigameKind, 6);
        field(MinigameResult, 0x5A5A);
        // Bit 0x4000 is set in advance, so children moving right must have it cleared while those
        // moving left keep it. The other bits have to survive.
        for (uint16_t s = 2; s <= 8; s += 2) field(wram::SpriteAttributes, 0x7000, s);
        Outcome o = diff(lbl::CODE_B6C7E8, state_entry(5));
        ASSERT_EQ(o.calls.size(), r.dx.size());
        for (size_t i = 0; i < r.dx.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(o.calls[i].y, 0xF500);
            const uint16_t c = field(o, links[i]);
            EXPECT_EQ(c, 2 + 2 * i);
            EXPECT_EQ(field(o, wram::SpriteXPos, c), static_cast<uint16_t>(0x0200 + r.dx[i]));
            EXPECT_EQ(field(o, wram::SpriteXSpeed, c), r.speeds[i]);
            EXPECT_EQ(field(o, wram::SpriteXTargetSpeed, c), r.speeds[i]);
            // In a child's slot the link words hold other data: ChildLink3 has the speed and
            // ChildLink2 the bound word, so they must not be followed as links.
            EXPECT_EQ(field(o, ChildLink3, c), r.speeds[i]);
            // The controller's own kind becomes 2 in the same set-up, so the old value has to be
            // copied to the children first.
            EXPECT_EQ(field(o, MinigameKind, c), 6);  // the kind from before the set-up
            EXPECT_EQ(field(o, ItemCode, c), 0x0ABC);
            EXPECT_EQ(field(o, ChildLink2, c), 0x2300 | r.bound);
            EXPECT_EQ(field(o, wram::SpriteAttributes, c), (r.speeds[i] & 0x8000) ? 0x7000 : 0x3000);
        }
        for (size_t i = r.dx.size(); i < 4; ++i) EXPECT_EQ(field(o, links[i]), 0);
        EXPECT_EQ(field(o, ChildLink5), 1);
        EXPECT_EQ(field(o, MinigameParam), 9);
        EXPECT_EQ(field(o, MinigameState), 0);
        EXPECT_EQ(field(o, MinigameKind), 2);
        EXPECT_EQ(field(o, MinigamePhase), 0);
        EXPECT_EQ(field(o, MinigameResult), 0x5A5A);  // not cleared
    }
}

// The step is 16, so the places are 0, 16, 32 and 48. The failed second child still uses up its
// place: the third stands at 0x0220 and the fourth at 0x0230.
TEST_F(MinigameSetupTest, FailedRowChildCountsAndTheOthersKeepTheirPlaces) {
    blocked_ = {lbl::CODE_B6D24E.addr};
    field(MinigameParam, 0x1004);
    field(wram::SpriteXFraction, 64);
    field(wram::SpriteXTargetSpeed, 0x0100);
    field(wram::SpriteXPos, 0x0200);
    field(MinigameRowScript, 0xF500);
    // This value in slot 0 would be overwritten if the failed child's zero slot were used as an
    // index.
    field(wram::SpriteXPos, 0x9999, 0);
    // Interpreted too: the child set-up's mend acts on the cartridge's bytes as on the translation.
    Outcome o = diff(lbl::CODE_B6C7E8, state_entry(5));
    EXPECT_EQ(o.calls.size(), 4u);
    EXPECT_EQ(field(o, ChildLink2), 0);
    EXPECT_EQ(field(o, wram::SpriteXPos, field(o, ChildLink1)), 0x0200);
    EXPECT_EQ(field(o, wram::SpriteXPos, field(o, ChildLink3)), 0x0220);
    EXPECT_EQ(field(o, wram::SpriteXPos, field(o, ChildLink4)), 0x0230);
    EXPECT_EQ(field(o, wram::SpriteXPos, 0), 0x9999);  // nothing written for the failed child
    EXPECT_EQ(field(o, MinigameKind, 0), 0);
}

TEST_F(MinigameSetupTest, RoutinesResumeFromEveryBlock) {
    // Every block is a stop, a translated callee's too.
    Entry e = jsr_entry();
    e.x = kC;
    // Non-zero types make slots 2 and 4 living sprites for the two links, so the resumed runs pass
    // through the removal as well as the controller's own stores.
    for (uint16_t s : {2, 4}) field(wram::SpriteType, 0x0050, s);
    field(ChildLink1, 2);
    field(ChildLink2, 4);
    const auto points = yield_points(lbl::CODE_B6CD85, e);
    // The assertion also guards the access to points[0] below; the first stop has to be the
    // routine's entry.
    ASSERT_GT(points.size(), 1u); // every block is a stop
    EXPECT_EQ(points[0].block, 0xB6CD85u);
    expect_every_yield_resumes(lbl::CODE_B6CD85, e);
}

} // namespace
