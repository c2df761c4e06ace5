// Sweep rules of bank $80: the heroes' entries at level start.
#include "sweep.h"

namespace routine_sweep {
namespace {

// The hero set-ups start animations and spawn mounts, which need the
// animation engine's and the sprite spawn's worlds: stubs here.
void hero_set_ups(RoutineSweep& t, Entry&) {
    t.fix_stub(lbl::CODE_8085B7, StubReturn::kRts);
    t.fix_stub(lbl::CODE_80855D, StubReturn::kRts);
}

// The dispatch reads the entrance's word of the hero entry table at
// $BF:FD60: every entrance below $100 names the in-place entry CODE_8086CF,
// whose set-ups are stubs. D = 0 as the level start runs it (the entrance is
// dp $3E; from a seeded D the index reads a table word the image leaves
// zero, and the jump runs work RAM from $80:0000).
void entry_dispatch(RoutineSweep& t, Entry& e) {
    e.d = 0;
    const uint16_t entrance = static_cast<uint16_t>(t.rng_() % 0x100);
    t.fix_wram_word(0x3E, entrance);
    t.fix_rom_word(0xBFFD60 + 2u * entrance, 0x86CF);
    hero_set_ups(t, e);
}

// The mount entries' tail, entered by their continuation: PLY takes the
// hero index they pushed and RTS returns to their caller. The sweep's call
// stands for the push (PLY takes the harness's return address, $FF02), and
// the word above it is the caller's return, to the harness's wait; the
// index reads the word at $0512 + $FF02 in DB or the bank after it, which is
// the hero's mount slot.
void mount_tail(RoutineSweep& t, Entry& e) {
    t.fix_wram_word(static_cast<uint16_t>(e.s + 1), 0xFF02);
    const uint16_t mount = static_cast<uint16_t>(2 * (t.rng_() % 26));
    t.fix_wram_word(0x0414, mount);   // DB $00 or $80: $01:0414 / $81:0414 show WRAM $0414
    t.fix_wram_word(0x7F0414, mount); // DB $7E: $7F:0414
}

const RuleFile kRules{
    {.label = "CODE_8086B1",
     .why = "D = 0 as the level start runs it; the entrance's table word names CODE_8086CF; the hero set-ups "
            "need the animation engine: stubs",
     .fix = entry_dispatch},
    {.label = "CODE_8088E2",
     .why = "the hero set-ups need the animation engine and the sprite spawn: stubs",
     .fix = hero_set_ups},
    {.label = "CODE_808761",
     .why = "entered by the mount entries' continuation: the call's return address stands for the pushed hero "
            "index, the word above it returns to the harness, and the index reads a mount slot",
     .fix = mount_tail},
    {.label = "CODE_808787",
     .why = "the side entries' tail: the hero set-ups need the animation engine and the sprite spawn: stubs (on "
            "seeded slots the animation scripts run through the cartridge's zero bytes)",
     .fix = hero_set_ups},
    {.label = "CODE_80881E",
     .why = "the walk-in entries' tail: the partner's set-up needs the animation engine and the sprite spawn: a "
            "stub (on seeded slots the animation scripts run through the cartridge's zero bytes)",
     .fix = hero_set_ups},
};

} // namespace
} // namespace routine_sweep
