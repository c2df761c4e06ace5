// Sweep rules of bank $BF: the hero main routines and the hero state
// dispatcher. The state table at $BF:84C5 comes with the cartridge, so the
// sweep's image has none: the fixer fills it with the 87 state routines
// (stubbed, as the sweep stubs every unwritten target) and keeps the state
// word and the hero index in their ranges; the states written by their
// effect answer as stubs, and the X-speed approach's rate table is placed.
#include "speed_approach_world.h"
#include "sweep.h"

#include <array>

namespace routine_sweep {
namespace {

constexpr std::array<uint16_t, 87> kStateRoutines = {
    0x874A, 0x87F2, 0x8984, 0x8AC8, 0x8BCC, 0x8BFD, 0x8CEF, 0x8D41, 0x8D50, 0x8D5F, 0x8DEA, 0x8F97, 0x8FB9,
    0x8FBA, 0x8FC6, 0x8FEF, 0x8FF8, 0x9001, 0x9006, 0x903B, 0x905B, 0x9151, 0x916D, 0x9172, 0x9192, 0x91A6,
    0x91BA, 0x91D1, 0x9217, 0x923C, 0x9277, 0x9296, 0x9316, 0x9329, 0x9351, 0x93E9, 0x9492, 0x94B3, 0x9538,
    0x9606, 0x9638, 0x96D3, 0x9729, 0x9763, 0x9776, 0x97D6, 0x97F2, 0x9835, 0x9862, 0x98DB, 0x996B, 0x9973,
    0x99AC, 0x9A3C, 0x9A7D, 0x9A9A, 0x9B31, 0x9B39, 0x9B66, 0x9B72, 0x9B9A, 0x9BCF, 0x9C04, 0x9C10, 0x9C28,
    0x9C4F, 0x9CA2, 0x9CA7, 0x9CB5, 0x9CBD, 0x9CDA, 0x9DB1, 0x9DB8, 0x9DE6, 0x9E00, 0x9E09, 0x9E2B, 0x9E47,
    0x9EAC, 0x9F22, 0x9F51, 0x9F5A, 0x9F61, 0x9F78, 0x9FBE, 0x9FE9, 0x9FEE};

// The state routines described by their effect have no bytes in the sweep's
// image: both runs meet them as stubs that return to the sprite pass.
constexpr std::array<const KitLabel*, 23> kEffectStates = {
    &lbl::CODE_BF8BFD, &lbl::CODE_BF9C4F, &lbl::CODE_BF9CA2, &lbl::CODE_BF9CA7, &lbl::CODE_BF9CB5, &lbl::CODE_BF9CBD,
    &lbl::CODE_BF9CDA, &lbl::CODE_BF9DB1, &lbl::CODE_BF9DB8, &lbl::CODE_BF9DE6, &lbl::CODE_BF9E00,
    &lbl::CODE_BF9E09, &lbl::CODE_BF9E2B, &lbl::CODE_BF9E47, &lbl::CODE_BF9EAC, &lbl::CODE_BF9F22,
    &lbl::CODE_BF9F51, &lbl::CODE_BF9F5A, &lbl::CODE_BF9F61, &lbl::CODE_BF9F78, &lbl::CODE_BF9FBE,
    &lbl::CODE_BF9FE9, &lbl::CODE_BF9FEE};

// A hero run as the sprite pass makes it: D = 0, a main slot in
// CurrentSpriteSlot, HeroIndex 0 or 2, a state word 0 to $56 (bit 15 either
// way) and the table filled.
void hero_dispatch(RoutineSweep& t, Entry& e) {
    e.d = 0;
    for (size_t n = 0; n < kStateRoutines.size(); ++n)
        t.fix_rom_word(0xBF84C5 + 2 * static_cast<uint32_t>(n), kStateRoutines[n]);
    uint16_t slot = static_cast<uint16_t>(2 * (t.rng_() % 16));
    t.fix_wram_word(0x82, slot);
    t.fix_wram_word(0x84, static_cast<uint16_t>(2 * (t.rng_() % 2)));
    uint16_t state = static_cast<uint16_t>(t.rng_() % kStateRoutines.size());
    t.fix_wram_word(0x1029 + slot, static_cast<uint16_t>(state | (t.rng_() % 2 ? 0x8000 : 0)));
    for (const KitLabel* l : kEffectStates) t.fix_stub(*l, StubReturn::kRtl);
    // The hero control state ($BF:874A) runs for real: its services answer as
    // stubs, since the sweep plans the callees of a listing, not those of the
    // routines its table reaches (nor theirs).
    t.fix_stub(lbl::Player_HandleHitEvents, StubReturn::kRts);
    t.fix_stub(lbl::Player_ProcessInput, StubReturn::kRts);
    t.fix_stub(lbl::CODE_BF8948, StubReturn::kRts);
    t.fix_stub(lbl::CODE_BF8584, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BFA712, StubReturn::kRts);
    t.fix_stub(lbl::CODE_BFA555, StubReturn::kRts);
    t.fix_stub(lbl::CODE_BFA4B7, StubReturn::kRts);
    // The ground states reach the X-speed approach, whose rate table
    // (cartridge data) names its shift-chain entries.
    place_rate_table(t);
}

const RuleFile kRules{
    {.label = "CODE_BF84A8",
     .why = "jumps through the state table of the cartridge (filled here with the 87 state routines) by the "
            "slot's state word: D = 0, a main slot, HeroIndex 0 or 2, a state 0 to $56",
     .jsl = true,
     .fix = hero_dispatch},
    {.label = "QVR1_NorSpr01_BurlySimia_Main",
     .why = "falls into the hero state dispatcher: its table and state word as for CODE_BF84A8",
     .jsl = true,
     .fix = hero_dispatch},
    {.label = "QVR1_NorSpr02_PipSimia_Main",
     .why = "branches into the hero state dispatcher: its table and state word as for CODE_BF84A8",
     .jsl = true,
     .fix = hero_dispatch},
};

} // namespace
} // namespace routine_sweep
