#include "placement_hooks.h"

#include "bus.h"
#include "margin_proxy.h"
#include "recomp_cpu.h"
#include "ws_geometry.h"
#include "ws_wram.h"

namespace {

using ws_wram::read16;

struct FixedScene {
    uint16_t entrance, level, mode;
    uint8_t map_bank;
    uint16_t map, metatiles, lower, upper;
};

uint8_t fixed_scene_matches(const uint8_t* wram, const FixedScene& s) {
    if (!wram) return 0;
    return read16(wram, 0x003E) == s.entrance && read16(wram, 0x0030) == s.level &&
           read16(wram, 0x0032) == s.mode && wram[0x00D5] == s.map_bank && read16(wram, 0x00D3) == s.map &&
           read16(wram, 0x1B11) == s.metatiles && read16(wram, 0x1B23) == s.lower &&
           read16(wram, 0x1B25) == s.upper;
}

constexpr FixedScene kHoard = {71, 45, 1, 218, 0x0000, 0xBF00, 0xB000, 0xB000};
constexpr FixedScene kTreehouse = {92, 64, 13, 227, 0x0000, 0x0200, 0x0000, 0x0000};

} // namespace

// The wide view's next placement entry for the level-script placement
// handler: when the entry's run of further entries ends left of the widened
// window, the handler continues at its block $BD:FBF5 with the run's end as
// the next entry (Y), the entry and the run in its scratch words, the cursor
// pushed and advanced past the run.
bool stream_wide_spawn_fixup(RecompCpu* cpu) {
    if (margin_proxies_enabled() || !cpu || !ws_active()) return false;
    const uint8_t db = cpu->db;
    const uint16_t cursor = bus_read16(cpu, 0x00, (uint16_t)(cpu->d + 0xA4));
    if (bus_read8(cpu, db, (uint16_t)(0x192B + cursor)) == 0) return false;
    const uint16_t entry = cpu->y;
    const uint16_t chain = (uint16_t)(bus_read16(cpu, db, (uint16_t)(entry + 6)) + 8);
    const uint16_t cam = bus_read16(cpu, db, 0x088B);
    if ((uint16_t)(cam + ws_x_to_wide(288)) < bus_read16(cpu, db, (uint16_t)(chain + 2))) return false;
    uint16_t last = chain;
    int steps = 0;
    while (bus_read16(cpu, db, (uint16_t)(last + 8)) != 0) {
        if (++steps >= 256) return false;  // 256 linked entries or more is not placement data
        last = (uint16_t)(last + 8);
    }
    const uint16_t left = (uint16_t)(cam - ws_x_to_wide(32));
    const uint16_t x = bus_read16(cpu, db, (uint16_t)(last + 2));
    if (left >= 0xFC00 ? !(left >= x) : !(left < x)) return false;
    bus_write16(cpu, 0x00, (uint16_t)(cpu->d + 0x76), entry);
    bus_write16(cpu, 0x00, (uint16_t)(cpu->d + 0x78), chain);
    const uint16_t s = cpu->s;
    bus_write8(cpu, 0x00, s, (uint8_t)(cursor >> 8));
    bus_write8(cpu, 0x00, (uint16_t)(s - 1), (uint8_t)cursor);
    cpu->s = (uint16_t)(s - 2);
    bus_write16(cpu, 0x00, (uint16_t)(cpu->d + 0xA4), (uint16_t)(cursor + ((uint16_t)(chain - entry) >> 3)));
    cpu->y = chain;
    return true;
}

uint16_t ws_oam_high_merge(uint16_t pattern, uint16_t screen_x) {
    if (ws_active() && (screen_x & 0x0100)) return (uint16_t)(pattern | pattern >> 1);
    return pattern;
}

uint16_t ws_oam_high_merge2(uint16_t word, uint16_t bits, uint16_t screen_x) {
    if (!ws_active()) return (uint16_t)(word | bits);
    // Each sprite owns two bits: the even one is x bit 8, the odd one its size.
    const uint16_t hi = bits & 0xAAAA;
    const uint16_t lo = hi >> 1;
    uint16_t result = (uint16_t)((word & ~lo) | hi);
    if (screen_x & 0x0100) result |= lo;
    return result;
}

uint8_t hd_is_fixed_scene_hoard(const uint8_t* wram) { return fixed_scene_matches(wram, kHoard); }

uint8_t hd_is_fixed_scene_treehouse(const uint8_t* wram) { return fixed_scene_matches(wram, kTreehouse); }

const char* ws_edge_mode_name(int32_t mode) {
    switch (mode) {
    case 0: return "reflect";
    case 1: return "bars";
    case 2: return "shift";
    case 3: return "glide";
    default: return "unknown";
    }
}
