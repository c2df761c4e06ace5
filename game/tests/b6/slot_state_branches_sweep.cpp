// Sweep rules of bank $B6: sprite state routines and their helpers whose branches turn on words
// of the current sprite's slot (a countdown at its end, an event word, a link, a target reached)
// or of the active hero. Each runs on the sprite pass's long-call frame (sprite_turn: D = 0,
// DB = $80, binary mode, the slot in X, Y and DP $82), and the slot's words are those the
// routine's own states leave: a countdown at its last frame or running, an axis on its target
// or away from it, an event word none, the one the routine reacts to, or another. The seed's
// index picks the case, so that each is met within the seeds of bases 0-50.
#include "sweep_fixers.h"
#include "recomp_labels.h"
#include "wram/shared.h"

#include <cstdint>

namespace routine_sweep {
namespace {

uint16_t r(RoutineSweep& t, uint32_t n) { return static_cast<uint16_t>(t.rng_() % n); }
void word(RoutineSweep& t, uint32_t at, uint16_t slot, uint16_t v) {
    t.fix_wram_word(static_cast<uint16_t>(at + slot), v);
}

// The active hero (ActiveHeroSelector 1 or 2) and its slot (2 or 4), as Player_GetIndexOffset
// answers it.
uint16_t active_hero(RoutineSweep& t) {
    const uint16_t selector = static_cast<uint16_t>(1 + r(t, 2));
    t.fix_wram_word(wram::ActiveHeroSelector, selector);
    return static_cast<uint16_t>(2 * selector);
}

// The collected token's flight (CODE_B6846C, state 2 after the collection CODE_B683D2): the count
// ($14F9) 1-3 as the collection stores it; the first image on its target ($1375, $14C5) and the
// two slides ($0EBD, $0F59) within a step ($40) of their end, which they snap to, in one seed of
// two, else the first image off its target and each slide more than a step below its end, which
// it moves a step toward.
void token_flight(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    word(t, 0x14F9, slot, static_cast<uint16_t>(1 + t.seed_index % 3));
    const uint16_t x = t.rand16(), y = static_cast<uint16_t>(0x0800 + r(t, 0x300));
    word(t, 0x1375, slot, x);
    word(t, 0x14C5, slot, y);
    if (t.seed_index % 2 == 0) {
        word(t, 0x0B19, slot, x);
        word(t, 0x0B8D, slot, y);
        word(t, 0x0EBD, slot, static_cast<uint16_t>(y - r(t, 0x40)));
        word(t, 0x0F59, slot, static_cast<uint16_t>(y - r(t, 0x40)));
    } else {
        word(t, 0x0B19, slot, static_cast<uint16_t>(x - 1 - r(t, 0x200)));
        word(t, 0x0B8D, slot, static_cast<uint16_t>(y - 1 - r(t, 0x200)));
        word(t, 0x0EBD, slot, static_cast<uint16_t>(y - 0x41 - r(t, 0x300)));
        word(t, 0x0F59, slot, static_cast<uint16_t>(y - 0x41 - r(t, 0x300)));
    }
}

// The collected token's stay and leave (CODE_B684E6, state 3): the stay countdown ($1375) at its
// end in one seed of two, else up to 60; the lowest slide ($0F59) within one step of $0800 in
// one seed of two, else from $0800 to $0B00 (the slides' range); BuddyTokenDisplaySlot the token
// (as the collection set it) or 0 (a later token took it).
void token_leave(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    word(t, 0x1375, slot, t.seed_index % 2 ? static_cast<uint16_t>(1 + r(t, 60)) : uint16_t{0});
    word(t, 0x0F59, slot, static_cast<uint16_t>(0x0800 + ((t.seed_index / 2) % 2 ? r(t, 0x40) : r(t, 0x300))));
    t.fix_wram_word(0x1E27, (t.seed_index / 4) % 2 ? uint16_t{0} : slot);
}

// The approach's step size (CODE_B685AB) as the approach step CODE_B68599 calls it: A an
// unsigned distance from 1 up (a whole step below 16, 8 up to 63, an eighth beyond), by seed.
void approach_distance(RoutineSweep& t, Entry& e) {
    switch (t.seed_index % 3) {
    case 0: e.a = static_cast<uint16_t>(1 + r(t, 15)); break;
    case 1: e.a = static_cast<uint16_t>(16 + r(t, 48)); break;
    default: e.a = static_cast<uint16_t>(64 + r(t, 0x7FC0)); break;
    }
}

// The lift spawner's spawn routine (CODE_B687ED) on the spawner's turn: the spawn CODE_B5801C a
// stub (the lift's init script $B5:8C87 is cartridge data the image leaves zero, which a real
// spawn runs into unheld bytes) returning the entry's carry (a slot in half the seeds), its new
// slot (DP $86) one of $1E-$32.
void lift_spawn(RoutineSweep& t, Entry& e) {
    sprite_turn(t, e);
    t.fix_stub(lbl::CODE_B5801C, StubReturn::kRtl);
    t.fix_wram_word(0x86, static_cast<uint16_t>(0x1E + 2 * r(t, 11)));
    e.flags = static_cast<uint8_t>((e.flags & ~1) | (t.seed_index % 2));
}

// The spawn barrel's hit check (CODE_B6981A) on its turn: its event word ($1595) none, the thrown
// object's hit $20 or another event, by seed.
void barrel_hit(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    static const uint16_t kEvents[] = {0, 0x20, 0};
    const uint16_t k = static_cast<uint16_t>(t.seed_index % 3);
    word(t, 0x1595, slot, k == 2 ? static_cast<uint16_t>(1 + r(t, 0x1F)) : kEvents[k]);
}

// A snowflake (CODE_B69A04) on its turn: the fade state ($1DF3) the wrap's 5 in half the seeds,
// else another; an ordinary flake or the last (count $1375 0); in half the seeds the flake
// below the view (its y past the camera's lower edge: the camera words dp $4A and $0895 and its
// x inside the view), else where seeded.
void snowflake(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    t.fix_wram_word(0x1DF3, static_cast<uint16_t>((t.rand16() & ~7) | (t.seed_index % 2 ? r(t, 8) : 5)));
    word(t, 0x1375, slot, (t.seed_index / 2) % 2 ? static_cast<uint16_t>(1 + r(t, 16)) : uint16_t{0});
    // The velocity step's sign-extension pads as the reset code leaves them, the speeds small.
    t.fix_wram_word(0x20, 0x0000);
    t.fix_wram_word(0x22, 0xFF00);
    t.fix_wram_word(0x24, 0x0000);
    t.fix_wram_word(0x26, 0x0000);
    word(t, 0x0E89, slot, static_cast<uint16_t>(r(t, 0x400) - 0x200));
    word(t, 0x0EF1, slot, static_cast<uint16_t>(r(t, 0x400) - 0x200));
    if ((t.seed_index / 4) % 2 == 0) {
        const uint16_t cam_x = static_cast<uint16_t>(r(t, 0x2000)), cam_y = static_cast<uint16_t>(r(t, 0x400));
        const uint16_t edge = static_cast<uint16_t>(r(t, 0x100));
        t.fix_wram_word(0x088B, cam_x);
        t.fix_wram_word(0x4A, cam_y);
        t.fix_wram_word(0x0895, edge);
        word(t, 0x0B19, slot, static_cast<uint16_t>(cam_x + r(t, 0x100)));
        word(t, 0x0BC1, slot, static_cast<uint16_t>(cam_y + 0x20 - edge - 0x120 - 4 - r(t, 0x20)));
    }
}

// A minecart ready for a rider (CODE_B69CD6): the active hero riding a cart already (state 46) in
// half the seeds.
void cart_ready(RoutineSweep& t, Entry& e) {
    sprite_turn(t, e);
    const uint16_t hero = active_hero(t);
    if (t.seed_index % 2 == 0) word(t, 0x1029, hero, 0x2E);
}

// The minecart's tilt step (CODE_B6A249) on the cart's turn, by seed: falling ($0EF1 negative)
// within 48 pixels above the surface ($1631 from -48 to -1), rising or level off the track,
// falling higher, or on the track ($1631 = 0) at tilt 8 with the attribute ahead ($1491) flat or
// not; the tilt index ($10D1) a set one 0-15 (bit 15 clear) in all but one case of five.
void cart_tilt(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    word(t, 0x10D1, slot, static_cast<uint16_t>(r(t, 16)));
    switch (t.seed_index % 5) {
    case 0:
        word(t, 0x1631, slot, static_cast<uint16_t>(-static_cast<int>(1 + r(t, 48))));
        word(t, 0x0EF1, slot, static_cast<uint16_t>(0x8000 | t.rand16()));
        break;
    case 1:
        word(t, 0x1631, slot, static_cast<uint16_t>(1 + r(t, 0x7FFF)));
        break;
    case 2:
        word(t, 0x1631, slot, 0);
        word(t, 0x10D1, slot, 8);
        word(t, 0x1491, slot, static_cast<uint16_t>(t.rand16() & (r(t, 2) ? 0xFFF8 : 0xFFFF)));
        break;
    case 3:
        word(t, 0x1631, slot, 0);
        break;
    default:
        word(t, 0x10D1, slot, static_cast<uint16_t>(0x8000 | t.rand16()));
        break;
    }
}

// The minecart's hero-state guard (CODE_B6A6D3): GameStateFlags' bit 0 clear in two seeds of
// three, the active hero's state word 17, 11 or another, by seed.
void cart_guard(RoutineSweep& t, Entry& e) {
    sprite_turn(t, e);
    const uint16_t hero = active_hero(t);
    t.fix_wram_word(0x0579, static_cast<uint16_t>((t.rand16() & ~1) | (t.seed_index % 3 == 2 ? 1 : 0)));
    static const uint16_t kStates[] = {0x11, 0x0B, 0x2E, 0x01};
    word(t, 0x1029, hero, kStates[(t.seed_index / 3) % 4]);
}

// The line-guided platform's first state (CODE_B6AC23): the active hero to its right or less
// than 256 pixels to its left in half the seeds; another platform (a sprite of its own type) in
// one of the slots 6-$32 in half the seeds.
void platform_start(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    const uint16_t hero = active_hero(t);
    if (t.seed_index % 2 == 0) {
        const uint16_t x = t.rand16();
        word(t, 0x0B19, slot, x);
        word(t, 0x0B19, hero, static_cast<uint16_t>(x - 0xFF + r(t, 0x1FF)));
    }
    const uint16_t type = static_cast<uint16_t>(1 + r(t, 0x7F));
    word(t, 0x0D45, slot, type);
    if ((t.seed_index / 2) % 2 == 0) {
        uint16_t other = static_cast<uint16_t>(6 + 2 * r(t, 23));
        if (other == slot) other = static_cast<uint16_t>(other == 0x32 ? 6 : other + 2);
        word(t, 0x0D45, other, type);
    }
}

// The platform's landing table ($B6:AEFC, cartridge data) as a sequence of 1-4 small offsets
// from index 2 on, ended by the mark $8000, and the running index ($14C5) 0 (no sequence) or one
// of the table's entries up to its mark (CODE_B6AEBE).
void landing_step(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    e.x = slot;
    const uint16_t n = static_cast<uint16_t>(1 + r(t, 4));
    for (uint16_t k = 1; k <= n; ++k) t.fix_rom_word(0xB6AEFCu + 2u * k, static_cast<uint16_t>(r(t, 9) - 4));
    t.fix_rom_word(0xB6AEFCu + 2u * (n + 1), 0x8000);
    switch (t.seed_index % 3) {
    case 0: word(t, 0x14C5, slot, 0); break;
    case 1: word(t, 0x14C5, slot, static_cast<uint16_t>(2 * n)); break; // the mark's index
    default: word(t, 0x14C5, slot, static_cast<uint16_t>(2 * (1 + r(t, n)))); break;
    }
}

// The landing start (CODE_B6AEDF): no sequence running ($14C5 = 0) in two seeds of three; the y
// speed ($0EF1) 0 or negative in half the seeds; the rider history's top nibble %1000 (a rider
// now after two frames without) in half the seeds, else another history.
void landing_start(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    e.x = slot;
    word(t, 0x14C5, slot, t.seed_index % 3 == 2 ? static_cast<uint16_t>(2 + 2 * r(t, 4)) : uint16_t{0});
    word(t, 0x0EF1, slot, (t.seed_index / 3) % 2 ? t.rand16() : static_cast<uint16_t>(r(t, 2) ? 0 : 0x8001 + r(t, 0x7FFF)));
    word(t, 0x1271, slot, static_cast<uint16_t>((t.rand16() & 0x0FFF) | ((t.seed_index / 6) % 2 ? 0x8000 : (t.rand16() & 0xF000))));
}

// The sprite palette slots ($1AD3, eight words) free (0) or in use, with reference counts
// ($1AE3) 0-3 as the loader and the flash steps count them, and the fade mask ($1E1F) with any
// slots' bits set: the palette flash's start (CODE_B6B0E8) and release (CODE_B6B0D0).
void palette_counts(RoutineSweep& t, Entry& e) {
    sprite_turn(t, e);
    for (uint16_t k = 0; k < 16; k += 2) {
        t.fix_wram_word(static_cast<uint16_t>(0x1AD3 + k), r(t, 3) ? static_cast<uint16_t>(0x81CC + 30 * r(t, 32)) : 0);
        t.fix_wram_word(static_cast<uint16_t>(0x1AE3 + k), r(t, 4));
    }
    t.fix_wram_word(0x1E1F, t.rand16());
}

// The nut-throwing Baldwing's throw (CODE_B6BB0C, the animation callback on its turn): its throw
// records (cartridge data, delay and two speeds) in bank $B6 at $B6:FD40 with the end record
// (negative first word, then the first record's address) after them, the pointer ($13E9) on a
// record or on the end record; the spawn CODE_B5804C a stub (its init script $B5:86FF is
// cartridge data) that returns the entry's carry, its new slot (DP $86) a main slot.
void baldwing_throw(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    constexpr uint32_t kRecords = 0xB6FD40;
    const uint32_t n = 1 + r(t, 3);
    for (uint32_t k = 0; k < n; ++k) {
        t.fix_rom_word(kRecords + 6 * k, static_cast<uint16_t>(1 + r(t, 0x40)));
        t.fix_rom_word(kRecords + 6 * k + 2, t.rand16());
        t.fix_rom_word(kRecords + 6 * k + 4, t.rand16());
    }
    t.fix_rom_word(kRecords + 6 * n, 0x8000);
    t.fix_rom_word(kRecords + 6 * n + 2, static_cast<uint16_t>(kRecords));
    word(t, 0x13E9, slot, static_cast<uint16_t>((kRecords & 0xFFFF) + 6 * r(t, n + 1)));
    t.fix_wram_word(0x86, sweep_main_slot(t));
    t.fix_stub(lbl::CODE_B5804C, StubReturn::kRtl);
    e.flags = static_cast<uint8_t>((e.flags & ~1) | (t.seed_index % 2));
}

// The light-gimmick controller's blinking set-up (CODE_B6BEFB) on its turn: a second controller
// of its type in the main slots (6-$32) in half the seeds, as when a second one is spawned; the
// freeing CODE_BDF488 a stub.
void gimmick_set_up(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    const uint16_t type = static_cast<uint16_t>(1 + r(t, 0x7F));
    word(t, 0x0D45, slot, type);
    if (t.seed_index % 2 == 0) {
        uint16_t other = static_cast<uint16_t>(6 + 2 * r(t, 23));
        if (other == slot) other = static_cast<uint16_t>(other == 0x32 ? 6 : other + 2);
        word(t, 0x0D45, other, type);
    }
    t.fix_stub(lbl::CODE_BDF488, StubReturn::kRtl);
}

// The light gimmick's toggle-list step (CODE_B6BF86): the toggle countdown ($13E9) at its last
// frame (1), running (2-60) or spent (0, the list's next byte read), by seed; the list pointer
// ($1375) on a list of bank $B6 at $B6:FD80 (cartridge data: countdowns 1-60, a zero byte ends it).
void gimmick_toggle(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    static const uint16_t kCounts[] = {1, 0, 2};
    const uint16_t k = static_cast<uint16_t>(t.seed_index % 3);
    word(t, 0x13E9, slot, k == 2 ? static_cast<uint16_t>(2 + r(t, 59)) : kCounts[k]);
    constexpr uint32_t kList = 0xB6FD80;
    const uint32_t n = r(t, 4);
    for (uint32_t i = 0; i < n; ++i) t.fix_rom_byte(kList + i, static_cast<uint8_t>(1 + r(t, 60)));
    t.fix_rom_byte(kList + n, 0);
    word(t, 0x1375, slot, static_cast<uint16_t>((kList & 0xFFFF) + r(t, n + 1)));
}

const RuleFile kRules{
    {.label = "CODE_B6846C",
     .why = "the collected token's flight on its turn: the count 1-3 as the collection stores it, the images on "
            "their targets or away (token_flight)",
     .jsl = true,
     .fix = token_flight},
    {.label = "CODE_B684E6",
     .why = "the collected token's stay and leave on its turn: the stay countdown at its end or running, the "
            "lowest slide near its end or not, the display slot the token's or another's (token_leave)",
     .jsl = true,
     .fix = token_leave},
    {.label = "CODE_B685AB",
     .why = "the approach's step size as the approach step calls it: an unsigned distance of each of the three "
            "sizes (approach_distance)",
     .fix = approach_distance},
    {.label = "CODE_B687ED",
     .why = "the lift spawner's spawn routine on the spawner's turn: the spawn a stub whose carry (by seed) and "
            "new slot stand for its result (lift_spawn)",
     .fix = lift_spawn},
    {.label = "CODE_B6981A",
     .why = "the spawn barrel's hit check on its turn: no event, the thrown object's hit $20 or another (barrel_hit)",
     .fix = barrel_hit},
    {.label = "CODE_B69A04",
     .why = "a snowflake on its turn: the fade state the wrap's or another, an ordinary or the last flake, below "
            "the view or where seeded (snowflake)",
     .jsl = true,
     .fix = snowflake},
    {.label = "CODE_B69CD6",
     .why = "a minecart ready for a rider on its turn: the active hero riding a cart already or not (cart_ready)",
     .jsl = true,
     .fix = cart_ready},
    {.label = "CODE_B6A249",
     .why = "the minecart's tilt step on its turn: falling near the surface, rising, falling higher or on the "
            "track at tilt 8 (cart_tilt)",
     .fix = cart_tilt},
    {.label = "CODE_B6A6D3",
     .why = "the minecart's hero-state guard: the game-state bit set or clear, the active hero's state 17, 11 or "
            "another (cart_guard)",
     .fix = cart_guard},
    {.label = "CODE_B6AC23",
     .why = "the line-guided platform's first state on its turn: the hero near or far, a second platform or none "
            "(platform_start)",
     .jsl = true,
     .fix = platform_start},
    {.label = "CODE_B6AEBE",
     .why = "the platform's landing step: the landing table of the cartridge's form with its end mark, the index "
            "0, on an offset or on the mark (landing_step)",
     .fix = landing_step},
    {.label = "CODE_B6AEDF",
     .why = "the platform's landing start: a sequence running or not, the y speed rising or not, the rider "
            "history just taken or another (landing_start)",
     .fix = landing_start},
    {.label = "CODE_B6B0D0",
     .why = "the palette flash's release: the palette slots, their reference counts 0-3 and the fade mask "
            "(palette_counts)",
     .jsl = true,
     .fix = palette_counts},
    {.label = "CODE_B6B0E8",
     .why = "the palette flash's start: the palette slots free or in use, their reference counts 0-3 "
            "(palette_counts)",
     .jsl = true,
     .fix = palette_counts},
    {.label = "CODE_B6BB0C",
     .why = "the Baldwing's throw on its turn: its throw records and end record of the cartridge's form, the "
            "pointer on one; the spawn a stub whose carry (by seed) and new slot stand for its result "
            "(baldwing_throw)",
     .jsl = true,
     .fix = baldwing_throw},
    {.label = "CODE_B6BEFB",
     .why = "the light-gimmick controller's blinking set-up on its turn: a second controller of its type or none; "
            "the freeing a stub (gimmick_set_up)",
     .jsl = true,
     .fix = gimmick_set_up},
    {.label = "CODE_B6BF86",
     .why = "the light gimmick's toggle-list step: the countdown at its last frame, running or spent, the pointer "
            "on a list of the cartridge's form (gimmick_toggle)",
     .fix = gimmick_toggle},
};

} // namespace
} // namespace routine_sweep
