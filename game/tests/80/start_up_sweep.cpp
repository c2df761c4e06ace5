// Sweep rules of bank $80: the start-up path, the Mode 7 map writer, the
// entrance dispatchers and the effect-form routines with a complete listing.
// Each row says why its routine cannot run from the seeded states alone; the
// sweep (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"
#include "wram/shared.h"

namespace routine_sweep {
namespace {

// Entrances 0-3 of the per-entrance table ($80:C5BD: handler, frame routine)
// point at four stubbed labels; the entrance number (dp $3E, from the
// seeded D) is one of them (any other number reads its words from wherever
// the index reaches).
void dispatcher_table(RoutineSweep& t, Entry& e) {
    const KitLabel* handlers[4] = {&lbl::CODE_808C6C, &lbl::CODE_808CDC, &lbl::CODE_808C6C, &lbl::CODE_808CDC};
    const KitLabel* frames[4] = {&lbl::CODE_809821, &lbl::CODE_809842, &lbl::CODE_809842, &lbl::CODE_809821};
    for (int i = 0; i < 4; ++i) {
        t.fix_stub(*handlers[i], StubReturn::kRts);
        t.fix_stub(*frames[i], StubReturn::kRts);
        t.fix_rom_word(0x80C5BDu + 4u * i, static_cast<uint16_t>(handlers[i]->addr));
        t.fix_rom_word(0x80C5BFu + 4u * i, static_cast<uint16_t>(frames[i]->addr));
    }
    t.fix_wram_word(static_cast<uint16_t>(e.d + wram::EntranceNumber), static_cast<uint16_t>(t.rng_() % 4));
}

// The power-on sequence itself: its one way in is CODE_808047's JMP, after
// PHK, PLB there, so DB = $80 (from a seeded DB the sound driver's port reads
// at $2140 read work RAM in bank $7E and its echo waits never end).
Rule power_on_sequence() {
    Rule r = start_up_path("CODE_80BA2C",
                           "the power-on sequence: DB = $80 as CODE_808047 (its one way in) leaves it, the Mode 7 "
                           "picture a small seeded rectangle, binary mode as the reset leaves the CPU, one seed, "
                           "spread yield deadlines; SoundStartedFlag 0 (the start-up chain's zero fill) in the bases "
                           "of even tens, else 1 (a restart after the first sound start)");
    r.fix = [path = r.fix](RoutineSweep& t, Entry& e) {
        path(t, e);
        e.db = 0x80;
        // SoundStartedFlag as its two ways in find it: 0 after the start-up
        // chain's zero fill (the sound data is sent), 1 on a restart through
        // CODE_B89618 after the first sound start; the rule runs one seed per
        // base, so the first start in the bases of even tens (0, 20, 40).
        t.fix_wram_word(wram::SoundStartedFlag, t.seed_index / 10 % 2 ? 1 : 0);
    };
    return r;
}

// The first sound start: SoundStartedFlag 0 (the first call after power-on)
// one seed in two by the seed's index, else 1; the transfer of the sound data
// block ($8A:B245, cartridge data the image leaves zero) answers as a stub:
// it waits for the sound CPU's echoes of each block (its own sweep covers
// it).
void first_sound_start(RoutineSweep& t, Entry&) {
    t.fix_wram_word(wram::SoundStartedFlag, static_cast<uint16_t>(t.seed_index % 2));
    t.fix_stub(lbl::CODE_8AB3F1, StubReturn::kRtl);
}

// The player mode as the mode menu leaves it: D = 0 and DB = $80, as the
// frame routines that read the pads run; PlayerModeFlag (DP $42) by the
// seed's index 0, 1 or 2; the active player (DP $44) 0 or 1 and the active
// hero's word ActiveHeroSelector ($056F) 1 or 2.
void pad_modes(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.db = 0x80;
    t.fix_wram_word(0x42, static_cast<uint16_t>(t.seed_index % 3));
    t.fix_wram_word(0x44, static_cast<uint16_t>(t.rng_() & 1));
    t.fix_wram_word(0x056F, static_cast<uint16_t>(1 + (t.rng_() & 1)));
}

const RuleFile kRules{
    power_on_sequence(),
    start_up_path("CODE_808020",
                  "runs on into the power-on sequence: DB = $00 as the reset code leaves it, the Mode 7 picture a "
                  "small seeded rectangle, binary mode as the reset leaves the CPU, one seed, spread yield deadlines",
                  true),
    start_up_path("CODE_808047",
                  "runs on into the power-on sequence: the Mode 7 picture is a small seeded rectangle, binary mode as "
                  "the reset leaves the CPU, one seed, spread yield deadlines"),
    {.label = "CODE_80C239",
     .why = "SoundStartedFlag 0 (the first call) or 1 by the seed's index; the sound data transfer answers as a "
            "stub (it waits for the sound CPU's echoes; its own sweep covers it)",
     .fix = first_sound_start},
    {.label = "CODE_80C0B4",
     .why = "A and X point at the picture: a small seeded rectangle at $E9:C50A",
     .fix = map_writer_entry},
    start_up_path("Reset_Entry",
                  "runs on through the start routine into the game start and the power-on sequence: the Mode 7 "
                  "picture is a small seeded rectangle, binary mode as the reset leaves the CPU, one seed, spread yield deadlines"),
    {.label = "CODE_809713",
     .why = "entrance 0-3, whose table words point at stubbed handlers and frame routines",
     .fix = dispatcher_table},
    {.label = "CODE_809720",
     .why = "entrance 0-3, whose table words point at stubbed handlers and frame routines",
     .fix = dispatcher_table},
    {.label = "CODE_8080F7",
     .why = "the routine is its wait: under the scheduler the wait's idle loop brings the interpreter back "
            "to the routine's own address, so the body is run directly",
     .how = How::kDirect},
    {.label = "CODE_80C157",
     .why = "yields at its entry under the scheduler, so the body is run directly; D = 0 and DB = $80 as the "
            "screens' frame routines call it; the player mode by the seed's index: one player, one player with "
            "two heroes (1, the controlling pad by the active hero) or two players (2, by the active player 0 "
            "or 1)",
     .how = How::kDirect,
     .fix = pad_modes},
};

} // namespace
} // namespace routine_sweep
