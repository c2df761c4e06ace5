// Sweep rules of bank $BD: the level object scanner (the tick, its core,
// the section stepping and the group member spawn). Each row says why its
// routine cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"
#include "recomp_labels.h"

#include "wram/shared.h"
#include "wram/sprite_slots.h"

#include <cstdint>

namespace routine_sweep {
namespace {

namespace ss = wram::sprite_slots;

// The dispatcher's command table at $BD:F8B0, an entrance whose placement
// list is one terminator (ROM left zero at $BD:A000), CurrentCursor on it
// with the whole list as its range, no pending cursor (a seeded one reads
// entries past the list, over bank $BD's code); D = 0 and binary mode, as
// the frame routines call the tick (with another D the cursors and the
// entrance are seeded bytes, and in decimal mode the cursor's ADC of the
// list address reads no list: the dispatch then jumps through seeded work
// RAM).
void scanner_world(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.flags &= static_cast<uint8_t>(~0x08);
    static const uint16_t kCommands[17] = {0xF8D2, 0xFA61, 0xFB0D, 0xF9E8, 0xFA14, 0xFB76, 0xFA31, 0xF972, 0xFD00,
                                           0xFE37, 0xFCCC, 0xF98D, 0xF8D4, 0xF902, 0xF8D5, 0xF9A2, 0xFADB};
    for (int i = 0; i < 17; ++i) t.fix_rom_word(0xBDF8B0u + 2u * i, kCommands[i]);
    const uint16_t entrance = static_cast<uint16_t>(t.rng_() % 64);
    t.fix_wram_word(wram::EntranceNumber, entrance);
    t.fix_rom_word(0xBD8000u + 2u * entrance, 0xA000);
    t.fix_wram_word(ss::CurrentCursor, 0);
    t.fix_wram_word(ss::PendingCursor, 0);
    t.fix_wram_word(ss::SectionCurrent, 0);
    t.fix_wram_word(ss::SectionLimit, 0xFFFF);
    t.fix_wram_word(ss::SectionPointer, 0);
}

// Placement command 5: a group entry at $BD:A000 + 8 x index (index 0 to 7)
// whose one to four members start one to three records after it, with
// seeded kinds, x values around the camera (level x values, from 0 up) and
// flag bytes, a terminator after the last: valid data, since the listing's
// walks have no bound. D = 0 and binary mode as the dispatcher runs it; the
// camera x small (below $20, where the window's left bound wraps) in one seed
// of six; the slots and VRAM blocks free or taken (spawn_room), so that the
// tracker and the members find room or not. The member scripts are stubbed.
void group_world(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.flags &= static_cast<uint8_t>(~0x08);
    spawn_room(t);
    const uint16_t index = static_cast<uint16_t>(t.rng_() % 8);
    const uint16_t entry = static_cast<uint16_t>(0xA000 + 8 * index);
    const uint16_t first = static_cast<uint16_t>(index + 1 + t.rng_() % 3);
    const uint16_t count = static_cast<uint16_t>(1 + t.rng_() % 4);
    const uint16_t camera = t.rng_() % 6 == 0 ? static_cast<uint16_t>(t.rng_() % 0x20) : static_cast<uint16_t>(0x200 + t.rng_() % 0xF000);
    static const uint16_t kKinds[] = {0x0000, 0x0001, 0x000C, 0x0010};
    t.fix_rom_word(0xBD0000u | entry, 5);
    t.fix_rom_word(0xBD0000u | (entry + 6), static_cast<uint16_t>(0xA000 + 8 * first - 8));
    for (uint16_t m = 0; m < count; ++m) {
        const uint32_t at = 0xBD0000u | static_cast<uint16_t>(0xA000 + 8 * (first + m));
        t.fix_rom_word(at, m ? static_cast<uint16_t>(1 + t.rng_() % 16) : kKinds[t.rng_() % 4]);
        t.fix_rom_word(at + 2, camera < 400 ? static_cast<uint16_t>(t.rng_() % (camera + 400u))
                                            : static_cast<uint16_t>(camera - 400 + t.rng_() % 800));
        t.fix_rom_word(at + 4, t.rand16());
        t.fix_rom_word(at + 6, t.rand16());
        t.fix_wram_byte(ss::PlacementFlags + first + m, t.rng_() % 2 ? 0 : t.rand8());
    }
    t.fix_rom_word(0xBD0000u | static_cast<uint16_t>(0xA000 + 8 * (first + count)), 0);
    t.fix_wram_byte(ss::PlacementFlags + index, t.rng_() % 3 ? 0 : 0xFF);
    t.fix_wram_word(ss::EntryIndex, index);
    t.fix_wram_word(ss::CameraX, camera);
    t.fix_stub(lbl::CODE_B58052, StubReturn::kRtl);
    e.y = entry;
    e.db = 0xBD;
}

// One member of a group as command 5 creates it (CODE_BDFC59 and its
// fixed-type branch CODE_BDFC1A): D = 0, binary mode, DB = $BD, Y the
// member's record in a list at $BD:A000 and EntryIndex its index, its
// command word $000C (the fixed type) in one seed in two, else another; its
// flag byte clear in two seeds of three; the slots and VRAM blocks free or
// taken (spawn_room); the member's script a stub.
void member_world(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.db = 0xBD;
    e.flags &= static_cast<uint8_t>(~0x08);
    spawn_room(t);
    const uint16_t index = static_cast<uint16_t>(t.rng_() % 256);
    e.y = static_cast<uint16_t>(0xA000 + 8 * index);
    t.fix_rom_word(0xBD0000u | e.y, t.rng_() % 2 ? 0x000C : static_cast<uint16_t>(1 + t.rng_() % 11));
    for (uint16_t k = 2; k < 8; k += 2) t.fix_rom_word(0xBD0000u | static_cast<uint16_t>(e.y + k), t.rand16());
    t.fix_wram_word(ss::EntryIndex, index);
    if (t.rng_() % 3) t.fix_wram_byte(static_cast<uint16_t>(ss::PlacementFlags + index), 0);
    t.fix_stub(lbl::CODE_B58052, StubReturn::kRtl);
}

// A placement command as the dispatcher runs it: D = 0, binary mode, DB =
// $BD, Y = the entry's address in a list at $BD:A000 (entry 0-255, its x, y
// and script words seeded), EntryIndex its index, the new slot a main slot
// offset in SpawnedSpriteSlot, and the entry's script (CODE_B58052) a stub:
// its address is the seeded word, cartridge data in the console, and the
// script runs whatever lies there.
void command_entry(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.db = 0xBD;
    e.flags &= static_cast<uint8_t>(~0x08);
    const uint16_t index = static_cast<uint16_t>(t.rng_() % 256);
    e.y = static_cast<uint16_t>(0xA000 + 8 * index);
    for (uint16_t k = 2; k < 8; k += 2) t.fix_rom_word(0xBD0000u | static_cast<uint16_t>(e.y + k), t.rand16());
    t.fix_wram_word(ss::EntryIndex, index);
    t.fix_wram_word(0x86, static_cast<uint16_t>(2 + 2 * (t.rng_() % 14)));
    t.fix_stub(lbl::CODE_B58052, StubReturn::kRtl);
}

// A placement command in the camera's world, as the dispatcher runs it on
// an entry near the view (command_entry): the camera x seeded, small (below
// $20, where the window's left edge wraps) in one seed of eight; the entry's
// x inside the window (camera x - 32, + 320] or just outside either edge,
// one seed in three each; the camera y and the band's reference (dp $4A)
// seeded, the entry's y around the camera's in one seed in three and in or
// just out of the window tests' band (v = dp $4A + 32 - y against camera y)
// in another; the entry's PlacementFlags byte clear (it may spawn) in two
// seeds of three; the sprite slots and the VRAM blocks the spawns take free
// or taken (spawn_room); the spawn's initialisation a stub.
void placement_command(RoutineSweep& t, Entry& e) {
    command_entry(t, e);
    const auto r = [&t](uint32_t n) { return static_cast<uint16_t>(t.rng_() % n); };
    const uint16_t camera = r(8) == 0 ? r(0x20) : static_cast<uint16_t>(0x20 + r(0x2000));
    t.fix_wram_word(ss::CameraX, camera);
    const uint16_t left = static_cast<uint16_t>(camera - 32), where = r(3);
    const uint16_t x = where == 0 ? static_cast<uint16_t>(left + 1 + r(320))
                       : where == 1 ? static_cast<uint16_t>(left - r(0x40))
                                    : static_cast<uint16_t>(left + 321 + r(0x40));
    t.fix_rom_word(0xBD0000u | static_cast<uint16_t>(e.y + 2), x);
    const uint16_t camera_y = t.rand16(), y_ref = t.rand16();
    t.fix_wram_word(ss::CameraY, camera_y);
    t.fix_wram_word(ss::YReference, y_ref);
    const uint16_t height = r(3);
    if (height == 0) t.fix_rom_word(0xBD0000u | static_cast<uint16_t>(e.y + 4), static_cast<uint16_t>(camera_y - 0x40 + r(0x180)));
    if (height == 1)
        t.fix_rom_word(0xBD0000u | static_cast<uint16_t>(e.y + 4),
                       static_cast<uint16_t>(y_ref + 32 - (camera_y - 0x40 + r(0x1A0))));
    const uint16_t index = static_cast<uint16_t>((e.y - 0xA000) / 8);
    if (r(3)) t.fix_wram_byte(static_cast<uint16_t>(ss::PlacementFlags + index), 0);
    spawn_room(t);
    t.fix_stub(lbl::CODE_BDF915, StubReturn::kRts);
}

// Placement command 8, whose entry's operand (+6) names the bank-$BD routine
// it calls: the level data's routines are cartridge code the image leaves
// zero, so the operand names an RTS placed at $BD:AFF0 that stands for it
// (a seeded operand runs whatever bytes of bank $BD lie there).
void routine_command(RoutineSweep& t, Entry& e) {
    placement_command(t, e);
    t.fix_rom_byte(0xBDAFF0, 0x60);
    t.fix_rom_word(0xBD0000u | static_cast<uint16_t>(e.y + 6), 0xAFF0);
}

// The boundary test under section m as the section stepping makes it: DB =
// $BD, X the entrance's list at $BD:A000 whose header operand (+6) names the
// boundary table at $BD:A100, A = m 0-4 (its high byte seeded), the table's
// four records (below word non-zero, or zero for a missing one in one seed
// in six), each point's x around the camera and its height such that its
// row v = YReference - height lies around the camera's band; the camera x
// small (below $20, where the margin's subtraction borrows) in one seed of
// four.
void boundary_test(RoutineSweep& t, Entry& e) {
    const auto r = [&t](uint32_t n) { return static_cast<uint16_t>(t.rng_() % n); };
    e.db = 0xBD;
    e.x = 0xA000;
    e.a = static_cast<uint16_t>((t.rand16() & 0xFF00) | r(5));
    t.fix_rom_word(0xBDA006, 0xA100);
    const uint16_t camera = r(4) == 0 ? r(0x20) : static_cast<uint16_t>(0x20 + r(0x2000));
    const uint16_t camera_y = static_cast<uint16_t>(0x40 + r(0x2000)), y_ref = t.rand16();
    t.fix_wram_word(ss::CameraX, camera);
    t.fix_wram_word(ss::CameraY, camera_y);
    t.fix_wram_word(ss::YReference, y_ref);
    for (uint32_t k = 0; k < 4; ++k) {
        const uint32_t at = 0xBDA100u + 8u * k;
        t.fix_rom_word(at, r(6) == 0 ? 0 : static_cast<uint16_t>(1 + r(0xFFFF)));
        t.fix_rom_word(at + 2, static_cast<uint16_t>(camera < 0x40 ? r(0x200) : camera - 0x40 + r(0x1C0)));
        t.fix_rom_word(at + 4, static_cast<uint16_t>(y_ref - (camera_y - 0x40 + r(0x1C0))));
        t.fix_rom_word(at + 6, t.rand16());
    }
}

// The dispatcher at the start of a list at $BD:A000 of one to four entries whose commands need no
// world of their own (0, reached for $8000, and 12, with and without bit 15), then a terminator;
// the scanner's world, DB = $BD, as the scanner core calls it.
void dispatcher_list(RoutineSweep& t, Entry& e) {
    scanner_world(t, e);
    e.db = 0xBD;
    e.y = 0xA000;
    static const uint16_t kWords[] = {0x8000, 0x000C, 0x800C};
    const uint32_t n = 1 + t.rng_() % 4;
    for (uint32_t k = 0; k < n; ++k) t.fix_rom_word(0xBDA000u + 8u * k, kWords[t.rng_() % 3]);
    t.fix_rom_word(0xBDA000u + 8u * n, 0);
}

// The section set-up at a level's start: D = 0; the entrance's list (its
// PlacementTable word naming $BD:A000) headed by the section header, word 9
// whose operand at +6 names the boundary table at $BD:A100, in two seeds of
// three (else an ordinary first entry); the table one to four 8-byte
// boundary records (their first word non-zero, the height at +4 rising by
// about $100 a record), then a zero word; the height H = YReference -
// camera y from 0 to $500, so that any number of boundaries lie below it.
void section_set_up(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.flags &= static_cast<uint8_t>(~0x08);
    const auto r = [&t](uint32_t n) { return static_cast<uint16_t>(t.rng_() % n); };
    const uint16_t entrance = r(64);
    t.fix_wram_word(wram::EntranceNumber, entrance);
    t.fix_rom_word(0xBD8000u + 2u * entrance, 0xA000);
    t.fix_rom_word(0xBDA000, r(3) ? 9 : static_cast<uint16_t>(1 + r(8)));
    t.fix_rom_word(0xBDA006, 0xA100);
    const uint32_t records = 1 + r(4);
    for (uint32_t k = 0; k < records; ++k) {
        const uint32_t at = 0xBDA100u + 8u * k;
        t.fix_rom_word(at, static_cast<uint16_t>(0x0101 * (k + 1)));
        t.fix_rom_word(at + 2, t.rand16());
        t.fix_rom_word(at + 4, static_cast<uint16_t>(0x100 * (k + 1) + r(0x80)));
        t.fix_rom_word(at + 6, t.rand16());
    }
    t.fix_rom_word(0xBDA100u + 8u * records, 0);
    const uint16_t camera_y = t.rand16();
    t.fix_wram_word(ss::CameraY, camera_y);
    t.fix_wram_word(ss::YReference, static_cast<uint16_t>(camera_y + r(0x500)));
}

// A sectioned entrance whose boundary 0 comes into view this frame, as the
// section stepping's search meets it: the entrance's list (its PlacementTable
// word naming $BD:A000) a section header (word 9, its operand the boundary
// table at $BD:A100), one to four entries of commands that need no world
// ($8000, 12 and $800C, their x around the camera), then a terminator; state
// 1 | 2 << 8, no boundary pending, the current section the whole list, the
// pending words 0 as the level start's WRAM clear leaves their high bytes;
// the boundary's record: its below range (first index 0, the current
// section's, or 1) and above range (a first index 1-n), its point inside the
// boundary window (camera x - 32, + 320] and band (camera y - 32, + 256] in
// two seeds of three, else right of it; no second boundary. D = 0.
void section_in_view(RoutineSweep& t, Entry& e) {
    e.d = 0;
    const auto r = [&t](uint32_t n) { return static_cast<uint16_t>(t.rng_() % n); };
    const uint16_t entrance = r(64);
    t.fix_wram_word(wram::EntranceNumber, entrance);
    t.fix_rom_word(0xBD8000u + 2u * entrance, 0xA000);
    static const uint16_t kWords[] = {0x8000, 0x000C, 0x800C};
    const uint16_t n = static_cast<uint16_t>(1 + r(4));
    const uint16_t camera = static_cast<uint16_t>(0x20 + r(0x2000)), camera_y = static_cast<uint16_t>(0x40 + r(0x2000));
    const uint16_t y_ref = t.rand16();
    t.fix_wram_word(ss::CameraX, camera);
    t.fix_wram_word(ss::CameraY, camera_y);
    t.fix_wram_word(ss::YReference, y_ref);
    t.fix_rom_word(0xBDA000, 9);
    t.fix_rom_word(0xBDA002, 0);
    t.fix_rom_word(0xBDA006, 0xA100);
    for (uint32_t k = 1; k <= n; ++k) {
        t.fix_rom_word(0xBDA000u + 8u * k, kWords[r(3)]);
        t.fix_rom_word(0xBDA002u + 8u * k, static_cast<uint16_t>(camera - 0x40 + r(0x200)));
    }
    t.fix_rom_word(0xBDA000u + 8u * (n + 1u), 0);
    t.fix_wram_word(ss::SectionStateWord, 0x0201);
    t.fix_wram_word(ss::SectionLimit, static_cast<uint16_t>(n + 1));
    t.fix_wram_word(ss::SectionPending, 0);
    t.fix_wram_word(ss::SectionPendingLimit, 0);
    const bool inside = r(3) != 0;
    t.fix_rom_byte(0xBDA100, static_cast<uint8_t>(r(2)));
    t.fix_rom_byte(0xBDA101, static_cast<uint8_t>(n + 1));
    t.fix_rom_word(0xBDA102, inside ? static_cast<uint16_t>(camera - 32 + 1 + r(320)) : static_cast<uint16_t>(camera + 0x200 + r(0x100)));
    t.fix_rom_word(0xBDA104, static_cast<uint16_t>(y_ref - (camera_y - 32 + 1 + r(288))));
    t.fix_rom_byte(0xBDA106, static_cast<uint8_t>(1 + r(n)));
    t.fix_rom_byte(0xBDA107, static_cast<uint8_t>(n + 1));
    t.fix_rom_word(0xBDA108, 0);
    t.fix_wram_word(ss::SectionPointer, 0);
    t.fix_wram_word(ss::SectionCurrent, 0);
    t.fix_wram_word(ss::PendingCursor, 0);
}

// A boundary pending, as the search step leaves it (pointer $1E05 its
// record at $BD:A100, DB = $BD, D = 0, binary mode as the scanner core runs
// it): the record's near range (its below
// range, or its above range, one seed in two) starts at the current
// section's first index 0-3 ($1E07) and its far range at another, the
// pending words as the search stored them; the boundary's point inside the
// window and band, or out through one edge: at or left of camera x - 32 (1
// when camera x is below 32, one seed in four) or right of it + 320, above
// the band (its row at camera y - 32 or higher) or below it (lower than
// camera y + 256). An exit through the near range's edges (left and bottom for the
// below range, right and top for the above range) is the take-over, which
// runs into $BD:FF88, where the harness's caller stands: the seeds leave
// through the far range's edges, whose exit drops the boundary.
void pending_boundary(RoutineSweep& t, Entry& e) {
    const auto r = [&t](uint32_t n) { return static_cast<uint16_t>(t.rng_() % n); };
    e.d = 0;
    e.db = 0xBD;
    e.flags &= static_cast<uint8_t>(~0x08);
    const uint16_t camera = r(4) == 0 ? r(0x20) : static_cast<uint16_t>(0x20 + r(0x2000));
    const uint16_t camera_y = static_cast<uint16_t>(0x40 + r(0x2000)), y_ref = t.rand16();
    t.fix_wram_word(ss::CameraX, camera);
    t.fix_wram_word(ss::CameraY, camera_y);
    t.fix_wram_word(ss::YReference, y_ref);
    const uint16_t current = r(4), other = static_cast<uint16_t>(current + 1 + r(3));
    const bool near_below = r(2) == 0;
    t.fix_wram_word(ss::SectionPointer, 0xA100);
    t.fix_wram_word(ss::SectionCurrent, current);
    t.fix_wram_word(ss::SectionPending, other);
    t.fix_wram_word(ss::SectionPendingLimit, static_cast<uint16_t>(other + 1));
    t.fix_rom_byte(0xBDA100, static_cast<uint8_t>(near_below ? current : other));
    t.fix_rom_byte(0xBDA101, static_cast<uint8_t>(other + 1));
    t.fix_rom_byte(0xBDA106, static_cast<uint8_t>(near_below ? other : current));
    t.fix_rom_byte(0xBDA107, static_cast<uint8_t>(other + 1));
    // The point: inside, or out through an edge of the far range's side.
    const uint16_t left = camera >= 0x20 ? static_cast<uint16_t>(camera - 0x20) : uint16_t{1};
    uint16_t x = static_cast<uint16_t>(left + 1 + r(319));
    uint16_t row = static_cast<uint16_t>(camera_y - 32 + 1 + r(287));
    switch (r(3)) {
    case 0: break; // inside
    case 1:        // the far side's horizontal edge
        x = near_below ? static_cast<uint16_t>(left + 321 + r(0x100)) : static_cast<uint16_t>(left - r(left < 0x100 ? left + 1 : 0x100));
        break;
    default: // the far side's vertical edge
        row = near_below ? static_cast<uint16_t>(camera_y - 32 - r(0x80)) : static_cast<uint16_t>(camera_y + 257 + r(0x80));
        break;
    }
    t.fix_rom_word(0xBDA102, x);
    t.fix_rom_word(0xBDA104, static_cast<uint16_t>(y_ref - row));
}

// The scanner core (scanner_world), in one seed in two on a sectioned
// entrance whose boundary the section stepping makes pending this frame
// (section_in_view), so that the pending pass runs in the same frame, as at a
// section's edge.
void pending_pass(RoutineSweep& t, Entry& e) {
    scanner_world(t, e);
    if (t.rng_() % 2) section_in_view(t, e);
}

constexpr const char* kCommandWhy =
    "a placement command as the dispatcher runs it on an entry near the view: D = 0, binary mode, DB = $BD, Y a "
    "list entry at $BD:A000 and EntryIndex its index, the entry in or out of the camera's window and band, its "
    "flag byte clear or set, the spawn's slots free or taken (placement_command); the spawn's initialisation and "
    "the entry's script as stubs";

const RuleFile kRules{
    {.label = "CODE_BDFDBD",
     .why = "the section set-up at a level's start, by JSL from the level start: the entrance's list headed by the "
            "section header with its boundary table, or not, the camera's height above any number of its "
            "boundaries (section_set_up)",
     .jsl = true,
     .fix = section_set_up},
    {.label = "CODE_BDF8D5", .why = kCommandWhy, .fix = placement_command},
    {.label = "CODE_BDF9A2", .why = kCommandWhy, .fix = placement_command},
    {.label = "CODE_BDF9E8", .why = kCommandWhy, .fix = placement_command},
    {.label = "CODE_BDFA31", .why = kCommandWhy, .fix = placement_command},
    {.label = "CODE_BDFA6F", .why = kCommandWhy, .fix = placement_command},
    {.label = "CODE_BDFADB", .why = kCommandWhy, .fix = placement_command},
    {.label = "CODE_BDFCCC", .why = kCommandWhy, .fix = placement_command},
    {.label = "CODE_BDF972", .why = kCommandWhy, .fix = placement_command},
    {.label = "CODE_BDFA14", .why = kCommandWhy, .fix = placement_command},
    {.label = "CODE_BDFD00",
     .why = "placement command 8 as the dispatcher runs it on an entry near the view (placement_command), the "
            "routine its operand names an RTS that stands for the level data's routine (routine_command)",
     .fix = routine_command},
    {.label = "CODE_BDFB26", .why = kCommandWhy, .fix = placement_command},

    {.label = "CODE_BDFE70",
     .why = "the command dispatcher on a list of valid entries (commands 0 and 12, then the terminator) at "
            "$BD:A000, D = 0, binary mode and DB = $BD as the scanner core runs it: a seeded Y dispatches "
            "seeded words as commands, numbers past the table among them, whose targets are any bytes of "
            "bank $BD",
     .fix = dispatcher_list},
    {.label = "CODE_BDFE68",
     .why = "the dispatcher's continuation after an entry, with the command table and an entrance whose list is "
            "a terminator, D = 0 and binary mode as the scanner core runs it, Y the entry before that terminator: "
            "a seeded Y dispatches seeded words as commands",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             scanner_world(t, e);
             e.db = 0xBD;
             e.y = 0x9FF8;
         }},
    {.label = "CODE_BDF915",
     .why = "commands 14 and 13's second half as the dispatcher runs it: D = 0, binary mode, DB = $BD, Y a list "
            "entry at $BD:A000 and EntryIndex its index, the new slot a main slot; the entry's script a stub (a "
            "seeded script address runs whatever lies there)",
     .fix = command_entry},
    {.label = "CODE_BDFD99",
     .why = "placement event 8 as the dispatcher runs it: D = 0, binary mode, DB = $BD; the spawn a stub (its "
            "init script at $B5:8C1B is cartridge data the image leaves zero; its own sweep covers it)",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             e.d = 0;
             e.db = 0xBD;
             e.flags &= static_cast<uint8_t>(~0x08);
             t.fix_stub(lbl::CODE_B58000, StubReturn::kRtl);
         }},
    {.label = "CODE_BDF8A2",
     .why = "the tick, called by JSL (the core's RTL returns), with the command table and an entrance whose list "
            "is a terminator, D = 0, binary mode; no sections, since the harness's caller and jump stand-in for a routine below "
            "$BD:FE00 lie at $BD:FF00-$BD:FF12, inside the section stepping",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             scanner_world(t, e);
             t.fix_wram_word(ss::SectionStateWord, 0);
         }},
    {.label = "CODE_BDFE39",
     .why = "the scanner core, called by JSL, with the command table and an entrance whose list is a terminator, "
            "D = 0, binary mode, no pending cursor; no boundary pending, since the section stepping's take-over lies where the harness's caller stands "
            "($BD:FF88); in one seed in two a sectioned entrance whose boundary the section stepping's search "
            "finds in view and makes pending, so that the pending pass runs on the list's entries that need no "
            "world (pending_pass)",
     .jsl = true,
     .fix = pending_pass},
    {.label = "CODE_BDFEE6",
     .why = "DB = $BD as the scanner core leaves it; in the odd seeds entered by JSR the watch step on a pending "
            "boundary that stays or leaves through the far range's edges (pending_boundary; the tail-jump seeds "
            "have the dispatcher's stand-in at $BD:FF98-$BD:FF9A, over the watch step's exit); in the others the "
            "search step (no boundary pending), on a sectioned entrance whose boundary comes into view in one seed "
            "in two (section_in_view)",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             if (!e.tail_jump && t.seed_index % 2) {
                 pending_boundary(t, e);
                 return;
             }
             t.fix_wram_word(ss::SectionPointer, 0);
             e.db = 0xBD;
             if (t.rng_() % 2) section_in_view(t, e);
         },
     .unreached = {{0xBDFF65, 0xBDFF65,
                    "the take-over by the section above (a pending boundary left through the left or bottom edge "
                    "with its below range at the current section): it runs on into $BD:FF88, where the harness's "
                    "caller stands; SectionTest.PendingBoundaryTakesOverOrIsDropped runs it translated"},
                   {0xBDFF7A, 0xBDFF82,
                    "the take-over by the section below (left through the right or top edge with its above range at "
                    "the current section) and the take-over's copy, which runs into $BD:FF88, where the harness's "
                    "caller stands; SectionTest.PendingBoundaryTakesOverOrIsDropped runs them translated"}}},
    {.label = "CODE_BDFE7F",
     .why = "the cursor advance, with X = 0 (CurrentCursor) or 2 (PendingCursor), as its callers enter it (the "
            "scanner core names one of its two cursors, no other direct-page offset); the camera x below the margin in one "
            "seed of three, as at a level's left edge",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             e.x = static_cast<uint16_t>(2 * (t.rng_() % 2));
             // The camera at a level's left edge (x below the margin, where the edge is clamped to 0) in some seeds.
             if (t.rng_() % 3 == 0) t.fix_wram_word(ss::CameraX, static_cast<uint16_t>(t.rng_() % 0x20));
         }},
    {.label = "CODE_BDFB76",
     .why = "placement command 5: a group of valid data at $BD:A000, so that the walks meet the list's end "
            "(the mends bound them at 256 members, which seeded data would reach only after many frames)",
     .fix = group_world},
    {.label = "CODE_BDFC59",
     .why = "one member of a group as command 5 creates it: D = 0, binary mode, DB = $BD, Y its record and "
            "EntryIndex its index, the fixed type or another, its flag byte clear or set, room for it or not "
            "(member_world); the member's initialisation script is stubbed (a seeded script address runs "
            "whatever lies there)",
     .fix = member_world},
    {.label = "CODE_BDFC1A",
     .why = "the fixed-type member of a group, as CODE_BDFC59 branches to it (member_world): D = 0, DB = $BD, Y "
            "its record and EntryIndex its index, the slots $1E-$32 free or taken",
     .fix = member_world},
    {.label = "CODE_BDFF9B",
     .why = "the boundary test as the section stepping makes it: DB = $BD, X the entrance's list, A the section, "
            "the boundary table's points around the camera's window and band (boundary_test)",
     .fix = boundary_test},
};

} // namespace
} // namespace routine_sweep
