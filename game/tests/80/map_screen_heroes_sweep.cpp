// Sweep rules of bank $80: the two map heroes' main routines and their shared
// frame step, as the world-map sprite pass runs them.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// The pass enters a type's main routine with D = 0, DB = $80 and its slot
// offset in $08AB (0 for the map hero, 2 for the second hero). The frame
// step's animation script (CODE_BCEF9A) reads the script table at $BC:C388,
// cartridge data the sweep's image leaves zero, so that a script's entries
// come from WRAM and its chains need not end: stubbed (its own sweep runs
// it on scripts that end). Leaving the map screen jumps to the map's next
// screen (CODE_80E1F8), which sets up a whole screen and does not return: a
// routine of its own, stubbed here as in the map frame's rule.
void map_hero(RoutineSweep& t, Entry& e, uint16_t slot) {
    e.d = 0;
    e.db = 0x80;
    t.fix_wram_word(0x08AB, slot);
    t.fix_stub(lbl::CODE_BCEF9A, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_80E1F8, StubReturn::kRts);
}

// The bends the map hero walks through a waypoint: (candidate, current node).
constexpr uint8_t kBends[6][2] = {{0xEA, 0xEE}, {0x0C, 0x16}, {0x16, 0x0C}, {0xEE, 0xEA}, {0xBF, 0xF4}, {0xF4, 0xBF}};

// The map hero's frame as the map screen leaves it, in one of four cases
// (one seed in four each by the seed's index): on a waypoint ($70-$73) whose route entry names
// ReturnEntranceNumber (or not); on one of a bend's nodes with the bend's
// other node as the chosen neighbour (the six bends in turn by the seed's
// index, the open-path list naming it); on another node; or walking. The
// controlling pad's new presses ($0510) and held buttons ($050E) none, one
// direction or several buttons, the remembered press and its timer ($1DF5,
// $1DF7: 0-32) as earlier frames leave them (and the two cases below); full brightness ($000F) and
// both speeds zero (standing) but in the walking case; the current node's
// neighbours in the four direction tables (cartridge data) nodes or none,
// its open-path list ($7E:FC00 + 4 x node) naming the chosen one one seed
// in two; the waypoints' route entries ($80:D189, cartridge data) and the
// nodes' screen, x and y tables seeded; the second hero on the map
// ($0D47) either way, the hero's script $46 one seed in four; the map
// screen 0-3. Beside them, by the seed's index, one seed in two of the
// other-node case stands on a bend's node (the six in turn) with a chosen
// neighbour other than the bend's other node, held Right added, the
// neighbour in every direction table and its open-path list: an ordinary
// leg, which the bends' tests must not take for theirs.
void map_hero_frame(RoutineSweep& t) {
    const unsigned kind = static_cast<unsigned>(t.seed_index % 4);
    uint16_t node = static_cast<uint16_t>(1 + t.rng_() % 255);
    uint8_t candidate = static_cast<uint8_t>(1 + t.rng_() % 255);
    for (uint32_t i = 0; i < 16; ++i) t.fix_rom_byte(0x80D189 + i, static_cast<uint8_t>(1 + t.rng_() % 255));
    uint16_t back = static_cast<uint16_t>(t.rng_() % 256);
    if (kind == 0) {
        node = static_cast<uint16_t>(0x70 + t.rng_() % 4);
        const uint32_t entry = 0x80D189 + 4 * (node - 0x70u);
        const unsigned which = static_cast<unsigned>(t.rng_() % 3);
        if (which < 2) {
            back = static_cast<uint16_t>(1 + t.rng_() % 255);
            t.fix_rom_byte(entry + 2 * which, static_cast<uint8_t>(back));
        }
    } else if (kind == 1) {
        const unsigned row = static_cast<unsigned>(t.seed_index / 4 % 6);
        candidate = kBends[row][0];
        node = kBends[row][1];
    }
    const bool off_pair = kind == 2 && t.seed_index % 8 == 2;
    if (off_pair) {
        const unsigned row = static_cast<unsigned>(t.seed_index / 8 % 6);
        node = kBends[row][1];
        if (candidate == kBends[row][0]) candidate = static_cast<uint8_t>(candidate + 1);
    }
    t.fix_wram_word(0x3E, node);
    t.fix_wram_word(0x40, back);
    t.fix_wram_word(0x02, static_cast<uint16_t>(t.rng_() % 4));
    static constexpr uint16_t kDirections[4] = {0x0100, 0x0200, 0x0800, 0x0400};
    auto pad = [&t]() -> uint16_t {
        switch (t.rng_() % 3) {
        case 0: return 0;
        case 1: return kDirections[t.rng_() % 4];
        default: return static_cast<uint16_t>(t.rand16() & 0xFFF0);
        }
    };
    t.fix_wram_word(0x0510, pad());
    const uint16_t held = pad();
    t.fix_wram_word(0x050E, off_pair ? static_cast<uint16_t>(held | 0x0100) : held);
    t.fix_wram_word(0x1DF5, pad());
    t.fix_wram_word(0x1DF7, static_cast<uint16_t>(t.rng_() % 33));
    // By the seed's index: one seed in five no new press with the remembered
    // press in its last frame ($1DF7 = 1), one in seven Up held (and pressed
    // or remembered or not) without Right or Left, the third direction the
    // choice tests.
    if (t.seed_index % 5 == 0) {
        t.fix_wram_word(0x0510, 0);
        t.fix_wram_word(0x1DF7, 1);
    }
    if (t.seed_index % 7 == 3) {
        t.fix_wram_word(0x0510, (t.rng_() & 1) ? 0x0800 : 0);
        t.fix_wram_word(0x050E, 0x0800);
        t.fix_wram_word(0x1DF5, (t.rng_() & 1) ? 0x0800 : 0);
    }
    const bool walking = kind == 3;
    t.fix_wram_word(0x051A, walking && (t.rng_() & 1) ? static_cast<uint16_t>(t.rng_() % 15) : 0x000F);
    t.fix_wram_word(0x0E89, walking ? t.rand16() : 0);
    t.fix_wram_word(0x0EF1, walking && (t.rng_() & 1) ? t.rand16() : 0);
    for (uint32_t k = 0; k < 4; ++k)
        t.fix_rom_byte(0xBCF74B + 0x100 * k + (node & 0xFF),
                       kind == 1 || t.rng_() % 4 || off_pair ? candidate : static_cast<uint8_t>(0));
    const uint32_t open = 0x7EFC00 + 4 * (node & 0xFFu);
    for (uint32_t i = 0; i < 4; ++i) t.fix_wram_byte(open + i, static_cast<uint8_t>(t.rng_() % 256));
    if (kind == 1 || (t.rng_() & 1) || off_pair) t.fix_wram_byte(open + t.rng_() % 4, candidate);
    for (uint32_t n = 0; n < 256; ++n) {
        t.fix_rom_byte(0xBCF44B + n, static_cast<uint8_t>(t.rng_() % 4));
        t.fix_rom_byte(0xBCF54B + n, t.rand8());
        t.fix_rom_byte(0xBCF64B + n, t.rand8());
    }
    t.fix_wram_word(0x0D47, (t.rng_() & 1) ? 0x0012 : 0);
    t.fix_wram_word(0x1105, t.rng_() % 4 == 0 ? 0x0046 : static_cast<uint16_t>(t.rng_() % 0x46));
}

// The second hero's frame as the map hero's legs leave it: the follow
// delay ($11A1, 12 when a leg starts) at 1 (its leg starts this frame) one
// seed in two, else 0 or 2-12; the node (EntranceNumber) 0-255 and the map
// hero's target x ($0F25, $0F8D) seeded; the node tables' x and screen bytes
// (cartridge data) seeded, the node's screen the shown one (DP $02, 0-3) one
// seed in three, else below or above it.
void map_pip_frame(RoutineSweep& t) {
    t.fix_wram_word(0x11A1, (t.rng_() & 1) ? 1 : (t.rng_() % 4 == 0) ? 0 : static_cast<uint16_t>(2 + t.rng_() % 11));
    const uint16_t node = static_cast<uint16_t>(t.rng_() % 256);
    t.fix_wram_word(0x3E, node);
    t.fix_wram_word(0x0F25, t.rand16());
    t.fix_wram_word(0x0F8D, t.rand16());
    const uint16_t screen = static_cast<uint16_t>(1 + t.rng_() % 2);
    t.fix_wram_word(0x02, screen);
    for (uint32_t n = 0; n < 256; ++n) {
        t.fix_rom_byte(0xBCF54B + n, t.rand8());
        t.fix_rom_byte(0xBCF44B + n, static_cast<uint8_t>(t.rng_() % 4));
    }
    const unsigned where = static_cast<unsigned>(t.rng_() % 3);
    t.fix_rom_byte(0xBCF44B + node, static_cast<uint8_t>(where == 0 ? screen : where == 1 ? screen - 1 : screen + 1));
}

constexpr const char* kWhy =
    "D = 0, DB = $80 and the slot offset in $08AB, as the world-map pass enters it; the animation script "
    "(its table is cartridge data) and the next screen, which does not return, stubbed";

const RuleFile kRules{
    {.label = "QVR1_OWSpr10_MapQV_Main",
     .why = "D = 0, DB = $80 and the slot offset 0 in $08AB, as the world-map pass enters it; the animation "
            "script (its table is cartridge data) and the next screen, which does not return, stubbed; the hero's "
            "frame as the map screen leaves it, one seed in four each by the seed's index on a waypoint whose route entry names the "
            "return entrance (or not), on a bend's node with its other node as the neighbour, on another node, or "
            "walking: the pads' presses and held buttons none, a direction or several, the remembered press and "
            "its timer, full brightness and no speed when standing, the node's neighbours (cartridge data) and "
            "its open-path list naming the chosen one one seed in two, the node tables seeded, the second hero "
            "either way, the map screen 0-3; by the seed's index the remembered press's last frame without a new "
            "press one seed in five, Up held without Right or Left one in seven, and one in two of the other-node "
            "case on a bend's node with another neighbour than the bend's other node, held Right, the neighbour "
            "in every direction table and its open-path list",
     .fix = [](RoutineSweep& t, Entry& e) {
         map_hero(t, e, 0);
         map_hero_frame(t);
     }},
    {.label = "QVR1_OWSpr12_MapPip_Main",
     .why = "D = 0, DB = $80 and the slot offset 2 in $08AB, as the world-map pass enters it; the animation "
            "script (its table is cartridge data) and the next screen, which does not return, stubbed; the "
            "follow delay at 1 (the leg starts) one seed in two, else 0 or 2-12; the node and the map hero's "
            "target seeded, the node tables (cartridge data) seeded, the node's screen the shown one one seed in "
            "three, else below or above it",
     .fix = [](RoutineSweep& t, Entry& e) {
         map_hero(t, e, 2);
         map_pip_frame(t);
     }},
    {.label = "CODE_80D418", .why = kWhy,
     .fix = [](RoutineSweep& t, Entry& e) { map_hero(t, e, static_cast<uint16_t>(2 * (t.rng_() % 2))); }},
};

} // namespace
} // namespace routine_sweep
