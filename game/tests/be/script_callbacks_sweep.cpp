// Sweep rules of bank $BE: animation-script callbacks that start an
// animation of their own number (whose script the image's zero table puts at
// $BE:0000) or step the hero's, and the jump-to-routine command, whose
// routine address comes from the script. The callbacks run in the callback
// world of anim_callbacks_sweep.cpp (the animation starts and the engine's
// tails as stubs); the command runs on a placed script.
#include "sweep_fixers.h"
#include "recomp_labels.h"
#include "wram/hero.h"
#include "wram/shared.h"

namespace routine_sweep {

void anim_callback_world(RoutineSweep& t, Entry& e, const char* self); // anim_callbacks_sweep.cpp

namespace {

template <const KitLabel& Self>
void callback(RoutineSweep& t, Entry& e) {
    anim_callback_world(t, e, Self.name);
}

// A jump-to-routine command in free ROM of bank $BE: the command byte, then the address of the
// RTL that the animation engine's world puts at $BE:F100 (anim_world).
constexpr uint16_t kCommand = 0xF0C0;

void routine_command(RoutineSweep& t, Entry& e) {
    e.x = anim_world(t, e);
    e.db = 0xBE;
    e.flags &= static_cast<uint8_t>(~0x08);
    t.fix_rom_byte(0xBE0000u | kCommand, 0x83);
    t.fix_rom_word(0xBE0000u | (kCommand + 1u), kAnimFrameRoutine);
    e.y = kCommand;
}

// The animation start for the sprite in SpawnedSpriteSlot (DP $86): a slot of the engine's world
// and an animation number 0-7 in A.
void spawned_start(RoutineSweep& t, Entry& e) {
    anim_world(t, e);
    t.fix_wram_word(wram::SpawnedSpriteSlot, anim_slot(t));
    e.a = static_cast<uint16_t>(t.rng_() % 8);
}

constexpr const char* kCallbackWhy =
    "a callback as the call command or the per-frame runner enters it (anim_callback_world): X and DP $82 a slot "
    "offset 0-$72, DP $84 0 or 2, the slot words it indexes with slot offsets, DB = $BE, binary mode; the "
    "animation starts it calls or ends in are stubs (the animation numbers' scripts are cartridge data the image "
    "leaves zero, so a real start runs a script from $BE:0000); entered by JSL";

#define QVR1_SCRIPT_CALLBACK(L) \
    { .label = #L, .why = kCallbackWhy, .jsl = true, .fix = callback<lbl::L> }

const RuleFile kRules{
    {.label = "bank_BE_D058",
     .why = "a callback as the call command enters it (anim_callback_world), the slot's word $1375 here the "
            "spawn's kind 0-3 or another (one seed in five each) that picks the init script; the room-making "
            "call, the spawn and the sound request are stubs; entered by JSL",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             anim_callback_world(t, e, "bank_BE_D058");
             t.fix_wram_word(static_cast<uint16_t>(0x1375 + e.x),
                             t.rng_() % 5 == 4 ? t.rand16() : static_cast<uint16_t>(t.rng_() % 4));
         }},
    {.label = "CODE_BE8186",
     .why = "the jump-to-routine command as the engine's dispatcher enters it: X the slot in DP $82 "
            "(anim_world), DB = $BE, Y at a command placed in free ROM of bank $BE whose routine is an RTL (a "
            "seeded Y reads the routine address anywhere and jumps there); entered by JSL (the routine's RTL "
            "returns to the engine's caller)",
     .jsl = true,
     .fix = routine_command},
    QVR1_SCRIPT_CALLBACK(CODE_BE90BD),  QVR1_SCRIPT_CALLBACK(CODE_BEBB5F),  QVR1_SCRIPT_CALLBACK(CODE_BECD9B),
    QVR1_SCRIPT_CALLBACK(CODE_BECE49),  QVR1_SCRIPT_CALLBACK(CODE_BECFE3),  QVR1_SCRIPT_CALLBACK(CODE_BEDBD4),
    QVR1_SCRIPT_CALLBACK(CODE_BEDF7F),  QVR1_SCRIPT_CALLBACK(CODE_BEE186),  QVR1_SCRIPT_CALLBACK(bank_BE_ACE5),
    QVR1_SCRIPT_CALLBACK(bank_BE_EAB4),
    QVR1_SCRIPT_CALLBACK(CODE_BEBC97),  QVR1_SCRIPT_CALLBACK(bank_BE_E667),
    QVR1_SCRIPT_CALLBACK(CODE_BED614),
    {.label = "bank_BE_DE66",
     .why = "a callback as the call command enters it (anim_callback_world, JSL): the holder's link word none "
            "(0, nothing held) in one seed of three, else the held object's slot",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             anim_callback_world(t, e, "bank_BE_DE66");
             if (t.rng_() % 3 == 0) t.fix_wram_word(static_cast<uint16_t>(0x1375 + e.x), 0);
         }},
    {.label = "bank_BE_E776",
     .why = "a callback as the call command enters it (anim_callback_world, JSL): the replay counter $14F9 at its "
            "last replay (1) in one seed in two, else 2-8, as the boss's script counts its replays down",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             anim_callback_world(t, e, "bank_BE_E776");
             t.fix_wram_word(static_cast<uint16_t>(0x14F9 + e.x), t.rng_() % 2 ? 1 : static_cast<uint16_t>(2 + t.rng_() % 7));
         }},
    {.label = "CODE_BEBE4F",
     .why = "a callback as the call command enters it (anim_callback_world, JSL): the hero's mount a slot whose "
            "type is one of the mounts 9-$0C in one seed in two (the mount the hero rides)",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             anim_callback_world(t, e, "CODE_BEBE4F");
             if (t.rng_() % 2) {
                 const uint16_t hero = static_cast<uint16_t>(2 * (t.rng_() % 2)), mount = sweep_main_slot(t);
                 t.fix_wram_word(wram::HeroIndex, hero);
                 t.fix_wram_word(static_cast<uint16_t>(wram::HeroInputWords + hero), mount);
                 t.fix_wram_word(static_cast<uint16_t>(0x0D45 + mount), static_cast<uint16_t>(9 + t.rng_() % 4));
             }
         }},
    {.label = "bank_BE_9835",
     .why = "a callback as the call command enters it (anim_callback_world, JSL): the song start is a stub there "
            "(written, it waits on the sound CPU's answers, which no seeded state gives; its own sweep covers it)",
     .jsl = true,
     .fix = callback<lbl::bank_BE_9835>},
    {.label = "CODE_BE802F",
     .why = "A is an animation number 0-7, whose script is a small looping script, for the sprite in DP $86 (a slot "
            "offset 0-$72, anim_world): from a seeded number the start runs a seeded script through the engine's "
            "commands; entered by JSL as every caller does",
     .jsl = true,
     .fix = spawned_start},
};

#undef QVR1_SCRIPT_CALLBACK

} // namespace
} // namespace routine_sweep
