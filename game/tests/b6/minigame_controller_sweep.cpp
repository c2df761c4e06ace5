// Sweep rules of bank $B6: the minigame controller's routines whose scratch words need a direct
// page in page 0. Left to their own tests: the four table dispatchers (their tables are
// cartridge data), the item spawner (its list, read through the data bank, can lie in the WRAM
// mirror under the stack), the routines whose spawn entry runs a seeded init script for real
// (the replacement spawn, the selection wait, the removal with its object), the failure step
// (its sound request waits on the sound CPU for every seed) and the routines that write nothing
// for a failed spawn.
#include "sweep_fixers.h"
#include "wram/shared.h"

namespace routine_sweep {
namespace {

// D = 0: with a direct page in page 0 the scratch words stay clear of the stack.
void page_zero(RoutineSweep&, Entry& e) { e.d = 0; }
// The sound request's port handshake needs the sound CPU stand-in as well.
void page_zero_sound(RoutineSweep& t, Entry& e) {
    e.d = 0;
    sound_answers(t);
}

// ---- the success outcome
// D = 0 and the sound CPU stand-in, with the toggle the sound request's handshake waits on.
void success_outcome(RoutineSweep& t, Entry& e) {
    page_zero_sound(t, e);
    t.fix_wram_byte(wram::SoundPortToggle, 0xAA);
}
// ---- end of the success outcome

// A controller in a slot of either sprite pass (X and CurrentSpriteSlot: both
// type dispatches reach the controller's main) whose child links ChildLink1-4 ($1375,
// $13E9, $145D, $1491) are each none or a main slot, each child's item display link ($13E9 of the
// child) none or a main slot, as the set-up's spawns store them. The failure outcome on it, D = 0,
// the object spawn after each removal (CODE_B5802F, its init script $B5:F63F cartridge data the
// image leaves zero) a stub.
void controller_children(RoutineSweep& t, Entry& e) {
    const uint16_t controller = sweep_pass_slot(t);
    e.x = controller;
    t.fix_wram_word(wram::CurrentSpriteSlot, controller);
    for (uint16_t link : {uint16_t{0x1375}, uint16_t{0x13E9}, uint16_t{0x145D}, uint16_t{0x1491}}) {
        const uint16_t child = (t.rng_() % 4) ? sweep_main_slot(t) : 0;
        t.fix_wram_word(static_cast<uint16_t>(link + controller), child);
        if (child) t.fix_wram_word(static_cast<uint16_t>(0x13E9 + child), (t.rng_() % 2) ? sweep_main_slot(t) : 0);
    }
}

void failure_outcome(RoutineSweep& t, Entry& e) {
    e.d = 0;
    controller_children(t, e);
    t.fix_stub(lbl::CODE_B5802F, StubReturn::kRtl);
}

// The success outcome on the same controller world, with the sound CPU stand-in; the replacement
// spawn (CODE_B5804C) and the five objects (CODE_BFD27F) run init scripts the image leaves zero:
// stubs, which their own sweeps cover.
// The first child's item: its ItemCode ($14C5) 0-9 (5-7, the replacing codes, one seed in three),
// and the controller's MinigameItemSwap ($0C35) with a high byte of 0, of the child's code or
// another, as the minigame's set-up and its swaps leave them.
void success_children(RoutineSweep& t, Entry& e) {
    success_outcome(t, e);
    controller_children(t, e);
    const uint16_t controller = e.x;
    // ChildLink1 a child whose item the outcome reads.
    const uint16_t child = sweep_main_slot(t);
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + controller), child);
    t.fix_wram_word(static_cast<uint16_t>(0x13E9 + child), t.rng_() % 2 ? sweep_main_slot(t) : uint16_t{0});
    const uint16_t code = t.rng_() % 3 ? static_cast<uint16_t>(t.rng_() % 10) : static_cast<uint16_t>(5 + t.rng_() % 3);
    t.fix_wram_word(static_cast<uint16_t>(0x14C5 + child), code);
    uint16_t high = t.rand8();
    switch (t.rng_() % 3) {
    case 0: high = 0; break;
    case 1: high = code; break;
    default: break;
    }
    t.fix_wram_word(static_cast<uint16_t>(0x0C35 + controller), static_cast<uint16_t>((high << 8) | t.rand8()));
    t.fix_stub(lbl::CODE_B5804C, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BFD27F, StubReturn::kRtl);
}

// The respawn lanes on a controller in a slot of either sprite pass (Y and
// CurrentSpriteSlot), D = 0: the lanes'
// children ChildLink2 and ChildLink3 none or a main slot, as the spawns store them, a live child
// (type $0024, the lanes' sprite) or a slot since taken by another sprite; the lanes' countdowns
// (MinigameParam $14F9, MinigameItemList $10D1) 0 (to be reloaded) or 1-3 frames left and their
// reload MinigameRespawnDelay ($1631) 1-8, as the lanes count them; the completion child
// ChildLink1 none or a main slot in its state 4 (done) or another of 0-5; the effect's spawn
// (CODE_B5802F) and its sound request stubs, since its script is cartridge data the image leaves
// zero; the lanes' own spawn as below.
void respawn_lanes(RoutineSweep& t, Entry& e) {
    e.d = 0;
    const uint16_t controller = sweep_pass_slot(t);
    e.y = controller;
    t.fix_wram_word(wram::CurrentSpriteSlot, controller);
    uint16_t children[2];
    int k = 0;
    for (uint16_t link : {uint16_t{0x13E9}, uint16_t{0x145D}}) {
        const uint16_t child = (t.rng_() % 4) ? sweep_main_slot(t) : 0;
        children[k++] = child;
        t.fix_wram_word(static_cast<uint16_t>(link + controller), child);
        if (child) t.fix_wram_word(static_cast<uint16_t>(0x0D45 + child), t.rng_() % 2 ? uint16_t{0x24} : t.rand16());
    }
    for (uint16_t countdown : {uint16_t{0x14F9}, uint16_t{0x10D1}})
        t.fix_wram_word(static_cast<uint16_t>(countdown + controller), static_cast<uint16_t>(t.rng_() % 4));
    t.fix_wram_word(static_cast<uint16_t>(0x1631 + controller), static_cast<uint16_t>(1 + t.rng_() % 8));
    // SpawnedSpriteSlot (DP $86) as the last spawn left it: one lane's child slot or another. In one
    // seed of four each, it is lane A's child with lane B's countdown at its last frame, or lane B's
    // with lane A's: the other lane's spawn then meets the slot the first lane's link names.
    switch (t.seed_index % 4) {
    case 0:
        t.fix_wram_word(0x86, children[0]);
        t.fix_wram_word(static_cast<uint16_t>(0x10D1 + controller), 1);
        break;
    case 1:
        t.fix_wram_word(0x86, children[1]);
        t.fix_wram_word(static_cast<uint16_t>(0x14F9 + controller), 1);
        break;
    default: t.fix_wram_word(0x86, t.rng_() % 2 ? children[t.rng_() % 2] : sweep_main_slot(t)); break;
    }
    const uint16_t done = (t.rng_() % 4) ? sweep_main_slot(t) : 0;
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + controller), done);
    t.fix_wram_word(static_cast<uint16_t>(0x1029 + done), t.rng_() % 2 ? uint16_t{4} : static_cast<uint16_t>(t.rng_() % 6));
    // The lanes' spawn (CODE_B5804C) runs for real: the script words ChildLink4 and ChildLink5
    // name a script of one word at $B5:E000 whose opcode $80 the command table ($B5:8080, cartridge
    // data) names as the end of script, and the completion's follow-up script $B5:9013 is the
    // same word; in the even seeds one main slot $02-$1C is free (type
    // word 0) and one sprite VRAM block ($1A6F + 8-$1C) is free, so the spawn succeeds.
    t.fix_wram_word(static_cast<uint16_t>(0x1491 + controller), 0xE000);
    t.fix_wram_word(static_cast<uint16_t>(0x14C5 + controller), 0xE000);
    t.fix_rom_word(0xB5E000, 0x8000);
    t.fix_rom_word(0xB59013, 0x8000); // the completion's follow-up (CODE_B6E7B6), the same one-word script
    t.fix_rom_word(0xB58080, static_cast<uint16_t>(lbl::CODE_B580B6.addr));
    if (t.seed_index % 2 == 0) {
        t.fix_wram_word(static_cast<uint16_t>(0x0D45 + 2 + 2 * (t.rng_() % 14)), 0);
        t.fix_wram_word(static_cast<uint16_t>(0x1A6F + 8 + 2 * (t.rng_() % 11)), 0);
    }
    t.fix_stub(lbl::CODE_B5802F, StubReturn::kRtl);
    t.fix_stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
}

// Sub-controller B's outcome step on the success outcome's world (success_children): Y the
// controller; MinigameResult ($1209) 1 (a success) in half the seeds, else another verdict;
// MinigameParam ($14F9) 4 in half, else 0-3; the pick (MinigamePick, $0FC1) a main slot with its
// item display link ($13E9) none or a main slot.
void outcome_step(RoutineSweep& t, Entry& e) {
    success_children(t, e);
    const uint16_t controller = e.x;
    e.y = controller;
    t.fix_wram_word(static_cast<uint16_t>(0x1209 + controller), t.rng_() % 2 ? uint16_t{1} : static_cast<uint16_t>(t.rng_() % 3 * 2));
    t.fix_wram_word(static_cast<uint16_t>(0x14F9 + controller), t.rng_() % 2 ? uint16_t{4} : static_cast<uint16_t>(t.rng_() % 4));
    const uint16_t pick = sweep_main_slot(t);
    t.fix_wram_word(static_cast<uint16_t>(0x0FC1 + controller), pick);
    t.fix_wram_word(static_cast<uint16_t>(0x13E9 + pick), t.rng_() % 3 ? sweep_main_slot(t) : uint16_t{0});
}

// The four-child order's per-child step as its caller runs it: D = 0, X a child (a main slot), A
// its position number 1-4; the child settled (state 2) in half the seeds, else in another state,
// its ItemCode ($14C5) the position or another.
void child_order(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.x = sweep_main_slot(t);
    e.a = static_cast<uint16_t>(1 + t.rng_() % 4);
    t.fix_wram_word(static_cast<uint16_t>(0x1029 + e.x), t.rng_() % 2 ? uint16_t{2} : static_cast<uint16_t>(t.rng_() % 5));
    t.fix_wram_word(static_cast<uint16_t>(0x14C5 + e.x), t.rng_() % 2 ? e.a : static_cast<uint16_t>(t.rng_() % 8));
}

// The timed set-up of kind 5: D = 0, Y the controller, MinigameTimer ($1105) 90 (the set-up's
// call) in one seed of three, 0 (it runs out) in one, else 1-89.
void timed_set_up(RoutineSweep& t, Entry& e) {
    e.d = 0;
    const uint16_t controller = sweep_main_slot(t);
    e.y = controller;
    t.fix_wram_word(wram::CurrentSpriteSlot, controller);
    const uint32_t k = t.rng_() % 3;
    t.fix_wram_word(static_cast<uint16_t>(0x1105 + controller), k == 0 ? uint16_t{90} : k == 1 ? uint16_t{0} : static_cast<uint16_t>(1 + t.rng_() % 89));
}

// The release phase of a sub-controller: D = 0, Y the controller (CurrentSpriteSlot too);
// MinigameTimer ($1105) 0 (it runs out now) in half the seeds, else 1-3; the item list number
// ($10D1) 0-9, the replacing 5-7 in one seed of three; the effect and item spawns (CODE_B5802F,
// CODE_B5804C: init scripts of bank $B5, cartridge data), the table sprite's spawn CODE_B6CD69
// and the sound request stubs, their new slot (DP $86) a main slot.
void release_phase(RoutineSweep& t, Entry& e) {
    e.d = 0;
    const uint16_t controller = sweep_main_slot(t);
    e.y = controller;
    t.fix_wram_word(wram::CurrentSpriteSlot, controller);
    t.fix_wram_word(static_cast<uint16_t>(0x1105 + controller), t.rng_() % 2 ? uint16_t{0} : static_cast<uint16_t>(1 + t.rng_() % 3));
    t.fix_wram_word(static_cast<uint16_t>(0x10D1 + controller),
                    t.rng_() % 3 ? static_cast<uint16_t>(t.rng_() % 10) : static_cast<uint16_t>(5 + t.rng_() % 3));
    t.fix_wram_word(0x86, sweep_main_slot(t));
    t.fix_stub(lbl::CODE_B5802F, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_B5804C, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_B6CD69, StubReturn::kRts);
    t.fix_stub(lbl::Sound_QueueSFX_Alt_Far, StubReturn::kRtl);
    t.fix_stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
}

// The watch state on a controller (X and CurrentSpriteSlot a slot of either pass): its first
// child link ($1375) none, negative, or a main slot whose sprite is gone (type 0), a type-$45
// child in state 2, 3 or another, or a sprite of another type, by the seed (seed mod 7).
void watch_child(RoutineSweep& t, Entry& e) {
    e.d = 0;
    const uint16_t controller = sweep_pass_slot(t);
    e.x = controller;
    t.fix_wram_word(wram::CurrentSpriteSlot, controller);
    const int k = t.seed_index % 7;
    const uint16_t child = k == 0 ? uint16_t{0} : k == 1 ? static_cast<uint16_t>(0x8000 | t.rand16()) : sweep_main_slot(t);
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + controller), child);
    if (k < 2) return;
    const uint16_t types[] = {0, 0x45, 0x45, 0x45, static_cast<uint16_t>(0x46 + t.rng_() % 0x40)};
    t.fix_wram_word(static_cast<uint16_t>(0x0D45 + child), types[k - 2]);
    const uint16_t states[] = {0, 2, 3, static_cast<uint16_t>(4 + t.rng_() % 4), 0};
    t.fix_wram_word(static_cast<uint16_t>(0x1029 + child), states[k - 2]);
}

// A controller in Y and CurrentSpriteSlot (D = 0), a main slot; returns it.
uint16_t controller_in_y(RoutineSweep& t, Entry& e) {
    e.d = 0;
    const uint16_t controller = sweep_main_slot(t);
    e.y = controller;
    t.fix_wram_word(wram::CurrentSpriteSlot, controller);
    return controller;
}

// The kind-5 set-up with its spawns: ChildLink1's spawn (CODE_B58041, through CODE_B6D22D) and
// the spawn beside the hero (CODE_B5804C) answer as stubs (their init scripts are cartridge
// data the image leaves zero), the new slot (dp $86) a main slot.
void timed_set_up_spawns(RoutineSweep& t, Entry& e) {
    timed_set_up(t, e);
    t.fix_stub(lbl::CODE_B58041, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_B5804C, StubReturn::kRtl);
    t.fix_wram_word(0x86, sweep_main_slot(t));
}

// A palette release: A the id that one of the eight palette slots ($1AD3) holds in every other
// seed, else another, as the callers release the ids they were given.
void palette_release(RoutineSweep& t, Entry& e) {
    e.d = 0;
    const uint16_t id = static_cast<uint16_t>(0x8000 | t.rand16());
    e.a = id;
    if (t.seed_index % 2 == 0) t.fix_wram_word(static_cast<uint16_t>(0x1AD3 + 2 * (t.rng_() % 8)), id);
}

// The three children of sub-controller A (ChildLink1-3, main slots), each settled (state 2) in two
// seeds of three, else in another state, their ItemCodes from a small set (0-2) so that the codes
// of settled children match or differ; the failure step's sound request a stub (its handshake
// waits on the sound CPU).
void three_children(RoutineSweep& t, Entry& e) {
    const uint16_t controller = controller_in_y(t, e);
    t.fix_stub(lbl::Sound_QueueSFX_Alt_Far, StubReturn::kRtl);
    for (uint16_t link : {uint16_t{0x1375}, uint16_t{0x13E9}, uint16_t{0x145D}}) {
        const uint16_t child = sweep_main_slot(t);
        t.fix_wram_word(static_cast<uint16_t>(link + controller), child);
        t.fix_wram_word(static_cast<uint16_t>(0x1029 + child), t.rng_() % 3 ? uint16_t{2} : static_cast<uint16_t>(t.rng_() % 5));
        t.fix_wram_word(static_cast<uint16_t>(0x14C5 + child), static_cast<uint16_t>(t.rng_() % 3));
    }
}

// The per-child step of the match: X a child (a main slot) settled (state 2) in every other
// seed, else in another state; its ItemCode the last value (DP $50) in half the seeds.
void match_child(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.x = sweep_main_slot(t);
    t.fix_wram_word(static_cast<uint16_t>(0x1029 + e.x), t.seed_index % 2 ? static_cast<uint16_t>(t.rng_() % 5) : uint16_t{2});
    const uint16_t last = static_cast<uint16_t>(t.rng_() % 10);
    t.fix_wram_word(0x50, last);
    t.fix_wram_word(static_cast<uint16_t>(0x14C5 + e.x), t.rng_() % 2 ? last : static_cast<uint16_t>(t.rng_() % 10));
}

// The report wait after success on the success outcome's world (success_children): Y the
// controller; ChildLink4 none or a main slot; MinigameParam ($14F9) the required count (3, or 4
// with ChildLink4) in every other seed, else another count 0-4.
void report_wait(RoutineSweep& t, Entry& e) {
    success_children(t, e);
    const uint16_t controller = e.x;
    e.y = controller;
    const uint16_t fourth = t.rng_() % 2 ? sweep_main_slot(t) : uint16_t{0};
    t.fix_wram_word(static_cast<uint16_t>(0x1491 + controller), fourth);
    const uint16_t required = fourth ? 4 : 3;
    t.fix_wram_word(static_cast<uint16_t>(0x14F9 + controller),
                    t.seed_index % 2 ? static_cast<uint16_t>(t.rng_() % 5) : required);
}

// The single-child settle wait: ChildLink1 a main slot settled (state 2) in every other seed.
void settle_wait(RoutineSweep& t, Entry& e) {
    const uint16_t controller = controller_in_y(t, e);
    const uint16_t child = sweep_main_slot(t);
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + controller), child);
    t.fix_wram_word(static_cast<uint16_t>(0x1029 + child), t.seed_index % 2 ? static_cast<uint16_t>(t.rng_() % 5) : uint16_t{2});
}

// The four candidates of sub-controller B: the field table at $B6:CCBA (cartridge data) names
// ChildLink1-ChildLink4, each a main slot; MinigamePick ($0FC1) none or one of them; the item
// display (ChildLink5) a main slot.
void candidates(RoutineSweep& t, uint16_t controller) {
    const uint16_t links[] = {0x1375, 0x13E9, 0x145D, 0x1491};
    uint16_t slots[4];
    for (int i = 0; i < 4; ++i) {
        t.fix_rom_word(0xB6CCBA + 2u * static_cast<uint32_t>(i), links[i]);
        slots[i] = static_cast<uint16_t>(2 + 2 * ((controller / 2 + 1 + 6 * i + t.rng_() % 6) % 25));
        t.fix_wram_word(static_cast<uint16_t>(links[i] + controller), slots[i]);
    }
    t.fix_wram_word(static_cast<uint16_t>(0x0FC1 + controller), t.rng_() % 5 ? slots[t.rng_() % 4] : uint16_t{0});
    t.fix_wram_word(static_cast<uint16_t>(0x14C5 + controller), sweep_main_slot(t));
}

// The hop step: the candidates; the hop timer ($1105) at its expiry (0) in the even seeds, else
// 1-8; its reload ($116D) 1-$20 and the least reload ($1139) 1-$10; the draw count ($0B8D) spent
// (0) in every other pair of seeds, else 1-8 hops left; the sound entries stubs.
void hop_step(RoutineSweep& t, Entry& e) {
    const uint16_t controller = controller_in_y(t, e);
    candidates(t, controller);
    t.fix_wram_word(static_cast<uint16_t>(0x1105 + controller), t.seed_index % 2 ? static_cast<uint16_t>(1 + t.rng_() % 8) : uint16_t{0});
    t.fix_wram_word(static_cast<uint16_t>(0x116D + controller), static_cast<uint16_t>(1 + t.rng_() % 0x20));
    t.fix_wram_word(static_cast<uint16_t>(0x1139 + controller), static_cast<uint16_t>(1 + t.rng_() % 0x10));
    t.fix_wram_word(static_cast<uint16_t>(0x0B8D + controller),
                    (t.seed_index / 2) % 2 ? uint16_t{0} : static_cast<uint16_t>(1 + t.rng_() % 8));
    t.fix_stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
}

// The selection wait: the candidates; MinigameResult ($1209) none (0) in one seed of three, else
// a reporting candidate, the pick in every other seed; the object spawn (CODE_B5802F, its init
// script cartridge data) a stub.
void selection_wait(RoutineSweep& t, Entry& e) {
    const uint16_t controller = controller_in_y(t, e);
    candidates(t, controller);
    const uint16_t pick = t.rng_() % 2 ? sweep_main_slot(t) : t.rand16();
    if (t.seed_index % 3 == 0) {
        t.fix_wram_word(static_cast<uint16_t>(0x1209 + controller), 0);
    } else {
        const uint16_t reporter = sweep_main_slot(t);
        t.fix_wram_word(static_cast<uint16_t>(0x1209 + controller), reporter);
        t.fix_wram_word(static_cast<uint16_t>(0x0FC1 + controller), t.seed_index % 2 ? reporter : pick);
    }
    t.fix_stub(lbl::CODE_B5802F, StubReturn::kRtl);
}

// The miss blink: Y the controller, its item display (ChildLink5) a main slot; the blink timer
// ($1105) 0 (the failure outcome now) in one seed of four, one past a multiple of 16 (the sound's
// frame) in one, else 1-$3F; the sound CPU stand-in and its toggle for the sound request; the failure outcome's
// world as failure_outcome gives it.
void miss_blink(RoutineSweep& t, Entry& e) {
    success_outcome(t, e);
    controller_children(t, e);
    t.fix_stub(lbl::CODE_B5802F, StubReturn::kRtl);
    const uint16_t controller = e.x;
    e.y = controller;
    t.fix_wram_word(static_cast<uint16_t>(0x14C5 + controller), sweep_main_slot(t));
    const uint16_t timers[] = {0, static_cast<uint16_t>(1 + 16 * (t.rng_() % 4)), static_cast<uint16_t>(1 + t.rng_() % 0x3F),
                               static_cast<uint16_t>(1 + t.rng_() % 0x3F)};
    t.fix_wram_word(static_cast<uint16_t>(0x1105 + controller), timers[t.seed_index % 4]);
}

const RuleFile kRules{
    {.label = "CODE_B6CBAA",
     .why = "D = 0, Y the controller; sub-controller B's candidates through the field table (cartridge data), the hop "
            "timer at its expiry or running and the draw count spent or not, by the seed (hop_step); the sound "
            "entry stubbed",
     .jsl = true,
     .fix = hop_step},
    {.label = "CODE_B6CC20",
     .why = "D = 0, Y the controller; the candidates, no report or a candidate's, the pick or another "
            "(selection_wait); the object spawn stubbed",
     .jsl = true,
     .fix = selection_wait},
    {.label = "CODE_B6CE13",
     .why = "D = 0; a sub-controller's release phase (release_phase): its timer at its end or running, the item "
            "list number (5-7 replacing) as the set-up leaves it; the spawns and the sound stubbed",
     .jsl = true,
     .fix = release_phase},
    {.label = "CODE_B6D040",
     .why = "D = 0, the controller a slot of either sprite pass in Y and CurrentSpriteSlot whose lane children are none or main "
            "slots, live or taken, its lanes' countdowns near their end and the completion child in its states "
            "(respawn_lanes), as the controller's set-up and the lanes leave them; the lanes' and the completion's "
            "spawns run for real on a one-word script, with a free slot and VRAM block in the even seeds; the effect's spawn and the sound "
            "request stubs (its init script is cartridge data the image leaves zero)",
     .jsl = true,
     .fix = respawn_lanes},
    {.label = "CODE_B6C70C",
     .why = "D = 0; the first child none, negative, gone, a type-$45 child in its states or another sprite, by the "
            "seed (watch_child)",
     .jsl = true,
     .fix = watch_child},
    {.label = "CODE_B6C73F", .why = "D = 0: the scratch words in page 0 stay clear of the stack",
     .fix = page_zero},
    {.label = "CODE_B6C75E", .why = "D = 0: the scratch words in page 0 stay clear of the stack",
     .fix = page_zero},
    {.label = "CODE_B6C780", .why = "D = 0: the scratch words in page 0 stay clear of the stack",
     .fix = page_zero},
        {.label = "CODE_B6C960", .why = "D = 0: the scratch words in page 0 stay clear of the stack",
     .fix = page_zero},
    {.label = "CODE_B6CA35",
     .why = "D = 0; A an id one of the palette slots holds, or another, by the seed (palette_release)",
     .fix = palette_release},
    {.label = "CODE_B6CA9D",
     .why = "D = 0, Y the controller; the three children settled or not, their codes matching or not "
            "(three_children); the failure step's sound request a stub",
     .fix = three_children},
    {.label = "CODE_B6CAC8",
     .why = "D = 0; X a child settled or not, its code the last value or not (match_child)",
     .fix = match_child},
    {.label = "CODE_B6CADE", .why = "D = 0: the scratch words in page 0 stay clear of the stack",
     .fix = page_zero},
    {.label = "CODE_B6CB12",
     .why = "D = 0; the four-child order's per-child step: a child settled or not, its code the position or not "
            "(child_order)",
     .fix = child_order},
    {.label = "CODE_B6CB2F", .why = "D = 0: the scratch words in page 0 stay clear of the stack",
     .fix = page_zero},
    {.label = "CODE_B6CB56",
     .why = "D = 0, Y the controller on the success outcome's world; the report count the required one or not "
            "(report_wait); the success outcome's spawns and sound stubbed",
     .fix = report_wait},
    {.label = "CODE_B6CB6D", .why = "D = 0: the scratch words in page 0 stay clear of the stack",
     .fix = page_zero},
    {.label = "CODE_B6CB77",
     .why = "D = 0, Y the controller; its child settled or not (settle_wait)",
     .fix = settle_wait},
    {.label = "CODE_B6CB90",
     .why = "D = 0 and the sound CPU stand-in with its toggle: a non-zero report runs the success outcome, whose "
            "sound request waits on the handshake",
     .fix = success_outcome},
    {.label = "CODE_B6CC53",
     .why = "D = 0; sub-controller B's outcome step on the success outcome's world: the verdict a success or "
            "not, the parameter 4 or not, the pick and its display link as the sub-controller leaves them "
            "(outcome_step); the success outcome's spawns and sound stubbed",
     .fix = outcome_step},
    {.label = "CODE_B6CC8B",
     .why = "D = 0, and its sound request needs the sound CPU stand-in; Y the controller, its blink timer at its "
            "end, at the sound's frame or running (miss_blink), the failure outcome's world as for CODE_B6CD85",
     .fix = miss_blink},
    {.label = "CODE_B6CD51", .why = "D = 0: the scratch words in page 0 stay clear of the stack",
     .fix = page_zero},
    {.label = "CODE_B6CD85",
     .why = "D = 0, the controller a slot of either sprite pass whose child links and their item display links are none or main "
            "slots, as the set-up's spawns store them (seeded links read the children's words over the I/O "
            "area); the object spawn a stub (its init script is cartridge data the image leaves zero)",
     .fix = failure_outcome},
    // The kind-5 set-up state: off page 0 a seeded direct page can stall its spawns.
    {.label = "CODE_B6C97B",
     .why = "D = 0: the scratch words in page 0 stay clear of the stack; the kind-5 set-up's timer at its call "
            "(90), its end (0) or between (timed_set_up); its spawns stubs, their init scripts cartridge data "
            "(timed_set_up_spawns)",
     .fix = timed_set_up_spawns},
    // ---- the success outcome: its object spawner and sound request
    {.label = "CODE_B6CCC6",
     .why = "D = 0, and its sound request needs the sound CPU stand-in (SoundPortToggle $AA); the controller a "
            "main slot whose child links and their item display links are none or main slots, as the set-up's "
            "spawns store them; the replacement spawn and the five objects stubs (their init scripts are "
            "cartridge data the image leaves zero)",
     .fix = success_children},
    // ---- end of the success outcome
};

} // namespace
} // namespace routine_sweep
