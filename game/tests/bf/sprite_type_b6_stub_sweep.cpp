// Sweep rules of bank $BF: the long-jump entries of the twenty sprite types
// whose bodies lie in bank $B6. Each row says why its routine cannot run
// from the seeded states alone; the sweep (game/tests/common/sweep_test.cpp)
// prints it with the test.
#include "sweep_fixers.h"

namespace routine_sweep {
// The fixed fields of a behaviour's own rule (game/tests/bf/hero_input_actions_sweep.cpp).
void behaviour_rule(RoutineSweep& t, Entry& e, const char* behaviour);

namespace {

// Sets up and describes, for the sweep, twenty jump entries whose routines need more than seeded
// states. Each row of kRules names an entry, gives a printed reason, marks it as entered by JSL
// and may carry a fixer that prepares the RoutineSweep and Entry first. A fixer takes one of three
// ways: it borrows the setup of the body's own rule through this template, builds a world for the
// body to run in, or replaces routines with stubs that return by RTL. The template turns a label
// into a plain function of the fixer's signature, so a row can name it without a lambda.
template <const KitLabel& Behaviour>
void as_behaviour(RoutineSweep& t, Entry& e) {
    // The body's rule is found by the label's name string, so the name has to match the one that
    // rule is listed under.
    behaviour_rule(t, e, Behaviour.name);
}

// Goes with as_behaviour: the four rows that use this text all take their fixer from that
// template.
constexpr const char* kOwnWhy = "a sprite main routine reached from the sprite pass's JSL: the body it jumps to returns "
                                "by RTL; the fixed fields of the body's own rule (as_behaviour)";

// For the rows that have no fixer at all: the JSL entry is the only thing they add to the seeded
// state.
constexpr const char* kWhy = "a sprite main routine reached from the sprite pass's JSL: the body it jumps to returns by RTL";
// Goes with sea_creature_body, which supplies the stubs this text speaks of.
constexpr const char* kSeaWhy = "a sprite main routine reached from the sprite pass's JSL: the body it jumps to returns by "
                                "RTL; that body jumps through ROM tables the image leaves empty, so it answers as a stub";

// The sea creatures' bodies (the shared shark body and the jellyfish) answer as stubs.
void sea_creature_body(RoutineSweep& t, Entry&) {
    // Finbiter, FinbiterJr and Nipfish jump here. The stub must end by RTL because the entry
    // pushes nothing: the frame on the stack is still the three-byte one of the JSL, and a
    // two-byte return would leave a byte behind.
    t.fix_stub(lbl::CODE_B6A93B, StubReturn::kRtl);
    // Wobblejel jumps here. Stubbing both bodies in one fixer lets the four rows share it,
    // whichever of the two they reach.
    t.fix_stub(lbl::CODE_B6A9AB, StubReturn::kRtl);
}

// Nothing below refers to kRules by name, so its effect comes from constructing the RuleFile.
// Labels are plain strings the compiler can't check against lbl::, so a renamed routine has to be
// changed here by hand. The designated initializers must keep the order label, why, jsl, fix, and
// a row that leaves out .fix gets the member's default.
const RuleFile kRules{
    {.label = "QVR1_NorSpr5A_CeilingLight_Main",
     .why = "a sprite main routine reached from the sprite pass's JSL: the body it jumps to returns by RTL; the "
            "current sprite's world with a slot of either sprite pass (support_world_at, sweep_pass_slot: both type "
            "dispatches reach the main), as the off-screen handling of bank $BD runs for real",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "QVR1_NorSpr52_MinecartSparks_Main", .why = kWhy, .jsl = true},
    {.label = "QVR1_NorSpr34_LifeBalloon_Main", .why = kOwnWhy, .jsl = true, .fix = as_behaviour<lbl::CODE_B6A6F0>},
    {.label = "QVR1_NorSpr45_AnimalBuddyToken_Main", .why = kOwnWhy, .jsl = true, .fix = as_behaviour<lbl::CODE_B6836E>},
    {.label = "QVR1_NorSpr46_BlueBruiser_Main",
     .why = "a sprite main routine reached from the sprite pass's JSL: the body it jumps to returns by RTL; "
            "it jumps to the Bruiser's state dispatcher, whose world is set up",
     .jsl = true,
     .fix = bruiser_world},
    {.label = "QVR1_NorSpr48_ElevatorLiftSpawner_Main", .why = kOwnWhy, .jsl = true, .fix = as_behaviour<lbl::CODE_B6879F>},
    {.label = "QVR1_NorSpr49_UnknownSprite_Main",
     .why = "a sprite main routine reached from the sprite pass's JSL: the body it jumps to returns by RTL; "
            "that body's animation step and view check answer as stubs (with seeded WRAM the script runs off)",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry&) {
             // Only two routines are replaced here, not the body itself, so the rest of the body
             // still runs in the sweep. The rows below that stub a CODE_B6 label replace the whole
             // body and leave just the jump to be exercised.
             t.fix_stub(lbl::Anim_Advance, StubReturn::kRtl);
             t.fix_stub(lbl::CODE_BDF852, StubReturn::kRtl);
         }},
    {.label = "QVR1_NorSpr4B_MiniBaldwing_Main",
     .why = "a sprite main routine reached from the sprite pass's JSL: the body it jumps to returns by RTL; that "
            "body jumps through a ROM state table the image leaves empty, so it answers as a stub",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry&) { t.fix_stub(lbl::CODE_B693EC, StubReturn::kRtl); }},
    {.label = "QVR1_NorSpr4C_EnemySpawnBarrel_Main",
     .why = "a sprite main routine reached from the sprite pass's JSL: the body it jumps to returns by RTL; that "
            "body jumps through a ROM state table the image leaves empty, so it answers as a stub",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry&) { t.fix_stub(lbl::CODE_B696E6, StubReturn::kRtl); }},
    {.label = "QVR1_NorSpr4D_Toothrat_Main", .why = kOwnWhy, .jsl = true, .fix = as_behaviour<lbl::CODE_B68738>},
    {.label = "QVR1_NorSpr4E_LightningBolt_Main",
     .why = "as kWhy; the body reads the slot of CurrentSpriteSlot and ticks its animation: the animation engine's "
            "world (anim_world; a seeded slot reads the state word on the I/O area)",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { anim_world(t, e); }},
    {.label = "QVR1_NorSpr36_SnowflakeSpawner_Main", .why = kWhy, .jsl = true},
    {.label = "QVR1_NorSpr3E_Snowflake_Main", .why = kWhy, .jsl = true},
    {.label = "QVR1_NorSpr4F_FlyingBaldwing_Main",
     .why = "a sprite main routine reached from the sprite pass's JSL: the body it jumps to returns by RTL; that "
            "body jumps through a ROM state table the image leaves empty, so it answers as a stub",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry&) { t.fix_stub(lbl::CODE_B686CD, StubReturn::kRtl); }},
    {.label = "QVR1_NorSpr50_TossmonkSimia_Main",
     .why = "a sprite main reached from the sprite pass's JSL: the ape's state dispatcher it jumps to takes a "
            "seeded state word as its table index, so it answers as a stub",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry&) { t.fix_stub(lbl::CODE_B69B3E, StubReturn::kRtl); }},
    {.label = "QVR1_NorSpr51_Minecart_Main",
     .why = "a sprite main reached from the sprite pass's JSL: the minecart's state dispatcher it jumps to "
            "takes a seeded state word as its table index, so it answers as a stub",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry&) { t.fix_stub(lbl::CODE_B69C02, StubReturn::kRtl); }},
    {.label = "QVR1_NorSpr53_Finbiter_Main", .why = kSeaWhy, .jsl = true, .fix = sea_creature_body},
    {.label = "QVR1_NorSpr54_FinbiterJr_Main", .why = kSeaWhy, .jsl = true, .fix = sea_creature_body},
    {.label = "QVR1_NorSpr55_Nipfish_Main", .why = kSeaWhy, .jsl = true, .fix = sea_creature_body},
    {.label = "QVR1_NorSpr56_Wobblejel_Main", .why = kSeaWhy, .jsl = true, .fix = sea_creature_body},
};

} // namespace
} // namespace routine_sweep
