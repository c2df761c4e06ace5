// Sweep rules of bank $81: the credits sequencer. Its tables (the service
// table at $81:D31B, the state table at $81:D44F, the sub-state tables at
// $81:D730 and $81:D818) come with the cartridge, so the sweep's image has
// none: the fixers fill them with the known targets, stubbed so that one
// run covers the jump and not the whole machine behind it, and keep the
// indices in range. The state routines and the removal end by RTL or by a
// long jump whose RTL returns for them: they are entered by JSL.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

void service_table(RoutineSweep& t, Entry&) { credits_services(t); }

void dispatcher(RoutineSweep& t, Entry& e) {
    service_table(t, e);
    e.x = static_cast<uint16_t>(2 * (t.rng_() % 4));
}

void state_table(RoutineSweep& t, Entry&) {
    const KitLabel* states[] = {&lbl::CODE_81D471, &lbl::CODE_81D4CE, &lbl::CODE_81D5AD, &lbl::CODE_81D5EA,
                                &lbl::CODE_81D605, &lbl::CODE_81D623, &lbl::CODE_81D63C, &lbl::CODE_81D657,
                                &lbl::CODE_81D665, &lbl::CODE_81D692, &lbl::CODE_81D6C7, &lbl::CODE_81D6EC,
                                &lbl::CODE_81D6FB, &lbl::CODE_81D70A, &lbl::CODE_81D719, &lbl::CODE_81D728,
                                &lbl::CODE_81D810};
    for (int s = 0; s < 17; ++s) {
        t.fix_rom_word(0x81D44F + 2 * s, static_cast<uint16_t>(states[s]->addr));
        t.fix_stub(*states[s], StubReturn::kRtl);
    }
    const uint16_t slot = static_cast<uint16_t>(2 * (t.rng_() % 16));
    t.fix_wram_word(0x82, slot);
    t.fix_wram_word(0x1029 + slot, static_cast<uint16_t>(t.rng_() % 17));
}

// A sub-state table of `n` targets at `table`, stubbed; the sub-state word of
// the slot in Y within the table.
void sub_states(RoutineSweep& t, Entry& e, uint32_t table, std::initializer_list<const KitLabel*> targets) {
    int n = 0;
    for (const KitLabel* l : targets) {
        t.fix_rom_word(table + 2 * n++, static_cast<uint16_t>(l->addr));
        t.fix_stub(*l, StubReturn::kRtl);
    }
    e.y = static_cast<uint16_t>(2 * (t.rng_() % 16));
    t.fix_wram_word(0x1561 + e.y, static_cast<uint16_t>(t.rng_() % n));
}

void state_15(RoutineSweep& t, Entry& e) {
    sub_states(t, e, 0x81D730,
               {&lbl::CODE_81D73A, &lbl::CODE_81D76E, &lbl::CODE_81D796, &lbl::CODE_81D7BA, &lbl::CODE_81D7F6});
}

void state_16(RoutineSweep& t, Entry& e) { sub_states(t, e, 0x81D818, {&lbl::CODE_81D81C, &lbl::CODE_81D84A}); }

// The restart waits while the roll runs: the roll's line word ($7F:36B5,
// which the image's work RAM leaves 0) the marker $F071 that the roll's
// start stores, in one seed of two, else 0 (the roll over).
void restart(RoutineSweep& t, Entry&) {
    t.fix_stub(lbl::CODE_B89618, StubReturn::kRtl);
    t.fix_wram_word(0x7F36B5, t.seed_index % 2 ? uint16_t{0xF071} : uint16_t{0});
}

// The sprite state dispatcher, whose state table comes with the cartridge
// (the sweep's image has none): stubbed, as the walkers' and states' own
// work is what these runs cover.
void state_dispatch(RoutineSweep& t, Entry&) {
    t.fix_stub(lbl::Player_CallStateRoutine_Far, StubReturn::kRtl);
    t.fix_stub(lbl::Player_CallStateRoutine, StubReturn::kRts);
}

// A credits object's state routine with the shared frame step (CODE_81D680):
// D = 0 and X the main slot in CurrentSpriteSlot (DP $82), as the state
// dispatcher enters it, without a per-frame routine ($130D,X = 0), since the
// step's call of it (CODE_81D931) jumps through the slot's seeded long
// pointer into any bank (its own sweep covers that jump); the sprite state
// dispatcher stubbed.
// The slot's x ($0B19,X) lies on the credits screen's walk in three seeds
// of four, 0-$27F, where the states' x tests ($0120, $0180, $01C0, $01E0,
// $0220, $0238) tell the bands apart; else seeded (bit 15 set: outside every
// band). The objects start at $00C8 plus their record's offset and walk
// across the screen and off it; a seeded x lies past $0238 but for one seed
// in 58.
// The slot's script pointer $116D,X names an entry of a small script in free
// ROM of bank $81 ($81:FE00: 32 entries of a duration byte $40-$7F and a
// frame word, no command): from a seeded pointer the script tick reads its
// entries anywhere in the bank, the I/O area among it, and a command byte
// jumps through the command table, which the image leaves zero.
void object_state(RoutineSweep& t, Entry& e) {
    state_dispatch(t, e);
    e.d = 0;
    e.x = static_cast<uint16_t>(2 * (t.rng_() % 26));
    t.fix_wram_word(0x82, e.x);
    t.fix_wram_word(static_cast<uint16_t>(0x130D + e.x), 0);
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + e.x),
                    t.seed_index % 4 ? static_cast<uint16_t>(t.rng_() % 0x280) : t.rand16());
    constexpr uint32_t kScript = 0x81FE00;
    for (uint32_t n = 0; n < 32; ++n) {
        t.fix_rom_byte(kScript + 3 * n, static_cast<uint8_t>(0x40 + t.rng_() % 0x40));
        t.fix_rom_word(kScript + 3 * n + 1, t.rand16());
    }
    t.fix_wram_word(static_cast<uint16_t>(0x116D + e.x), static_cast<uint16_t>((kScript & 0xFFFF) + 3 * (t.rng_() % 8)));
}

// A state routine as the state machine (CODE_81D441) enters it: the world
// of object_state, Y = the slot (CurrentSpriteSlot) and X = A = twice the
// state word, which $1029,Y holds.
void dispatched_state(RoutineSweep& t, Entry& e, uint16_t state) {
    object_state(t, e);
    e.y = e.x;
    t.fix_wram_word(static_cast<uint16_t>(0x1029 + e.y), state);
    e.x = e.a = static_cast<uint16_t>(2 * state);
}

// State 1, the timed spawn list, as the state machine enters it
// (dispatched_state): the slot's $116D names one of two 18-byte records of a
// small list in free ROM of bank $81 ($81:FD00; the lists are cartridge
// data): a delay 0-$3F (an end record, bit 15, in one seed of six), a state,
// x and y offsets, a velocity, a display word, a palette word, a script
// start at an entry of the small script in free ROM (object_state's), and a
// caption word none or naming a word that holds a caption line; the
// countdown $1375 at the record's delay (due) in one seed of two, else below
// it. The spawns run for real over free slots (two type words 0 among $02-$1C
// in three seeds of four) and free sprite VRAM blocks (four of the block
// words 0); the spawned sprite's init script run (CODE_B58052, whose script
// at $81:FE01 is cartridge data) and the palette request (CODE_BDF1F0) are
// stubs, their own sweeps cover them.
void spawn_list(RoutineSweep& t, Entry& e) {
    dispatched_state(t, e, 1);
    t.fix_stub(lbl::CODE_B58052, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BDF1F0, StubReturn::kRtl);
    const uint16_t slot = e.y;
    constexpr uint32_t kRecords = 0x81FD00, kCaption = 0x81FDF0;
    t.fix_rom_word(kCaption, 0xFB00);
    uint16_t delays[2];
    for (uint32_t k = 0; k < 2; ++k) {
        const uint32_t r = kRecords + 18 * k;
        delays[k] = static_cast<uint16_t>(t.rng_() % 0x40);
        const bool end = k == 0 && t.seed_index % 6 == 5;
        t.fix_rom_word(r, end ? static_cast<uint16_t>(0x8000 | delays[k]) : delays[k]);
        t.fix_rom_word(r + 2, static_cast<uint16_t>(t.rng_() % 17));
        t.fix_rom_word(r + 4, static_cast<uint16_t>(static_cast<int>(t.rng_() % 0x100) - 0x80));
        t.fix_rom_word(r + 6, static_cast<uint16_t>(static_cast<int>(t.rng_() % 0x100) - 0x80));
        t.fix_rom_word(r + 8, t.rand16());
        t.fix_rom_word(r + 10, t.rand16());
        t.fix_rom_word(r + 12, t.rand16());
        t.fix_rom_word(r + 14, static_cast<uint16_t>(0xFE00 + 3 * (t.rng_() % 8)));
        t.fix_rom_word(r + 16, t.rng_() % 2 ? static_cast<uint16_t>(kCaption & 0xFFFF) : uint16_t{0});
    }
    const uint32_t k = t.rng_() % 2;
    t.fix_wram_word(static_cast<uint16_t>(0x116D + slot), static_cast<uint16_t>((kRecords & 0xFFFF) + 18 * k));
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot),
                    t.seed_index % 2 ? delays[k] : static_cast<uint16_t>(delays[k] ? t.rng_() % delays[k] : 0));
    if (t.seed_index % 4 != 0)
        for (int n = 0; n < 2; ++n) t.fix_wram_word(static_cast<uint16_t>(0x0D45 + 2 + 2 * (t.rng_() % 14)), 0);
    const uint32_t first = 4 + static_cast<uint32_t>(t.rng_() % 8);
    for (uint32_t b = first; b < first + 4; ++b) t.fix_wram_word(static_cast<uint16_t>(0x1A6F + 2 * b), 0);
}

// A sub-state routine of state 15 as its jump (CODE_81D728) enters it: the
// world of object_state and Y = the slot.
void dispatched_sub_state(RoutineSweep& t, Entry& e) {
    object_state(t, e);
    e.y = e.x;
}

constexpr const char* kDispatchedWhy =
    "as the state machine enters it: D = 0, Y and DP $82 the current main slot without a per-frame routine "
    "(its seeded long pointer would be jumped through), X = A = twice the state word; the frame step ticks the "
    "slot's script, whose pointer names an entry of a small script in free ROM (a seeded one reads the I/O "
    "area and jumps through the command table the image leaves zero); the sprite state dispatcher, whose "
    "table comes with the cartridge, stubbed";

constexpr const char* kSubStateWhy =
    "a sub-state of state 15, entered by its jump with Y the slot: D = 0, X and DP $82 the current main slot "
    "without a per-frame routine, a script pointer at an entry of a small script in free ROM (a seeded one "
    "reads the I/O area and jumps through the command table the image leaves zero), the sprite state "
    "dispatcher stubbed; the slot's x on the credits walk (0-$27F, where the x tests tell the bands apart) in "
    "three seeds of four";

const RuleFile kRules{
    {.label = "CODE_81D302", .why = "runs on into the dispatcher: the service table filled", .jsl = true,
     .fix = service_table},
    {.label = "CODE_81D307", .why = "runs on into the dispatcher: the service table filled", .jsl = true,
     .fix = service_table},
    {.label = "CODE_81D30C", .why = "runs on into the dispatcher: the service table filled", .jsl = true,
     .fix = service_table},
    {.label = "CODE_81D311", .why = "runs on into the dispatcher: the service table filled", .jsl = true,
     .fix = service_table},
    {.label = "CODE_81D316", .why = "jumps through the service table (filled) by X, a far entry's index",
     .jsl = true, .fix = dispatcher},
    {.label = "CODE_81D441",
     .why = "jumps through the state table (filled) by the state word 0 to 16 of a slot in CurrentSpriteSlot",
     .jsl = true, .fix = state_table},
    {.label = "CODE_81D5EA", .why = "restarts the game through CODE_B89618, which never returns: stubbed; the roll's line "
            "word the marker $F071 (the roll running) in one seed of two, else 0",
     .jsl = true, .fix = restart},
    {.label = "CODE_81D68F", .why = "jumps into the removal, whose long jump's RTL ends a state routine",
     .jsl = true},
    {.label = "CODE_81D894", .why = "its long jump's RTL ends the state routine that jumped to it", .jsl = true},
    {.label = "CODE_81D6EC",
     .why = "runs on into state 4, which ends by RTL; its world as for the states (object_state)",
     .jsl = true,
     .fix = object_state},
    {.label = "CODE_81D6FB",
     .why = "runs on into state 6, which ends by RTL; its world as for the states (object_state)",
     .jsl = true,
     .fix = object_state},
    {.label = "CODE_81D70A", .why = kDispatchedWhy, .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { dispatched_state(t, e, 13); }},
    {.label = "CODE_81D728",
     .why = "jumps through the sub-state table (filled) by the sub-state word 0 to 4 of the slot in Y",
     .jsl = true, .fix = state_15},
    {.label = "CODE_81D810",
     .why = "jumps through the sub-state table (filled) by the sub-state word 0 or 1 of the slot in Y",
     .jsl = true, .fix = state_16},
    {.label = "CODE_81D4CE",
     .why = "state 1, the timed spawn list, as the state machine enters it (the world of the states): the slot's "
            "record one of a small list in free ROM (the lists are cartridge data) with a delay, an end record "
            "now and then, a script start at the small script and a caption or none; the countdown at the delay "
            "(due) in half the seeds; free slots and VRAM blocks for the spawns, whose init script run and the "
            "palette request are stubs (spawn_list)",
     .jsl = true,
     .fix = spawn_list},
    {.label = "CODE_81D605",
     .why = "D = 0, X the current main slot without a per-frame routine, whose seeded long pointer the frame "
            "step would jump through, and a script pointer at an entry of a small script in free ROM (a seeded "
            "one reads the I/O area and jumps through the command table the image leaves zero); calls the "
            "sprite state dispatcher, whose table comes with the cartridge: stubbed; the slot's x on the credits walk "
            "(0-$27F, where the x tests tell the bands apart) in three seeds of four",
     .fix = object_state},
    {.label = "CODE_81D623",
     .why = "D = 0, X the current main slot without a per-frame routine, whose seeded long pointer the frame "
            "step would jump through, and a script pointer at an entry of a small script in free ROM (a seeded "
            "one reads the I/O area and jumps through the command table the image leaves zero); calls the "
            "sprite state dispatcher, whose table comes with the cartridge: stubbed; the slot's x on the credits walk "
            "(0-$27F, where the x tests tell the bands apart) in three seeds of four",
     .fix = object_state},
    {.label = "CODE_81D692",
     .why = "D = 0, X the current main slot without a per-frame routine, whose seeded long pointer the frame "
            "step would jump through, and a script pointer at an entry of a small script in free ROM (a seeded "
            "one reads the I/O area and jumps through the command table the image leaves zero); the sprite "
            "state dispatcher stubbed; the slot's x on the credits walk (0-$27F) in three seeds of four",
     .fix = object_state},
    {.label = "CODE_81D657", .why = kDispatchedWhy,
     .fix = [](RoutineSweep& t, Entry& e) { dispatched_state(t, e, 7); }},
    {.label = "CODE_81D6C7", .why = kDispatchedWhy,
     .fix = [](RoutineSweep& t, Entry& e) { dispatched_state(t, e, 10); }},
    {.label = "CODE_81D73A",
     .why = "D = 0, X the current main slot without a per-frame routine, whose seeded long pointer the frame "
            "step would jump through, and a script pointer at an entry of a small script in free ROM (a seeded "
            "one reads the I/O area and jumps through the command table the image leaves zero); calls the "
            "sprite state dispatcher, whose table comes with the cartridge: stubbed; the slot's x on the credits walk "
            "(0-$27F, where the x tests tell the bands apart) in three seeds of four",
     .fix = object_state},
    {.label = "CODE_81D76E", .why = kSubStateWhy, .fix = dispatched_sub_state},
    {.label = "CODE_81D796", .why = kSubStateWhy, .fix = dispatched_sub_state},
    {.label = "CODE_81D7BA",
     .why = "D = 0, X the current main slot without a per-frame routine, whose seeded long pointer the frame "
            "step would jump through, and a script pointer at an entry of a small script in free ROM (a seeded "
            "one reads the I/O area and jumps through the command table the image leaves zero); calls the "
            "sprite state dispatcher, whose table comes with the cartridge: stubbed; the slot's x on the credits walk "
            "(0-$27F, where the x tests tell the bands apart) in three seeds of four",
     .fix = object_state},
};

} // namespace

// The credits objects' sub-states of game/tests/81/credits_states_sweep.cpp run in the same world.
void credits_object_state(RoutineSweep& t, Entry& e) { object_state(t, e); }

} // namespace routine_sweep
