// Sweep rules of bank $B6: the minigame controller's spawn helpers and set-up states, the children
// it waits on and the small sprite steps whose words take few values in the game (a hit event, a
// blink timer, a ramp counter, a shared palette entry). A spawn entry of bank $B5 runs an init
// script of the cartridge (data the image leaves zero) and finds a free slot only in a world
// with one, so the helpers' callee answers as a stub: the stub keeps the carry, which the rule
// sets at the entry to the spawn's answer (clear, a success, in every other seed), and
// SpawnedSpriteSlot (dp $86) holds a main slot $02-$1C, as a success leaves it.
#include "sweep_fixers.h"
#include "recomp_labels.h"
#include "wram/shared.h"

#include <cstdint>

namespace routine_sweep {
namespace {

// The spawn entry answers as a stub with the carry the entry gives: clear (a success) in the
// even seeds, set (a failure) in the odd ones; the new slot in dp $86.
void spawn_answer(RoutineSweep& t, Entry& e, const KitLabel& entry) {
    t.fix_stub(entry, StubReturn::kRtl);
    e.flags = static_cast<uint8_t>((e.flags & ~0x01) | (t.seed_index % 2));
    t.fix_wram_word(wram::SpawnedSpriteSlot, static_cast<uint16_t>(2 + 2 * (t.rng_() % 14)));
}

// The controller's turn: D = 0, DB = $80, binary mode, a slot of either sprite pass (both type
// dispatches reach the controller's main) in X, Y and CurrentSpriteSlot; the active hero 1 or 2.
uint16_t controller_turn(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.db = 0x80;
    e.flags &= static_cast<uint8_t>(~0x08);
    const uint16_t slot = sweep_pass_slot(t);
    e.x = e.y = slot;
    t.fix_wram_word(wram::CurrentSpriteSlot, slot);
    t.fix_wram_word(wram::ActiveHeroSelector, static_cast<uint16_t>(1 + t.rng_() % 2));
    return slot;
}

// A spawn helper or set-up state whose spawns go through CODE_B5804C.
void spawn_4c(RoutineSweep& t, Entry& e) {
    controller_turn(t, e);
    spawn_answer(t, e, lbl::CODE_B5804C);
}

// The set-up states of kinds 6 and 7: ChildLink1's spawn goes through CODE_B58041 (its answer),
// the unlinked second spawn and the spawn beside the hero through CODE_B5804C (the same stub).
void spawn_41(RoutineSweep& t, Entry& e) {
    controller_turn(t, e);
    spawn_answer(t, e, lbl::CODE_B58041);
    t.fix_stub(lbl::CODE_B5804C, StubReturn::kRtl);
}

// The phased item spawner's per-item step: A the list entry (item code low, group high), the
// spawner's running group count (dp $4E) 0-$7F, as its loop keeps it from the 0 it starts at. By
// the seed (seeds 0 and 2 successes): the list's first entry (count 0) of a group below $80,
// which becomes the count; a seeded group and count; a count of 1-$7F above the entry's group,
// which an earlier entry of a higher group leaves.
void item_step(RoutineSweep& t, Entry& e) {
    spawn_4c(t, e);
    const int kind = t.seed_index % 3;
    const uint16_t count = kind == 0 ? 0 : kind == 1 ? static_cast<uint16_t>(t.rng_() % 0x80)
                                                     : static_cast<uint16_t>(1 + t.rng_() % 0x7F);
    t.fix_wram_word(0x4E, count);
    if (kind == 0) e.a = static_cast<uint16_t>((t.rng_() % 0x80) << 8 | (e.a & 0xFF));
    if (kind == 2) e.a = static_cast<uint16_t>((t.rng_() % count) << 8 | (e.a & 0xFF));
}

// The reward release: ChildLink1 a main slot whose sprite is gone (type word 0) in half the seeds;
// the controller's slot release a stub (its own sweep covers it), so the reward spawn
// (CODE_B58000) answers with the entry's carry.
void reward_release(RoutineSweep& t, Entry& e) {
    const uint16_t slot = controller_turn(t, e);
    spawn_answer(t, e, lbl::CODE_B58000);
    t.fix_stub(lbl::CODE_BDF488, StubReturn::kRtl);
    const uint16_t child = sweep_main_slot(t);
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot), child);
    if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x0D45 + child), 0);
}

// The completion wait: ChildLink1 a main slot in its state 4 (done) in half the seeds, else in
// another of 0-5, as the completion child counts its states.
void completion_wait(RoutineSweep& t, Entry& e) {
    const uint16_t slot = controller_turn(t, e);
    spawn_answer(t, e, lbl::CODE_B5804C);
    const uint16_t child = sweep_main_slot(t);
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot), child);
    t.fix_wram_word(static_cast<uint16_t>(0x1029 + child),
                    t.seed_index % 2 ? static_cast<uint16_t>(t.rng_() % 6) : uint16_t{4});
}

// The lane child test as the lanes call it: Y a lane link (none or a main slot) with the zero
// flag of its load; the child's type the lanes' sprite $0024 in half the seeds.
void lane_child(RoutineSweep& t, Entry& e) {
    controller_turn(t, e);
    const uint16_t child = t.rng_() % 4 ? sweep_main_slot(t) : uint16_t{0};
    e.y = child;
    e.flags = static_cast<uint8_t>((e.flags & ~0x02) | (child ? 0 : 0x02));
    if (child) t.fix_wram_word(static_cast<uint16_t>(0x0D45 + child), t.seed_index % 2 ? t.rand16() : uint16_t{0x24});
}

// The colour ramp's delay and ramp-up: the ramp counter ($1A69) 0-$AE, or $AF (the frame it
// reaches $B0) in every other seed, as it counts up from 0; the linked sprite (ChildLink1) a main
// slot.
void colour_ramp(RoutineSweep& t, Entry& e) {
    const uint16_t slot = controller_turn(t, e);
    t.fix_wram_word(0x1A69, t.seed_index % 2 ? uint16_t{0xAF} : static_cast<uint16_t>(t.rng_() % 0xAF));
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot), sweep_main_slot(t));
}

// A palette change: X a main slot; the palette entry its attribute word names (bits 9-11) holds
// the shared palette $86F2 in every other seed, as the palette allocator hands it out.
void palette_change(RoutineSweep& t, Entry& e) {
    controller_turn(t, e);
    const uint16_t slot = sweep_main_slot(t);
    e.x = slot;
    const uint16_t attr = t.rand16();
    t.fix_wram_word(static_cast<uint16_t>(0x0C69 + slot), attr);
    if (t.seed_index % 2 == 0) t.fix_wram_word(static_cast<uint16_t>(0x1AD3 + ((attr >> 8) & 0x0E)), 0x86F2);
}

// The minigame barrel's aim: its controller link ($1375) a main slot whose signal word ($1209)
// is 0, 1 (the signal) or another verdict by the seed.
void barrel_aim(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    const uint16_t controller = sweep_main_slot(t);
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot), controller);
    const uint16_t signals[] = {0, 1, static_cast<uint16_t>(2 + t.rng_() % 3)};
    t.fix_wram_word(static_cast<uint16_t>(0x1209 + controller), signals[t.seed_index % 3]);
}

// One blink step: X a slot whose blink timer ($0EBD) is 0 (none), 1 (its last step) or 2-$40 by
// the seed, as the blinks count down from the lengths their callers set; its frame as the blink's
// steps leave it.
void blink_step(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    const uint16_t timers[] = {0, 1, static_cast<uint16_t>(2 + t.rng_() % 0x3F)};
    t.fix_wram_word(static_cast<uint16_t>(0x0EBD + slot), timers[t.seed_index % 3]);
    // The display frame hidden (0) by an earlier step in half the seeds, the saved frame ($0F59)
    // none in one seed of four.
    if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x0D11 + slot), 0);
    t.fix_wram_word(static_cast<uint16_t>(0x0F59 + slot), t.rng_() % 4 ? static_cast<uint16_t>(t.rand16() | 4) : uint16_t{0});
}

// The oil fire's knock check: its drum link ($1375) a main slot whose hit event ($1595) is none,
// the knock $0020 or another event by the seed.
void oil_fire_knock(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    const uint16_t drum = sweep_main_slot(t);
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot), drum);
    const uint16_t events[] = {0, 0x20, static_cast<uint16_t>(4 * (1 + t.rng_() % 7))};
    t.fix_wram_word(static_cast<uint16_t>(0x1595 + drum), events[t.seed_index % 3]);
}

// The release of the sprite attached to the active hero: Y the hero's slot (2 or 4), its attach
// word ($0512 + Y - 2) none or a main slot, and the scene mode 0-6 by the seed (seed mod 7), as
// the per-entrance set-ups set it.
void attached_release(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.y = static_cast<uint16_t>(2 + 2 * (t.rng_() % 2));
    t.fix_wram_word(static_cast<uint16_t>(0x0512 + e.y - 2), t.rng_() % 4 ? sweep_main_slot(t) : uint16_t{0});
    t.fix_wram_word(wram::SceneMode, static_cast<uint16_t>(t.seed_index % 7));
}

constexpr const char* kSpawn =
    "the controller's turn (D = 0, DB = $80, a slot of either pass in X, Y and dp $82); the spawn entry answers as "
    "a stub (its init script is cartridge data the image leaves zero) with the carry the entry gives: a success "
    "in the even seeds, a failure in the odd ones, the new slot in dp $86 a main slot";

const RuleFile kRules{
    {.label = "CODE_B6D24E", .why = kSpawn, .fix = spawn_4c},
    {.label = "CODE_B6D261", .why = kSpawn, .fix = spawn_4c},
    {.label = "CODE_B6D274", .why = kSpawn, .fix = spawn_4c},
    {.label = "CODE_B6D287", .why = kSpawn, .fix = spawn_4c},
    {.label = "CODE_B6E7B6", .why = kSpawn, .fix = spawn_4c},
    {.label = "CODE_B6CA49", .why = kSpawn, .fix = spawn_4c},
    {.label = "CODE_B6C7A8",
     .why = "as kSpawn: the five spawns of the item set-up answer alike, so the display's spawn succeeds in the "
            "even seeds",
     .jsl = true,
     .fix = spawn_4c},
    {.label = "CODE_B6C90B",
     .why = "as kSpawn; the entry's group byte and the spawner's running group count 0-$7F by the seed: the "
            "list's first entry (count 0, a group below $80), both seeded, or the count above the group (item_step)",
     .fix = item_step},
    {.label = "CODE_B6C9A5", .why = "as kSpawn, ChildLink1's spawn by CODE_B58041", .jsl = true, .fix = spawn_41},
    {.label = "CODE_B6C9C1", .why = "as kSpawn, ChildLink1's spawn by CODE_B58041", .jsl = true, .fix = spawn_41},
    {.label = "CODE_B6CFC1",
     .why = "as kSpawn, the reward's spawn by CODE_B58000 and the controller's slot release a stub; ChildLink1 "
            "gone or not (reward_release)",
     .jsl = true,
     .fix = reward_release},
    {.label = "CODE_B6D023",
     .why = "as kSpawn; ChildLink1 in its state 4 or another (completion_wait); the follow-up spawn after the "
            "state test's CMP always answers with the carry set",
     .jsl = true,
     .fix = completion_wait},
    {.label = "CODE_B6D0C9",
     .why = "the controller's turn; Y a lane link none or a main slot with the zero flag of its load, the child "
            "the lanes' sprite or not (lane_child)",
     .fix = lane_child},
    {.label = "CODE_B6D131",
     .why = "the controller's turn; the ramp counter below its end or at its last step, the linked sprite a main "
            "slot (colour_ramp)",
     .jsl = true,
     .fix = colour_ramp},
    {.label = "CODE_B6D1FA",
     .why = "D = 0, X a main slot whose palette entry holds the shared palette or another (palette_change)",
     .fix = palette_change},
    {.label = "CODE_B6D37F",
     .why = "the sprite pass's turn (sprite_turn); the barrel's controller a main slot whose signal is 0, 1 or "
            "another by the seed (barrel_aim)",
     .jsl = true,
     .fix = barrel_aim},
    {.label = "CODE_B6DA26",
     .why = "the sprite pass's turn (sprite_turn); the blink timer none, at its last step or running, by the "
            "seed (blink_step)",
     .fix = blink_step},
    {.label = "CODE_B6C361",
     .why = "the sprite pass's turn (sprite_turn); the drum a main slot whose hit event is none, the knock or "
            "another by the seed (oil_fire_knock)",
     .fix = oil_fire_knock},
    {.label = "CODE_B6F795",
     .why = "D = 0; Y the active hero's slot, its attach word none or a main slot, the scene mode by seed mod 7 "
            "(attached_release)",
     .fix = attached_release},
};

} // namespace
} // namespace routine_sweep
