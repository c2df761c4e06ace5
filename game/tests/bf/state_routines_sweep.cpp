// Sweep rules of bank $BF: the sprite state-routine dispatcher and the
// sub-state branches of the state routines. Their jump tables come with the
// cartridge, so the sweep's image has none: the fixers fill them (the state
// table with the empty and idle states and the targets not written yet,
// which the sweep stubs; each sub-state table with its own routines), and
// keep the slot and the sub-state word in range, as the sprite pass and the
// state routines leave them.
#include "sweep_fixers.h"
#include "recomp_labels.h"

#include <array>
#include <cstdint>

namespace routine_sweep {
namespace {

constexpr std::array<uint16_t, 13> kStateTargets = {0xF262, 0xF65D, 0xF65E, 0xF65F, 0xF660, 0xF6AD, 0xF78C,
                                                    0xF7D8, 0xF900, 0xF919, 0xF937, 0xF964, 0xF967};

// The world of the state routines: D = 0, Y = a slot of either sprite pass
// (also in CurrentSpriteSlot: the enemy and object routines that hand a
// state to the dispatcher run on the turn of either pass, CODE_BF808A's or
// CODE_BF8171's), the speed approach's rate table (the slot's rate
// index 0-8; the shift chain it names is in the listing image), and stubs for
// terrain collision B (the level's collision data), the circle step, for
// Anim_Start, whose animation world the sweep does not build, and for the
// unwritten callees of the routines reached through the tables (the sweep
// plans the callees of a listing, not those of its table targets).
void state_world_core(RoutineSweep& t, Entry& e) {
    e.d = 0;
    const uint16_t slot = sweep_pass_slot(t);
    e.y = slot;
    t.fix_wram_word(0x82, slot);
    const uint16_t rates[9] = {0xB278, 0xB277, 0xB276, 0xB275, 0xB274, 0xB273, 0xB279, 0xB27A, 0xB267};
    for (uint32_t i = 0; i < 9; ++i) t.fix_rom_word(0xBFB255u + 2u * i, rates[i]);
    t.fix_wram_word(0x11D5 + slot, static_cast<uint16_t>(t.rng_() % 9));
    t.fix_stub(lbl::Sprite_TerrainCollisionB, StubReturn::kRts);
    t.fix_stub(lbl::Anim_Start, StubReturn::kRtl);
    t.fix_stub(lbl::Sprite_CycleCollisionFlags, StubReturn::kRts);
    t.fix_stub(lbl::CODE_BFF719, StubReturn::kRts);
    // The leg mover's step table ($BF:F7F2, three words of the cartridge).
    t.fix_rom_word(0xBFF7F2, 0x0003);
    t.fix_rom_word(0xBFF7F4, 0xFFFE);
    t.fix_rom_word(0xBFF7F6, 0x8000);
}

// The state world with the patrol's every-frame routine, the bounded patrol
// steps and the swing's pair of them as stubs.
void state_world_base(RoutineSweep& t, Entry& e) {
    state_world_core(t, e);
    t.fix_stub(lbl::CODE_BFF280, StubReturn::kRts);
    t.fix_stub(lbl::CODE_BFF577, StubReturn::kRts);
    t.fix_stub(lbl::CODE_BFF5CF, StubReturn::kRts);
    t.fix_stub(lbl::CODE_BFF6A6, StubReturn::kRts);
}

void state_world(RoutineSweep& t, Entry& e) {
    state_world_base(t, e);
    // The states of the table that jump through sub-state tables of their
    // own (cartridge data, not filled for the dispatcher's run) answer as
    // stubs; their own rules fill their tables.
    for (const KitLabel* l : {&lbl::CODE_BFF6AD, &lbl::CODE_BFF78C, &lbl::CODE_BFF7D8, &lbl::CODE_BFF900,
                              &lbl::CODE_BFF919, &lbl::CODE_BFF937, &lbl::CODE_BFF964, &lbl::CODE_BFF967,
                              &lbl::CODE_BFF9A8})
        t.fix_stub(*l, StubReturn::kRts);
}

// The state number in A picks one of 113 entries (bit 15 either way); D = 0
// and a slot of either pass in CurrentSpriteSlot.
void state_table(RoutineSweep& t, Entry& e) {
    state_world(t, e);
    for (uint32_t n = 0; n < 0x71; ++n)
        t.fix_rom_word(0xBFF180 + 2 * n, kStateTargets[t.rng_() % kStateTargets.size()]);
    e.a = static_cast<uint16_t>((t.rng_() % 0x71) | (t.rng_() % 2 ? 0x8000 : 0));
}

// A sub-state branch in the state world with its table filled and the
// slot's sub-state one of its entries.
template <uint32_t Table, uint16_t... Targets>
void sub_state(RoutineSweep& t, Entry& e) {
    constexpr uint16_t kTargets[] = {Targets...};
    state_world(t, e);
    for (uint32_t i = 0; i < sizeof...(Targets); ++i) t.fix_rom_word(Table + 2 * i, kTargets[i]);
    t.fix_wram_word(0x1561 + e.y, static_cast<uint16_t>(t.rng_() % sizeof...(Targets)));
}

// A state's sub-state routine: the state world without the state stubs,
// binary mode.
void sub_state_routine(RoutineSweep& t, Entry& e) {
    state_world_base(t, e);
    e.x = e.y;
    e.flags &= static_cast<uint8_t>(~0x08);
    // The swing's rate index (low nibble of $1491) names one of the nine
    // entries of the rate table.
    t.fix_wram_word(0x1491 + e.y, static_cast<uint16_t>((t.rng_() & 0xFFF0) | (t.rng_() % 9)));
}

// A state that jumps through its own sub-state table: the state world
// without the state stubs, its table filled and the sub-state in range.
template <uint32_t Table, uint16_t... Targets>
void own_sub_state(RoutineSweep& t, Entry& e) {
    constexpr uint16_t kTargets[] = {Targets...};
    sub_state_routine(t, e);
    for (uint32_t i = 0; i < sizeof...(Targets); ++i) t.fix_rom_word(Table + 2 * i, kTargets[i]);
    t.fix_wram_word(0x1561 + e.y, static_cast<uint16_t>(t.rng_() % sizeof...(Targets)));
}

constexpr const char* kSubStateRoutine =
    "a sub-state routine of the state routines: D = 0, binary mode, Y = X = a slot of either pass in CurrentSpriteSlot, "
    "the rate table and the leg mover's step table placed, the swing's rate index 0-8, the callees without "
    "listed bytes or world as stubs";

// The bounded patrol steps and the states that run them for real.
void patrol_world(RoutineSweep& t, Entry& e) {
    state_world_core(t, e);
    e.x = e.y;
    e.flags &= static_cast<uint8_t>(~0x08);
}

// The walking sub-states on their first run ($1561 = 0, the sub-state the
// state's set-up leaves) in one seed of three, as sub_state_routine.
void first_walk(RoutineSweep& t, Entry& e) {
    sub_state_routine(t, e);
    if (t.seed_index % 3 == 0) t.fix_wram_word(static_cast<uint16_t>(0x1561 + e.y), 0);
}

// The walk-and-hop frames (state_world): the target x speed 0 (a wall's
// collision cleared it) in one seed of three; the hop timer's high byte
// 1-$80 (counting down) in one seed in two; the y speed 0 or falling and
// the surface distance 0 (landed) in one seed in two.
void walk_and_hop(RoutineSweep& t, Entry& e) {
    state_world(t, e);
    const uint16_t slot = e.y;
    if (t.seed_index % 3 == 0) t.fix_wram_word(static_cast<uint16_t>(0x0F25 + slot), 0);
    if ((t.seed_index / 3) % 2)
        t.fix_wram_word(static_cast<uint16_t>(0x13E9 + slot), static_cast<uint16_t>(((1 + t.rng_() % 0x80) << 8) | t.rand8()));
    if (t.rng_() % 2) {
        t.fix_wram_word(static_cast<uint16_t>(0x0EF1 + slot), t.rng_() % 4 ? static_cast<uint16_t>(t.rand16() | 0x8000) : 0);
        t.fix_wram_word(static_cast<uint16_t>(0x1631 + slot), 0);
    }
}

// The hop sequence's records (cartridge data: launch y speed, ground count,
// acceleration, animation; a zero word ends the list) as its set-up names
// them: three records at $BF:FE80 (free ROM here), the list's start $1375
// and the slot's record $1491 one of them; the slot on the ground (bit 0 of
// $12A5 without a wall, bit 1) with the ground count run out ($13E9 = 0) in
// one seed in two; its animation the record's, $E9 among them, in one seed
// in two.
void hop_sequence(RoutineSweep& t, Entry& e) {
    state_world(t, e);
    const uint16_t slot = e.y;
    static constexpr uint16_t kAnims[] = {0x00E9, 0x00EC, 0x00ED};
    for (uint32_t k = 0; k < 3; ++k) {
        const uint32_t at = 0xBFFE80u + 8u * k;
        t.fix_rom_word(at, static_cast<uint16_t>(0xF800 + t.rng_() % 0x400));
        t.fix_rom_word(at + 2, static_cast<uint16_t>(t.rng_() % 0x40));
        t.fix_rom_word(at + 4, static_cast<uint16_t>(0x20 + t.rng_() % 0x40));
        t.fix_rom_word(at + 6, kAnims[k]);
    }
    t.fix_rom_word(0xBFFE98, 0);
    const uint16_t record = static_cast<uint16_t>(0xFE80 + 8 * (t.rng_() % 3));
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot), 0xFE80);
    t.fix_wram_word(static_cast<uint16_t>(0x1491 + slot), record);
    if (t.seed_index % 2) {
        t.fix_wram_word(static_cast<uint16_t>(0x12A5 + slot), static_cast<uint16_t>((t.rand16() & ~2) | 1));
        t.fix_wram_word(static_cast<uint16_t>(0x13E9 + slot), 0);
    }
    if ((t.seed_index / 2) % 2) t.fix_wram_word(static_cast<uint16_t>(0x10D1 + slot), kAnims[t.rng_() % 3]);
}

constexpr const char* kPatrol =
    "a bounded patrol step or a state that runs it: D = 0, binary mode, Y = X = a slot of either pass in "
    "CurrentSpriteSlot, the rate table placed, the callees without listed bytes or world as stubs";

const RuleFile kRules{
    {.label = "CODE_BFF280", .why = kPatrol, .fix = patrol_world},
    {.label = "CODE_BFF577", .why = kPatrol, .fix = patrol_world},
    {.label = "CODE_BFF5CF", .why = kPatrol, .fix = patrol_world},
    {.label = "CODE_BFF95D", .why = kPatrol, .fix = patrol_world},
    {.label = "CODE_BFF6A6", .why = kPatrol, .fix = patrol_world},
    {.label = "CODE_BFF6AD",
     .why = "the swing state's sub-state table ($BF:F6B5) filled, the sub-state 0 or 1, in the state world",
     .fix = own_sub_state<0xBFF6B5, 0xF6B9, 0xF6D0>},
    {.label = "CODE_BFF78C",
     .why = "the base-hop state's sub-state table ($BF:F794) filled, the sub-state 0 or 1, in the state world",
     .fix = own_sub_state<0xBFF794, 0xF798, 0xF7A9>},
    {.label = "CODE_BFF7D8",
     .why = "the leg mover's sub-state table ($BF:F7E0) filled, the sub-state 0 to 8, in the state world",
     .fix = own_sub_state<0xBFF7E0, 0xF87D, 0xF88E, 0xF8C5, 0xF8F9, 0xF846, 0xF847, 0xF851, 0xF862, 0xF86C>},
    {.label = "CODE_BFF937",
     .why = "the vertical approach's sub-state table ($BF:F93F) filled, the sub-state 0 or 1, in the state world",
     .fix = own_sub_state<0xBFF93F, 0xF943, 0xF95D>},
    {.label = "CODE_BFF9A8",
     .why = "the ground patrol's sub-state table ($BF:F9B0) filled, the sub-state 0 or 1, in the state world",
     .fix = own_sub_state<0xBFF9B0, 0xF9B4, 0xF9C5>},
    {.label = "CODE_BFF2C5",
     .why = "as kSubStateRoutine; its first run (sub-state 0) in one seed of three (first_walk)",
     .fix = first_walk},
    {.label = "CODE_BFF3ED",
     .why = "as kSubStateRoutine; its first run (sub-state 0) in one seed of three (first_walk)",
     .fix = first_walk},
    {.label = "CODE_BFF6B9", .why = kSubStateRoutine, .fix = sub_state_routine},
    {.label = "CODE_BFF6D0", .why = kSubStateRoutine, .fix = sub_state_routine},
    {.label = "CODE_BFF919", .why = kSubStateRoutine, .fix = sub_state_routine},
    {.label = "CODE_BFF967",
     .why = "as kSubStateRoutine; the ground walk's own words as its first run and its pauses leave them: the "
            "sub-state $1561 0 (the first run) in one seed of three, the pause counter $1491 0 or 1 (no pause, or "
            "its last frame) in one of two, a terrain stop (bit 1 of $12A5) in one of two",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             sub_state_routine(t, e);
             if (t.rng_() % 3 == 0) t.fix_wram_word(static_cast<uint16_t>(0x1561 + e.y), 0);
             if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x1491 + e.y), static_cast<uint16_t>(t.rng_() % 2));
             if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x12A5 + e.y), static_cast<uint16_t>(t.rand16() | 2));
         }},
    {.label = "CODE_BFF9C5", .why = kSubStateRoutine, .fix = sub_state_routine},
    {.label = "Player_CallStateRoutine",
     .why = "jumps through the state table of the cartridge (filled here with the empty and idle states and the "
            "unwritten targets) by the state number in A: D = 0, a slot of either pass, a state 0 to $70",
     .fix = state_table},
    {.label = "Player_CallStateRoutine_Far",
     .why = "calls the dispatcher: its table and state number as for Player_CallStateRoutine",
     .jsl = true,
     .fix = state_table},
    {.label = "CODE_BFF263",
     .why = "branches through its sub-state table of the cartridge: Y = a slot of either pass, sub-state 0 or 1",
     .fix = sub_state<0xBFF26B, 0xF26F, 0xF280>},
    {.label = "CODE_BFF2FC",
     .why = "branches through its sub-state table of the cartridge: Y = a slot of either pass, sub-state 0 or 1",
     .fix = sub_state<0xBFF304, 0xF308, 0xF313>},
    {.label = "CODE_BFF353",
     .why = "branches through its sub-state table of the cartridge: Y = a slot of either pass, sub-state 0 to 2",
     .fix = sub_state<0xBFF35B, 0xF361, 0xF36B, 0xF3B2>},
    {.label = "CODE_BFF43A",
     .why = "branches through its sub-state table of the cartridge: Y = a slot of either pass, sub-state 0 or 1",
     .fix = sub_state<0xBFF442, 0xF446, 0xF463>},
    {.label = "CODE_BFF521",
     .why = "branches through its sub-state table of the cartridge: Y = a slot of either pass, sub-state 0 or 1",
     .fix = sub_state<0xBFF529, 0xF52D, 0xF541>},
    {.label = "CODE_BFF544",
     .why = "branches through its sub-state table of the cartridge: Y = a slot of either pass, sub-state 0 or 1",
     .fix = sub_state<0xBFF54C, 0xF550, 0xF570>},
    {.label = "CODE_BFF62A",
     .why = "branches through its sub-state table of the cartridge: Y = a slot of either pass, sub-state 0 or 1",
     .fix = sub_state<0xBFF632, 0xF636, 0xF64D>},
    {.label = "CODE_BFF67A",
     .why = "branches through its sub-state table of the cartridge: Y = a slot of either pass, sub-state 0 or 1",
     .fix = sub_state<0xBFF682, 0xF686, 0xF6A6>},
    {.label = "CODE_BFF313",
     .why = "the hop-and-turn frame: a slot of either pass in Y and CurrentSpriteSlot, the speed approach's rate table, its callees without "
            "bytes stubbed (state_world)",
     .fix = state_world},
    {.label = "CODE_BFF361",
     .why = "the walk-and-hop first run, which runs on into the walking frame: a slot of either pass in Y and CurrentSpriteSlot, the speed approach's rate table, its callees without "
            "bytes stubbed (state_world)",
     .fix = state_world},
    {.label = "CODE_BFF36B",
     .why = "the walk-and-hop walking frame: a slot of either pass in Y and CurrentSpriteSlot, the speed approach's rate table, its callees without "
            "bytes stubbed (state_world); its target speed cleared by a wall, its timer counting down, in some "
            "seeds (walk_and_hop)",
     .fix = walk_and_hop},
    {.label = "CODE_BFF3B2",
     .why = "the walk-and-hop airborne frame: a slot of either pass in Y and CurrentSpriteSlot, the speed approach's rate table, its callees without "
            "bytes stubbed (state_world); landed and its target speed cleared by a wall in some seeds "
            "(walk_and_hop)",
     .fix = walk_and_hop},
    {.label = "CODE_BFF463",
     .why = "the hop-sequence frame: a slot of either pass in Y and CurrentSpriteSlot, the speed approach's rate table, its callees without "
            "bytes stubbed (state_world); its record list in ROM, on the ground with its count run out and its "
            "animation the record's in some seeds (hop_sequence)",
     .fix = hop_sequence},
    {.label = "CODE_BFF541",
     .why = "the vertical patrol frame: a slot of either pass in Y and CurrentSpriteSlot, the speed approach's rate table, its callees without "
            "bytes stubbed (state_world)",
     .fix = state_world},
    {.label = "CODE_BFF570",
     .why = "the two-axis patrol frame: a slot of either pass in Y and CurrentSpriteSlot, the speed approach's rate table, its callees without "
            "bytes stubbed (state_world)",
     .fix = state_world},
    {.label = "CODE_BFF636",
     .why = "the circling first run, which runs on into the circling frame: a slot of either pass in Y and CurrentSpriteSlot, the speed approach's rate table, its callees without "
            "bytes stubbed (state_world)",
     .fix = state_world},
    {.label = "CODE_BFF64D",
     .why = "the circling frame: a slot of either pass in Y and CurrentSpriteSlot, the speed approach's rate table, its callees without "
            "bytes stubbed (state_world)",
     .fix = state_world},
    {.label = "CODE_BFF661",
     .why = "the free fall: a slot of either pass in Y and CurrentSpriteSlot, the speed approach's rate table, its callees without "
            "bytes stubbed (state_world)",
     .fix = state_world},
    {.label = "CODE_BFF66C",
     .why = "the terrain fall: a slot of either pass in Y and CurrentSpriteSlot, the speed approach's rate table, its callees without "
            "bytes stubbed (state_world)",
     .fix = state_world},
};

} // namespace
} // namespace routine_sweep
