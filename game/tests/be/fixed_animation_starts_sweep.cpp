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

// The same starts with one word of the slot's (or of the hero's, at $84 +
// the word) set to 0 in one seed of three: the speed or link word whose zero
// the routine tells apart, as a hero at rest or alone leaves it.
std::function<void(RoutineSweep&, Entry&)> with_zero(std::function<void(RoutineSweep&, Entry&)> start, uint16_t word,
                                                     bool of_hero) {
    return [start, word, of_hero](RoutineSweep& t, Entry& e) {
        start(t, e);
        if (t.rng_() % 3) return;
        if (!of_hero) {
            t.fix_wram_word(static_cast<uint16_t>(word + e.x), 0);
            return;
        }
        const uint16_t hero = static_cast<uint16_t>(2 * (t.rng_() % 2));
        t.fix_wram_word(0x84, hero);
        t.fix_wram_word(static_cast<uint16_t>(word + hero), 0);
    };
}

// The slow-down switch: the target speed 0 in one seed of three and the
// speed small (magnitude below $30) in one seed in two, as a hero slowing to
// a stop leaves them.
std::function<void(RoutineSweep&, Entry&)> slowing(std::function<void(RoutineSweep&, Entry&)> start) {
    return [start](RoutineSweep& t, Entry& e) {
        start(t, e);
        if (t.rng_() % 3 == 0) t.fix_wram_word(static_cast<uint16_t>(0x0F25 + e.x), 0);
        if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x0E89 + e.x), static_cast<uint16_t>(t.rng_() % 0x60 - 0x30));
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
    {.label = "CODE_BE9130",
     .why = "starts a fixed animation (the engine runs for real): the animation engine's world with X the slot and a "
            "script for the number it starts; the hero's carried sprite $16F5 none in one seed of three",
     .jsl = true,
     .fix = with_zero(starts({0x49, 0xB1, 0x117}), 0x16F5, true)},
    {.label = "CODE_BE91B3",
     .why = "starts a hero animation (the engine runs for real): the animation engine's world with X the slot, binary "
            "mode, scripts for the number and the second hero's; the hero's carried sprite $16F5 none in one seed "
            "of three",
     .jsl = true,
     .fix = with_zero(hero_starts({0x4C}), 0x16F5, true)},
    {.label = "CODE_BE8D40",
     .why = "starts a hero animation (the engine runs for real): the animation engine's world with X the slot, binary "
            "mode, scripts for the numbers and the second hero's; the Y target speed 0 in one seed of three",
     .jsl = true,
     .fix = with_zero(hero_starts({0x5C, 0x5D, 0x5E}), 0x0F8D, false)},
    {.label = "bank_BE_AC78",
     .why = "starts a hero animation (the engine runs for real): the animation engine's world with X the slot, binary "
            "mode, scripts for the numbers and the second hero's; the target speed 0 and the speed small in some "
            "seeds (slowing)",
     .jsl = true,
     .fix = slowing(hero_starts({0x57, 0x58}))},
};

} // namespace
} // namespace routine_sweep
