// Sweep rules of bank $B8: the camera zone search at a camera reset. The
// zone tables are cartridge data in the code bank ($B8:AB8C for scene mode
// 3, $B8:B35F for the others), which the listing image leaves zero: the rule
// gives a table of their form.
#include "sweep.h"
#include "wram/camera_zones.h"
#include "wram/shared.h"

#include <cstdint>
#include <vector>

namespace routine_sweep {
namespace {

// A zone of the table: its header (x min, x extent / 4, y min, y extent / 4)
// and the number of link bytes after it.
struct Zone {
    uint16_t x, y;
    uint8_t xe, ye;
    uint32_t links = 0;
};

// SceneMode 3 in one seed of three, else another of 0-12; returns the mode's
// zone table ($AB8C for mode 3, $B35F for the others).
uint16_t zone_table_by_mode(RoutineSweep& t) {
    const bool mode3 = t.rng_() % 3 == 0;
    uint16_t mode = static_cast<uint16_t>(t.rng_() % 13);
    if (mode3) mode = 3;
    else if (mode == 3) mode = 0;
    t.fix_wram_word(wram::SceneMode, mode);
    return mode3 ? 0xAB8C : 0xB35F;
}

// The table's index at base: each zone's offset (its header's 6 bytes and
// its link bytes one after another behind the index), then the closing
// word's. Returns the offsets.
std::vector<uint16_t> place_zone_index(RoutineSweep& t, uint32_t base, const std::vector<Zone>& zones) {
    uint16_t at = static_cast<uint16_t>(2 * (zones.size() + 1));
    std::vector<uint16_t> offsets;
    for (const Zone& z : zones) {
        offsets.push_back(at);
        at = static_cast<uint16_t>(at + 6 + z.links);
    }
    offsets.push_back(at);
    for (size_t k = 0; k < offsets.size(); ++k) t.fix_rom_word(static_cast<uint32_t>(base + 2 * k), offsets[k]);
    return offsets;
}

void place_zone_header(RoutineSweep& t, uint32_t r, const Zone& z) {
    t.fix_rom_word(r, z.x);
    t.fix_rom_byte(r + 2, z.xe);
    t.fix_rom_word(r + 3, z.y);
    t.fix_rom_byte(r + 5, z.ye);
}

// As the camera reset CODE_80C501 calls it: D = 0, binary mode; SceneMode 3 in one seed of three,
// else another of 0-12; the scene mode's zone table an index of 1-4 zones and its closing word,
// then each zone's header (x min, x extent / 4, y min, y extent / 4) and 0-2 link bytes; the
// camera's target ($1A5E, $1A50) inside one of the zones (the search point is the target +
// (128, 120)) in three seeds of four, else anywhere. In every third seed (index 1 mod 3) the
// table holds at least two zones, the point lies inside the last, and the first spans the same
// x range below the point (its y min not above it), as zones stacked in a column do: the search
// passes the first zone's x test and leaves it at the y test.
void zone_search(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.flags &= static_cast<uint8_t>(~0x08);
    const uint32_t base = 0xB80000u | zone_table_by_mode(t);
    const bool stacked = t.seed_index % 3 == 1;
    uint32_t n = 1 + t.rng_() % 4;
    if (stacked && n < 2) n = 2;
    std::vector<Zone> zones;
    for (uint32_t k = 0; k < n; ++k)
        zones.push_back({static_cast<uint16_t>(t.rng_() % 0x1000), static_cast<uint16_t>(t.rng_() % 0x0800),
                         static_cast<uint8_t>(t.rand8() | 0x10), static_cast<uint8_t>(t.rand8() | 0x10),
                         static_cast<uint32_t>(t.rng_() % 3)});
    if (stacked || t.rng_() % 4) {
        const Zone& z = zones[stacked ? n - 1 : t.rng_() % n];
        const auto x = static_cast<uint16_t>(z.x + 1 + t.rng_() % (4u * z.xe + 0x100) - 0x80);
        const auto y = static_cast<uint16_t>(z.y + 1 + t.rng_() % (4u * z.ye + 0xE0) - 0x78);
        t.fix_wram_word(wram::CameraTargetX, x);
        t.fix_wram_word(wram::CameraTargetY, y);
        if (stacked) {
            zones[0].x = z.x;
            zones[0].xe = z.xe;
            zones[0].y = static_cast<uint16_t>(y + 0x78 + t.rng_() % 0x100);
        }
    } else {
        t.fix_wram_word(wram::CameraTargetX, t.rand16());
        t.fix_wram_word(wram::CameraTargetY, t.rand16());
    }
    const std::vector<uint16_t> offsets = place_zone_index(t, base, zones);
    for (uint32_t k = 0; k < n; ++k) {
        const uint32_t r = base + offsets[k];
        place_zone_header(t, r, zones[k]);
        for (uint32_t l = 0; l < zones[k].links; ++l) t.fix_rom_byte(r + 6 + l, static_cast<uint8_t>(t.rng_() % n));
    }
}

// A link entry point as the zone step CODE_B8A853 calls it through its jump
// table: D = 0, DB = $B8, binary mode; the scene mode's zone table (mode 3 in
// one seed of three) an index of 2-4 zones and its closing word, each zone's
// header, and the current zone's two link bytes (the kind in the high
// nibble, a low nibble 0 and the neighbour's zone number); CameraZoneOffset
// the current zone, DP $58 the table, DP $5A/$5C the cursor and the next
// zone's index word, DP $50-$56 the current zone's box as the step leaves
// them; Y the cursor at the link, A = X = 2 x kind, carry clear; the camera
// ($088B, $0895) and its target ($1A5E, $1A50) inside the neighbour's ranges
// in half the seeds each, else anywhere near them.
void zone_link(RoutineSweep& t, Entry& e, uint16_t kind) {
    e.d = 0;
    e.db = 0xB8;
    e.flags &= static_cast<uint8_t>(~0x09);
    const uint16_t table = zone_table_by_mode(t);
    const uint32_t base = 0xB80000u | table;
    const uint32_t n = 2 + t.rng_() % 3;
    std::vector<Zone> zones;
    for (uint32_t k = 0; k < n; ++k)
        zones.push_back({static_cast<uint16_t>(t.rng_() % 0x1000), static_cast<uint16_t>(t.rng_() % 0x0800),
                         static_cast<uint8_t>(t.rand8() | 0x10), static_cast<uint8_t>(t.rand8() | 0x10)});
    const uint32_t here = t.rng_() % n;
    const uint32_t there = (here + 1 + t.rng_() % (n - 1)) % n;
    zones[here].links = 2;
    const std::vector<uint16_t> offsets = place_zone_index(t, base, zones);
    for (uint32_t k = 0; k < n; ++k) place_zone_header(t, base + offsets[k], zones[k]);
    const uint16_t cursor = static_cast<uint16_t>(offsets[here] + 6);
    t.fix_rom_byte(base + cursor, static_cast<uint8_t>(kind << 4));
    t.fix_rom_byte(base + cursor + 1, static_cast<uint8_t>(there));
    t.fix_wram_word(wram::CameraZoneOffset, static_cast<uint16_t>(2 * here));
    t.fix_wram_word(0x58, table);
    t.fix_wram_word(0x5A, cursor);
    t.fix_wram_word(0x5C, offsets[here + 1]);
    const Zone& z = zones[here];
    t.fix_wram_word(0x50, z.x);
    t.fix_wram_word(0x52, static_cast<uint16_t>(z.x + 4 * z.xe));
    t.fix_wram_word(0x54, z.y);
    t.fix_wram_word(0x56, static_cast<uint16_t>(z.y + 4 * z.ye));
    const Zone& m = zones[there];
    auto near = [&](uint16_t low, uint8_t extent) {
        return t.rng_() % 2 ? static_cast<uint16_t>(low + t.rng_() % (4u * extent + 1))
                            : static_cast<uint16_t>(low - 0x100 + t.rng_() % (4u * extent + 0x200));
    };
    t.fix_wram_word(0x088B, near(m.x, m.xe));
    t.fix_wram_word(0x0895, near(m.y, m.ye));
    t.fix_wram_word(wram::CameraTargetX, near(m.x, m.xe));
    t.fix_wram_word(wram::CameraTargetY, near(m.y, m.ye));
    e.y = cursor;
    e.a = e.x = static_cast<uint16_t>(2 * kind);
}

constexpr const char* kLinkWhy =
    "a link entry point as the zone step CODE_B8A853 calls it through its jump table over the scene mode's "
    "zone table (cartridge data): a table of 2-4 zones of that form whose current zone holds a link of this "
    "kind to another, the step's cursor, next index and box in DP $58-$5C and $50-$56, Y at the link, "
    "A = X = 2 x kind, carry clear, D = 0, DB = $B8; the camera and its target inside the neighbour's ranges "
    "in half the seeds (zone_link)";

const RuleFile kRules{
    {.label = "CODE_B8A8FB", .why = kLinkWhy, .fix = [](RoutineSweep& t, Entry& e) { zone_link(t, e, 2); }},
    {.label = "CODE_B8A91A", .why = kLinkWhy, .fix = [](RoutineSweep& t, Entry& e) { zone_link(t, e, 5); }},
    {.label = "CODE_B8A958", .why = kLinkWhy, .fix = [](RoutineSweep& t, Entry& e) { zone_link(t, e, 11); }},
    {.label = "CODE_B8A853",
     .why = "as CODE_80C246 calls it every frame: D = 0, the scene mode 3 (its own zone table) in one seed of "
            "three, else seeded; the zone tables as the image leaves them",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) {
         e.d = 0;
         if (t.seed_index % 3 == 0) t.fix_wram_word(wram::SceneMode, 3);
     }},
    {.label = "CODE_B8A7E7",
     .why = "the camera reset CODE_80C501 runs it over the scene mode's zone table (cartridge data): a table of "
            "1-4 zones of that form, the camera's target inside one of them in most seeds, in every third seed "
            "inside the last of a column whose first zone lies below it (zone_search)",
     .jsl = true,
     .fix = zone_search},
};

} // namespace
} // namespace routine_sweep
