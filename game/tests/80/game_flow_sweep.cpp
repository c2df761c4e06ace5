// Sweep rules of bank $80: the game-flow sequence and the level load chain.
// The step fetch reads the step table through bank $00 at the table
// address plus twice the index; from random words it would read I/O
// registers and open bus, so the rules keep both inside the table. The load
// chain's callees set up the entrance from cartridge tables the sweep's
// image does not have: they answer as stubs.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

constexpr uint16_t kSequences[] = {0x81E3, 0x81E5, 0x81E9};

void sequence_words(RoutineSweep& t, Entry& e) {
    const uint16_t table = kSequences[t.rng_() % 3];
    t.fix_wram_word(0x050A, table);
    t.fix_wram_word(0x050C, static_cast<uint16_t>(t.rng_() % 4));
    e.a = table; // the starts take the table address in A
}

void load_chain(RoutineSweep& t, Entry& e) {
    // The level-start WRAM clear walks its list in the cartridge ($BC:B7A0):
    // zero there clears all of bank $00 in the console's code. One entry of
    // 2-64 words in $0700-$1FFF, then the end mark.
    e.d = 0;
    t.fix_rom_word(0xBCB7A0, static_cast<uint16_t>(0x0700 + 2 * (t.rng_() % 0x600)));
    t.fix_rom_word(0xBCB7A2, static_cast<uint16_t>(4 + 2 * (t.rng_() % 62)));
    t.fix_rom_word(0xBCB7A4, 0xFFFF);
    for (const KitLabel* l : {&lbl::CODE_B98766, &lbl::CODE_B98017, &lbl::CODE_B98000, &lbl::CODE_B98010,
                              &lbl::CODE_BDF1F0, &lbl::CODE_B8B580, &lbl::CODE_B58052})
        t.fix_stub(*l, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_8083BF, StubReturn::kRts); // the end of the level start: its own sweep covers it
    t.fix_stub(lbl::CODE_8086B1, StubReturn::kRts); // the hero entry jumps through the cartridge's table
    t.fix_wram_word(0x050A, 0x81E5);
    t.fix_wram_word(0x050C, 0);
    // The entrance as the level start leaves it: by the seed's index one in
    // three $68, whose chain loads three more palettes, else another of 0-255.
    t.fix_wram_word(0x3E, t.seed_index % 3 == 0 ? 0x68 : static_cast<uint16_t>(t.rng_() % 256));
}

// A level exit as the game-flow code runs it: D = 0 (the map set-up's WRAM
// clear zeroes D + $4A to D + $FF, which from a seeded D is the stack page
// with the return addresses), on the road to the map set-up; I set, as in
// the frame routine the NMI path enters (the NMI sets it), so that the H/V
// IRQ the screen start enables (at line 0, dot 0) waits for the screen's
// WAI, as the game's does, rather than arriving at whichever instruction
// a run's clock puts beside it.
void level_exit(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.flags |= 0x04;
    map_screen_road(t, e);
    // The return entrance as the level left it, by the seed's index one in
    // three each: none (0: the entrance itself becomes it), one of those the
    // exit sends to map 0 ($EB, $E6-$E9, $EC, $ED, $68), or another; one or
    // two players (PlayerModeFlag, DP $42, 2: the after-level step asks the
    // other player's lives) one seed in two.
    static constexpr uint16_t kMapZero[8] = {0xEB, 0xE6, 0xE7, 0xE8, 0xE9, 0xEC, 0xED, 0x68};
    const int kind = t.seed_index % 3;
    t.fix_wram_word(0x40, kind == 0 ? 0 : kind == 1 ? kMapZero[(t.rng_() & 1) ? 0 : t.rng_() % 8] : static_cast<uint16_t>(1 + t.rng_() % 229));
    t.fix_wram_word(0x42, (t.rng_() & 1) ? 2 : static_cast<uint16_t>(t.rng_() % 2));
}

// The game-flow transition: with LivesCounter negative it leaves into the
// game-over set-up, whose song request waits on the sound CPU (a stub here),
// else it runs on into the level exit (level_exit).
void transition(RoutineSweep& t, Entry& e) {
    level_exit(t, e);
    t.fix_stub(lbl::CODE_B99036, StubReturn::kRtl);
}

const RuleFile kRules{
    {.label = "CODE_8081C1",
     .why = "the advance fetches the next step: the table address and index lie in the step table",
     .jsl = true,
     .fix = sequence_words},
    {.label = "CODE_8081C5",
     .why = "a start with A = one of the three sequences of the step table",
     .jsl = true,
     .fix = sequence_words},
    {.label = "CODE_8081C9", .why = "a start with A = one of the three sequences of the step table", .fix = sequence_words},
    {.label = "CODE_8081D1",
     .why = "the advance fetches the next step: the table address and index lie in the step table",
     .fix = sequence_words},
    {.label = "CODE_8081D4",
     .why = "the fetch reads the step table: the table address and index lie in it",
     .fix = sequence_words},
    {.label = "CODE_8082FE",
     .why = "the per-entrance set-ups, palette reservations, hero scripts and element list read cartridge tables: "
            "they answer as stubs, and the WRAM clear list is given (load_chain); the entrance $68 (three more "
            "palettes) one seed in three by the seed's index, else another of 0-255",
     .fix = load_chain},
    {.label = "CODE_808159",
     .why = "the level exit runs on into CODE_80817B, which leaves by the entrance's map (CODE_80E1F8) or map 0 "
            "(CODE_80E165) into the map set-up: MapNumber one of the four maps, the entrance one of eight whose "
            "map byte is one of the four or 0, the set-up's source tables in cartridge ROM (map_screen_road; a "
            "seeded map sends the uploads through $4212, whose blank flags follow the clock, which the two sides "
            "count by their own indexed-cycle rules); D = 0 as the game-flow code runs (the set-up's WRAM clear "
            "zeroes D + $4A to D + $FF, which from a seeded D is the stack page); the return entrance none, one the "
            "exit sends to map 0 or another by the seed's index; one or two players",
     .fix = level_exit},
    {.label = "CODE_808131",
     .why = "with LivesCounter negative it leaves into the game-over set-up, whose song request waits on the sound "
            "CPU: it answers as a stub; otherwise it runs on into the level exit: as CODE_808159 (map_screen_road, "
            "D = 0 as the game-flow code runs)",
     .fix = transition},
    {.label = "CODE_80817B",
     .why = "it leaves by the entrance's map (CODE_80E1F8) or map 0 (CODE_80E165) into the map set-up: as "
            "CODE_808159 (map_screen_road, D = 0)",
     .fix = level_exit},
};

} // namespace
} // namespace routine_sweep
