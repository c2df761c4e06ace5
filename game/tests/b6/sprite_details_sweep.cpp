// Sweep rules of bank $B6: small per-frame routines of sprites whose words
// (a step counter, the flags that say who is in play, the entrance) take
// few values in the game; a seeded word is none of them. Each runs on the
// sprite pass's turn of its slot (sprite_turn) with those words as the
// sprite's own states and the game leave them.
#include "sweep_fixers.h"
#include "recomp_labels.h"
#include "wram/shared.h"

#include <cstdint>

namespace routine_sweep {
namespace {

// The collected-token count display: its call counter ($1375) 0-20 (0: the next step now) and
// its step counter ($152D) 0-10, as the display counts them.
void token_count(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot), static_cast<uint16_t>(t.rng_() % 21));
    t.fix_wram_word(static_cast<uint16_t>(0x152D + slot), static_cast<uint16_t>(t.rng_() % 11));
}

// The minecart's partner seating: SpritePassFlags ($1929) 0 in half the seeds, the cart's second
// rider word ($13E9) none or a hero's slot, GameStateFlags ($0579) with bit 0 (the partner in
// play) in half.
void partner_seat(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    t.fix_wram_word(0x1929, t.rng_() % 2 ? uint16_t{0} : t.rand16());
    t.fix_wram_word(static_cast<uint16_t>(0x13E9 + slot), t.rng_() % 2 ? uint16_t{0} : static_cast<uint16_t>(2 + 2 * (t.rng_() % 2)));
    t.fix_wram_word(0x0579, static_cast<uint16_t>((t.rand16() & ~1) | (t.rng_() % 2)));
}

// The ridden cart's rolling sound: the ridden cart's slot ($1E0F) the current sprite's, in the
// air ($1631) or on the ground, its type word set or freed (0), its first link none or a hero's
// slot, the last queued choice ($7F:3769) 0 or $0017.
void cart_sound(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    t.fix_wram_word(0x1E0F, slot);
    t.fix_wram_word(static_cast<uint16_t>(0x1631 + slot), t.rng_() % 2 ? uint16_t{0} : static_cast<uint16_t>(1 + t.rng_() % 8));
    if (t.rng_() % 4 == 0) t.fix_wram_word(static_cast<uint16_t>(0x0D45 + slot), 0);
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot), t.rng_() % 3 ? static_cast<uint16_t>(2 + 2 * (t.rng_() % 2)) : uint16_t{0});
    t.fix_wram_word(0x7F3769, t.rng_() % 2 ? uint16_t{0} : uint16_t{0x17});
    t.fix_stub(lbl::Sound_QueueSFX_Alt_Far, StubReturn::kRtl);
}

// The light switch's frame and palette: the entrance one of the five listed ($31, $3C, $82, $83,
// $CD) in half the seeds, else another; the switch bit ($0100 of GameStateFlags) set or clear.
void light_switch(RoutineSweep& t, Entry& e) {
    sprite_turn(t, e);
    static const uint16_t kListed[] = {0x31, 0x3C, 0x82, 0x83, 0xCD};
    t.fix_wram_word(wram::EntranceNumber, t.rng_() % 2 ? kListed[t.rng_() % 5] : static_cast<uint16_t>(t.rng_() % 230));
    t.fix_wram_word(0x0579, static_cast<uint16_t>((t.rand16() & ~0x0100) | (t.rng_() % 2 ? 0x0100 : 0)));
}

const RuleFile kRules{
    {.label = "CODE_B6851C",
     .why = "the token count display on its turn: its call and step counters as it counts them (token_count)",
     .jsl = true,
     .fix = token_count},
    {.label = "CODE_B69F36",
     .why = "the minecart's partner seating on its turn: the pass flags, the cart's second rider and the partner's "
            "in-play bit as the game keeps them (partner_seat)",
     .fix = partner_seat},
    {.label = "CODE_B69F08",
     .why = "the ridden cart's rolling sound on its turn: the cart the ridden one, in the air or not, freed or not, "
            "its rider and the last choice queued (cart_sound); the sound queue a stub",
     .fix = cart_sound},
    {.label = "CODE_B6C03F",
     .why = "the light switch on its turn: the entrance one of the five it lists or another, the switch bit set "
            "or clear (light_switch)",
     .fix = light_switch},
};

} // namespace
} // namespace routine_sweep
