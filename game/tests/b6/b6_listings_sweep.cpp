// Sweep rules of bank $B6: the reconstructed routines of the minigames, the item display, the
// bosses and the animal-buddy token whose seeded states need a fixed entry or a stand-in. The
// sprite routines among them run on the sprite pass's frame, where their callees in other banks
// (animation, contact and sprite-pass steps) run for real.
#include "../bf/hitbox_world.h"
#include "speed_split_gap.h"
#include "sweep_fixers.h"
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"

#include <cstdint>
#include <vector>

namespace routine_sweep {

void slot_links(RoutineSweep& t, uint16_t slot); // sprite_turns_sweep.cpp

// The lives display's words as its states count them: the lives left to count ($1375) 0-3, the
// loss mark ($13E9) set in one seed of three, the hold timer ($145D) run out (half the seeds) or up to 120,
// a linked balloon ($14F9) none or a main slot, the letter hold bit (bit 15 of $057E) set or
// clear, and the display's position word ($0B8D) from $0880 to $08FF (it leaves below $0880).
// Also used by sprite_turns_sweep.cpp.
void lives_words(RoutineSweep& t, uint16_t slot) {
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot), static_cast<uint16_t>(t.rng_() % 4));
    t.fix_wram_word(static_cast<uint16_t>(0x13E9 + slot), t.rng_() % 3 ? uint16_t{0} : uint16_t{1});
    t.fix_wram_word(static_cast<uint16_t>(0x145D + slot), t.rng_() % 2 ? uint16_t{0} : static_cast<uint16_t>(t.rng_() % 121));
    t.fix_wram_word(static_cast<uint16_t>(0x14F9 + slot), t.rng_() % 3 ? uint16_t{0} : sweep_main_slot(t));
    t.fix_wram_word(0x057E, static_cast<uint16_t>((t.rand16() & 0x7FFF) | (t.rng_() % 2 ? 0x8000 : 0)));
    t.fix_wram_word(static_cast<uint16_t>(0x0B8D + slot), static_cast<uint16_t>(0x0880 + t.rng_() % 0x80));
}

namespace {

// The sprite pass's frame: the animation engine's world, D = 0, DB = $80, binary mode, the slot
// in X, Y and CurrentSpriteSlot, its placement entry, the entrance, the active hero and the
// pass countdown as the sprite code has them.
uint16_t pass_frame(RoutineSweep& t, Entry& e) {
    const uint16_t slot = anim_world(t, e);
    e.db = 0x80;
    e.flags &= static_cast<uint8_t>(~0x08);
    e.x = e.y = slot;
    t.fix_wram_word(wram::sprite_slots::PlacementIndex + slot,
                    (t.rng_() % 4) ? static_cast<uint16_t>(t.rng_() % 256) : 0x8000);
    t.fix_wram_word(wram::EntranceNumber, static_cast<uint16_t>(t.rng_() % 256));
    t.fix_wram_word(wram::ActiveHeroSelector, static_cast<uint16_t>(1 + t.rng_() % 2));
    t.fix_wram_word(wram::SpritePassCountdown, static_cast<uint16_t>(t.rng_() % 4));
    return slot;
}

void frame(RoutineSweep& t, Entry& e) { pass_frame(t, e); }

// The eight sprite palette slots as the palette loader leaves them: each word at $1AD3 free (0)
// or a palette id $81CC + 30n naming one of 32 palettes of the ROM table at $BC:81CC; D = 0 and
// binary mode as the fade code runs. A seeded id, which the loader never stores, sends the fade
// table builder's reads past the table, into the next bank's I/O area.
void palette_slots(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.flags &= static_cast<uint8_t>(~0x08);
    for (uint32_t k = 0; k < 8; ++k)
        t.fix_wram_word(0x1AD3 + 2 * k, (t.rng_() % 3) ? static_cast<uint16_t>(0x81CC + 30 * (t.rng_() % 32)) : 0);
}

// The same for a caller of the path follower, whose speed split runs for real
// with the stretch its listing leaves to the cartridge in a plain form.
void path_frame(RoutineSweep& t, Entry& e) {
    pass_frame(t, e);
    speed_split_gap::place(t);
}

// The sprite pass's frame with the sound CPU stand-in answering the command submission.
void sound_frame(RoutineSweep& t, Entry& e) {
    pass_frame(t, e);
    sound_answers(t);
    t.fix_wram_byte(wram::SoundPortToggle, 0xAA);
}

// The sprite pass's frame with the sound CPU stand-in, and the shared state routines (the
// movement routine numbered by $152D, called through a cartridge table) as a stub: their own
// sweeps cover them.
void shared_state_frame(RoutineSweep& t, Entry& e) {
    sound_frame(t, e);
    t.fix_stub(lbl::Player_CallStateRoutine_Far, StubReturn::kRtl);
}

// The sprite pass's frame with the sound CPU stand-in and the terrain handler that the level
// set-up stores, which the ground step's terrain query reaches.
void ground_frame(RoutineSweep& t, Entry& e) {
    sound_frame(t, e);
    terrain_handler(t, e);
}

// The same for a minecart routine, the cart's links none or a main slot (slot_links).
void minecart_ground_frame(RoutineSweep& t, Entry& e) {
    ground_frame(t, e);
    slot_links(t, e.x);
}

// The item display's ring state on shared_state_frame: its controller ($11D5 + the slot) a main
// slot whose command ($14C5, low byte) is one of the six, and the command table at $B6:D7AA
// (cartridge data) naming the six command routines.
void ring_frame(RoutineSweep& t, Entry& e) {
    shared_state_frame(t, e);
    const uint16_t slot = e.x;
    const uint16_t controller = sweep_main_slot(t);
    t.fix_wram_word(0x11D5 + slot, controller);
    t.fix_wram_word(0x14C5 + controller, static_cast<uint16_t>((t.rng_() % 6) | (t.rand8() << 8)));
    const KitLabel* commands[] = {&lbl::CODE_B6D7B6, &lbl::CODE_B6D7B7, &lbl::CODE_B6D7CC,
                                  &lbl::CODE_B6D7EE, &lbl::CODE_B6D81F, &lbl::CODE_B6D836};
    for (uint32_t i = 0; i < 6; ++i) t.fix_rom_word(0xB6D7AA + 2 * i, static_cast<uint16_t>(commands[i]->addr));
}

// A command routine of the item display as the ring state's dispatch (CODE_B6D790) jumps to it
// on ring_frame's world: X = 2 x its command number `n`, Y the controller, A the command's
// selector with carry = (selector >= $80); the selector by the seed: all displays ($80-$FF), the
// display's own group ($1209 + the slot, 0-$7F) or another group. The display's turning speed
// ($0E89) within the range the speed-up command holds, positive in the even seeds ($0000-$0600)
// and negative in the odd ones ($FA00-$FFFF).
std::function<void(RoutineSweep&, Entry&)> ring_command(uint16_t n) {
    return [n](RoutineSweep& t, Entry& e) {
        ring_frame(t, e);
        const uint16_t slot = e.x;
        const uint16_t speed = static_cast<uint16_t>(t.rng_() % 0x601);
        t.fix_wram_word(0x0E89 + slot, t.seed_index % 2 ? static_cast<uint16_t>(-speed) : speed);
        const uint16_t controller = sweep_main_slot(t);
        t.fix_wram_word(0x11D5 + slot, controller);
        const uint16_t group = static_cast<uint16_t>(t.rng_() % 0x80);
        t.fix_wram_word(0x1209 + slot, group);
        const int kind = t.seed_index % 3;
        const uint16_t selector = kind == 0   ? static_cast<uint16_t>(0x80 + t.rng_() % 0x80)
                                  : kind == 1 ? group
                                              : static_cast<uint16_t>((group + 1 + t.rng_() % 0x7F) % 0x80);
        t.fix_wram_word(0x14C5 + controller, static_cast<uint16_t>(selector << 8 | n));
        e.x = static_cast<uint16_t>(2 * n);
        e.y = controller;
        e.a = selector;
        e.flags = static_cast<uint8_t>((e.flags & ~0x01) | (selector >= 0x80 ? 1 : 0));
    };
}

// A state dispatcher on the sprite pass's frame: its table (cartridge data) names the routines
// the jump reaches, and the state word (at `state` + the slot) picks one of them; with `sound`
// the sound CPU stand-in answers too; with `on_turn` the frame is the pass's whole turn of the
// slot (sprite_turn).
std::function<void(RoutineSweep&, Entry&)> table(uint32_t at, uint16_t state, std::vector<const KitLabel*> targets,
                                                 bool sound = false, bool on_turn = false) {
    return [=](RoutineSweep& t, Entry& e) {
        if (on_turn) sprite_turn(t, e);
        else if (sound) sound_frame(t, e);
        else pass_frame(t, e);
        const uint16_t slot = e.y;
        for (size_t i = 0; i < targets.size(); ++i)
            t.fix_rom_word(at + 2u * static_cast<uint32_t>(i), static_cast<uint16_t>(targets[i]->addr));
        t.fix_wram_word(state + slot, static_cast<uint16_t>(t.rng_() % targets.size()));
    };
}

// The colour ramp's state table at $B6:D0FD (cartridge data) naming its six state routines, and its
// state word $1E0F one of them.
void colour_ramp_table(RoutineSweep& t) {
    const KitLabel* states[] = {&lbl::CODE_B6D109, &lbl::CODE_B6D119, &lbl::CODE_B6D131,
                                &lbl::CODE_B6D17F, &lbl::CODE_B6D1A9, &lbl::CODE_B6D1C5};
    for (uint32_t i = 0; i < 6; ++i) t.fix_rom_word(0xB6D0FD + 2 * i, static_cast<uint16_t>(states[i]->addr));
    t.fix_wram_word(0x1E0F, static_cast<uint16_t>(t.rng_() % 6));
}

void colour_ramp_frame(RoutineSweep& t, Entry& e) {
    sound_frame(t, e);
    colour_ramp_table(t);
}

// The minigame controller's sub-controller dispatch on the sprite pass's frame with the sound CPU
// stand-in: its kind ($152D + the controller) one of the seven, the sub-controllers' phase
// ($1561) one their tables name, and the dispatch tables (cartridge data) naming their routines,
// the colour ramp's as colour_ramp_table has it.
void minigame_frame(RoutineSweep& t, Entry& e) {
    sound_frame(t, e);
    const uint16_t controller = e.y;
    struct Table {
        uint32_t at;
        std::vector<const KitLabel*> targets;
    };
    const Table tables[] = {
        {0xB6CA77, {&lbl::CODE_B6CA89, &lbl::CODE_B6CB9A, &lbl::CODE_B6CDCB, &lbl::CODE_B6CE9A, &lbl::CODE_B6D023,
                    &lbl::CODE_B6D040, &lbl::CODE_B6D0F0}},
        {0xB6CA91, {&lbl::CODE_B6CA9D, &lbl::CODE_B6CADE, &lbl::CODE_B6CB56, &lbl::CODE_B6CB6D, &lbl::CODE_B6CB77,
                    &lbl::CODE_B6CB90}},
        {0xB6CBA2, {&lbl::CODE_B6CBAA, &lbl::CODE_B6CC20, &lbl::CODE_B6CC53, &lbl::CODE_B6CC8B}},
        {0xB6CDD5, {&lbl::CODE_B6CDD9, &lbl::CODE_B6CE13}},
        {0xB6CEA6, {&lbl::CODE_B6CEAE, &lbl::CODE_B6CF5B, &lbl::CODE_B6CF7B, &lbl::CODE_B6CFC1}},
    };
    for (const Table& tb : tables)
        for (size_t i = 0; i < tb.targets.size(); ++i)
            t.fix_rom_word(tb.at + 2u * static_cast<uint32_t>(i), static_cast<uint16_t>(tb.targets[i]->addr));
    colour_ramp_table(t);
    const uint16_t kind = static_cast<uint16_t>(t.rng_() % 7);
    const uint16_t phases[] = {6, 4, 2, 4, 1, 1, 1};
    t.fix_wram_word(0x152D + controller, kind);
    t.fix_wram_word(0x1561 + controller, static_cast<uint16_t>(t.rng_() % phases[kind]));
}

// The sprite pass's turn of the slot (sprite_turn, sweep_fixers.h): the frame above with the
// terrain handler, the sound CPU stand-in, the speed approach's rate table and the shared state
// routines as stubs, as the pass's world gives them.
void turn(RoutineSweep& t, Entry& e) { sprite_turn(t, e); }

// A minecart routine on the slot's turn, the cart's links none or a main slot (slot_links).
void minecart_turn(RoutineSweep& t, Entry& e) { slot_links(t, sprite_turn(t, e)); }

// The same for a caller of the path follower, whose speed split runs for real.
void path_turn(RoutineSweep& t, Entry& e) {
    sprite_turn(t, e);
    speed_split_gap::place(t);
}

// The item-order game's checking state on the pass's frame: the report word ($13E9) an item's
// slot (bits 0-4: an even slot 2-30, or 0 for none) with the evaluated bit 14 and the touch lock
// bit 15 set or clear; the item's number ($1209) the progress count, another ordinary number or
// one of the special items $80-$83 whose reactions the table at $B6:CF2D (cartridge data) names
// (CODE_B6CF39, CODE_B6CF3A, CODE_B6CF49, CODE_B6CF52); the progress count ($1375) 0-5 and the
// total ($145D) at most 3 more; the item's countdown ($0DED) run out or not.
void item_check(RoutineSweep& t, Entry& e) {
    const uint16_t slot = pass_frame(t, e);
    const uint16_t item = t.rng_() % 6 ? static_cast<uint16_t>(2 + 2 * (t.rng_() % 15)) : uint16_t{0};
    t.fix_wram_word(static_cast<uint16_t>(0x13E9 + slot), static_cast<uint16_t>((t.rand16() & 0xC000) | item));
    const uint16_t count = static_cast<uint16_t>(t.rng_() % 6);
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot), count);
    t.fix_wram_word(static_cast<uint16_t>(0x145D + slot), static_cast<uint16_t>(count + 1 + t.rng_() % 3));
    uint16_t number = count;
    switch (t.rng_() % 4) {
    case 0: number = static_cast<uint16_t>(t.rng_() % 0x80); break;
    case 1: number = static_cast<uint16_t>(0x80 + t.rng_() % 4); break;
    default: break;
    }
    t.fix_wram_word(static_cast<uint16_t>(0x1209 + item), number);
    t.fix_wram_word(static_cast<uint16_t>(0x0DED + item), t.rng_() % 2 ? uint16_t{0} : static_cast<uint16_t>(1 + t.rng_() % 30));
    const KitLabel* reactions[] = {&lbl::CODE_B6CF39, &lbl::CODE_B6CF3A, &lbl::CODE_B6CF49, &lbl::CODE_B6CF52};
    for (uint32_t k = 0; k < 4; ++k) t.fix_rom_word(0xB6CF2Du + 2 * k, static_cast<uint16_t>(reactions[k]->addr));
}

// An item code as the item-order game keeps them: 0 (none), 1-4 or one of the moving codes 5-7,
// others up to 9.
uint16_t item_code(RoutineSweep& t) {
    return t.rng_() % 3 ? static_cast<uint16_t>(t.rng_() % 10) : static_cast<uint16_t>(5 + t.rng_() % 3);
}

// The item-order game's reward state on the pass's frame: the message argument ($14F9) 0 (a
// reward due) or not, the reward word ($130D) an item code or (negative) a reward sprite's init
// script, the reward item ($1341) an item code, the spawns' new slot (DP $86) a main slot; the
// spawns (init scripts of bank $B5, cartridge data) and the sound request stubs.
void reward_state(RoutineSweep& t, Entry& e) {
    const uint16_t slot = pass_frame(t, e);
    t.fix_wram_word(static_cast<uint16_t>(0x14F9 + slot), t.rng_() % 2 ? uint16_t{0} : static_cast<uint16_t>(1 + t.rng_() % 8));
    t.fix_wram_word(static_cast<uint16_t>(0x130D + slot), t.rng_() % 2 ? item_code(t) : static_cast<uint16_t>(0x8000 | t.rand16()));
    t.fix_wram_word(static_cast<uint16_t>(0x1341 + slot), item_code(t));
    t.fix_wram_word(0x86, sweep_main_slot(t));
    t.fix_stub(lbl::CODE_B5802F, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_B5804C, StubReturn::kRtl);
    t.fix_stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
}

// The reward display as the reward state calls it: A an item code with the zero flag of its load,
// the display's new slot (DP $86) a main slot; the spawn and the sound request stubs.
void reward_display(RoutineSweep& t, Entry& e) {
    pass_frame(t, e);
    e.a = item_code(t);
    e.flags = static_cast<uint8_t>((e.flags & ~0x82) | (e.a == 0 ? 0x02 : 0));
    t.fix_wram_word(0x86, sweep_main_slot(t));
    t.fix_stub(lbl::CODE_B5804C, StubReturn::kRtl);
    t.fix_stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
}

// An item display homing in on the active hero (state 13) on the pass's frame with the sound CPU
// stand-in: the item within 12 pixels of the hero's x and from 4 above to 32 below its y, as the
// homing steps bring it, the speeds small.
void homing_item(RoutineSweep& t, Entry& e) {
    sound_frame(t, e);
    const uint16_t slot = e.x;
    const uint16_t hero = static_cast<uint16_t>(2 * (1 + t.rng_() % 2));
    t.fix_wram_word(wram::ActiveHeroSelector, static_cast<uint16_t>(hero / 2));
    const uint16_t hx = t.rand16(), hy = t.rand16();
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + hero), hx);
    t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + hero), hy);
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + slot), static_cast<uint16_t>(hx - 12 + t.rng_() % 25));
    t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + slot), static_cast<uint16_t>(hy - 4 + t.rng_() % 37));
    for (uint16_t w : {uint16_t{0x0E89}, uint16_t{0x0EF1}, uint16_t{0x0F25}, uint16_t{0x0F8D}})
        t.fix_wram_word(static_cast<uint16_t>(w + slot), static_cast<uint16_t>(-0x80 + static_cast<int>(t.rng_() % 0x100)));
}

// The butterfly on the pass's frame: its animation ($10D1) the arrived one ($0149) in one seed of
// four; its target ($1375 x, $13E9 y) within 6 pixels of its place (its base height $145D the
// same) in half the seeds, else up to 64 away; its speeds small.
void butterfly(RoutineSweep& t, Entry& e) {
    const uint16_t slot = pass_frame(t, e);
    if (t.rng_() % 4 == 0) t.fix_wram_word(static_cast<uint16_t>(0x10D1 + slot), 0x0149);
    const uint16_t x = t.rand16(), y = t.rand16();
    const int reach = t.rng_() % 2 ? 6 : 64;
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + slot), x);
    t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + slot), y);
    t.fix_wram_word(static_cast<uint16_t>(0x145D + slot), y); // the base height it moves from
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot), static_cast<uint16_t>(x - reach + static_cast<int>(t.rng_() % (2 * reach + 1))));
    t.fix_wram_word(static_cast<uint16_t>(0x13E9 + slot), static_cast<uint16_t>(y - reach + static_cast<int>(t.rng_() % (2 * reach + 1))));
    for (uint16_t w : {uint16_t{0x0E89}, uint16_t{0x0EF1}})
        t.fix_wram_word(static_cast<uint16_t>(w + slot), static_cast<uint16_t>(-0x100 + static_cast<int>(t.rng_() % 0x200)));
}

// The animal-buddy token floating on the pass's frame: FrameCounter on an effect frame (low four
// bits 0) in half the seeds; the effect's spawn CODE_B5801C a stub (its init script $B5:8C5F is
// cartridge data the image leaves zero, which a real spawn runs into unheld bytes) returning the
// carry it is given, its new slot (DP $86) one of the effect slots $1E-$32.
void token_float(RoutineSweep& t, Entry& e) {
    pass_frame(t, e);
    t.fix_stub(lbl::CODE_B5801C, StubReturn::kRtl);
    t.fix_wram_word(0x86, static_cast<uint16_t>(0x1E + 2 * (t.rng_() % 11)));
    if (t.seed_index % 2 == 0) t.fix_wram_word(0x28, static_cast<uint16_t>(t.rand16() & ~0xF));
}

// The token's collection on the pass's frame with the sound CPU stand-in: the token's kind by its
// animation ($014C, $014B, $014A or another) and the kind counters (TokenKindCounters, $0571-$0574)
// 0-3 as the collections count them (the count 3 in one seed of four).
void token_collect(RoutineSweep& t, Entry& e) {
    sound_frame(t, e);
    static const uint16_t kKinds[] = {0x014C, 0x014B, 0x014A};
    const uint32_t kind = t.rng_() % 4;
    if (kind < 3) t.fix_wram_word(static_cast<uint16_t>(0x10D1 + e.x), kKinds[kind]);
    for (uint16_t k = 0; k < 4; ++k)
        t.fix_wram_byte(static_cast<uint16_t>(0x0571 + k), static_cast<uint8_t>(t.seed_index % 4 == 0 ? 2 : t.rng_() % 4));
}

// The life balloon's flight on the pass's frame: both axes on their targets ($1375, $14C5) in one
// seed of three, one of them in another, as the steps bring it there.
void balloon_flight(RoutineSweep& t, Entry& e) {
    const uint16_t slot = pass_frame(t, e);
    const uint32_t k = t.seed_index % 3;
    const uint16_t x = t.rand16(), y = t.rand16();
    if (k != 2) {
        t.fix_wram_word(static_cast<uint16_t>(0x0B19 + slot), x);
        t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot), x);
    }
    if (k == 0) {
        t.fix_wram_word(static_cast<uint16_t>(0x0B8D + slot), y);
        t.fix_wram_word(static_cast<uint16_t>(0x14C5 + slot), y);
    }
}

// A path follower's caller (the octopus's and the Millstone Toothrat's path state) on path_frame:
// in half the seeds the slot's path pointer ($1375) on the path's end record ($FFFF, at
// $B6:FDC0 in bank $B6 as the cartridge's paths are) with the mode word ($13E9) 0 (a record on
// every call), so that the follower ends the path in this frame, as it does at a path's end.
void path_end(RoutineSweep& t, Entry& e) {
    path_frame(t, e);
    if (t.seed_index % 2 == 0) {
        t.fix_rom_word(0xB6FDC0, 0xFFFF);
        t.fix_wram_word(static_cast<uint16_t>(0x1375 + e.x), 0xFDC0);
        t.fix_wram_word(static_cast<uint16_t>(0x13E9 + e.x), 0);
    }
}

// The butterfly as butterfly() has it, and in one seed of three at its target, still (speeds 0),
// its base height its y, on a frame whose bob offset is 0-3.
void butterfly_at_target(RoutineSweep& t, Entry& e) {
    butterfly(t, e);
    if (t.seed_index % 3 != 0) return;
    // The velocity step's sign-extension pads as the reset code leaves them.
    t.fix_wram_word(0x20, 0x0000);
    t.fix_wram_word(0x22, 0xFF00);
    t.fix_wram_word(0x24, 0x0000);
    t.fix_wram_word(0x26, 0x0000);
    const uint16_t slot = e.x, x = t.rand16(), y = t.rand16();
    t.fix_wram_word(static_cast<uint16_t>(0x10D1 + slot), static_cast<uint16_t>(t.rng_() % 8));
    for (uint16_t w : {uint16_t{0x0B19}, uint16_t{0x1375}}) t.fix_wram_word(static_cast<uint16_t>(w + slot), x);
    for (uint16_t w : {uint16_t{0x0BC1}, uint16_t{0x13E9}, uint16_t{0x145D}}) t.fix_wram_word(static_cast<uint16_t>(w + slot), y);
    for (uint16_t w : {uint16_t{0x0E89}, uint16_t{0x0EF1}}) t.fix_wram_word(static_cast<uint16_t>(w + slot), 0);
    static const uint16_t kLowBob[] = {0, 1, 6, 7};
    t.fix_wram_word(0x28, static_cast<uint16_t>((t.rand16() & ~7) | kLowBob[t.rng_() % 4]));
}

// The oil fire burning on the pass's frame: its drum (the link $1375, a main slot) knocked (event
// $20) in one seed of three; else the active hero within reach of its box in some seeds
// (active_hero_touch, mask 1), the hero's terrain-contact word with all of $1101 and its vertical
// speed negative in half of those, as a hero jumping up from the ground has them.
void oil_fire(RoutineSweep& t, Entry& e) {
    const uint16_t slot = pass_frame(t, e);
    const uint16_t drum = sweep_main_slot(t);
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot), drum);
    if (t.seed_index % 3 == 0) {
        if (drum != slot) t.fix_wram_word(static_cast<uint16_t>(0x1595 + drum), 0x0020);
        return;
    }
    if (drum != slot) t.fix_wram_word(static_cast<uint16_t>(0x1595 + drum), t.rng_() % 2 ? uint16_t{0} : t.rand16());
    const uint16_t hero = active_hero_touch(t, slot, 0x01);
    if (t.seed_index % 3 == 1) {
        t.fix_wram_word(static_cast<uint16_t>(0x12A5 + hero), static_cast<uint16_t>(t.rand16() | 0x1101));
        t.fix_wram_word(static_cast<uint16_t>(0x0EF1 + hero), static_cast<uint16_t>(t.rand16() | 0x8000));
    }
}

// The minigame barrel's touch sound on the pass's frame: its item code ($14C5) 0-7 by seed (the
// codes 1-4 have their own sounds).
void barrel_sound(RoutineSweep& t, Entry& e) {
    sound_frame(t, e);
    t.fix_wram_word(static_cast<uint16_t>(0x14C5 + e.x), static_cast<uint16_t>(t.seed_index % 8));
}

// The item display's ring state (ring_frame) with its controller's DisplayClaim ($13E9) free (not
// negative) in four seeds of five, the active hero within reach of the display's box in some
// seeds (active_hero_touch, mask $41, the touch test's) and the display's item code ($14C5) below
// $12, $12-$14 or $15 and up, by seed (the controller a new main slot with one of the six commands).
void ring_touch(RoutineSweep& t, Entry& e) {
    ring_frame(t, e);
    const uint16_t slot = e.x;
    const uint16_t controller = sweep_main_slot(t);
    t.fix_wram_word(static_cast<uint16_t>(0x11D5 + slot), controller);
    t.fix_wram_word(static_cast<uint16_t>(0x14C5 + controller), static_cast<uint16_t>((t.rng_() % 6) | (t.rand8() << 8)));
    t.fix_wram_word(static_cast<uint16_t>(0x13E9 + controller),
                    t.seed_index % 5 == 4 ? static_cast<uint16_t>(t.rand16() | 0x8000) : static_cast<uint16_t>(t.rand16() & 0x7FFF));
    active_hero_touch(t, slot, 0x41);
    static const uint16_t kFirst[] = {0, 0x12, 0x15};
    static const uint16_t kCount[] = {0x12, 3, 0x20};
    const uint32_t k = t.seed_index % 3;
    t.fix_wram_word(static_cast<uint16_t>(0x14C5 + slot), static_cast<uint16_t>(kFirst[k] + t.rng_() % kCount[k]));
}

// The item display's leaving state (shared_state_frame) with its radius ($1491) spent in half the
// seeds.
void display_leaving(RoutineSweep& t, Entry& e) {
    shared_state_frame(t, e);
    if (t.seed_index % 2 == 0) t.fix_wram_word(static_cast<uint16_t>(0x1491 + e.y), 0);
}

// The boss's blinking movement (shared_state_frame) with its blink timer ($0EBD) at its last frame
// (1), spent (0) or running, by seed.
void boss_blink(RoutineSweep& t, Entry& e) {
    shared_state_frame(t, e);
    static const uint16_t kTimers[] = {1, 0};
    const uint32_t k = t.seed_index % 3;
    t.fix_wram_word(static_cast<uint16_t>(0x0EBD + e.y), k < 2 ? kTimers[k] : static_cast<uint16_t>(2 + t.rng_() % 60));
}

// The minecart's companion spawn on ground_frame: the rider's spawn CODE_B5804C a stub (its init
// script $B5:C623 is cartridge data) that returns the carry it is given (spawned or not), its new
// slot (DP $86) a main slot.
void companion_spawn(RoutineSweep& t, Entry& e) {
    ground_frame(t, e);
    t.fix_wram_word(0x86, sweep_main_slot(t));
    t.fix_stub(lbl::CODE_B5804C, StubReturn::kRtl);
}

// The line-guided platform waiting for a rider on the slot's turn: the active hero within reach of
// its box in some seeds (active_hero_touch, mask $40, the rider search's), falling, no rider before
// (bit 15 of its $1271 clear) and the platform's landing lock ($11D5) run out, in half the seeds.
void platform_rider(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    const uint16_t hero = active_hero_touch(t, slot, 0x40);
    if (t.seed_index % 2 == 0 && hero != slot) {
        t.fix_wram_word(static_cast<uint16_t>(0x0EF1 + hero), static_cast<uint16_t>(t.rand16() | 0x8000));
        t.fix_wram_word(static_cast<uint16_t>(0x1271 + hero), static_cast<uint16_t>(t.rand16() & 0x7FFF));
        t.fix_wram_word(static_cast<uint16_t>(0x11D5 + slot), 0);
    }
}

// A sprite routine on the slot's turn whose defeat test reads the slot's event word ($1595): none
// in half the seeds (no defeat), else seeded.
void turn_no_event(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    if (t.seed_index % 2 == 0) t.fix_wram_word(static_cast<uint16_t>(0x1595 + slot), 0);
}

constexpr const char* kFrame =
    "a sprite routine on the sprite pass's long-call frame (the animation engine's world, D = 0, DB = $80, "
    "binary mode, the slot in X, Y and DP $82, its placement entry, the entrance, the active hero one of the "
    "two): its callees in other banks run for real, and seeded slots, selectors or script pointers send them "
    "over the I/O area; entered by JSL (where it ends in the long return), as the pass enters the type body "
    "whose frame it takes over";
constexpr const char* kPathFrame =
    "a sprite routine on the sprite pass's long-call frame, as for the others, whose path follower's speed "
    "split runs for real: the split's unknown $B6:ABBE-$ABF7 in a plain form";
constexpr const char* kSound =
    "as kFrame; the run reaches a sound request, which the sound CPU stand-in answers (SoundPortToggle $AA)";
constexpr const char* kSpawn =
    "as kFrame; the spawned sprite's init script is cartridge data the fixture leaves zero, which both runs "
    "read alike";
constexpr const char* kSpawnSound =
    "as kSpawn; the run reaches a sound request, which the sound CPU stand-in answers (SoundPortToggle $AA)";
constexpr const char* kShared =
    "as kSound; the shared state routine it runs (Player_CallStateRoutine_Far, numbered through a cartridge "
    "table) answers as a stub";
constexpr const char* kRing =
    "as kShared; its controller is a main slot whose command is one of the six, and the command table "
    "($B6:D7AA, cartridge data) names the six command routines";
constexpr const char* kRingCommand =
    "as kRing, entered as its dispatch jumps to the command: X twice the command number, Y the controller, A the "
    "selector and carry = selector >= $80; the selector all displays, the display's own group or another, by the "
    "seed, and the display's turning speed in its held range, either way (ring_command)";
constexpr const char* kTable =
    "as kFrame; the state table (cartridge data) names the state routines and the state word picks one";

constexpr const char* kGround =
    "as kSound; the ground step's terrain query reaches the terrain handler that the level set-up stores";
constexpr const char* kMinecartGround = "as kGround; the cart's two link words $1375 and $13E9 each none or a main "
                                        "slot, as the spawns store them (slot_links)";
constexpr const char* kTableTurn = "as kTable, on the sprite pass's whole turn of the slot (as kTurn)";
constexpr const char* kMinigame =
    "as kSound; the controller's kind is one of the seven and its phase one the sub-controller names; the "
    "dispatch tables ($B6:CA77, $CA91, $CBA2, $CDD5, $CEA6, $D0FD, cartridge data) name their routines";
constexpr const char* kColourRamp =
    "as kSound; the colour ramp's state word $1E0F is one of the six its table ($B6:D0FD, cartridge data) "
    "names";

constexpr const char* kTurn =
    "a sprite routine on the sprite pass's long-call frame (sprite_turn): the slot in X, Y and DP $82 with its "
    "animation script as the engine has it, DB = $80, binary mode; the terrain handler, the sound CPU stand-in, "
    "the speed approach's rate table and the shared state routines as stubs, as the pass's world gives them "
    "(seeded script pointers, handler words and table indices send the run through arbitrary bytes)";
constexpr const char* kMinecartTurn = "as kTurn; the cart's two link words $1375 and $13E9 each none or a main slot, "
                                      "as the spawns store them (slot_links)";
// The path follower's speed split (CODE_B6ABB1) hands its frame to the
// interpreter at $B6:ABBE by a jump (its partial listing), which inside a
// scheduler run yields every translated frame to it (the runtime's hand-off):
// the caller's code after the path follower's call runs interpreted.
constexpr const char* kAfterThePathFollower =
    "the path follower's speed split CODE_B6ABB1 hands its frame to the interpreter at $B6:ABBE (its partial "
    "listing), which inside a scheduler run yields the caller's frames to it too: the code after the path "
    "follower's call runs interpreted";
constexpr const char* kPathTurn = "as kTurn; the path follower's speed split runs for real, its unknown "
                                  "$B6:ABBE-$ABF7 in a plain form";

const RuleFile kRules{
    {.label = "CODE_B6AD8B",
     .why = kPathTurn,
     .jsl = true,
     .fix = path_turn,
     .interpreted = kAfterThePathFollower,
     .interpreted_blocks = {{0xB6ADA1, 0xB6ADE7}}},
    {.label = "CODE_B6AC8D",
     .why = "as kTurn: the platform's rider test runs the shared state routines, stubs on the pass's turn (their "
            "table is cartridge data the image leaves zero, so the dispatch would run from $BF:0000)",
     .jsl = true,
     .fix = platform_rider},
    {.label = "CODE_B6AA4F",
     .why = "as kPathFrame; the path pointer on the path's end record in half the seeds (path_end)",
     .jsl = true,
     .fix = path_end,
     .interpreted = kAfterThePathFollower,
     .interpreted_blocks = {{0xB6AA5A, 0xB6AA7B}}},
    {.label = "CODE_B6B087", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_B6A70E", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_B6A77F",
     .why = "as kFrame, the life balloon's flight: both axes on their targets, one or none (balloon_flight)",
     .jsl = true,
     .fix = balloon_flight},
    {.label = "CODE_B6A719", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_B6A7D0", .why = "a state routine its dispatcher reaches on the long path: it returns by RTL", .jsl = true},
    {.label = "CODE_B6A7D5", .why = "a state routine its dispatcher reaches on the long path: it returns by RTL", .jsl = true},
    {.label = "CODE_B6A7DA", .why = "a state routine its dispatcher reaches on the long path: it returns by RTL", .jsl = true},
    {.label = "CODE_B6A73D", .why = kSound, .jsl = true, .fix = sound_frame},
    {.label = "CODE_B6A7F4", .why = kSound, .jsl = true, .fix = sound_frame},
    {.label = "CODE_B6A7FC", .why = kSound, .jsl = true, .fix = sound_frame},
    {.label = "CODE_B6A7EF", .why = kSound, .jsl = true, .fix = sound_frame},
    {.label = "CODE_B6A7F9", .why = kSound, .jsl = true, .fix = sound_frame},
    {.label = "CODE_B6A890", .why = kTurn, .jsl = true, .fix = turn},
    {.label = "CODE_B6A929", .why = kTurn, .jsl = true, .fix = turn},
    {.label = "CODE_B6A8B6",
     .why = "as kSound, the lives display's count state: its words as its states count them (lives_words)",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) {
         sound_frame(t, e);
         lives_words(t, e.x);
     }},
    {.label = "CODE_B6A868", .why = kSound, .jsl = true, .fix = sound_frame},
    {.label = "CODE_B6A6F0", .why = kTableTurn, .jsl = true, .fix = table(0xB6A6FA, 0x1029, {&lbl::CODE_B6A70E, &lbl::CODE_B6A719, &lbl::CODE_B6A77F, &lbl::CODE_B6A7B0, &lbl::CODE_B6A7D0, &lbl::CODE_B6A7D5, &lbl::CODE_B6A7DA, &lbl::CODE_B6A7EF, &lbl::CODE_B6A7F4, &lbl::CODE_B6A7F9}, false, true)},
    {.label = "CODE_B6A880", .why = kTableTurn, .jsl = true, .fix = table(0xB6A88A, 0x1029, {&lbl::CODE_B6A895, &lbl::CODE_B6A8B6, &lbl::CODE_B6A901}, false, true)},
    {.label = "CODE_B6C313",
     .why = "as kFrame, the oil fire burning: its drum knocked, or the active hero near it, jumping from the "
            "ground or not (oil_fire)",
     .jsl = true,
     .fix = oil_fire},
    {.label = "CODE_B6CA89", .why = kTableTurn, .jsl = true, .fix = table(0xB6CA91, 0x1561, {&lbl::CODE_B6CA9D, &lbl::CODE_B6CADE, &lbl::CODE_B6CB56, &lbl::CODE_B6CB6D, &lbl::CODE_B6CB77, &lbl::CODE_B6CB90}, false, true)},
    {.label = "CODE_B6D0F0", .why = kColourRamp, .jsl = true, .fix = colour_ramp_frame},
    {.label = "CODE_B69DF8",
     .why = "as kMinecartTurn; the cart on the ground (its surface distance $1631 0) in half the seeds",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) {
         const uint16_t slot = sprite_turn(t, e);
         slot_links(t, slot);
         if (t.seed_index % 2 == 0) t.fix_wram_word(static_cast<uint16_t>(0x1631 + slot), 0);
     }},
    {.label = "CODE_B69B65", .why = kTurn, .jsl = true, .fix = turn},
    {.label = "CODE_B69C3C", .why = kTurn, .jsl = true, .fix = turn},
    {.label = "CODE_B69D29", .why = kTurn, .jsl = true, .fix = turn},
    {.label = "CODE_B69CB0", .why = kMinecartGround, .jsl = true, .fix = minecart_ground_frame},
    {.label = "CODE_B69DBB", .why = kMinecartTurn, .jsl = true, .fix = minecart_turn},
    {.label = "CODE_B68746",
     .why = "as kTurn; the slot's event word none in half the seeds (turn_no_event: the defeat test passes)",
     .jsl = true,
     .fix = turn_no_event},
    {.label = "CODE_B6B324",
     .why = "the sprite palette slots free or naming palettes of the ROM table at $BC:81CC, D = 0, binary mode "
            "(palette_slots): a seeded id reads past the table into the I/O area",
     .jsl = true, .fix = palette_slots},
    {.label = "CODE_B6B10D",
     .why = "as for CODE_B6B324: the sprite palette slots free or naming palettes of the ROM table at $BC:81CC, "
            "D = 0, binary mode (palette_slots), as the fade state machine's switch-on leaves them",
     .jsl = true, .fix = palette_slots},
    {.label = "CODE_B6D790", .why = kRing, .fix = ring_frame},
    {.label = "CODE_B6D7CC", .why = kRingCommand, .fix = ring_command(2)},
    {.label = "CODE_B6D7EE", .why = kRingCommand, .fix = ring_command(3)},
    {.label = "CODE_B6D81F", .why = kRingCommand, .fix = ring_command(4)},
    {.label = "CODE_B6D836", .why = kRingCommand, .fix = ring_command(5)},
    {.label = "CODE_B6D551", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_B6F4AC", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_B6CEAE",
     .why = "as kFrame, the item-order game's checking state: the report, the item's number (in order, out of "
            "order or special, the reaction table naming the four reactions), the progress count and total and "
            "the item's countdown as the game's states leave them (item_check)",
     .jsl = true,
     .fix = item_check},
    {.label = "CODE_B69D72",
     .why = "as kGround; the companion's spawn a stub whose carry and new slot stand for its result (companion_spawn)",
     .jsl = true,
     .fix = companion_spawn},
    {.label = "CODE_B69EC1", .why = kTurn, .jsl = true, .fix = turn},
    {.label = "CODE_B69C02", .why = "as kTableTurn; the event word 8 (another cart ran into this one) in one seed of four", .jsl = true, .fix = [](RoutineSweep& t, Entry& e) { table(0xB69C18, 0x1029, {&lbl::CODE_B69C3C, &lbl::CODE_B69C4E, &lbl::CODE_B69C62, &lbl::CODE_B69CB0, &lbl::CODE_B69CD6, &lbl::CODE_B69CFC, &lbl::CODE_B69D29, &lbl::CODE_B69D3F, &lbl::CODE_B69D59, &lbl::CODE_B69D6A, &lbl::CODE_B69D72, &lbl::CODE_B69DBB, &lbl::CODE_B69DF8, &lbl::CODE_B69E1C, &lbl::CODE_B69E67, &lbl::CODE_B69E97, &lbl::CODE_B69EC1, &lbl::CODE_B69EF1}, false, true)(t, e);
         if (t.seed_index % 4 == 0) t.fix_wram_word(static_cast<uint16_t>(0x1595 + e.y), 8);
     }},
    {.label = "CODE_B6F39B", .why = "a state routine its dispatcher reaches on the long path: it returns by RTL", .jsl = true},
    {.label = "CODE_B6F49D", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_B6F4D3", .why = kShared, .jsl = true, .fix = shared_state_frame},
    {.label = "CODE_B6F4E0", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_B6F4F2",
     .why = "as kPathFrame; the path pointer on the path's end record in half the seeds (path_end)",
     .jsl = true,
     .fix = path_end,
     .interpreted = kAfterThePathFollower,
     .interpreted_blocks = {{0xB6F4FD, 0xB6F517}}},
    {.label = "CODE_B6F4B0",
     .why = "as kTurn, a state routine its dispatcher reaches on the long path (it returns by RTL): its contact "
            "and position steps read the slot's frame and box words, which a seeded slot takes from the I/O area",
     .jsl = true,
     .fix = turn},
    {.label = "CODE_B6F51A", .why = kTurn, .jsl = true, .fix = turn},
    {.label = "CODE_B6F489",
     .why = "as kTable; the path follower's speed split CODE_B6ABB1 answers as a stub: an effect body that "
            "yields at its entry, whose listing leaves $B6:ABBE-$ABF7 to the player's cartridge, so a run "
            "resumed there would interpret the fixture's zero bytes",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) {
         table(0xB6F493, 0x1029,
               {&lbl::CODE_B6F4D3, &lbl::CODE_B6F4E0, &lbl::CODE_B6F4F2, &lbl::CODE_B6F51A, &lbl::CODE_B6F521})(t, e);
         t.fix_stub(lbl::CODE_B6ABB1, StubReturn::kRts);
     }},
    {.label = "CODE_B6F39F", .why = kSpawnSound, .fix = sound_frame},
    {.label = "CODE_B6C12D",
     .why = "as kFrame, the butterfly: arrived or flying, its target near its place or farther, its speeds small "
            "(butterfly)",
     .jsl = true,
     .fix = butterfly_at_target},
    {.label = "CODE_B6C233", .why = kTable, .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             place_state_table(t, 0xB6C23E, 0x1029, sprite_turn(t, e), {&lbl::CODE_B6C242, &lbl::CODE_B6C27E});
         }},
    {.label = "CODE_B6C27E", .why = kTurn, .jsl = true, .fix = turn},
    {.label = "CODE_B6C2D4", .why = kTableTurn, .jsl = true, .fix = table(0xB6C2DF, 0x1029, {&lbl::CODE_B6C2E3, &lbl::CODE_B6C313}, false, true)},
    {.label = "CODE_B6C4CF",
     .why = "as kTableTurn, the breakable wall's dispatcher; the wall's destination ($1375) an entrance 0-255 and "
            "its progress mark ($12D9) 0-15, as its placement gives them (a seeded mark turns the mark's rotation "
            "loop in CODE_BCB912 up to 65,535 times)",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) {
         table(0xB6C4DA, 0x1029, {&lbl::CODE_B6C4EC, &lbl::CODE_B6C521, &lbl::CODE_B6C522, &lbl::CODE_B6C562,
                                  &lbl::CODE_B6C599, &lbl::CODE_B6C62D, &lbl::CODE_B6C638, &lbl::CODE_B6C694},
               false, true)(t, e);
         t.fix_wram_word(static_cast<uint16_t>(0x1375 + e.y), static_cast<uint16_t>(t.rng_() % 256));
         t.fix_wram_word(static_cast<uint16_t>(0x12D9 + e.y), static_cast<uint16_t>(t.rng_() % 16));
     }},
    {.label = "CODE_B6C62D", .why = kTurn, .jsl = true, .fix = turn},
    {.label = "CODE_B6C661", .why = kSpawnSound, .fix = sound_frame},
    {.label = "CODE_B6CA6F", .why = kMinigame, .jsl = true, .fix = minigame_frame},
    {.label = "CODE_B6836E", .why = kTableTurn, .jsl = true,
     .fix = table(0xB68378, 0x1029, {&lbl::CODE_B68384, &lbl::CODE_B6846C, &lbl::CODE_B684E6, &lbl::CODE_B6851C,
                                     &lbl::CODE_B6856D, &lbl::CODE_B68574}, false, true)},
    {.label = "CODE_B68384",
     .why = "as kFrame; FrameCounter on an effect frame in half the seeds, the effect's spawn a stub whose carry and new "
            "slot stand for its result (token_float)",
     .jsl = true,
     .fix = token_float},
    {.label = "CODE_B683D2",
     .why = "as kSound; the token's kind and the kind counters 0-3 as the collections count them (token_collect)",
     .jsl = true,
     .fix = token_collect},
    {.label = "CODE_B6856D", .why = kSound, .jsl = true, .fix = sound_frame},
    {.label = "CODE_B6C6E8", .why = kTableTurn, .jsl = true,
     .fix = table(0xB6C6F2, 0x1029, {&lbl::CODE_B6C70C, &lbl::CODE_B6C73F, &lbl::CODE_B6C75E, &lbl::CODE_B6C780,
                                     &lbl::CODE_B6C7A8, &lbl::CODE_B6C7E8, &lbl::CODE_B6C8AC, &lbl::CODE_B6C960,
                                     &lbl::CODE_B6C97B, &lbl::CODE_B6C9A5, &lbl::CODE_B6C9C1, &lbl::CODE_B6C9E6,
                                     &lbl::CODE_B6CA6F}, false, true)},
    {.label = "CODE_B6CB3E", .why = kSound, .jsl = true, .fix = sound_frame},
    {.label = "CODE_B6CB9A", .why = kTableTurn, .jsl = true, .fix = table(0xB6CBA2, 0x1561, {&lbl::CODE_B6CBAA, &lbl::CODE_B6CC20, &lbl::CODE_B6CC53, &lbl::CODE_B6CC8B}, false, true)},
    {.label = "CODE_B6CDD9", .why = "a state routine its dispatcher reaches on the long path: it returns by RTL", .jsl = true},
    {.label = "CODE_B6CF7B",
     .why = "the item-order game's reward state on the pass's frame (reward_state): the message argument, the "
            "reward word (an item code or a reward sprite's script) and the reward item as the game leaves "
            "them; the spawns and the sound request stubs",
     .jsl = true,
     .fix = reward_state},
    {.label = "CODE_B6CFDE",
     .why = "the reward display as the reward state calls it (reward_display): A an item code with its zero "
            "flag, the new slot a main slot; the spawn and the sound request stubs",
     .fix = reward_display},
    {.label = "CODE_B6D0D7", .why = kSpawnSound, .fix = sound_frame},
    {.label = "CODE_B6D109", .why = "a state routine its dispatcher reaches on the long path: it returns by RTL", .jsl = true},
    {.label = "CODE_B6D22D", .why = kSpawn, .fix = frame},
    {.label = "CODE_B6D31E", .why = kSpawnSound, .jsl = true, .fix = sound_frame},
    {.label = "CODE_B6D364", .why = "as kSound; the barrel's item code 0-7 by seed (barrel_sound)", .fix = barrel_sound},
    {.label = "CODE_B6D4A3", .why = kTableTurn, .jsl = true, .fix = table(0xB6D4AD, 0x1029, {&lbl::CODE_B6D4C9, &lbl::CODE_B6D4CA, &lbl::CODE_B6D4DB, &lbl::CODE_B6D4EC, &lbl::CODE_B6D551, &lbl::CODE_B6D56D, &lbl::CODE_B6D5DC, &lbl::CODE_B6D5FD, &lbl::CODE_B6D62A, &lbl::CODE_B6D654, &lbl::CODE_B6D661, &lbl::CODE_B6D6A3, &lbl::CODE_B6D6BC, &lbl::CODE_B6D71C}, false, true)},
    {.label = "CODE_B6D4CA", .why = kTurn, .jsl = true, .fix = turn},
    {.label = "CODE_B6D4EC", .why = kTurn, .jsl = true, .fix = turn},
    {.label = "CODE_B6D4F7",
     .why = "as kTurn, a state routine its dispatcher reaches on the long path (it returns by RTL): the contact "
            "test walks the slots from the active hero's, whose selector the pass keeps 1 or 2 (a seeded one "
            "starts the walk past the slot table, over the I/O area)",
     .jsl = true,
     .fix = turn},
    {.label = "CODE_B6D56D",
     .why = "as kRing; the claim free or taken, the active hero near the display in some seeds, the item code "
            "of each feedback (ring_touch)",
     .jsl = true,
     .fix = ring_touch},
    {.label = "CODE_B6D5DC", .why = kShared, .jsl = true, .fix = shared_state_frame},
    {.label = "CODE_B6D5FD", .why = "as kShared; the radius spent in half the seeds (display_leaving)", .jsl = true, .fix = display_leaving},
    {.label = "CODE_B6D62A", .why = kTurn, .jsl = true, .fix = turn},
    {.label = "CODE_B6D654", .why = kTurn, .jsl = true, .fix = turn},
    {.label = "CODE_B6D6A3", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_B6D6BC", .why = kTurn, .jsl = true, .fix = turn},
    {.label = "CODE_B6D71C",
     .why = "as kSound, an item display homing in on the active hero: near the hero as the homing steps bring it, "
            "its speeds small (homing_item)",
     .jsl = true,
     .fix = homing_item},
    {.label = "CODE_B6D94A", .why = kTurn, .jsl = true, .fix = turn},
    {.label = "CODE_B6D9F0", .why = kShared, .jsl = true, .fix = shared_state_frame},
    {.label = "CODE_B6D9FF", .why = "as kShared; the blink timer at its last frame, spent or running (boss_blink)", .jsl = true, .fix = boss_blink},
    {.label = "CODE_B6DAFD", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_B6DB14", .why = kTurn, .jsl = true, .fix = turn},
    {.label = "bank_B6_DAC8", .why = kTurn, .jsl = true, .fix = turn},
    // ---- the barrel's item cycling: the entry taker and the cycling state reach its item sound
    {.label = "CODE_B6D2E4", .why = kSound, .jsl = true, .fix = sound_frame},
    {.label = "CODE_B6D338", .why = kSound, .jsl = true, .fix = sound_frame},
    // The list walk and the states that run into it take an entry through the entry taker.
    {.label = "CODE_B6D300", .why = kSound, .jsl = true, .fix = sound_frame},
    {.label = "CODE_B6D2F9", .why = kSound, .jsl = true, .fix = sound_frame},
    {.label = "CODE_B6D428",
     .why = "as kTurn, the minigame barrel's reload: its links $1375 and $13E9 (the item display at $13E9) none or "
            "a main slot (slot_links; the hit test it jumps to reads the slot linked at $1375)",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { slot_links(t, sprite_turn(t, e)); }},
    // ---- end of the barrel's item cycling
    // ---- the oil drum's state dispatcher: without its table in the image the jump lands in WRAM and runs
    //      seeded bytes, whose wild path reaches the I/O area and the screen set-ups
    {.label = "CODE_B6C299", .why = kTableTurn, .jsl = true, .fix = table(0xB6C2A4, 0x1029, {&lbl::CODE_B6C2A8, &lbl::CODE_B6C2C4}, false, true)},
    // ---- end of the oil drum's state dispatcher
};

} // namespace

// The flying rock's type main (game/tests/bf/hero_input_actions_sweep.cpp) jumps to its behaviour,
// CODE_B6C212, which runs on the sprite pass's frame as its own rule has it.
void flying_rock_main(RoutineSweep& t, Entry& e) { pass_frame(t, e); }

} // namespace routine_sweep
