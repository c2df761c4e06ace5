// Sweep rules of bank $BF: the routines whose listings leave bytes of the
// cartridge unknown, where the interpreter runs on from the last listed
// instruction. The fixture's cartridge holds no bytes there: the rules put
// NOPs in the unknown stretch (after the load of X its steps name), so that
// both runs go on into the listed instructions after it.
#include "hero_hit_event_seed.h"
#include "input_step_stub.h"
#include "placement_approach_gap.h"
#include "speed_approach_world.h"
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

void nops(RoutineSweep& t, uint32_t from, uint32_t to) {
    for (uint32_t a = from; a <= to; ++a) t.fix_rom_byte(a, 0xEA);
}

// The hero's turn that releases both heroes (its callers, the hero states
// CODE_BF98DB and CODE_BF9C4F):
// D = 0, DB = $80, X and DP $82 the hero's slot (2 or 4), HeroIndex its
// hero; the mounts none or a mount (hero_mounts); the scene mode 7 (the
// mode whose priority mask differs) in one seed of three, else seeded; the
// partner (slot XOR 6) in state $32, which it hands over to CODE_BFA02C, in
// one seed of two.
void release_both(RoutineSweep& t, Entry& e) {
    const uint16_t slot = t.rng_() % 2 ? 4 : 2;
    physics_entry_at(t, e, slot);
    t.fix_wram_word(0x84, static_cast<uint16_t>(slot - 2));
    hero_mounts(t);
    if (t.seed_index % 3 == 0) t.fix_wram_word(0x32, 7);
    if (t.seed_index % 2 == 0) t.fix_wram_word(static_cast<uint16_t>(0x1029 + (slot ^ 6)), 0x32);
}

// The hero on the swinging rope, on its turn (physics_entry_at, the hero's
// slot 2 or 4): the ride word $1B01 a main slot whose type is the swinging
// rope's $31 in three seeds of four (the riding state starts only on it);
// the hero's event word one that its hit handler takes in one seed of four
// (hero_hit_event);
// the X-speed approach's rate table (the physics step runs it); the
// physics step's terrain collisions, animation tick and post-step services
// stubs (the level's collision data, the scripts and the hero's records are
// not in seeded WRAM; their own sweeps run them).
void rope_ride(RoutineSweep& t, Entry& e) {
    const uint16_t slot = t.rng_() % 2 ? 4 : 2;
    physics_entry_at(t, e, slot);
    t.fix_wram_word(0x84, static_cast<uint16_t>(slot - 2));
    place_rate_table(t);
    for (const KitLabel* l : {&lbl::Sprite_TerrainCollisionA, &lbl::Sprite_TerrainCollisionB, &lbl::CODE_BF867E,
                              &lbl::CODE_BFA44A})
        t.fix_stub(*l, StubReturn::kRts);
    t.fix_stub(lbl::Anim_Advance, StubReturn::kRtl);
    const uint16_t rope = static_cast<uint16_t>(6 + 2 * (t.rng_() % 23));
    t.fix_wram_word(0x1B01, rope);
    if (t.seed_index % 4 != 3) t.fix_wram_word(static_cast<uint16_t>(0x0D45 + rope), 0x31);
    hero_hit_event(t, slot);
}

const RuleFile kRules{
    {.label = "CODE_BF98F7",
     .why = "NOPs at the unknown $BF:995B-$9965; terrain collision B (the level's collision data) answers as a stub; "
            "entered on the hero's turn as its callers CODE_BF98DB and CODE_BF9C4F run it, scene mode 7 and a partner in state "
            "$32 in some seeds (release_both)",
     .fix = [](RoutineSweep& t, Entry& e) {
         release_both(t, e);
         nops(t, 0xBF995B, 0xBF9965);
         t.fix_stub(lbl::Sprite_TerrainCollisionB, StubReturn::kRts);
     }},
    {.label = "CODE_BF9538",
     .why = "LDX $82 and NOPs in the blocks at $BF:9567 and $BF:9571 up to their listed calls; the input step "
            "meets it as a stub (input_step_stub); on the hero's turn, riding a swinging rope in most seeds, a hit "
            "event in some (rope_ride)",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) {
         rope_ride(t, e);
         for (uint32_t block : {0xBF9567u, 0xBF9571u}) {
             t.fix_rom_byte(block, 0xA6); // LDX $82
             t.fix_rom_byte(block + 1, 0x82);
         }
         nops(t, 0xBF9569, 0xBF956C);
         nops(t, 0xBF9573, 0xBF957B);
         input_step_stub(t);
     }},
    {.label = "CODE_BF8BFD",
     .why = "steps 2 to 9 in a plain form and NOPs at the unknown $BF:8C06-$8C4F, up to the listed RTL; the "
            "callees (the hero's world) answer as stubs",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry&) {
         const std::vector<uint8_t> b = placement_approach_gap::bytes();
         for (size_t i = 0; i < b.size(); ++i) t.fix_rom_byte(placement_approach_gap::kAt + static_cast<uint32_t>(i), b[i]);
         for (const KitLabel* l : {&lbl::CODE_BFAF38, &lbl::CODE_BF8C67, &lbl::CODE_BF8C8E, &lbl::CODE_BF8CB0,
                                   &lbl::Sprite_TerrainCollisionB})
             t.fix_stub(*l, StubReturn::kRts);
         for (const KitLabel* l : {&lbl::Anim_Advance, &lbl::CODE_BF8AA8, &lbl::CODE_BCB82A})
             t.fix_stub(*l, StubReturn::kRtl);
     }},
    {.label = "CODE_BFCEDD",
     .why = "NOPs at the unknown $BF:CEF2-$CEFA",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry&) { nops(t, 0xBFCEF2, 0xBFCEFA); }},
};

} // namespace
} // namespace routine_sweep
