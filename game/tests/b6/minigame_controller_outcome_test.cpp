// The minigame controller's success and failure outcomes: removal of the children with their
// item displays, the item swap rules, the replacement for item codes 5-7 and the release of the
// item display, the objects spawned per removed child, and the guarded zero links.
#include "minigame_controller_fixture.h"
#include "wram/sprite_physics.h"

namespace {

using namespace minigame_test;

// A slot number is a byte offset into arrays of words, so slots are even: child i sits in slot 2 +
// 2 * i and its display in slot 20 + 2 * i. Slot 10 is left free between them, and the replacement
// spawn test counts on that.
constexpr uint16_t kChild[4] = {2, 4, 6, 8};
constexpr uint16_t kDisplay[4] = {20, 22, 24, 26};
constexpr uint16_t kLinks[4] = {ChildLink1, ChildLink2, ChildLink3, ChildLink4};
constexpr uint16_t kReplacement[3] = {0xF650, 0xF660, 0xF670};  // table words for codes 5, 6, 7

// The tests start from four children, each linked to its own display, and change links or codes
// from there. Results are read from the returned Outcome; the fixture's memory keeps its starting
// state, which lets a loop run the same set-up for one case after another.
class MinigameOutcomeTest : public MinigameTest {
protected:
    void SetUp() override {
        MinigameTest::SetUp();
        // The table begins at code 5, so code c reads 0xB6CD7F + 2 * (c - 5): code 6 reads
        // 0xB6CD81 and gets 0xF660.
        for (int i = 0; i < 3; ++i) rom_word(0xB6CD7F + 2 * i, kReplacement[i]);
        for (int i = 0; i < 4; ++i) {
            field(kLinks[i], kChild[i]);
            field(wram::SpriteType, 0x0060, kChild[i]);
            field(ItemDisplayLink, kDisplay[i], kChild[i]);
            field(wram::SpriteType, 0x0061, kDisplay[i]);
            // Code 2 and state 3 are values that no swap or release in these tests writes, so an
            // untouched display can be told from a changed one.
            field(ItemCode, 0x0002, kDisplay[i]);
            field(wram::SpriteState, 3, kDisplay[i]);
        }
        field(wram::SpriteYPos, 0x0111);
    }
    static Entry success_entry() { return jsr_entry(); }
    // The failure routine is entered with the controller's slot in X; the success routine gets X
    // as jsr_entry leaves it.
    static Entry failure_entry() {
        Entry e = jsr_entry();
        e.x = kC;
        return e;
    }
};

// The order of the calls is part of the check: a child, its display and its object are finished
// before the next lower link is taken. One missing display makes seven despawns instead of eight,
// but still four objects.
TEST_F(MinigameOutcomeTest, FailureRemovesEveryChildAndSpawnsOneObjectEach) {
    field(ItemDisplayLink, 0, kChild[2]);  // the third child has no display
    Outcome o = diff(lbl::CODE_B6CD85, failure_entry());
    EXPECT_EQ(call_names(o), (Names{"Sprite_Despawn", "Sprite_Despawn", "CODE_B5802F",   // fourth
                                    "Sprite_Despawn", "CODE_B5802F",                     // third: child alone
                                    "Sprite_Despawn", "Sprite_Despawn", "CODE_B5802F",   // second
                                    "Sprite_Despawn", "Sprite_Despawn", "CODE_B5802F"}));// first
    for (const auto& c : o.calls) {
        if (c.target == lbl::CODE_B5802F.addr) {
            EXPECT_EQ(c.y, 0xF63F);
        }
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(field(o, wram::SpriteType, kChild[i]), 0);
        // The third display keeps its type because the child's ItemDisplayLink is the only way to
        // it, and that was zeroed above.
        EXPECT_EQ(field(o, wram::SpriteType, kDisplay[i]), i == 2 ? 0x0061 : 0);
    }
    EXPECT_EQ(field(o, MinigameState), 1);
    EXPECT_EQ(field(o, ChildLink1), 0);
    EXPECT_EQ(field(o, ChildLink2), 0);
    // Only the first two links are cleared. The last two still name freed slots, so once the game
    // has ended a non-zero ChildLink3 or ChildLink4 does not mean a living child.
    EXPECT_EQ(field(o, ChildLink3), kChild[2]);
    EXPECT_EQ(field(o, ChildLink4), kChild[3]);
    // Removal moves CurrentSpriteSlot from child to child, so the routine has to put the
    // controller's slot back before it returns.
    EXPECT_EQ(word(o, wram::CurrentSpriteSlot), kC);
    EXPECT_EQ(o.cpu.x, kC);
    EXPECT_EQ(o.cpu.a, 1);
    // Each object is spawned while CurrentSpriteSlot names the freed child.
    object_refs_.clear();
    run_translated(lbl::CODE_B6CD85, failure_entry());
    EXPECT_EQ(object_refs_, (std::vector<uint16_t>{8, 6, 4, 2}));
}

TEST_F(MinigameOutcomeTest, FailureWithNoChildrenWritesOnlyTheControllersWords) {
    for (uint16_t l : kLinks) field(l, 0);
    // Slot argument 0 addresses the plain word CurrentSpriteSlot. It starts at 0x0030 so that the
    // final kC must come from a store by the routine, even with nothing to remove.
    field(wram::CurrentSpriteSlot, 0x0030, 0);
    Outcome o = diff(lbl::CODE_B6CD85, failure_entry());
    EXPECT_TRUE(o.calls.empty());
    EXPECT_EQ(field(o, MinigameState), 1);
    EXPECT_EQ(word(o, wram::CurrentSpriteSlot), kC);
}

TEST_F(MinigameOutcomeTest, RemovalPassesOverAnEmptyLink) {
    for (const KitLabel* l : {&lbl::CODE_B6CD51, &lbl::CODE_B6CDAC}) {
        SCOPED_TRACE(l->name);
        Entry e = jsr_entry();
        e.x = 0x1234;
        e.y = 0;
        // Z set with Y = 0, and clear with Y = 4 below, is the state a load of the link word would
        // leave, so flags and register must be changed together here.
        e.flags = 0x02;  // Z
        Outcome o = diff(*l, e);
        EXPECT_TRUE(o.calls.empty());
        e.y = kChild[1];
        e.flags = 0;
        o = diff(*l, e);
        EXPECT_EQ(field(o, wram::SpriteType, kChild[1]), 0);
        EXPECT_EQ(field(o, wram::SpriteType, kDisplay[1]), 0);
        // CurrentSpriteSlot stays on the removed child while X is preserved. Callers depend on
        // this: the success path's redraw takes its reference from that leftover value.
        EXPECT_EQ(word(o, wram::CurrentSpriteSlot), kChild[1]);
        EXPECT_EQ(o.cpu.x, 0x1234);
        EXPECT_EQ(field(o, ChildLink2), kChild[1]);  // no link word written
    }
}

// The high byte of the swap word is the code to look for, with 0 matching any code, and the low
// byte is the code to write. 0x0306 turns 3 into 6, 0x0007 turns any code into 7, and 0x0900
// matches none of the codes used with it.
struct SwapCase {
    const char* name;
    uint16_t swap, code;    // MinigameItemSwap, the first child's ItemCode
    uint16_t new_code;      // the code afterwards
    bool redraw;            // the display redrawn with the new code
};

TEST_F(MinigameOutcomeTest, SuccessSettlesTheFirstChildByItsCode) {
    const SwapCase cases[] = {
        {"no swap, code 4 releases", 0x0900, 4, 4, false},
        {"no swap, code 5 replaces", 0x0900, 5, 5, false},
        {"no swap, code 6 replaces", 0x0900, 6, 6, false},
        {"no swap, code 7 replaces", 0x0900, 7, 7, false},
        {"no swap, code 8 releases", 0x0900, 8, 8, false},
        {"no swap, code $FFFF releases", 0x0900, 0xFFFF, 0xFFFF, false},
        {"swap word 0 gives code 0", 0x0000, 6, 0, true},
        {"3 becomes 6", 0x0306, 3, 6, true},
        {"2 is not 3", 0x0306, 2, 2, false},
        {"any becomes 7", 0x0007, 1, 7, true},
        {"the whole word is compared", 0x0300, 0x0103, 0x0103, false},
    };
    for (const SwapCase& c : cases) {
        SCOPED_TRACE(c.name);
        field(MinigameItemSwap, c.swap);
        field(ItemCode, c.code, kChild[0]);
        display_refs_.clear();
        Outcome o = diff(lbl::CODE_B6CCC6, success_entry());
        // The swap comes before the choice between replacement and release, so the new code
        // decides: 3 swapped to 6 is replaced, while 6 swapped to 0 is released.
        const bool replaced = c.new_code >= 5 && c.new_code <= 7;
        // Six despawns are children four to two with their displays. The first child follows the
        // optional redraw, and its display is despawned only when a replacement is spawned.
        Names expected{"Sprite_Despawn", "Sprite_Despawn", "Sprite_Despawn", "Sprite_Despawn", "Sprite_Despawn",
                       "Sprite_Despawn"};
        if (c.redraw) expected.push_back("CODE_B6D466");
        if (replaced) {
            expected.insert(expected.end(), {"Sprite_Despawn", "Sprite_Despawn", "CODE_B5804C"});
        } else {
            expected.push_back("Sprite_Despawn");
        }
        expected.insert(expected.end(), {"CODE_BFD27F", "Sound_QueueSFX_Far"});
        ASSERT_EQ(call_names(o), expected);
        EXPECT_EQ(o.calls.back().a, 0x0014);
        for (int i = 1; i < 4; ++i) {
            EXPECT_EQ(field(o, wram::SpriteType, kChild[i]), 0);
            EXPECT_EQ(field(o, wram::SpriteType, kDisplay[i]), 0);
        }
        EXPECT_EQ(field(o, ItemCode, kChild[0]), c.new_code);
        if (c.redraw) {
            // Index 6 is the call right after the six despawns, which is the redraw.
            const auto& d = o.calls[6];
            EXPECT_EQ(d.x, kDisplay[0]);
            EXPECT_EQ(d.a, c.new_code);
            EXPECT_EQ(field(o, ItemCode, kDisplay[0]), c.new_code);
            ASSERT_FALSE(display_refs_.empty());
            ASSERT_GE(display_refs_.size(), 1u);
            EXPECT_EQ(display_refs_[0], kChild[1]);  // the last child removed is the reference
        } else {
            // Without a swap the display keeps the 2 from SetUp, even where the child's code
            // differs: the child's code is not copied over by itself.
            EXPECT_EQ(field(o, ItemCode, kDisplay[0]), 2);
        }
        EXPECT_EQ(field(o, MinigameState), 1);
        EXPECT_EQ(field(o, ChildLink2), 0);
        EXPECT_EQ(field(o, ChildLink3), kChild[2]);
        EXPECT_EQ(field(o, ChildLink4), kChild[3]);
        // A replacement lands in slot 2, the slot the first child has just freed, so the type
        // there is the new sprite's and not 0.
        EXPECT_EQ(field(o, wram::SpriteType, kChild[0]), replaced ? kSpawnType : 0);
        EXPECT_EQ(word(o, wram::CurrentSpriteSlot), kChild[0]);
        if (replaced) {
            const uint16_t spawned = word(o, wram::SpawnedSpriteSlot);
            ASSERT_GE(o.calls.size(), 3u);
            // The spawn is third from the end, before CODE_BFD27F and the sound. For code 6 the
            // index is 1, giving 0xF660.
            EXPECT_EQ(o.calls[o.calls.size() - 3].y, kReplacement[c.new_code - 5]);
            EXPECT_EQ(field(o, ChildLink1), spawned);
            EXPECT_EQ(field(o, wram::SpriteType, kDisplay[0]), 0);
        } else {
            // On release the display outlives its child and takes over ChildLink1, now in state 4
            // with a vertical speed of 0x0500.
            EXPECT_EQ(field(o, ChildLink1), kDisplay[0]);
            EXPECT_EQ(field(o, wram::SpriteType, kDisplay[0]), 0x0061);
            EXPECT_EQ(field(o, wram::SpriteState, kDisplay[0]), 4);
            EXPECT_EQ(field(o, wram::SpriteYSpeed, kDisplay[0]), 0x0500);
            EXPECT_EQ(field(o, wram::SpriteXSpeed, kDisplay[0]), 0);
        }
    }
}

TEST_F(MinigameOutcomeTest, SuccessRedrawTakesItsReferenceFromTheLastRemovedChild) {
    field(MinigameItemSwap, 0x0001);
    // All three other links 0: the controller; only the fourth set: that freed child.
    for (int only4 = 0; only4 < 2; ++only4) {
        SCOPED_TRACE(only4);
        field(ChildLink2, 0);
        field(ChildLink3, 0);
        field(ChildLink4, only4 ? kChild[3] : 0);
        display_refs_.clear();
        run_translated(lbl::CODE_B6CCC6, success_entry());
        ASSERT_EQ(display_refs_.size(), 1u);
        // With no other child to remove, nothing has moved CurrentSpriteSlot off the controller,
        // so the redraw sees kC.
        EXPECT_EQ(display_refs_[0], only4 ? kChild[3] : kC);
    }
}

TEST_F(MinigameOutcomeTest, SuccessWithAZeroLinkTouchesNoSlotZero) {
    field(MinigameItemSwap, 0x0005);
    // A zero link used as an index would hit slot 0, so 0x4444 is planted there in the words that
    // the swap and the release write or read.
    for (uint16_t base : {ItemCode, ItemDisplayLink, wram::SpriteState, wram::SpriteYSpeed})
        field(base, 0x4444, 0);
    // No first child.
    field(ChildLink1, 0);
    Outcome o = diff(lbl::CODE_B6CCC6, success_entry());
    EXPECT_EQ(call_names(o), (Names{"Sprite_Despawn", "Sprite_Despawn", "Sprite_Despawn", "Sprite_Despawn",
                                    "Sprite_Despawn", "Sprite_Despawn", "CODE_BFD27F", "Sound_QueueSFX_Far"}));
    EXPECT_EQ(field(o, ChildLink1), 0);
    EXPECT_EQ(field(o, ChildLink2), 0);
    EXPECT_EQ(field(o, MinigameState), 1);
    for (uint16_t base : {ItemCode, ItemDisplayLink, wram::SpriteState, wram::SpriteYSpeed})
        EXPECT_EQ(field(o, base, 0), 0x4444);

    // A first child without its display: the swap writes the child alone, no redraw; the
    // replacement still happens.
    field(ChildLink1, kChild[0]);
    // This zero display link stays in force for the release case further down.
    field(ItemDisplayLink, 0, kChild[0]);
    o = diff(lbl::CODE_B6CCC6, success_entry());
    EXPECT_EQ(field(o, ItemCode, kChild[0]), 5);
    EXPECT_EQ(field(o, ItemCode, 0), 0x4444);
    for (const std::string& n : call_names(o)) EXPECT_NE(n, "CODE_B6D466");
    EXPECT_EQ(field(o, ChildLink1), word(o, wram::SpawnedSpriteSlot));

    // Released with no display: ChildLink1 = 0, the child freed, slot 0 untouched.
    field(MinigameItemSwap, 0x0900);
    field(ItemCode, 3, kChild[0]);
    o = diff(lbl::CODE_B6CCC6, success_entry());
    EXPECT_EQ(field(o, ChildLink1), 0);
    EXPECT_EQ(field(o, wram::SpriteType, kChild[0]), 0);
    EXPECT_EQ(field(o, wram::SpriteState, 0), 0x4444);
    EXPECT_EQ(field(o, wram::SpriteYSpeed, 0), 0x4444);
}

TEST_F(MinigameOutcomeTest, ReplacementSpawnLinksTheNewSprite) {
    for (uint16_t code : {5, 6, 7}) {
        SCOPED_TRACE(code);
        Entry e = jsr_entry();
        e.a = code;
        // The routine is entered directly here, so the test itself supplies the code in A and the
        // controller's slot in ParentArg.
        wram_word(ParentArg, kC);
        Outcome o = diff(lbl::CODE_B6CD69, e);
        ASSERT_EQ(call_names(o), (Names{"CODE_B5804C"}));
        EXPECT_EQ(o.calls[0].y, kReplacement[code - 5]);
        // Slots 2 to 8 still hold the children, which makes 10 the first free slot.
        EXPECT_EQ(field(o, ChildLink1), 10);
        EXPECT_EQ(field(o, ChildLink2), 0);
        EXPECT_EQ(o.cpu.x, kC);
        EXPECT_EQ(o.cpu.a, 10);
        EXPECT_EQ(o.cpu.db, 0xB5);  // set to $B6 for the table, then left at $B5 by the spawn
    }
}

} // namespace
