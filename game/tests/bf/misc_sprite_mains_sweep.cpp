// Sweep rules of bank $BF: the main routines of sprite types $2C, $44, $57,
// $58, $59, $71, $73 and $75, entered from the sprite pass's JSL and left by
// RTL (their own or that of the routine they jump to).
#include "sweep_fixers.h"
#include "wram/sprite_tables.h"

namespace routine_sweep {
namespace {

constexpr const char* kWhy = "a sprite main routine reached from the sprite pass's JSL: it or the routine it jumps to returns by RTL";

// The current sprite's world with a slot of either sprite pass: both type
// dispatches (CODE_BF808A for the main slots, CODE_BF8171 for the extra
// slots $34-$72) reach these mains.
uint16_t pass_world(RoutineSweep& t, Entry& e) { return support_world_at(t, e, sweep_pass_slot(t)); }

// The item cache's main: the current sprite's world (pass_world), the
// three-word state table at $BF:E129 (image data) naming its three states
// and a state 0-2.
void item_cache_main(RoutineSweep& t, Entry& e) {
    const uint16_t slot = pass_world(t, e);
    const KitLabel* states[3] = {&lbl::CODE_BFE12F, &lbl::CODE_BFE141, &lbl::CODE_BFE159};
    for (uint32_t i = 0; i < 3; ++i) t.fix_rom_word(0xBFE129u + 2u * i, static_cast<uint16_t>(states[i]->addr));
    t.fix_wram_word(wram::SpriteState + slot, static_cast<uint16_t>(t.rng_() % 3));
}

const RuleFile kRules{
    {.label = "QVR1_NorSpr2C_ItemCache_Main",
     .why = "a sprite main reached from the sprite pass's JSL: it jumps through the state table at $BF:E129 "
            "(image data), placed with its three words, and a state 0-2 in the current sprite's world "
            "(item_cache_main); from a seeded state word the jump lands anywhere",
     .jsl = true,
     .fix = item_cache_main},
    {.label = "QVR1_NorSpr44_UnknownSprite_Main",
     .why = "as kWhy: its long jump to the placement handling CODE_BDF500 runs that handling on the current "
            "sprite's world (pass_world: D = 0, DB = $80, a slot of either sprite pass in DP $82, its placement "
            "entry and the entrances as the sprite pass has them); a seeded slot reads the slot arrays on the I/O "
            "area",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { pass_world(t, e); }},
    {.label = "QVR1_NorSpr57_Eightarm_Main",
     .why = "a sprite main reached from the sprite pass's JSL: the octopus's state dispatcher it jumps to "
            "takes a seeded state word as its table index, so it answers as a stub",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry&) { t.fix_stub(lbl::CODE_B6AA1E, StubReturn::kRtl); }},
    {.label = "QVR1_NorSpr58_LineGuidePlatform_Main",
     .why = "a sprite main reached from the sprite pass's JSL: the platform's state dispatcher it jumps to "
            "takes a seeded state word as its table index, so it answers as a stub",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry&) { t.fix_stub(lbl::CODE_B6AC0F, StubReturn::kRtl); }},
    {.label = "QVR1_NorSpr59_UnknownSprite_Main",
     .why = "as kWhy; its contact test walks the slots from the active hero's (pass_world: a slot of either "
            "sprite pass, the active hero 1 or 2; a seeded hero starts the walk at an odd cursor that steps through "
            "the I/O area)",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { pass_world(t, e); }},
    {.label = "QVR1_NorSpr71_MillstoneToothrat_Main",
     .why = "a sprite main reached from the sprite pass's JSL: the millstone's state dispatcher it jumps to "
            "takes a seeded state word as its table index, so it answers as a stub",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry&) { t.fix_stub(lbl::CODE_B6F489, StubReturn::kRtl); }},
    {.label = "QVR1_NorSpr73_Sign_Main",
     .why = "a sprite main routine reached from the sprite pass's JSL, on the pass's turn of its slot "
            "(sprite_turn): its animation tick reads the slot's script as the engine has it",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { sprite_turn(t, e); }},
    {.label = "QVR1_NorSpr75_UnknownSprite_Main", .why = kWhy, .jsl = true},
};

} // namespace
} // namespace routine_sweep
