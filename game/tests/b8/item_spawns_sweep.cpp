// Sweep rules of bank $B8: a spawned sprite's set-up and the item collection
// step, whose animation start and init-script spawn read cartridge data (the
// animation numbers' scripts, the init script at $B5:8787) the image leaves
// zero: they answer as stubs, which their own sweeps cover.
#include "sweep_fixers.h"
#include "recomp_labels.h"
#include "wram/shared.h"

namespace routine_sweep {
namespace {

// The spawned sprite in DP $86 a main slot offset (D = 0); the animation start as a stub.
void spawned_sprite(RoutineSweep& t, Entry& e) {
    e.d = 0;
    t.fix_wram_word(0x86, sweep_main_slot(t));
    t.fix_stub(lbl::CODE_BE802F, StubReturn::kRtl);
}

// The spawn in a free extra slot as a stub, the slot it leaves in DP $86 an extra slot offset
// ($34-$72); the sound request of the vertical placement answered by the sound CPU stand-in.
void item_row(RoutineSweep& t, Entry& e) {
    t.fix_stub(lbl::CODE_B58037, StubReturn::kRtl);
    t.fix_wram_word(0x86, static_cast<uint16_t>(0x34 + 2 * (t.rng_() % 32)));
    sound_answers(t);
    e.d = 0;
    t.fix_wram_byte(wram::SoundPortToggle, 0xAA);
    // With 16-bit index registers on entry the X and Y words pushed are pulled as bytes, so the RTS
    // takes the pushed X word as its return address: X names the harness caller's wait less one,
    // where the run ends as the console's would.
    if (!e.x8) e.x = static_cast<uint16_t>(routine_test::caller_address(lbl::CODE_B8BC43.addr) + 2);
}

const RuleFile kRules{
    {.label = "CODE_B8999B",
     .why = "the spawned sprite in DP $86 a main slot offset, D = 0 (a seeded one indexes the slot words over "
            "the I/O area); the animation start answers as a stub (the numbers' scripts are cartridge data the "
            "image leaves zero)",
     .jsl = true,
     .fix = spawned_sprite},
    {.label = "CODE_B8BC1E",
     .why = "the item step's spawn answers as a stub (its init script at $B5:8787 is cartridge data the image "
            "leaves zero), the new slot it leaves in DP $86 an extra slot offset; D = 0 and the sound CPU stand-in "
            "for the placements; entered with 16-bit index registers, the X and Y words pushed are pulled as "
            "bytes and the RTS returns to X + 1: X names the caller's wait less one",
     .fix = item_row},
    {.label = "CODE_B8BC43",
     .why = "the init-script spawn answers as a stub (the script at $B5:8787 is cartridge data the image leaves "
            "zero), the new slot it leaves in DP $86 an extra slot offset (a seeded one indexes the slot words over "
            "the I/O area); D = 0 and the sound CPU stand-in for the placement's sound request; entered with 16-bit "
            "index registers, the X and Y words pushed are pulled as bytes and the RTS returns to X + 1: X names "
            "the caller's wait less one",
     .fix = item_row},
};

} // namespace
} // namespace routine_sweep
