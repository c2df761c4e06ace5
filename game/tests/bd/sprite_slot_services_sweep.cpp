// Sweep rules of bank $BD: the sprite slot services that end in another
// label's return.
#include "sweep_fixers.h"

#include "wram/shared.h"
#include "wram/sprite_slots.h"

#include <cstdint>

namespace routine_sweep {
namespace {

namespace ss = wram::sprite_slots;

// The current sprite's placement entry as the level scanner leaves it, for
// the off-screen handling CODE_BDF502: the sprite's world (support_world_at)
// in a slot of either sprite pass, its type word set; the entrance's word of
// PlacementTable ($BD:8000, cartridge data) naming a list at $BD:A000; the
// sprite's PlacementIndex an entry 0-31 of it, or $8000 (no entry, one seed in
// eight) or a group member's negative index (one in eight). The entry is an
// ordinary one (a command other than 5) whose x lies inside, left or right of
// the scanner window ($EF, $F1] and whose y lies inside or outside the band
// that scene mode 3 tests, or (one seed in two) a group entry (command 5)
// whose chain of one to four members starts one to three entries after it,
// each member's command 12 (one seed in two) or another, its x around the camera, its PlacementFlags byte 0 or the slot of
// its sprite (whose PlacementIndex is the member's negative entry number, the
// mark of a live member, in two seeds of three, and whose x lies inside the view or
// left or right of it), and a terminator after the last. SceneMode is 3 in one seed of three
// (its $1E0F word $3E in one of those in two), else another mode, and by the seed's index one
// seed in six another mode with $1E0F = $3E, which only scene mode 3 stays for; the camera
// x small (below $80, where the window's left margin wraps) in one seed of
// six. The sprite's own x and y lie around the view, inside the window
// tests' bounds or outside them. Returns the slot.
uint16_t offscreen_world(RoutineSweep& t, Entry& e, uint16_t slot) {
    support_world_at(t, e, slot);
    const auto r = [&t](uint32_t n) { return static_cast<uint16_t>(t.rng_() % n); };
    const uint16_t entrance = r(256);
    t.fix_wram_word(wram::EntranceNumber, entrance);
    t.fix_rom_word(0xBD8000u + 2u * entrance, 0xA000);
    // Either mode draws one more number, so the seeds of $3E outside mode 3 leave the later draws alone.
    const bool other_mode_3e = t.seed_index % 6 == 1;
    const bool mode3 = r(3) == 0 && !other_mode_3e;
    t.fix_wram_word(wram::SceneMode, mode3 ? 3 : static_cast<uint16_t>((3 + 1 + r(6)) % 7));
    if ((mode3 && r(2)) || other_mode_3e) t.fix_wram_word(0x1E0F, 0x003E);
    const uint16_t camera = r(6) == 0 ? r(r(2) ? 0x20 : 0x80) : static_cast<uint16_t>(0x80 + r(0x1F00));
    t.fix_wram_word(ss::CameraX, camera);
    const uint16_t camera_y = r(0x800), y_ref = r(0x800);
    t.fix_wram_word(ss::CameraY, camera_y);
    t.fix_wram_word(ss::YReference, y_ref);
    t.fix_wram_word(static_cast<uint16_t>(ss::Type + slot), static_cast<uint16_t>(1 + r(0x100)));
    t.fix_wram_word(static_cast<uint16_t>(ss::PosX + slot), static_cast<uint16_t>(camera - 0x100 + r(0x300)));
    // The window tests' band, as the placement's: t = YReference + 32 - y,
    // inside for camera y - t < 0 <= camera y + 288 - t.
    const auto band_y = [&] { return static_cast<uint16_t>(y_ref + 32 - (camera_y - 0x40 + r(0x1A0))); };
    t.fix_wram_word(static_cast<uint16_t>(ss::PosY + slot), band_y());
    const uint16_t index = r(32);
    const uint16_t kind = r(8);
    t.fix_wram_word(static_cast<uint16_t>(ss::PlacementIndex + slot),
                    kind == 0   ? 0x8000
                    : kind == 1 ? static_cast<uint16_t>(0x10000 - (1 + r(64)))
                                : index);
    // Commands other than 5 and the terminator 0.
    const auto plain = [&r] {
        const uint16_t k = static_cast<uint16_t>(1 + r(15));
        return static_cast<uint16_t>(k >= 5 ? k + 1 : k);
    };
    const uint32_t entry = 0xBDA000u + 8u * index;
    if (r(2)) {
        const uint16_t left = static_cast<uint16_t>(camera - 0x100 + r(0x80));
        const uint16_t right = static_cast<uint16_t>(left + 0x200 + r(0x100));
        t.fix_wram_word(ss::ScannerLeft, left);
        t.fix_wram_word(ss::ScannerRight, right);
        t.fix_rom_word(entry, plain());
        const uint16_t x = r(3) == 0 ? static_cast<uint16_t>(left - r(0x40))
                           : r(2)    ? static_cast<uint16_t>(right + 1 - r(2) + r(0x40))
                                     : static_cast<uint16_t>(left + 1 + r(right - left));
        t.fix_rom_word(entry + 2, x);
        t.fix_rom_word(entry + 4, band_y());
        t.fix_rom_word(entry + 6, t.rand16());
        return slot;
    }
    const uint16_t first = static_cast<uint16_t>(index + 1 + r(3));
    const uint16_t count = static_cast<uint16_t>(1 + r(4));
    t.fix_rom_word(entry, 5);
    t.fix_rom_word(entry + 2, t.rand16());
    t.fix_rom_word(entry + 4, t.rand16());
    t.fix_rom_word(entry + 6, static_cast<uint16_t>(0xA000 + 8 * first - 8));
    for (uint16_t k = static_cast<uint16_t>(index + 1); k < first; ++k) t.fix_rom_word(0xBDA000u + 8u * k, plain());
    for (uint16_t m = 0; m < count; ++m) {
        const uint16_t number = static_cast<uint16_t>(first + m);
        const uint32_t at = 0xBDA000u + 8u * number;
        t.fix_rom_word(at, r(2) ? 12 : plain());
        // Level x values: from 0 on.
        t.fix_rom_word(at + 2, camera < 400 ? r(camera + 400u) : static_cast<uint16_t>(camera - 400 + r(800)));
        t.fix_rom_word(at + 4, t.rand16());
        t.fix_rom_word(at + 6, t.rand16());
        if (r(4) == 0) {
            t.fix_wram_byte(static_cast<uint16_t>(ss::PlacementFlags + number), 0);
            continue;
        }
        uint16_t member = sweep_pass_slot(t);
        if (member == slot) member = static_cast<uint16_t>(slot == 2 ? 4 : 2);
        t.fix_wram_byte(static_cast<uint16_t>(ss::PlacementFlags + number), static_cast<uint8_t>(member));
        t.fix_wram_word(static_cast<uint16_t>(ss::PlacementIndex + member),
                        r(3) ? static_cast<uint16_t>(0x10000 - number) : r(256));
        t.fix_wram_word(static_cast<uint16_t>(ss::Type + member), static_cast<uint16_t>(1 + r(0x100)));
        const uint16_t side = r(3);
        t.fix_wram_word(static_cast<uint16_t>(ss::PosX + member),
                        side == 0   ? static_cast<uint16_t>(camera - 0x40 + r(0x1A0))
                        : side == 1 ? static_cast<uint16_t>(camera - 0x21 - r(0x100))
                                    : static_cast<uint16_t>(camera + 0x121 + r(0x100)));
    }
    t.fix_rom_word(0xBDA000u + 8u * (first + count), 0);
    return slot;
}

void offscreen_entry(RoutineSweep& t, Entry& e) { offscreen_world(t, e, sweep_pass_slot(t)); }

// The run of free VRAM blocks as the spawns ask it (CODE_BDF3E0): D = 0, X
// the new sprite's slot (a main slot), the run's length (DP $4C) 1 to 4
// blocks; the block words ($1A6F + 8 to 28) each free (0) or owned by a
// main slot, each free with odds of one in two, three or four (by the seed),
// so that runs are found and missed.
void vram_blocks(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.x = sweep_main_slot(t);
    t.fix_wram_word(0x4C, static_cast<uint16_t>(1 + t.rng_() % 4));
    const uint32_t free_in = 2 + t.rng_() % 3;
    for (uint16_t b = 8; b <= 0x1C; b = static_cast<uint16_t>(b + 2))
        t.fix_wram_word(static_cast<uint16_t>(ss::VramBlocks + b), t.rng_() % free_in ? sweep_main_slot(t) : 0);
}

// The shared sprite palettes as the palette services leave them: A a
// palette id 1-8; each of the eight entries (id $1AD3 + 2n, count $1AE3 +
// 2n) free (id 0) in one of four, else an id 1-8 (the asked one in about one
// of three), its count of holders small or with bit 15 set (loading) in one
// of four; D = 0, DB = $80 as the spawns call it. The load of a free entry
// (CODE_BDF266) queues the palette's upload.
void palette_entries(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.db = 0x80;
    const auto r = [&t](uint32_t n) { return static_cast<uint16_t>(t.rng_() % n); };
    const uint16_t id = static_cast<uint16_t>(1 + r(8));
    e.a = id;
    for (uint16_t n = 0; n < 16; n = static_cast<uint16_t>(n + 2)) {
        const bool used = r(4) != 0;
        t.fix_wram_word(static_cast<uint16_t>(ss::PaletteIds + n), used ? (r(3) == 0 ? id : static_cast<uint16_t>(1 + r(8))) : 0);
        t.fix_wram_word(static_cast<uint16_t>(ss::PaletteCounts + n), r(4) == 0 ? static_cast<uint16_t>(0x8000 | r(4)) : r(4));
    }
    t.fix_wram_word(ss::PaletteQueueRead, r(16));
    t.fix_wram_word(ss::PaletteQueueWrite, r(16));
}

// The main slots and the VRAM blocks as the sprite pass leaves them, for
// the spawn services: D = 0, DB = $80, binary mode; each main slot ($02-$32)
// free (type 0) with odds of one in two, three or four (by the seed), else a
// live sprite of one of eight types; each VRAM block word ($1A6F + 8 to 28)
// free likewise or owned by a slot; DP $4C (a spawn's run length) 1 to 4;
// Y a template pointer in bank $BD's ROM; the current sprite (DP $82) a main
// slot with a type, one other slot of that type in one seed in two.
void spawn_slots(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.db = 0x80;
    e.flags &= static_cast<uint8_t>(~0x08);
    const auto r = [&t](uint32_t n) { return static_cast<uint16_t>(t.rng_() % n); };
    const uint32_t free_in = 2 + r(3);
    for (uint16_t slot = 2; slot <= 0x32; slot = static_cast<uint16_t>(slot + 2))
        t.fix_wram_word(static_cast<uint16_t>(ss::Type + slot), r(free_in) ? static_cast<uint16_t>(0x10 + r(8)) : 0);
    for (uint16_t b = 8; b <= 0x1C; b = static_cast<uint16_t>(b + 2))
        t.fix_wram_word(static_cast<uint16_t>(ss::VramBlocks + b), r(free_in) ? sweep_main_slot(t) : 0);
    t.fix_wram_word(0x4C, static_cast<uint16_t>(1 + r(4)));
    e.y = static_cast<uint16_t>(0x8000 + 2 * r(0x3000));
    const uint16_t self = sweep_main_slot(t), type = static_cast<uint16_t>(0x10 + r(8));
    t.fix_wram_word(wram::CurrentSpriteSlot, self);
    t.fix_wram_word(static_cast<uint16_t>(ss::Type + self), type);
    if (r(2)) {
        uint16_t other = sweep_main_slot(t);
        if (other == self) other = static_cast<uint16_t>(self == 2 ? 4 : 2);
        t.fix_wram_word(static_cast<uint16_t>(ss::Type + other), type);
    }
}

// A free-slot search as the spawns make it: D = 0 (the search leaves the
// slot in dp $86), the slots free or live with odds by seed (spawn_room).
void slot_search(RoutineSweep& t, Entry& e) {
    e.d = 0;
    spawn_room(t);
}

constexpr const char* kSlotSearchWhy =
    "a free-slot search as the spawns call it: D = 0, the sprite slots free or live with odds that vary by seed "
    "(slot_search), so that a free slot is found and missed";

constexpr const char* kSpawnWhy =
    "a spawn service of the sprite code: the main slots free or live and the VRAM blocks free or owned, with "
    "odds that vary by seed, a run length, a template pointer, the current sprite's type shared by another slot "
    "in some seeds (spawn_slots)";

const RuleFile kRules{
    {.label = "CODE_BDF3A2", .why = kSlotSearchWhy, .fix = slot_search},
    {.label = "CODE_BDF3C3", .why = kSlotSearchWhy, .fix = slot_search},
    {.label = "CODE_BDF4A3", .why = kSlotSearchWhy, .fix = slot_search},
    {.label = "CODE_BDF346",
     .why = "the VRAM block search for a new sprite, as the spawns call it after their slot search: D = 0, X the "
            "new sprite's main slot, the block words free or owned by slots (vram_blocks)",
     .fix = vram_blocks},
    {.label = "CODE_BDF36E", .why = kSpawnWhy, .fix = spawn_slots},
    {.label = "CODE_BDF3E0", .why = kSpawnWhy, .fix = spawn_slots},
    {.label = "Sprite_SpawnFromTemplate_A", .why = kSpawnWhy, .fix = spawn_slots},
    {.label = "Sprite_SpawnFromTemplate_B", .why = kSpawnWhy, .fix = spawn_slots},
    {.label = "CODE_BDF44B", .why = kSpawnWhy, .jsl = true, .fix = spawn_slots},
    {.label = "CODE_BDF1F4",
     .why = "the sprite palette get-or-load, as the spawns call it: a palette id 1-8 and the eight shared entries "
            "free, holding that id or another, loading or held (palette_entries)",
     .fix = palette_entries},
    {.label = "CODE_BDF2EB",
     .why = "the run of free VRAM blocks for a new sprite, as the spawn's block search (CODE_BDF3E0) asks it: D = "
            "0, the slot a main slot, a run of 1-4 blocks, the block words free or owned by slots (vram_blocks)",
     .fix = vram_blocks},
    {.label = "Sprite_Despawn",
     .why = "runs on into CODE_BDF483 and CODE_BDF488, which return through the shared RTL: called by JSL",
     .jsl = true},
    {.label = "CODE_BDF483",
     .why = "runs on into CODE_BDF488, which returns through the shared RTL: called by JSL",
     .jsl = true},
    {.label = "CODE_BDF488",
     .why = "returns through the shared RTL of CODE_BDF490: called by JSL",
     .jsl = true},
    {.label = "CODE_BDF500",
     .why = "runs on into the off-screen handling CODE_BDF502 with the current sprite's slot of either sprite pass and its "
            "placement entry (offscreen_world), whose returns are by RTL: called by JSL",
     .jsl = true,
     .fix = offscreen_entry},
    {.label = "CODE_BDF502",
     .why = "the off-screen handling of the current sprite's slot, of either sprite pass, with its placement entry in the "
            "entrance's list as the scanner leaves it: an ordinary entry in or out of the scanner window and scene mode 3's "
            "band, or a group entry with its chain of members, live or not (offscreen_world), scene mode 3 with its "
            "$1E0F word $3E or not and, by the seed's index, another mode with that word $3E; whose returns are by "
            "RTL: called by JSL",
     .jsl = true,
     .fix = offscreen_entry,
     .unreached = {{0xBDF5B7, 0xBDF5B7,
                    "a group whose last member's x lies above camera x - 32 where that difference wraps (camera x "
                    "below 32): the level's x values run from 0 up, and none reaches $FFE0-$FFFF"}}},
    {.label = "CODE_BDF4BA",
     .why = "the minecart code's off-screen check of the current sprite (DP $82, a slot of either sprite pass, with its "
            "grace counter seeded), whose window test reads the slot's position against the camera and whose expiry runs "
            "the off-screen handling on its placement entry (offscreen_world); SpritePassCountdown 0-3 (2: the flush pass); "
            "returns by RTL: called by JSL",
     .jsl = true,
     .fix = offscreen_entry},
    {.label = "CODE_BDF4DF",
     .why = "an off-screen check of the current sprite (DP $82, a slot of either sprite pass) that continues into the "
            "off-screen handling on its placement entry (offscreen_world); SpritePassCountdown 0-3 (2: the flush pass); "
            "returns by RTL: called by JSL",
     .jsl = true,
     .fix = offscreen_entry},
    {.label = "CODE_BDF4EE",
     .why = "an off-screen check of the current sprite (DP $82, a slot of either sprite pass) that continues into the "
            "off-screen handling on its placement entry (offscreen_world); SpritePassCountdown 0-3 (2: the flush pass); "
            "returns by RTL: called by JSL",
     .jsl = true,
     .fix = offscreen_entry},
    {.label = "CODE_BDF4FD",
     .why = "jumps to CODE_BDF6A9, which returns by RTL and reads the current sprite's world (support_world_at with a slot of either sprite pass, sweep_pass_slot): called by JSL",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
};

} // namespace
} // namespace routine_sweep
