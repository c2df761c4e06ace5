// Sweep rules of bank $BF: the position exchange of the two heroes.
#include "sweep_fixers.h"
#include "wram/hero.h"
#include "wram/shared.h"

namespace routine_sweep {
namespace {

// A hero of the exchange as the sprite pass runs it: D = 0, DB = $80, the
// hero in slot 2 or 4 (DP $82, X and Y) with HeroIndex = slot - 2; the
// animation services and the trail rebuild answer as stubs (seeded scripts
// and trail words run anywhere).
void exchange_hero(RoutineSweep& t, Entry& e) {
    const uint16_t slot = t.rng_() % 2 ? 4 : 2;
    e.d = 0;
    e.db = 0x80;
    e.flags &= static_cast<uint8_t>(~0x08);
    e.x = e.y = slot;
    t.fix_wram_word(wram::CurrentSpriteSlot, slot);
    t.fix_wram_word(wram::HeroIndex, static_cast<uint16_t>(slot - 2));
    t.fix_stub(lbl::Player_SetAnimation, StubReturn::kRtl);
    t.fix_stub(lbl::Anim_Advance, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BCB872, StubReturn::kRtl);
}

constexpr const char* kWhy = "a hero of the exchange in slot 2 or 4 with its HeroIndex; the animation services and "
                             "the trail rebuild answer as stubs (exchange_hero)";

const RuleFile kRules{
    {.label = "CODE_BF8AC8", .why = kWhy, .jsl = true, .fix = exchange_hero},
    {.label = "CODE_BF8BCC", .why = kWhy, .jsl = true, .fix = exchange_hero},
    {.label = "CODE_BF8B47", .why = kWhy, .jsl = true, .fix = exchange_hero},
    {.label = "CODE_BF8B8E", .why = kWhy, .fix = exchange_hero},
    {.label = "CODE_BF8B97",
     .why = "X is a hero slot (2 or 4), which becomes DP $82 for Player_SetAnimation with A = 1: that animation's "
            "script a small looping script of the animation engine's world (anim_world; a seeded slot and "
            "script table send the start anywhere)",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             anim_world(t, e);
             e.x = t.rng_() % 2 ? 4 : 2;
         }},
};

} // namespace
} // namespace routine_sweep
