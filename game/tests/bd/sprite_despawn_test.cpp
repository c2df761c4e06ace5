// Despawning of the current sprite (bank $BD): full and partial releases of
// its palette entry, VRAM block, type and placement index words.
#include "sprite_slot_fixture.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;
namespace ss = wram::sprite_slots;

class SpriteDespawnTest : public routine_test::SpriteSlotFixture {
protected:
    // The current sprite: palette entry 3 (count 2), VRAM block offset 20.
    void current(uint16_t slot, uint16_t type) {
        wram_word(wram::CurrentSpriteSlot, slot);
        sprite(slot, type, 0x0740, 0x0005);
        wram_word(ss::PaletteIds + 6, 0x9000);
        wram_word(ss::PaletteCounts + 6, 2);
        wram_word(ss::VramBlocks + 20, slot);
    }
};

TEST_F(SpriteDespawnTest, ReleasesByRoutine) {
    struct Case {
        const char* what;
        const KitLabel* label;
        uint16_t type;
        uint16_t count, block, type_after, placement;
    };
    const Case cases[] = {
        {"full", &lbl::Sprite_Despawn, 0x33, 1, 0, 0, 0},
        {"free slot untouched", &lbl::Sprite_Despawn, 0, 2, 8, 0, 5},
        {"block and words", &lbl::CODE_BDF483, 0x33, 2, 0, 0, 0},
        {"words only", &lbl::CODE_BDF488, 0x33, 2, 8, 0, 0},
        {"palette and type", &lbl::CODE_BDF491, 0x33, 1, 8, 0, 5},
        {"the shared return", &lbl::CODE_BDF490, 0x33, 2, 8, 0x33, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        current(8, c.type);
        Entry e = long_entry();
        e.x = 0x0EEE;
        Outcome o = check(*c.label, e);
        EXPECT_EQ(word(o, ss::PaletteCounts + 6), c.count);
        EXPECT_EQ(word(o, ss::PaletteIds + 6), 0x9000);
        EXPECT_EQ(word(o, ss::VramBlocks + 20), c.block);
        EXPECT_EQ(word(o, ss::Type + 8), c.type_after);
        EXPECT_EQ(word(o, ss::PlacementIndex + 8), c.placement);
        EXPECT_EQ(word(o, ss::Attr + 8), 0x0740);
        if (c.label != &lbl::CODE_BDF490) {
            EXPECT_EQ(o.cpu.x, 8);
        }
    }
}

TEST_F(SpriteDespawnTest, WordsOnlyOnAnExtraSlotClearsTheWordAtPlacementIndexPlusX) {
    wram_word(wram::CurrentSpriteSlot, 60);
    wram_word(ss::Type + 60, 0x0021);
    wram_word(ss::PlacementIndex + 60, 0xABCD); // $1639: another array's word
    Outcome o = check(lbl::CODE_BDF488, long_entry());
    EXPECT_EQ(word(o, ss::Type + 60), 0);
    EXPECT_EQ(word(o, ss::PlacementIndex + 60), 0);
}

TEST_F(SpriteDespawnTest, TwoSpritesOfOneTypeShareTheirBlockUntilTheLastLeaves) {
    // Slots 8 and 40 of type $33 share block 20 (owner word 8); an extra
    // slot of the same type does not keep the block.
    current(8, 0x33);
    sprite(40, 0x33, 0x0740, 0x0009);
    wram_word(ss::Type + 60, 0x33);
    Outcome first = check(lbl::CODE_BDF44B, long_entry());
    EXPECT_EQ(word(first, ss::Type + 8), 0);
    EXPECT_EQ(word(first, ss::PlacementIndex + 8), 0);
    EXPECT_EQ(word(first, ss::PaletteCounts + 6), 1);
    EXPECT_EQ(word(first, ss::VramBlocks + 20), 8) << "block kept";
    EXPECT_EQ(first.cpu.x, 8);

    // The second, now the only one of its type in a main slot.
    wram_word(ss::Type + 8, 0);
    wram_word(ss::PaletteCounts + 6, 1);
    wram_word(wram::CurrentSpriteSlot, 40);
    Outcome second = check(lbl::CODE_BDF44B, long_entry());
    EXPECT_EQ(word(second, ss::Type + 40), 0);
    EXPECT_EQ(word(second, ss::PlacementIndex + 40), 0);
    EXPECT_EQ(word(second, ss::PaletteCounts + 6), 0);
    EXPECT_EQ(word(second, ss::PaletteIds + 6), 0);
    EXPECT_EQ(word(second, ss::VramBlocks + 20), 0) << "block freed";
    EXPECT_EQ(word(second, ss::Type + 60), 0x33);
}

} // namespace
