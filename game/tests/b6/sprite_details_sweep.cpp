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

// The collected-token count display: its step counter ($152D) 0-10 by the seed (seed mod 11),
// and its call counter ($1375) 0 (the next step now) in the seeds of every other run of eleven,
// else 1-20, as the display counts them: each step is taken within the seeds.
void token_count(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    const bool step_now = (t.seed_index / 11) % 2 == 0;
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot), step_now ? uint16_t{0} : static_cast<uint16_t>(1 + t.rng_() % 20));
    t.fix_wram_word(static_cast<uint16_t>(0x152D + slot), static_cast<uint16_t>(t.seed_index % 11));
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

// A minecart rider's pose or idle step as the riders' frames (CODE_B6A0CB, CODE_B6A0E4) call it:
// DB = $B6 (their PHK, PLB), A one of the riders' frame bases ($06C4, $0EB4, $1CF0), Y the rider
// (a hero's slot 2 or 4), DP $4C the pose index 0-16 (8, the idle pose, in half the seeds), the rider's idle step ($116D) 0-15, its timer ($1105) 0-2 and
// its frame ($0D11) none (hidden) or shown; the idle frames' table ($B6:A18B, cartridge data).
void rider_pose(RoutineSweep& t, Entry& e) {
    sprite_turn(t, e);
    static const uint16_t kBases[] = {0x1CF0, 0x0EB4, 0x06C4};
    e.db = 0xB6;
    e.a = kBases[t.rng_() % 3];
    e.y = static_cast<uint16_t>(2 + 2 * (t.rng_() % 2));
    t.fix_wram_word(0x4C, t.rng_() % 2 ? uint16_t{8} : static_cast<uint16_t>(t.rng_() % 17));
    t.fix_wram_word(static_cast<uint16_t>(0x116D + e.y), static_cast<uint16_t>(t.rng_() % 16));
    t.fix_wram_word(static_cast<uint16_t>(0x1105 + e.y), static_cast<uint16_t>(t.rng_() % 3));
    t.fix_wram_word(static_cast<uint16_t>(0x0D11 + e.y), t.rng_() % 4 ? static_cast<uint16_t>(4 * (1 + t.rng_() % 0x800)) : uint16_t{0});
    for (uint32_t k = 0; k < 18; ++k) t.fix_rom_word(0xB6A18Bu + 2 * k, static_cast<uint16_t>(4 * (t.rng_() % 16)));
}

// An item display's blink as its states call it: X the display (CurrentSpriteSlot), its controller
// ($11D5) a main slot whose DisplayClaim ($13E9) names the display (its low five bits) or another,
// the display's sparkle countdown ($0DED) 0 or running, its blink counter ($0F59), its blink
// enable ($0DB9) 0 or set, the controller's DisplayPointer ($1375) its ItemNumber ($1209) or
// another, its frame ($0D11) none or shown.
void display_blink(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    const uint16_t controller = sweep_main_slot(t);
    t.fix_wram_word(static_cast<uint16_t>(0x11D5 + slot), controller);
    t.fix_wram_word(static_cast<uint16_t>(0x13E9 + controller),
                    static_cast<uint16_t>((t.rand16() & 0xFFE0) | (t.rng_() % 2 ? slot & 0x1F : t.rand8() & 0x1F)));
    t.fix_wram_word(static_cast<uint16_t>(0x0DED + slot), t.rng_() % 2 ? uint16_t{0} : static_cast<uint16_t>(1 + t.rng_() % 60));
    t.fix_wram_word(static_cast<uint16_t>(0x0DB9 + slot), t.rng_() % 3 ? uint16_t{1} : uint16_t{0});
    const uint16_t number = static_cast<uint16_t>(t.rng_() % 8);
    t.fix_wram_word(static_cast<uint16_t>(0x1209 + slot), number);
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + controller), t.rng_() % 2 ? number : static_cast<uint16_t>(t.rng_() % 8));
    t.fix_wram_word(static_cast<uint16_t>(0x0D11 + slot), t.rng_() % 4 ? static_cast<uint16_t>(4 * (1 + t.rng_() % 0x800)) : uint16_t{0});
}

// The line platform's push for a hero who stepped off, as the platform's states call it: X the
// platform (sprite_turn), its rider history ($1271) with bits 15-14 %01 (a rider last frame, none
// now) in half the seeds; the active hero's collision flags ($12A5) riding now and before (bits 4
// and 12) or not, its Y speed falling or rising and its X speed either way.
void platform_push(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    t.fix_wram_word(static_cast<uint16_t>(0x1271 + slot),
                    static_cast<uint16_t>((t.rand16() & 0x3FFF) | (t.rng_() % 2 ? 0x4000 : (t.rand16() & 0xC000))));
    const uint16_t selector = static_cast<uint16_t>(1 + t.rng_() % 2);
    t.fix_wram_word(wram::ActiveHeroSelector, selector);
    const uint16_t hero = static_cast<uint16_t>(2 * selector);
    t.fix_wram_word(static_cast<uint16_t>(0x12A5 + hero), static_cast<uint16_t>((t.rand16() & ~0x1010) | (t.rng_() % 3 ? 0 : 0x1010)));
}

// The large token's effect sprites on its turn: FrameCounter on a multiple of 16 in half the
// seeds; the spawn CODE_B5801C a stub (its init script $B5:8C5F is cartridge data) that returns the
// carry it is called with, its new slot (DP $86) an extra slot.
void token_effect(RoutineSweep& t, Entry& e) {
    sprite_turn(t, e);
    t.fix_wram_word(wram::FrameCounter, static_cast<uint16_t>(t.rng_() % 2 ? t.rand16() & 0xFFF0 : t.rand16() | 1));
    t.fix_wram_word(0x86, static_cast<uint16_t>(0x34 + 2 * (t.rng_() % 32)));
    t.fix_stub(lbl::CODE_B5801C, StubReturn::kRtl);
}

// The light-gimmick controller's duplicate test on its turn: in half the seeds another main slot
// (6-$32) holds a sprite of the controller's own type, as when a second controller is spawned;
// the freeing CODE_BDF488 a stub.
void gimmick_duplicate(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    const uint16_t type = static_cast<uint16_t>(1 + t.rng_() % 0x7F);
    t.fix_wram_word(static_cast<uint16_t>(0x0D45 + slot), type);
    if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x0D45 + 6 + 2 * (t.rng_() % 23)), type);
    t.fix_stub(lbl::CODE_BDF488, StubReturn::kRtl);
}

// The oil fire's drum creation on its turn: the spawn CODE_B5804C a stub (its init script $B5:8933
// is cartridge data) that returns the entry's carry (created or not), its new slot (DP $86) a main
// slot; the off-screen check a stub.
void fire_drum(RoutineSweep& t, Entry& e) {
    sprite_turn(t, e);
    t.fix_wram_word(0x86, sweep_main_slot(t));
    t.fix_stub(lbl::CODE_B5804C, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BDF4DF, StubReturn::kRtl);
}

// The item display's frame setter as the display's states and the reward display call it: X the
// display (a main slot, CurrentSpriteSlot another), A an item code 0-15 or (one seed in four) a
// special one $80-$83, the display's ItemCode the same; the item display table ($B6:F0C8, six
// bytes a code: frame, the compare word, the y offset; cartridge data) of frames, compare words 0
// or small and offsets.
void display_frame(RoutineSweep& t, Entry& e) {
    sprite_turn(t, e);
    e.x = sweep_main_slot(t);
    e.a = t.rng_() % 4 ? static_cast<uint16_t>(t.rng_() % 16) : static_cast<uint16_t>(0x80 + t.rng_() % 4);
    t.fix_wram_word(static_cast<uint16_t>(0x14C5 + e.x), e.a);
    for (uint32_t c = 0; c < 17; ++c) {
        const uint32_t r = 0xB6F0C8u + 6 * c;
        t.fix_rom_word(r, static_cast<uint16_t>(4 * (1 + t.rng_() % 0x800)));
        t.fix_rom_word(r + 2, t.rng_() % 2 ? uint16_t{0} : static_cast<uint16_t>(1 + t.rng_() % 16));
        t.fix_rom_word(r + 4, static_cast<uint16_t>(-0x20 + static_cast<int>(t.rng_() % 0x40)));
    }
}

// One rider's frame as the riders' frames (CODE_B6A0CB) run it: DB = $B6, Y the rider (a hero's
// slot 2 or 4, or 0 for none) with the zero flag of its load, DP $4C the pose index 0-16, the
// rider's type ($0D45) 1 or 2 (the two heroes' kinds) or another, its flip bit set or clear; the
// pose step below it as rider_pose gives it.
void rider_frame(RoutineSweep& t, Entry& e) {
    rider_pose(t, e);
    e.y = t.rng_() % 5 ? static_cast<uint16_t>(2 + 2 * (t.rng_() % 2)) : uint16_t{0};
    e.flags = static_cast<uint8_t>((e.flags & ~0x82) | (e.y == 0 ? 0x02 : 0));
    static const uint16_t kTypes[] = {1, 2, 3};
    t.fix_wram_word(static_cast<uint16_t>(0x0D45 + e.y), kTypes[t.rng_() % 3]);
}

// The oil fire's phase timer as the fire's states and its animation callbacks run it: its countdown
// ($145D) 0 (stopped), 1 (the next phase now) or more; its phase list (cartridge data, here in free
// ROM at $B6:FE00) of lengths 1-60 with a loop marker (bit 15 set, then the loop's address) at its
// end, the fire's pointer ($13E9) at one of its words.
void fire_phases(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    const uint32_t k = t.rng_() % 3;
    t.fix_wram_word(static_cast<uint16_t>(0x145D + slot), k == 0 ? uint16_t{0} : k == 1 ? uint16_t{1} : static_cast<uint16_t>(2 + t.rng_() % 60));
    constexpr uint32_t kList = 0xB6FE00;
    const uint32_t n = 1 + t.rng_() % 4;
    for (uint32_t i = 0; i < n; ++i) t.fix_rom_word(kList + 2 * i, static_cast<uint16_t>(1 + t.rng_() % 60));
    t.fix_rom_word(kList + 2 * n, 0x8000);
    t.fix_rom_word(kList + 2 * n + 2, static_cast<uint16_t>(kList));
    t.fix_wram_word(static_cast<uint16_t>(0x13E9 + slot), static_cast<uint16_t>((kList & 0xFFFF) + 2 * (t.rng_() % (n + 1))));
}

// An item display's sparkle burst as its states call it: its sparkle count ($0DED) 0 or running,
// FrameCounter either parity; the sparkle's spawn CODE_B5801C a stub returning the entry's carry,
// its new slot (DP $86) an extra slot.
void sparkle_burst(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    t.fix_wram_word(static_cast<uint16_t>(0x0DED + slot), t.rng_() % 4 ? static_cast<uint16_t>(1 + t.rng_() % 60) : uint16_t{0});
    t.fix_wram_word(0x86, static_cast<uint16_t>(0x34 + 2 * (t.rng_() % 32)));
    t.fix_stub(lbl::CODE_B5801C, StubReturn::kRtl);
}

// The projectile launch as the animation callback bank_BE_DBE1 runs it on the thrower's turn: the
// spawn CODE_B5804C a stub (its init script $B5:8CED is cartridge data) returning the entry's carry
// (launched or not), its new slot (DP $86) a main slot; the thrower facing either way.
void projectile_launch(RoutineSweep& t, Entry& e) {
    sprite_turn(t, e);
    t.fix_wram_word(0x86, sweep_main_slot(t));
    t.fix_stub(lbl::CODE_B5804C, StubReturn::kRtl);
}

// The boss's throw as its animation script's callback runs it: X the boss (the turn's slot), DB =
// $BE (the animation engine's); the spawn CODE_B5804C a stub (its init script $B5:F483 is
// cartridge data) returning the entry's carry (thrown or not), its new slot (DP $86) a main slot;
// the boss facing either way.
void boss_throw(RoutineSweep& t, Entry& e) {
    e.x = sprite_turn(t, e);
    e.db = 0xBE;
    t.fix_wram_word(0x86, sweep_main_slot(t));
    t.fix_stub(lbl::CODE_B5804C, StubReturn::kRtl);
}

const RuleFile kRules{
    {.label = "bank_B6_DA8D",
     .why = "the boss's throw as its animation callback runs it (boss_throw): X the boss, DB = $BE, the spawn a "
            "stub whose carry and new slot stand for its result",
     .jsl = true,
     .fix = boss_throw},
    {.label = "CODE_B695CB",
     .why = "the projectile launch on the thrower's turn (projectile_launch): the spawn a stub whose carry and "
            "new slot stand for its result",
     .jsl = true,
     .fix = projectile_launch},
    {.label = "CODE_B6D8D9",
     .why = "an item display's sparkle burst as its states call it (sparkle_burst): the sparkle count running or "
            "spent, FrameCounter either parity; the spawn a stub",
     .fix = sparkle_burst},
    {.label = "CODE_B6C395",
     .why = "the oil fire's phase timer (fire_phases): its countdown stopped, at its end or running, a phase "
            "list of the cartridge's form with its loop marker, the pointer on it",
     .jsl = true,
     .fix = fire_phases},
    {.label = "CODE_B6A0E4",
     .why = "one rider's frame as the riders' frames run it (rider_frame): a hero rider or none with its zero "
            "flag, the pose index, the rider's type 1, 2 or another",
     .fix = rider_frame},
    {.label = "CODE_B6D466",
     .why = "the item display's frame setter as the display's states call it (display_frame): an item code of "
            "the game's or a special one, the display's ItemCode the same, the item display table of the "
            "cartridge's form",
     .fix = display_frame},
    {.label = "CODE_B6FB3B",
     .why = "the large token's effect sprites on its turn: FrameCounter on a tick or not, the spawn a stub "
            "(token_effect)",
     .fix = token_effect},
    {.label = "CODE_B6BF66",
     .why = "the light-gimmick controller's duplicate test on its turn: a second controller of its type in the "
            "main slots or none (gimmick_duplicate); the freeing a stub",
     .fix = gimmick_duplicate},
    {.label = "CODE_B6C2E3",
     .why = "the oil fire's drum creation on its turn: the spawn a stub whose carry and new slot stand for its "
            "result (fire_drum)",
     .jsl = true,
     .fix = fire_drum},
    {.label = "CODE_B6AE72",
     .why = "the line platform's push as its states call it (platform_push): the rider history just left or not, "
            "the active hero riding or not",
     .fix = platform_push},
    {.label = "CODE_B6A126",
     .why = "a minecart rider's pose step as the cart's pose steps call it (rider_pose): a frame base, a hero "
            "rider, the pose index (the idle pose 8 in half the seeds), the rider's idle step, timer and frame, "
            "and the idle frames' table of the cartridge",
     .fix = rider_pose},
    {.label = "CODE_B6D87B",
     .why = "an item display's blink as its states call it (display_blink): the controller's claim naming it or "
            "another, its sparkle countdown, blink counter and enable, the controller's pointer at its item or "
            "not",
     .fix = display_blink},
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
