// Sweep rules of bank $BE: the animation callbacks, per-frame routines and script routines that
// start a fixed animation. The animation engine's world (anim_world) names scripts for the common
// numbers only; the number a routine starts gets its AnimScriptTable word ($BE:8572 + 2n,
// cartridge data) too, else the start reads a "script" from any bytes of bank $BE and its commands
// jump through the command table wherever those point.
#include "sweep_fixers.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace routine_sweep {
namespace {

// The engine's world, X = the slot, and scripts for the given animation numbers.
std::function<void(RoutineSweep&, Entry&)> starts(std::initializer_list<uint16_t> numbers) {
    const std::vector<uint16_t> list(numbers);
    return [list](RoutineSweep& t, Entry& e) {
        e.x = anim_world(t, e);
        for (uint16_t n : list) t.fix_rom_word(0xBE8572u + 2u * n, anim_script(t));
    };
}

// A hero animation started through Player_SetAnimation, as the engine runs its script routines on the
// sprite pass (binary mode): scripts for each number and the second hero's, $68 higher.
std::function<void(RoutineSweep&, Entry&)> hero_starts(std::initializer_list<uint16_t> numbers) {
    const std::vector<uint16_t> list(numbers);
    return [list](RoutineSweep& t, Entry& e) {
        e.x = anim_world(t, e);
        e.flags &= static_cast<uint8_t>(~0x08);
        for (uint16_t n : list) {
            t.fix_rom_word(0xBE8572u + 2u * n, anim_script(t));
            t.fix_rom_word(0xBE8572u + 2u * (n + 0x68u), anim_script(t));
        }
    };
}

constexpr const char* kHeroStart =
    "starts a hero animation (the engine runs for real): the animation engine's world with X the slot, binary "
    "mode as the sprite pass runs the engine, and scripts for the number it starts and the second hero's";

constexpr const char* kStart =
    "starts a fixed animation (the engine runs for real): the animation engine's world with X the slot and a "
    "script for the number it starts";

const RuleFile kRules{
    {.label = "CODE_BEB4EC", .why = kStart, .jsl = true, .fix = starts({0x0B, 0x73})},
    {.label = "CODE_BEE0E1", .why = kStart, .jsl = true, .fix = starts({0x173})},
    {.label = "CODE_BEE062", .why = kStart, .jsl = true, .fix = starts({0x170})},
    {.label = "CODE_BEDB1E", .why = kStart, .jsl = true, .fix = starts({0x14F})},
    {.label = "CODE_BECEA7", .why = kStart, .jsl = true, .fix = starts({0xFB})},
    // Hero animation $49 through Player_SetAnimation: the second hero starts $49 + $68, $B1, or
    // $0117 where the decimal flag makes that sum decimal.
    {.label = "CODE_BE9130", .why = kStart, .jsl = true, .fix = starts({0x49, 0xB1, 0x117})},
    {.label = "CODE_BE91B3", .why = kHeroStart, .jsl = true, .fix = hero_starts({0x4C})},
    {.label = "CODE_BE8D40", .why = kHeroStart, .jsl = true, .fix = hero_starts({0x5C, 0x5D, 0x5E})},
    {.label = "bank_BE_AC78", .why = kHeroStart, .jsl = true, .fix = hero_starts({0x57, 0x58})},
};

} // namespace
} // namespace routine_sweep
