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

// As the camera reset CODE_80C501 calls it: D = 0, binary mode; SceneMode 3 in one seed of three,
// else another of 0-12; the scene mode's zone table an index of 1-4 zones and its closing word,
// then each zone's header (x min, x extent / 4, y min, y extent / 4) and 0-2 link bytes; the
// camera's target ($1A5E, $1A50) inside one of the zones (the search point is the target +
// (128, 120)) in three seeds of four, else anywhere.
void zone_search(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.flags &= static_cast<uint8_t>(~0x08);
    const bool mode3 = t.rng_() % 3 == 0;
    uint16_t mode = static_cast<uint16_t>(t.rng_() % 13);
    if (mode3) mode = 3;
    else if (mode == 3) mode = 0;
    t.fix_wram_word(wram::SceneMode, mode);
    const uint32_t base = 0xB80000u | (mode3 ? 0xAB8Cu : 0xB35Fu);
    struct Zone { uint16_t x, y; uint8_t xe, ye; uint32_t links; };
    const uint32_t n = 1 + t.rng_() % 4;
    std::vector<Zone> zones;
    for (uint32_t k = 0; k < n; ++k)
        zones.push_back({static_cast<uint16_t>(t.rng_() % 0x1000), static_cast<uint16_t>(t.rng_() % 0x0800),
                         static_cast<uint8_t>(t.rand8() | 0x10), static_cast<uint8_t>(t.rand8() | 0x10),
                         static_cast<uint32_t>(t.rng_() % 3)});
    uint16_t at = static_cast<uint16_t>(2 * (n + 1));
    std::vector<uint16_t> offsets;
    for (const Zone& z : zones) {
        offsets.push_back(at);
        at = static_cast<uint16_t>(at + 6 + z.links);
    }
    offsets.push_back(at);
    for (uint32_t k = 0; k <= n; ++k) t.fix_rom_word(base + 2 * k, offsets[k]);
    for (uint32_t k = 0; k < n; ++k) {
        const Zone& z = zones[k];
        const uint32_t r = base + offsets[k];
        t.fix_rom_word(r, z.x);
        t.fix_rom_byte(r + 2, z.xe);
        t.fix_rom_word(r + 3, z.y);
        t.fix_rom_byte(r + 5, z.ye);
        for (uint32_t l = 0; l < z.links; ++l) t.fix_rom_byte(r + 6 + l, static_cast<uint8_t>(t.rng_() % n));
    }
    if (t.rng_() % 4) {
        const Zone& z = zones[t.rng_() % n];
        t.fix_wram_word(wram::CameraTargetX, static_cast<uint16_t>(z.x + 1 + t.rng_() % (4u * z.xe + 0x100) - 0x80));
        t.fix_wram_word(wram::CameraTargetY, static_cast<uint16_t>(z.y + 1 + t.rng_() % (4u * z.ye + 0xE0) - 0x78));
    } else {
        t.fix_wram_word(wram::CameraTargetX, t.rand16());
        t.fix_wram_word(wram::CameraTargetY, t.rand16());
    }
}

const RuleFile kRules{
    {.label = "CODE_B8A7E7",
     .why = "the camera reset CODE_80C501 runs it over the scene mode's zone table (cartridge data): a table of "
            "1-4 zones of that form, the camera's target inside one of them in most seeds (zone_search)",
     .jsl = true,
     .fix = zone_search},
};

} // namespace
} // namespace routine_sweep
