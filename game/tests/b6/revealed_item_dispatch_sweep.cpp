// Sweep rules of bank $B6: the revealed item's state dispatcher and the
// Bruiser's hit reaction, which read their slot's words through DB = $80:
// with a seeded slot word far out of range they read the listed bytes of
// bank $80 instead of WRAM.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// A slot offset in DP $82 (D = 0) and its state word in range, as the sprite
// pass leaves them, and the state table at $B6:BC52 (cartridge data) naming
// the three states, which answer as stubs (their own rules sweep them).
void revealed_item_state(RoutineSweep& t, Entry& e) {
    const uint16_t slot = static_cast<uint16_t>(2 * (t.rng_() % 26));
    e.d = 0;
    t.fix_wram_word(0x82, slot);
    t.fix_wram_word(0x1029 + slot, static_cast<uint16_t>(t.rng_() % 3));
    t.fix_rom_word(0xB6BC52, static_cast<uint16_t>(lbl::CODE_B6BC58.addr));
    t.fix_rom_word(0xB6BC54, static_cast<uint16_t>(lbl::CODE_B6BC67.addr));
    t.fix_rom_word(0xB6BC56, static_cast<uint16_t>(lbl::CODE_B6BC84.addr));
    t.fix_stub(lbl::CODE_B6BC58, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_B6BC67, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_B6BC84, StubReturn::kRtl);
}

// A slot offset in DP $82 (D = 0, as the sprite pass runs) and an attacker word of a hero slot
// (or none); the heroes' mounts as the game has them (hero_mounts); the hit event the contact
// code leaves in $1595 by the seed (seed mod 6): none, the knock-out $20, the recoil 4, or (in
// half the seeds) another event, which the attacker word judges. The animation start and the
// sound entry answer as stubs.
void hit_reaction_slot(RoutineSweep& t, Entry& e) {
    e.d = 0;
    const uint16_t slot = static_cast<uint16_t>(2 * (t.rng_() % 26));
    t.fix_wram_word(0x82, slot);
    t.fix_wram_word(0x15C9 + slot, static_cast<uint16_t>(2 * (t.rng_() % 4)));
    hero_mounts(t);
    const uint16_t events[] = {0, 0x20, 4};
    const int k = t.seed_index % 6;
    t.fix_wram_word(0x1595 + slot, k < 3 ? events[k] : static_cast<uint16_t>(t.rand16() | 1));
    t.fix_stub(lbl::Anim_Start, StubReturn::kRtl);
    t.fix_stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
}

const RuleFile kRules{
    {.label = "CODE_B68613",
     .why = "the slot's words are read at $1595/$15C9 + DP $82 through DB, so a seeded slot word far out of range "
            "reads the listed bytes of bank $80: D = 0, a slot and an attacker word in range, as the sprite pass leaves "
            "them, the heroes' mounts as the game has them and the hit event none, $20, 4 or another by the seed "
            "(hit_reaction_slot); the animation start and the sound entry answer as stubs",
     .fix = hit_reaction_slot},
    {.label = "CODE_B6BC48",
     .why = "the state word is read at $1029 + DP $82 through DB, so a seeded slot word far out of range reads "
            "the listed bytes of bank $80: a slot and a state in range, as the sprite pass leaves them, and the state "
            "table ($B6:BC52, cartridge data) naming the three states; entered by JSL, "
            "as the type main's long jump hands over the pass's frame that the states' RTL ends",
     .jsl = true,
     .fix = revealed_item_state},
};

} // namespace
} // namespace routine_sweep
