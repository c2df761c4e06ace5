// A placed sprite over a few frames: spawned, given a palette and its
// placement entry, kept while its entry is in the scanner window and
// released once the entry leaves it, with every resource back to free.
#include "sprite_slot_fixture.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
namespace ss = wram::sprite_slots;

class SpriteSlotScenarioTest : public routine_test::SpriteSlotFixture {
protected:
    // The next run starts from this run's low WRAM.
    void continue_from(const Outcome& o) {
        for (uint32_t a = 0; a < 0x2000; ++a) wram_byte(a, o.wram[a]);
    }
};

TEST_F(SpriteSlotScenarioTest, PlacedSpriteIsReleasedOnceItsEntryLeavesTheWindow) {
    constexpr uint32_t kList = 0xBDC000;
    constexpr uint16_t kPalette = 0x9A00;
    wram_word(wram::EntranceNumber, 1);
    rom_word(0xBD8002, kList & 0xFFFF);
    rom_word(kList + 8 * 3, 1);          // entry 3: an ordinary sprite at x $0480
    rom_word(kList + 8 * 3 + 2, 0x0480);
    wram_word(ss::Type + 2, 0x0001);     // the heroes
    wram_word(ss::Type + 4, 0x0002);
    wram_word(ss::VramBlocks + 0, 2);
    wram_word(ss::VramBlocks + 30, 2);
    wram_word(ss::VramBlocks + 2, 4);
    wram_word(ss::PaletteIds + 0, 0x9100); // the heroes' palettes
    wram_word(ss::PaletteCounts + 0, 1);
    wram_word(ss::PaletteIds + 2, 0x9200);
    wram_word(ss::PaletteCounts + 2, 1);
    stub(lbl::CODE_BDF7D4, StubReturn::kRts, [](RecompCpu* cpu) { // the sprite is off screen
        cpu->x = static_cast<uint16_t>(cpu->wram[0x82] | cpu->wram[0x83] << 8);
        cpu->flag_c = 1;
    });

    // Frame 1: the scanner spawns entry 3.
    Entry spawn = long_entry();
    spawn.y = 0xB5A0;
    Outcome o = run_translated(lbl::Sprite_SpawnFromTemplate_A, spawn);
    ASSERT_FALSE(o.cpu.flag_c);
    const uint16_t slot = o.cpu.x;
    EXPECT_EQ(slot, 6);
    EXPECT_EQ(word(o, ss::VramBlocks + 28), slot);
    continue_from(o);
    wram_word(ss::Type + slot, 0x0051);  // the initialisation script
    wram_byte(ss::PlacementFlags + 3, static_cast<uint8_t>(slot));
    wram_word(ss::PlacementIndex + slot, 3);
    wram_word(ss::PosX + slot, 0x0480);
    Entry pal = long_entry();
    pal.a = kPalette;
    o = run_translated(lbl::CODE_BDF1F0, pal);
    EXPECT_EQ(o.cpu.a, 0x0400);
    EXPECT_EQ(word(o, ss::PaletteCounts + 4), 1);
    continue_from(o);
    wram_word(ss::Attr + slot, static_cast<uint16_t>(word(o, ss::Attr + slot) | o.cpu.a));

    // Frame 2: the sprite left the view, its entry is still in the window.
    wram_word(wram::CurrentSpriteSlot, slot);
    wram_word(ss::PosX + slot, 0x0200);
    wram_word(ss::ScannerLeft, 0x0400);
    wram_word(ss::ScannerRight, 0x0540);
    o = run_translated(lbl::CODE_BDF4EE, long_entry());
    EXPECT_FALSE(o.cpu.flag_c);
    EXPECT_EQ(word(o, ss::Type + slot), 0x0051) << "kept";
    EXPECT_EQ(o.wram[ss::PlacementFlags + 3], slot);
    continue_from(o);

    // Frame 3: the window moved on; the entry is outside it.
    wram_word(ss::ScannerLeft, 0x0600);
    wram_word(ss::ScannerRight, 0x0740);
    o = run_translated(lbl::CODE_BDF4EE, long_entry());
    EXPECT_TRUE(o.cpu.flag_c);
    EXPECT_EQ(o.wram[ss::PlacementFlags + 3], 0) << "the scanner may spawn entry 3 again";
    EXPECT_EQ(word(o, ss::PaletteCounts + 4), 0);
    EXPECT_EQ(word(o, ss::PaletteIds + 4), 0);
    EXPECT_EQ(word(o, ss::PaletteCounts + 0), 1);
    EXPECT_EQ(word(o, ss::VramBlocks + 28), 0);
    EXPECT_EQ(word(o, ss::Type + slot), 0);
    EXPECT_EQ(word(o, ss::PlacementIndex + slot), 0);
    continue_from(o);

    // The slot is handed out again.
    o = run_translated(lbl::CODE_BDF39E, long_entry());
    EXPECT_FALSE(o.cpu.flag_c);
    EXPECT_EQ(o.cpu.x, slot);
}

} // namespace
