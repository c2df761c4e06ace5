// Sweep rules of bank $B9: the level load chain: dispatchers, upload lists,
// fills, songs and presets. Each row says why its routine cannot run from the
// seeded states alone; the sweep (game/tests/common/sweep_test.cpp) prints it
// with the test.
#include "sweep.h"
#include "wram/shared.h"

namespace routine_sweep {
namespace {

// EntranceNumber (dp $3E, from the seeded D) is one of the 230 entrances, so
// that a table indexed by it stays inside the bank's ROM (a seeded number
// sends the index into bank $BA's I/O and open-bus area).
void entrance_in_range(RoutineSweep& t, Entry& e) {
    t.fix_wram_word(static_cast<uint16_t>(e.d + wram::EntranceNumber), static_cast<uint16_t>(t.rng_() % 230));
}

// Upload lists 0-3 at $B9:A994 (offsets from the table): empty, one plain
// entry, a plain and a packed entry, two packed entries; sources in bank $C0
// (ROM), counts of 2-64 bytes (a seeded list reads entries from anywhere).
void upload_lists(RoutineSweep& t, Entry& e) {
    const uint32_t table = 0xB9A994;
    const uint16_t offsets[4] = {0x0008, 0x0009, 0x0011, 0x0020};
    for (int i = 0; i < 4; ++i) t.fix_rom_word(table + 2u * i, offsets[i]);
    auto entry = [&](uint32_t at, uint16_t vram, bool packed) {
        t.fix_rom_byte(at, 0xC0);
        t.fix_rom_word(at + 1, t.rand16());
        t.fix_rom_word(at + 3, static_cast<uint16_t>((vram & 0x7FFF) | (packed ? 0x8000 : 0)));
        t.fix_rom_word(at + 5, static_cast<uint16_t>(2 + 2 * (t.rng_() % 32)));
    };
    t.fix_rom_byte(table + 0x08, 0);
    entry(table + 0x09, t.rand16(), false);
    t.fix_rom_byte(table + 0x10, 0);
    entry(table + 0x11, t.rand16(), false);
    entry(table + 0x18, t.rand16(), true);
    t.fix_rom_byte(table + 0x1F, 0);
    entry(table + 0x20, t.rand16(), true);
    entry(table + 0x27, t.rand16(), true);
    t.fix_rom_byte(table + 0x2E, 0);
    e.a = static_cast<uint16_t>(t.rng_() % 4);
    t.fix_stub(lbl::GFX_DecompressToWRAM, StubReturn::kRtl); // unpacks from wherever the seeded source lies
}

// A dispatcher's table: entrances 0-3 name two stubbed known handlers (each
// returns by RTL to the level load chain's JSL).
void dispatch_words(RoutineSweep& t, Entry& e, uint32_t table, const KitLabel& a, const KitLabel& b) {
    t.fix_stub(a, StubReturn::kRtl);
    t.fix_stub(b, StubReturn::kRtl);
    for (int i = 0; i < 4; ++i) t.fix_rom_word(table + 2u * i, static_cast<uint16_t>((i & 1 ? b : a).addr));
    t.fix_wram_word(static_cast<uint16_t>(e.d + wram::EntranceNumber), static_cast<uint16_t>(t.rng_() % 4));
}

// The sound driver's transfers and command word answer as stubs: written,
// they wait on the sound CPU's answers, which no seeded state provides.
void sound_driver_stubs(RoutineSweep& t, Entry&) {
    t.fix_stub(lbl::CODE_8AB40F, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_8AB1C6, StubReturn::kRtl);
    t.fix_stub(lbl::APU_SubmitCommand, StubReturn::kRtl);
}

// A music handler: the sound driver stubbed as above.
Rule music_handler(const char* label) {
    return Rule{.label = label,
                .why = "a music handler: entered by JSL as the level load chain's frame; the sound driver's transfers "
                       "and command word are stubs (they wait on the sound CPU's answers)",
                .jsl = true,
                .fix = sound_driver_stubs};
}

// The initial fills: the column builders and the column upload answer as
// stubs (run for real from seeded states, their data bank and buffers send
// the fill's absolute accesses anywhere, and the loops never meet their end).
void fill_columns(RoutineSweep& t, Entry&) {
    t.fix_stub(lbl::Level_BuildTilemapColumn_TypeA, StubReturn::kRtl);
    t.fix_stub(lbl::Level_BuildTilemapColumn_TypeB, StubReturn::kRtl);
    t.fix_stub(lbl::Level_DMATilemapColumnToVRAM, StubReturn::kRtl);
}

// The initial fill that rewrites tile numbers (CODE_B99100): the column
// builders answer as stubs (fill_columns), the column upload runs for real
// and copies the column buffer $092D as the builders left it (seeded words)
// into the streamed tilemap, TilemapVramBase $6800 as the layout's set-up
// stores it for this fill, whose read-back starts there; DB $80 or $B9, a
// bank that shows the registers and low WRAM, as the level set-up's frame
// that reaches the fill leaves it.
void fill_columns_uploaded(RoutineSweep& t, Entry& e) {
    t.fix_stub(lbl::Level_BuildTilemapColumn_TypeA, StubReturn::kRtl);
    t.fix_stub(lbl::Level_BuildTilemapColumn_TypeB, StubReturn::kRtl);
    t.fix_wram_word(0x1B13, 0x6800);
    e.db = t.seed_index % 2 ? 0xB9 : 0x80;
}

const RuleFile kRules{
    {.label = "CODE_B9AD17",
     .why = "an entrance of the 230, so the colour-math record lies in bank $B9's ROM",
     .fix = entrance_in_range},
    {.label = "CODE_B9900B",
     .why = "a display handler: entered by JSL as the level load chain's frame; an entrance of the 230 for the "
            "colour math it jumps to",
     .jsl = true,
     .fix = entrance_in_range},
    music_handler("CODE_B98582"),
    music_handler("CODE_B98589"),
    music_handler("CODE_B99015"),
    music_handler("CODE_B9901C"),
    {.label = "CODE_B99023",
     .why = "the sound driver's transfers and command word are stubs (they wait on the sound CPU's answers)",
     .fix = sound_driver_stubs},
    {.label = "CODE_B99027",
     .why = "the sound driver's transfers and command word are stubs (they wait on the sound CPU's answers)",
     .fix = sound_driver_stubs},
    {.label = "CODE_B99036",
     .why = "the sound driver's transfers and command word are stubs (they wait on the sound CPU's answers)",
     .fix = sound_driver_stubs},
    {.label = "CODE_B99049",
     .why = "the sound driver's transfers and command word are stubs (they wait on the sound CPU's answers)",
     .fix = sound_driver_stubs},
    {.label = "CODE_B990CE",
     .why = "the sound driver's transfers and command word are stubs (they wait on the sound CPU's answers)",
     .fix = sound_driver_stubs},
    {.label = "CODE_B990E7",
     .why = "the sound driver's transfers and command word are stubs (they wait on the sound CPU's answers)",
     .fix = sound_driver_stubs},
    {.label = "CODE_B991A2",
     .why = "the sound driver's transfers and command word are stubs (they wait on the sound CPU's answers)",
     .fix = sound_driver_stubs},
    {.label = "CODE_B98000",
     .why = "entered by JSL; entrances 0-3, whose table words name two stubbed graphics handlers",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { dispatch_words(t, e, 0xB9801E, lbl::CODE_B98590, lbl::CODE_B98597); }},
    {.label = "CODE_B98010",
     .why = "entered by JSL; entrances 0-3, whose table words name two stubbed display handlers",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { dispatch_words(t, e, 0xB981EA, lbl::CODE_B985F0, lbl::CODE_B98608); }},
    {.label = "CODE_B98017",
     .why = "entered by JSL; entrances 0-3, whose table words name two stubbed music handlers",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { dispatch_words(t, e, 0xB983B6, lbl::CODE_B986FC, lbl::CODE_B98703); }},
    {.label = "GFX_ProcessUploadList",
     .why = "lists 0-3 of a small table in ROM (seeded list numbers read entries, sources and counts from "
            "anywhere)",
     .fix = upload_lists},
    {.label = "CODE_B99100",
     .why = "the column builders are stubs (from seeded states their data bank and buffers send the fill's "
            "accesses anywhere); the column upload runs for real with the streamed tilemap at $6800, where the "
            "read-back starts, and DB a bank that shows the registers (fill_columns_uploaded)",
     .fix = fill_columns_uploaded},
    {.label = "CODE_B98766",
     .why = "the first step of the full level load chain (CODE_8082FE): D = 0, EntranceNumber the entrance $47 "
            "that it replaces in one seed of three, else another of the game's 0-229, the flag word $05EB "
            "seeded (bit 0 either way)",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) {
         e.d = 0;
         t.fix_wram_word(wram::EntranceNumber,
                         t.seed_index % 3 == 0 ? uint16_t{0x47} : static_cast<uint16_t>(t.rng_() % 230));
         t.fix_wram_word(0x05EB, t.rand16());
     }},
    {.label = "CODE_B991BC",
     .why = "the column builders and the column upload are stubs (from seeded states their data bank and "
            "buffers send the fill's accesses anywhere)",
     .fix = fill_columns},
    {.label = "CODE_B9921D",
     .why = "the column builders and the column upload are stubs (from seeded states their data bank and "
            "buffers send the fill's accesses anywhere)",
     .fix = fill_columns},
    {.label = "CODE_B992B2",
     .why = "the column builders and the column upload are stubs (from seeded states their data bank and "
            "buffers send the fill's accesses anywhere)",
     .fix = fill_columns},
    {.label = "CODE_B99362",
     .why = "the column builders and the column upload are stubs (from seeded states their data bank and "
            "buffers send the fill's accesses anywhere)",
     .fix = fill_columns},
    {.label = "CODE_B993BA",
     .why = "the column builders and the column upload are stubs (from seeded states their data bank and "
            "buffers send the fill's accesses anywhere)",
     .fix = fill_columns},
    {.label = "CODE_B99412",
     .why = "the column builders and the column upload are stubs (from seeded states their data bank and "
            "buffers send the fill's accesses anywhere)",
     .fix = fill_columns},
};

} // namespace
} // namespace routine_sweep
