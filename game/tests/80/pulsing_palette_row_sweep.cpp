// Sweep rules of bank $80: the staged palette row of scene modes 2, 5 and 6,
// which four gameplay frame routines run near the end of their frame, and
// the swaying skew tables two of them build after it.
#include "sweep_fixers.h"
#include "wram/shared.h"

namespace routine_sweep {
namespace {

// The frame routines' world as they reach CODE_80B788 (CODE_809756 and
// CODE_8097EC by a tail jump, CODE_809842 and CODE_809897 by JSR): D = 0 and
// DB = $80 as the level dispatcher enters them, binary mode. SceneMode is
// one of the game's modes 0-13, one seed in four each 2, 5 and 6 (the modes
// the row is built in) and another mode in the fourth; in mode 2 the
// entrance is 54 or 61 (one seed in three each, the entrances of the
// brightened row) or another entrance 0-229, and bit 9 of GameStateFlags
// set or clear (the mode-6 set-up sets it). The source row at $B9:A2FC is
// cartridge data the image leaves zero: seeded colours, so that both the
// brightened row's clamp at 31 and the pulsing row's clamp at 0 meet
// channels on either side.
void staged_palette_world(RoutineSweep& t, Entry& e) {
    binary_mode(t, e);
    e.d = 0;
    e.db = 0x80;
    static constexpr uint16_t kRowModes[3] = {2, 5, 6};
    static constexpr uint16_t kOtherModes[11] = {0, 1, 3, 4, 7, 8, 9, 10, 11, 12, 13};
    const unsigned pick = static_cast<unsigned>(t.rng_() % 4);
    const uint16_t mode = pick < 3 ? kRowModes[pick] : kOtherModes[t.rng_() % 11];
    t.fix_wram_word(wram::SceneMode, mode);
    const unsigned which = static_cast<unsigned>(t.rng_() % 3);
    const uint16_t entrance = which == 0 ? 54 : which == 1 ? 61 : static_cast<uint16_t>(t.rng_() % 230);
    t.fix_wram_word(wram::EntranceNumber, entrance);
    uint16_t flags = t.rand16();
    flags = static_cast<uint16_t>((t.rng_() & 1) ? (flags | 0x0200) : (flags & ~0x0200));
    t.fix_wram_word(wram::GameStateFlags, flags);
    for (uint32_t i = 0; i < 16; ++i) t.fix_rom_word(0xB9A2FC + 2 * i, static_cast<uint16_t>(t.rand16() & 0x7FFF));
}

// The swaying skew tables as the two frame routines that run them after the
// staged palette row (CODE_809842, CODE_809897) reach CODE_80B891: D = 0 and
// DB = $80, binary mode; the raster anchor (RasterAnchorX, DP $DD) none
// ($FE00, as the level set-ups store it) one seed in four, near the screen
// (screen x -64 to 319 from the camera x $088B, as the anchoring sprite
// copies its x) one in two, else elsewhere in the level; the byte at DP $4C
// the k of 0-4 the palette row leaves; the wave table ($80:8BA8, cartridge
// data the image leaves zero) seeded.
void skew_tables(RoutineSweep& t, Entry& e) {
    binary_mode(t, e);
    e.d = 0;
    e.db = 0x80;
    const uint16_t camera = t.rand16();
    t.fix_wram_word(0x088B, camera);
    const unsigned where = static_cast<unsigned>(t.rng_() % 4);
    const uint16_t anchor = where == 0   ? 0xFE00
                            : where == 3 ? t.rand16()
                                         : static_cast<uint16_t>(camera - 0x40 + t.rng_() % 0x180);
    t.fix_wram_word(0xDD, anchor);
    t.fix_wram_byte(0x4C, static_cast<uint8_t>(t.rng_() % 5));
    for (uint32_t i = 0; i < 64; ++i) t.fix_rom_byte(0x808BA8 + i, t.rand8());
}

// The staged row's DMA as the VBlank handlers run it: D = 0, DB = $80;
// SceneMode by the seed's index one in four each 2, 5 and 6 (the modes the
// row is copied in) and another of the game's modes.
void staged_row_dma(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.db = 0x80;
    static constexpr uint16_t kRowModes[3] = {2, 5, 6};
    static constexpr uint16_t kOtherModes[11] = {0, 1, 3, 4, 7, 8, 9, 10, 11, 12, 13};
    const int kind = t.seed_index % 4;
    t.fix_wram_word(wram::SceneMode, kind < 3 ? kRowModes[kind] : kOtherModes[t.rng_() % 11]);
}

const RuleFile kRules{
    {.label = "CODE_80B788",
     .why = "the frame routines' world as they reach it: D = 0, DB = $80, binary mode; SceneMode one of the "
            "game's modes 0-13, one seed in four each 2, 5 and 6 and another in the fourth; in mode 2 the "
            "entrance 54, 61 or another of 0-229 and bit 9 of GameStateFlags either way; the source row at "
            "$B9:A2FC (cartridge data the image leaves zero) seeded colours",
     .fix = staged_palette_world,
     .edges = {{0x80B7A9, Edge::kFallThrough,
                "the BNE at $80:B7A9 follows the BEQ at $80:B7A7 on the same compare, which leaves Z clear there: "
                "no state falls through"}}},
    {.label = "CODE_80B749",
     .why = "as the VBlank handlers run it: D = 0, DB = $80; SceneMode 2, 5, 6 or another by the seed's index",
     .fix = staged_row_dma},
    {.label = "CODE_80B891",
     .why = "as the two frame routines run it after the staged palette row: D = 0, DB = $80, binary mode; the "
            "raster anchor none ($FE00) one seed in four, near the screen one in two, else elsewhere; DP $4C the "
            "row's k 0-4; the wave table (cartridge data the image leaves zero) seeded",
     .fix = skew_tables},
};

} // namespace
} // namespace routine_sweep
