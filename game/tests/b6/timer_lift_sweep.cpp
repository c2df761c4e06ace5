// Sweep rules of bank $B6: the timer sprite, the large animal-buddy token
// and the giant banana, with their type stubs. They run on
// the sprite pass's JSL frame with D = 0 and a slot in DP $82; the state
// table comes with the cartridge, so the fixer fills it with the state
// routines written here and keeps the state word in range; the partner's
// link is a slot offset. The spawn, the sound entries and the lives display
// answer as stubs, as they do in the fixtures.
#include "sweep_fixers.h"
#include "recomp_labels.h"
#include "wram/shared.h"

#include <cstdint>

namespace routine_sweep {
namespace {

uint16_t timer_frame(RoutineSweep& t, Entry& e) {
    e.d = 0;
    const uint16_t slot = anim_slot(t);
    t.fix_wram_word(wram::CurrentSpriteSlot, slot);
    t.fix_wram_word(0x14C5 + slot, anim_slot(t));
    e.y = slot;
    t.fix_stub(lbl::CODE_B5802F, StubReturn::kRtl);
    t.fix_stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_B6A804, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_B6A84B, StubReturn::kRtl);
    return slot;
}

void frame(RoutineSweep& t, Entry& e) { timer_frame(t, e); }

// The timer's hold state: its hold count ($1375) 1 (the last frame) in every other seed, else
// 2-59, as the count-out sets it (60) and the state counts it down.
void hold(RoutineSweep& t, Entry& e) {
    const uint16_t slot = timer_frame(t, e);
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot), t.seed_index % 2 ? static_cast<uint16_t>(2 + t.rng_() % 58) : uint16_t{1});
}

// The count-out state as the timer's states leave it: its blink countdown ($1375) 0 (the
// count-out running) or 1-90, BananaCount ($057B) 0-999 (one seed in four under 2, one in four
// 999), the accumulator ($13E9) an even count 0-98 as the count-out steps it.
void count_out(RoutineSweep& t, Entry& e) {
    const uint16_t slot = timer_frame(t, e);
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot), t.rng_() % 2 ? uint16_t{0} : static_cast<uint16_t>(1 + t.rng_() % 90));
    uint16_t bananas = static_cast<uint16_t>(t.rng_() % 1000);
    switch (t.rng_() % 4) {
    case 0: bananas = static_cast<uint16_t>(t.rng_() % 2); break;
    case 1: bananas = 999; break;
    default: break;
    }
    t.fix_wram_word(0x057B, bananas);
    t.fix_wram_word(static_cast<uint16_t>(0x13E9 + slot), static_cast<uint16_t>(2 * (t.rng_() % 50)));
}

// The lift spawner's list of ROM records: one record at $B6:FE00 whose
// routine is an RTS at $B6:FE40, then the end marker naming it again; the
// delay runs out or not by the seed. The window test and the freeing answer
// as stubs.
void lift_spawner(RoutineSweep& t, Entry& e) {
    e.d = 0;
    const uint16_t slot = anim_slot(t);
    t.fix_wram_word(wram::CurrentSpriteSlot, slot);
    t.fix_wram_word(0x1375 + slot, 0xFE00);
    t.fix_wram_word(0x13E9 + slot, static_cast<uint16_t>(t.rng_() % 2));
    t.fix_rom_word(0xB6FE00, 0xFE40);
    for (uint32_t w = 2; w < 10; w += 2) t.fix_rom_word(0xB6FE00 + w, t.rand16());
    t.fix_rom_word(0xB6FE0A, 0x0000);
    t.fix_rom_word(0xB6FE0C, 0xFE00);
    t.fix_rom_byte(0xB6FE40, 0x60);
    t.fix_stub(lbl::CODE_BDF845, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BDF6D4, StubReturn::kRtl);
}

} // namespace

// The timer's type stub of bank $BF jumps into the dispatcher; its row (in
// game/tests/bf/hero_input_actions_sweep.cpp) uses this.
void timer_main(RoutineSweep& t, Entry& e) {
    const uint16_t slot = timer_frame(t, e);
    const uint16_t states[] = {0xF845, 0xF850, 0xF888, 0xF89A, 0xF89B, 0xF90C};
    for (uint32_t i = 0; i < 6; ++i) t.fix_rom_word(0xB6F839 + 2 * i, states[i]);
    t.fix_wram_word(0x1029 + slot, static_cast<uint16_t>(t.rng_() % 6));
}

// The large token's and the giant banana's dispatchers, for their own rows
// and their type stubs' rows: the state tables hold the routines written
// here and the state word is one of them; the hitbox and contact tests, the
// spawn, the random step, the sounds, the slot release, the progress
// record, the terrain step and the screen shake answer as stubs.
void large_token_main(RoutineSweep& t, Entry& e) {
    const uint16_t slot = timer_frame(t, e);
    const uint16_t states[] = {0xFA36, 0xFA7D, 0xFAC7, 0xFAEC};
    for (uint32_t i = 0; i < 4; ++i) t.fix_rom_word(0xB6FA2E + 2 * i, states[i]);
    t.fix_wram_word(0x1029 + slot, static_cast<uint16_t>(t.rng_() % 4));
    t.fix_stub(lbl::Sprite_ComputeHitbox, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BBA574, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_B5801C, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BFFA4D, StubReturn::kRtl);
    t.fix_stub(lbl::Sound_QueueSFX_Alt_Far, StubReturn::kRtl);
    t.fix_stub(lbl::Sprite_Despawn, StubReturn::kRtl);
}

void giant_banana_main(RoutineSweep& t, Entry& e) {
    const uint16_t slot = timer_frame(t, e);
    const uint16_t states[] = {0xFBB8, 0xFBC7, 0xFBE7, 0xFBF2};
    for (uint32_t i = 0; i < 4; ++i) t.fix_rom_word(0xB6FBB0 + 2 * i, states[i]);
    t.fix_wram_word(0x1029 + slot, static_cast<uint16_t>(t.rng_() % 4));
    t.fix_stub(lbl::CODE_BCB912, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BFFB78, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BE96FA, StubReturn::kRtl);
}

namespace {

// The giant banana's wait for the active hero's animation: the animation word of both heroes'
// records ($16AD, $16AF) the awaited $63 in every other seed, else another.
void banana_wait(RoutineSweep& t, Entry& e) {
    giant_banana_main(t, e);
    for (uint16_t word : {uint16_t{0x16AD}, uint16_t{0x16AF}})
        t.fix_wram_word(word, t.seed_index % 2 ? static_cast<uint16_t>(t.rng_() % 0x63) : uint16_t{0x63});
}

constexpr const char* kFrame =
    "a timer state on the sprite pass's JSL frame: D = 0, a slot in DP $82 with a slot offset as its partner's "
    "link; the partner's spawn, the sounds and the lives display answer as stubs";
constexpr const char* kTable =
    "the timer's dispatcher: its state table (cartridge data) holds the six state routines written here and the "
    "state word is one of them; the frame as for its states";

constexpr const char* kOtherTable =
    "a dispatcher of the large token or the giant banana: its state table (cartridge data) holds the four state "
    "routines written here and the state word is one of them; its callees outside the type answer as stubs";

const RuleFile kRules{
    {.label = "CODE_B6FA24", .why = kOtherTable, .jsl = true, .fix = large_token_main},
    {.label = "CODE_B6FBA6", .why = kOtherTable, .jsl = true, .fix = giant_banana_main},
    {.label = "CODE_B6F82F", .why = kTable, .jsl = true, .fix = timer_main},
    {.label = "CODE_B6FBC7",
     .why = "the giant banana's state 1 in its dispatcher's world (the progress record and its other callees "
            "stubs); the heroes' animation the awaited $63 or another by the seed (banana_wait)",
     .jsl = true,
     .fix = banana_wait},
    {.label = "CODE_B6879F",
     .why = "the lift spawner calls the routine of a ROM record through JSR ($0000,X): a record list of the "
            "fixture's own, whose routine returns at once",
     .jsl = true,
     .fix = lift_spawner},
    {.label = "CODE_B6F845", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_B6F850", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_B6F888", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_B6F89B",
     .why = "as kFrame, the count-out state: its countdown, BananaCount 0-999 and the accumulator's even count as "
            "the timer's states leave them (count_out)",
     .jsl = true,
     .fix = count_out},
    {.label = "CODE_B6F90C", .why = "as kFrame, the hold count at its last frame or not by the seed (hold)", .jsl = true,
     .fix = hold},
    {.label = "CODE_B6F91F", .why = kFrame, .fix = frame},
    {.label = "CODE_B6F93E", .why = kFrame, .fix = frame},
};

} // namespace
} // namespace routine_sweep
