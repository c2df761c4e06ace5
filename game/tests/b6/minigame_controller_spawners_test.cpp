// The minigame controller's phased item spawner with the console's divider, the spawning
// set-up states (the countdown of kind 5 among them), the kind-8 set-up with its palette
// releases, the spawn beside the hero and the sub-controller dispatch.
#include "minigame_controller_fixture.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_support.h"

namespace {

using namespace minigame_test;
using routine_test::IoWrite;
namespace ss = wram::sprite_slots;

// Seeds one controller slot and a small cartridge image, runs a single controller routine per
// case, and checks the calls it made, the registers it passed and the fields it left behind.
// Before a set-up runs, the controller's child links hold parameters such as init script
// addresses; afterwards they hold child slots, counts or zero, so the same field is seeded with
// one meaning and checked with another. Spawns take the lowest free slot, which is why the
// expected slot numbers depend on which slots the heroes occupy. Several tests plant marker values
// in slot 0, where a failed spawn that was not guarded against would write.
constexpr uint32_t kListTable = 0xB6F276;
constexpr uint16_t kList = 0xFEC1;  // the item list's address in bank $B6, in ROM no listing holds

// Holds the item spawner's inputs for every test here. Tests of other routines overwrite the child
// links they need, since those fields carry different parameters for each set-up.
class MinigameSpawnersTest : public MinigameTest {
protected:
    void SetUp() override {
        MinigameTest::SetUp();
        // The list number indexes a table of words, so list 2 is read from byte offset 4, where
        // the next line puts the list's address.
        field(MinigameItemList, 2);
        rom_word(kListTable + 4, kList);
        field(ChildLink1, 0xF600);   // the items' init script
        field(ChildLink2, 0x1000);   // the first item's phase
        // The spawner hands this word to each item as its SpriteYTargetSpeed; the item's own
        // ChildLink4 must end up 0.
        field(ChildLink4, 0x0ACE);
        field(wram::SpriteXTargetSpeed, 0x0123);
        // A leftover with no use as an input: the spawner has to clear it to 0.
        field(ChildLink5, 0x5555);
    }
    // The list: count byte, then the entries (low byte code, high byte group).
    void list(uint8_t n, std::vector<uint16_t> entries) {
        // The count is a single byte with no padding, so the words after it start at an odd
        // offset. For example, list(1, {0x0305}) stores 01 05 03.
        std::vector<uint8_t> b{n};
        for (uint16_t w : entries) {
            b.push_back(static_cast<uint8_t>(w));
            b.push_back(static_cast<uint8_t>(w >> 8));
        }
        rom(0xB60000 | kList, b);
    }
};

TEST_F(MinigameSpawnersTest, ItemSpawnerSpreadsThePhasesWithTheDivider) {
    struct Case {
        uint8_t n;
        std::vector<uint16_t> entries;
        // The phase distance between neighbouring items, $FFFF divided by the count and rounded
        // down: 3 items give $5555, 2 give $7FFF.
        uint16_t step;
        // Kept apart from n because a count of 0 still spawns one item.
        size_t items;
        // One more than the highest group among the entries, where group bytes of $80 and up do
        // not raise it. Groups 0, 2 and $81 give 3; $80 and $FF alone give 1.
        uint16_t groups;
    };
    const Case cases[] = {
        {1, {0x0305}, 0xFFFF, 1, 4},
        {3, {0x0001, 0x0202, 0x8103}, 0x5555, 3, 3},
        {2, {0x8001, 0xFF02}, 0x7FFF, 2, 1},
        {2, {0x0001, 0x0002}, 0x7FFF, 2, 1},
        {0, {0x0407}, 0xFFFF, 1, 5},  // divide by zero: one item from the word after the count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.n));
        list(c.n, c.entries);
        Outcome o = diff(lbl::CODE_B6C8AC, state_entry(6));
        // The dividend $FFFF goes in low byte first, and the divisor comes last because writing
        // $4206 starts the division. With a divisor of 0 the hardware answers $FFFF, the step the
        // last case expects.
        EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x4204, 0xFF}, {0x4205, 0xFF}, {0x4206, c.n}}));
        Names expected;
        for (size_t k = 0; k < c.items; ++k) {
            expected.push_back("CODE_B5804C");
            expected.push_back("CODE_B6D466");
        }
        // An assertion and not an expectation, because the loop below indexes two calls per item
        // and would read past the end of a shorter list.
        ASSERT_EQ(call_names(o), expected);
        for (size_t k = 0; k < c.items; ++k) {
            SCOPED_TRACE(k);
            // Slots are byte offsets, two per sprite, handed out from 2 upwards: items land in 2,
            // 4 and 6.
            const uint16_t item = static_cast<uint16_t>(2 + 2 * k);
            const uint16_t entry = c.entries[k];
            EXPECT_EQ(o.calls[2 * k].y, 0xF600);
            EXPECT_EQ(o.calls[2 * k + 1].x, item);
            EXPECT_EQ(o.calls[2 * k + 1].a, entry & 0xFF);
            EXPECT_EQ(field(o, ItemOwner, item), kC);
            // The first item gets the seeded phase itself. With three items the phases are $1000,
            // $6555 and $BAAA.
            EXPECT_EQ(field(o, ItemPhase, item), static_cast<uint16_t>(0x1000 + k * c.step));
            EXPECT_EQ(field(o, wram::SpriteYTargetSpeed, item), 0x0ACE);
            EXPECT_EQ(field(o, ChildLink4, item), 0);
            EXPECT_EQ(field(o, wram::SpriteYSpeed, item), 0x0080);
            EXPECT_EQ(field(o, wram::SpriteXTargetSpeed, item), 0x0123);
            EXPECT_EQ(field(o, ItemGroup, item), entry >> 8);
            EXPECT_EQ(field(o, wram::SpritePartnerSlot, item), 0);
            EXPECT_EQ(field(o, ItemCode, item), entry & 0xFF);
        }
        EXPECT_EQ(field(o, ChildLink3), c.groups);
        // The links that served as parameters are zeroed once spent, so later states do not take a
        // script address or a phase for a child slot.
        EXPECT_EQ(field(o, ChildLink1), 0);
        EXPECT_EQ(field(o, ChildLink2), 0);
        EXPECT_EQ(field(o, ChildLink5), 0);
        EXPECT_EQ(field(o, MinigameKind), 3);
        EXPECT_EQ(field(o, MinigamePhase), 0);
        EXPECT_EQ(field(o, MinigameState), 0);
    }
}

TEST_F(MinigameSpawnersTest, ItemSpawnerWritesNothingForAnItemWithoutASlot) {
    // With one free slot the first item succeeds and the second spawn fails, so the second spawn
    // is not followed by CODE_B6D466.
    free_only({2});
    list(2, {0x0203, 0x0104});
    field(ItemGroup, 0x4444, 0);
    Outcome o = diff(lbl::CODE_B6C8AC, state_entry(6));
    EXPECT_EQ(call_names(o), (Names{"CODE_B5804C", "CODE_B6D466", "CODE_B5804C"}));
    EXPECT_EQ(field(o, ItemGroup, 0), 0x4444);
    EXPECT_EQ(field(o, ItemCode, 0), 0);
    EXPECT_EQ(field(o, ChildLink3), 3);  // the missing item's group still counts
    // The stack pointer is back at its starting value, so leaving the loop on a failed spawn drops
    // nothing and leaves nothing pushed.
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(MinigameSpawnersTest, SpawningSetUpsLinkTheirSprite) {
    struct Case {
        const KitLabel* label;
        uint16_t kind;
        Names calls;
    };
    const Case cases[] = {
        {&lbl::CODE_B6C960, 4, {"CODE_B6D23B", "CODE_B6CA49"}},
        {&lbl::CODE_B6C9A5, 6, {"CODE_B6D22D", "CODE_B6CA49"}},
        {&lbl::CODE_B6C9C1, 7, {"CODE_B6D22D", "CODE_B5804C", "CODE_B6CA49"}},
    };
    // The spawn beside the hero is cut off here so that it takes no slot and adds no calls of its
    // own; SpawnBesideTheHero runs it for real.
    stub(lbl::CODE_B6CA49, StubReturn::kRts);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label->name);
        field(ChildLink1, 0xF610);
        field(ChildLink2, 0xF620);
        Outcome o = diff(*c.label, state_entry(7));
        ASSERT_EQ(call_names(o), c.calls);
        EXPECT_EQ(o.calls[0].y, 0xF610);
        // Only kind 7 makes a second spawn of its own, with the script taken from ChildLink2.
        if (c.calls.size() == 3) {
            EXPECT_EQ(o.calls[1].y, 0xF620);
        }
        // The script address in ChildLink1 has been replaced by the slot of the spawned sprite,
        // the first free one.
        EXPECT_EQ(field(o, ChildLink1), 2);
        if (c.kind != 4) {
            EXPECT_EQ(field(o, wram::SpritePartnerSlot, 2), kC);
        }
        EXPECT_EQ(field(o, MinigameState), 0);
        EXPECT_EQ(field(o, MinigameKind), c.kind);
        EXPECT_EQ(field(o, MinigamePhase), 0);
    }
}

TEST_F(MinigameSpawnersTest, FailedSpawnOfASetUpWritesNoLinkBack) {
    stub(lbl::CODE_B6CA49, StubReturn::kRts);
    // Each set-up in the loop meets one of these for its main sprite: CODE_B6D23B for kind 4,
    // CODE_B58041 for kind 8 and CODE_B6D22D for kinds 5, 6 and 7.
    blocked_ = {lbl::CODE_B6D22D.addr, lbl::CODE_B6D23B.addr, lbl::CODE_B58041.addr};
    field(wram::SpritePartnerSlot, 0x3333, 0);
    field(MinigameTimer, 0);  // the countdown spawns in its first frame
    for (const KitLabel* l :
         {&lbl::CODE_B6C9A5, &lbl::CODE_B6C9C1, &lbl::CODE_B6C960, &lbl::CODE_B6C97B, &lbl::CODE_B6C9E6}) {
        SCOPED_TRACE(l->name);
        field(ChildLink1, 0xF610);
        // Interpreted too: the mend acts on the cartridge's bytes as on the translation.
        Outcome o = diff(*l, state_entry(7));
        EXPECT_EQ(field(o, wram::SpritePartnerSlot, 0), 0x3333);
        // After a failed spawn kind 4 keeps the script address in its link, while the others store
        // 0, meaning no child.
        EXPECT_EQ(field(o, ChildLink1), l == &lbl::CODE_B6C960 ? 0xF610 : 0);
        EXPECT_EQ(field(o, MinigameState), 0);
    }
}

TEST_F(MinigameSpawnersTest, CountdownSpawnsWhenTheTimerRunsOut) {
    stub(lbl::CODE_B6CA49, StubReturn::kRts);
    struct Case {
        uint16_t timer;
        int spawn_frame;   // the frame (from 1) of the spawn
        int helper_frame;  // the frame of CODE_B6CA49, 0 = none
    };
    // The timer is decremented first and the spawn follows when the result is negative. From 90,
    // frames 1 to 90 bring it down to 0 and frame 91 takes it below. The helper runs in the frame
    // that starts with 90, so a timer of 100 reaches it in frame 11 and one that starts at 0 never
    // does. $8001 becomes $8000, still negative, and spawns at once.
    const Case cases[] = {{90, 91, 1}, {0, 1, 0}, {100, 101, 11}, {0x8001, 1, 0}, {0xFFFF, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        field(MinigameTimer, c.timer);
        field(ChildLink1, 0xF630);
        field(MinigameKind, 0);
        int helper = 0, spawn = 0;
        Outcome o = run_translated(lbl::CODE_B6C97B, state_entry(8));
        for (int frame = 1;; ++frame) {
            for (const std::string& n : call_names(o)) {
                // A repeated helper call in a later frame would overwrite this number, so the
                // check below also catches a helper that runs more than once.
                if (n == "CODE_B6CA49") helper = frame;
                if (n == "CODE_B6D22D") spawn = frame;
            }
            // The bound of 200 frames ends the loop if the spawn never comes; spawn then stays 0
            // and the expectation fails.
            if (spawn || frame > 200) break;
            o = run_translated(lbl::CODE_B6C97B, next_frame(o, 8));
        }
        EXPECT_EQ(spawn, c.spawn_frame);
        EXPECT_EQ(helper, c.helper_frame);
        EXPECT_EQ(field(o, MinigameKind), 5);
        EXPECT_EQ(field(o, ChildLink1), 2);
        EXPECT_EQ(field(o, wram::SpritePartnerSlot, 2), kC);
    }
    // $8000 turns into $7FFF: the countdown goes on.
    field(MinigameTimer, 0x8000);
    Outcome o = diff(lbl::CODE_B6C97B, state_entry(8));
    EXPECT_EQ(field(o, MinigameTimer), 0x7FFF);
    EXPECT_TRUE(o.calls.empty());
    field(MinigameTimer, 90);
    o = diff(lbl::CODE_B6C97B, state_entry(8));
    EXPECT_EQ(call_names(o), (Names{"CODE_B6CA49"}));
    EXPECT_EQ(field(o, MinigameTimer), 89);
}

TEST_F(MinigameSpawnersTest, KindEightSetUpSpansLinksAndReleasesPalettes) {
    field(wram::SpriteXPos, 8);
    field(ChildLink2, 16);
    field(ChildLink1, 0xF640);
    field(MinigameItemSwap, 0x0306);
    // Palette slots are word offsets, so 14 is the last of eight. The same id sits at 14 and at 4
    // to show which one a release picks.
    wram_word(ss::PaletteIds + 14, 0x8CCE);
    wram_word(ss::PaletteCounts + 14, 3);
    wram_word(ss::PaletteIds + 4, 0x8CCE);
    wram_word(ss::PaletteCounts + 4, 3);
    wram_word(ss::PaletteIds + 6, 0x8F80);
    wram_word(ss::PaletteCounts + 6, 1);
    wram_word(ss::PaletteIds + 0, 0x829E);
    wram_word(ss::PaletteCounts + 0, 0);
    wram_word(wram::SpriteType + 2, 1);        // the active hero
    wram_word(wram::SpriteXPos + 2, 0x0100);
    wram_word(wram::SpriteYPos + 2, 0x0080);
    Outcome o = diff(lbl::CODE_B6C9E6, state_entry(11));
    // The last two calls come from the spawn beside the hero, which is not stubbed in this test.
    EXPECT_EQ(call_names(o), (Names{"CODE_B58041", "CODE_B5804C", "Player_GetIndexOffset_Far"}));
    ASSERT_GE(o.calls.size(), 1u);
    EXPECT_EQ(o.calls[0].y, 0xF640);
    // The two bounds of the span are the x position minus and plus ChildLink2: 8 - 16 = $FFF8 and
    // 8 + 16 = $0018.
    EXPECT_EQ(field(o, wram::SpriteXFraction), 0xFFF8);
    EXPECT_EQ(field(o, MinigamePick), 0x0018);
    EXPECT_EQ(field(o, ChildLink1), 4);  // slot 2 is the hero's
    EXPECT_EQ(field(o, wram::SpritePartnerSlot, 4), kC);
    EXPECT_EQ(field(o, MinigameKind), 8);
    EXPECT_EQ(field(o, MinigameState), 0);
    EXPECT_EQ(field(o, MinigamePhase), 0);
    EXPECT_EQ(field(o, MinigameItemSwap), 0);
    EXPECT_EQ(word(o, ss::PaletteCounts + 14), 2);  // the higher of the two slots
    EXPECT_EQ(word(o, ss::PaletteCounts + 4), 3);
    EXPECT_EQ(word(o, ss::PaletteIds + 6), 0);      // count 1 -> 0: freed
    // A count already at 0 wraps to $FFFF, and the id is cleared just as when a count reaches 0.
    EXPECT_EQ(word(o, ss::PaletteCounts + 0), 0xFFFF);
    EXPECT_EQ(word(o, ss::PaletteIds + 0), 0);
    // The x is the hero's plus $70, $0100 + $70, while the y is copied unchanged. Slot 6 is next
    // because the hero holds 2 and the first spawn took 4.
    EXPECT_EQ(field(o, wram::SpriteXPos, 6), 0x0170);  // beside the hero
    EXPECT_EQ(field(o, wram::SpriteYPos, 6), 0x0080);
}

TEST_F(MinigameSpawnersTest, SpawnBesideTheHero) {
    struct Case {
        const char* name;
        uint16_t flags, selector;
        uint16_t x;           // the spawned sprite's x ($0000: nothing spawned)
    };
    // Adding $70 to $FFA0 overflows 16 bits and must wrap to $0010 without being clamped.
    wram_word(wram::SpriteXPos + 2, 0xFFA0);
    wram_word(wram::SpriteYPos + 2, 0x0040);
    wram_word(wram::SpriteXPos + 4, 0x0300);
    wram_word(wram::SpriteYPos + 4, 0x0050);
    wram_word(wram::SpriteType + 2, 1);
    wram_word(wram::SpriteType + 4, 1);
    // Selectors 0 and 1 both mean the hero in slot 2, and selector 2 means the one in slot 4. Bit
    // 0 of the flags suppresses the spawn altogether.
    const Case cases[] = {{"first hero, wrapping", 0, 0, 0x0010}, {"selector 1", 0, 1, 0x0010},
                          {"second hero", 0, 2, 0x0370}, {"bit 0 set", 1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wram_word(wram::GameStateFlags, c.flags);
        wram_word(wram::ActiveHeroSelector, c.selector);
        Outcome o = diff(lbl::CODE_B6CA49, jsr_entry());
        if (c.x == 0) {
            EXPECT_TRUE(o.calls.empty());
            continue;
        }
        ASSERT_EQ(call_names(o), (Names{"CODE_B5804C", "Player_GetIndexOffset_Far"}));
        EXPECT_EQ(o.calls[0].y, 0x9357);
        EXPECT_EQ(field(o, wram::SpriteXPos, 6), c.x);
        EXPECT_EQ(field(o, wram::SpriteYPos, 6), c.selector == 2 ? 0x0050 : 0x0040);
    }
    // No slot: the routine returns after the spawn, and no position is written into slot 0.
    wram_word(wram::GameStateFlags, 0);
    // With no slot free, the hero lookup is skipped as well, so the spawn is the only call.
    free_only({});
    field(wram::SpriteXPos, 0x2222, 0);
    field(wram::SpriteYPos, 0x3333, 0);
    Outcome o = diff(lbl::CODE_B6CA49, jsr_entry());
    EXPECT_EQ(call_names(o), (Names{"CODE_B5804C"}));
    EXPECT_EQ(field(o, wram::SpriteXPos, 0), 0x2222);
    EXPECT_EQ(field(o, wram::SpriteYPos, 0), 0x3333);
}

TEST_F(MinigameSpawnersTest, SubControllerDispatchByKind) {
    stub(lbl::CODE_B6CA89, StubReturn::kRtl);
    stub(lbl::CODE_B6D0F0, StubReturn::kRtl);
    // The table starts at $B6:CA77 with one word per kind, so kind 8 is read at 2 * 8 = $10 bytes
    // further on, $CA87. The test seeds both words because the table is cartridge data.
    rom_word(0xB6CA77, 0xCA89);
    rom_word(0xB6CA87, 0xD0F0);
    for (uint16_t kind : {0, 8}) {
        SCOPED_TRACE(kind);
        field(MinigameKind, kind);
        Outcome o = diff(lbl::CODE_B6CA6F, state_entry(12));
        ASSERT_EQ(call_names(o), (Names{kind == 0 ? "CODE_B6CA89" : "CODE_B6D0F0"}));
        EXPECT_EQ(o.calls[0].y, kC);
        // X still holds the table offset when the handler starts, and Y the controller's slot.
        EXPECT_EQ(o.calls[0].x, 2 * kind);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

} // namespace
