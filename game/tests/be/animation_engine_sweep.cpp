// Sweep rules of bank $BE: the animation engine. Each row says why its routine
// cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"
#include "wram/animation.h"
#include "wram/hero.h"
#include "wram/sprite_tables.h"

namespace routine_sweep {
namespace {

// A routine that animation scripts call (or the stepper's own blocks): X =
// CurrentSpriteSlot, DB = $BE, in the animation engine's world (anim_world,
// sweep_fixers.h).
void anim_script_entry(RoutineSweep& t, Entry& e) {
    // anim_world returns the slot offset it set up, so X names the same sprite as DP $82. A seeded
    // X would point the routine at a slot whose script and per-frame routine words are still
    // random.
    e.x = anim_world(t, e);
    // These routines are entered past the point where the engine sets its data bank, so the rule
    // has to supply it; script bytes are read through DB.
    e.db = 0xBE;
}

// Each row pairs a label with the rule that turns a random state into one its routine can run
// from. Every fix sets up the animation world first, directly or through anim_script_entry, and
// only then writes its own registers and words, so that the row's special values are set last.
// Rows marked jsl are those whose run comes back through an RTL, which needs a long return address
// on the stack.
const RuleFile kRules{
    {.label = "CODE_BE80D2",
     .why = "Anim_Advance with the state word kept: the sprite in DP $82 and its script as Anim_Advance's rule "
            "sets them (anim_world; seeded script pointers send the run into any listed code, the OAM tail "
            "loop of CODE_80A203 among it, which never ends from a seeded pointer); entered by JSL",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { anim_world(t, e); }},
    {.label = "Anim_Advance",
     .why = "one tick of the sprite in DP $82: a slot offset 0-$72 whose script pointer names an entry of a "
            "small looping script and whose per-frame routine is none or an RTL (anim_world); entered by JSL "
            "as every caller does",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { anim_world(t, e); }},
    {.label = "Player_SetAnimation",
     .why = "A is a hero animation number 0-7 or $48, whose script (for either hero) is a small looping script; "
            "DP $82 a slot offset 0-$72, DP $84 0 or 2 (anim_world); entered by JSL as every caller does (the "
            "step's RTL returns)",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             anim_world(t, e);
             // One seed in three asks for $48 and the others for 0-7. The draw has to stay within
             // the numbers that lead to a small looping script.
             e.a = t.rng_() % 3 == 0 ? 0x48 : static_cast<uint16_t>(t.rng_() % 8);
         }},
    {.label = "CODE_BE812E",
     .why = "X is the slot in DP $82, a slot offset 0-$72 whose per-frame routine is none or an RTL "
            "(anim_world): from a seeded slot the long jump through RoutinePointer goes wherever the "
            "seeded bank and address words point; entered by JSL as the tick's end is (the routine's RTL "
            "ends the tick)",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { e.x = anim_world(t, e); }},
    {.label = "CODE_BE8000",
     .why = "DP $82 is a slot offset 0-$72 (anim_world): the sprite pass and the heroes' code call it for "
            "the slot whose turn it is, and no caller gives another offset",
     .fix = [](RoutineSweep& t, Entry& e) { anim_world(t, e); }},
    {.label = "CODE_BE8044",
     .why = "A (the base) plus the seeded sprite type $0D45,X less $22 is an animation number 0-7, whose script "
            "is a small looping script; DP $82 a slot offset 0-$72 (anim_world); the decimal flag clear (in "
            "decimal mode the seeded type's sum is no animation number of the table); entered by JSL "
            "(Anim_Start's RTL returns)",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             // The slot is kept because the type must be written for the very sprite in DP $82,
             // the one whose type the routine adds to A.
             const uint16_t slot = anim_world(t, e);
             const uint16_t type = t.rand16();
             t.fix_wram_word(wram::SpriteType + slot, type);
             // $08 is the decimal bit of the processor status; the mask leaves the other seeded
             // flags as they are, so they still vary.
             e.flags &= static_cast<uint8_t>(~0x08);
             // Solves A + type - $22 = n for a drawn n of 0-7, letting the type take any 16-bit
             // value. With type $0030 and n = 3, A is $FFF5: adding $30 wraps to $0025, and less
             // $22 that is 3. The cast to 16 bits provides the same wrap here.
             e.a = static_cast<uint16_t>(t.rng_() % 8 + 0x22 - type);
         }},
    {.label = "CODE_BE8054",
     .why = "DP $84 is 0 or 2, the hero's mount word $0512,Y a slot offset 0-$72 that plays (one seed in two) "
            "the animation asked for, at rate 0 in some of those; A an animation number 0-7, whose script is a small looping script "
            "(anim_world)",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             anim_world(t, e);
             // The hero index is also a byte offset into word arrays, hence 0 or 2 and never 1.
             const uint16_t hero = t.rng_() % 2 ? 2 : 0;
             t.fix_wram_word(wram::HeroIndex, hero);
             // The mount gets a slot draw of its own; nothing here ties it to the slot in DP $82
             // or keeps the two apart.
             const uint16_t mount = anim_slot(t);
             t.fix_wram_word(wram::HeroInputWords + hero, mount);
             // A has to be fixed before the branch below, which derives the number the mount is
             // playing from it.
             e.a = static_cast<uint16_t>(t.rng_() % 8);
             if (t.rng_() % 2) {
                 // The routine compares the mount's number after adding the second hero's offset,
                 // so the same offset goes in here: A = 3 gives 3 for hero 0 and $6B for hero 2.
                 // Without the offset the second hero would not reach the already-playing path
                 // through this write.
                 t.fix_wram_word(wram::AnimNumber + mount, static_cast<uint16_t>(e.a + (hero ? 0x68 : 0)));
                 // The rate of a mount that plays it: 0 (stopped) in one seed in two.
                 if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x1139 + mount), 0);
             }
             // The setup above was made for the slot in DP $82. The mount is drawn separately, so
             // its script pointer is written here as well and does not depend on the two slots
             // being equal.
             t.fix_wram_word(wram::AnimScriptPointer + mount, anim_script(t));
             t.fix_wram_word(0x130D + mount, 0);
         }},
    {.label = "CODE_BE8086",
     .why = "A (the base) plus the seeded sprite type $0D45,X less 9 is an animation number 0-7, whose script is "
            "a small looping script; DP $82 a slot offset 0-$72 (anim_world); the decimal flag clear (in "
            "decimal mode the seeded type's sum is no animation number of the table); entered by JSL "
            "(Anim_Start's RTL returns)",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             const uint16_t slot = anim_world(t, e);
             const uint16_t type = t.rand16();
             t.fix_wram_word(wram::SpriteType + slot, type);
             e.flags &= static_cast<uint8_t>(~0x08);
             // Same inversion as for CODE_BE8044 with 9 in place of $22. Type $0100 and n = 0 give
             // A = $FF09; the addition wraps to 9, and less 9 that is 0.
             e.a = static_cast<uint16_t>(t.rng_() % 8 + 9 - type);
         }},
    {.label = "CODE_BE8092",
     .why = "A (the base) plus the sprite type $0D45,Y of the hero's mount (the slot in $0512 + DP $84) less 9 "
            "is an animation number 0-7, whose script is a small looping script; the mount a slot offset 0-$72 "
            "(the mount word holds a slot, or 0, wherever the game stores it), DP $82 too "
            "(anim_world); binary mode; entered by JSL as Player_SetAnimation, which it runs into (its RTL "
            "returns)",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             anim_world(t, e);
             // The hero is drawn first because both the index word and the place of the mount word
             // depend on it.
             const uint16_t hero = t.rng_() % 2 ? 2 : 0;
             t.fix_wram_word(wram::HeroIndex, hero);
             const uint16_t mount = anim_slot(t);
             t.fix_wram_word(wram::HeroInputWords + hero, mount);
             const uint16_t type = t.rand16();
             // The type belongs to the mount's slot and not to the one in DP $82: this entry looks
             // it up through the hero's mount word, unlike CODE_BE8086.
             t.fix_wram_word(wram::SpriteType + mount, type);
             e.flags &= static_cast<uint8_t>(~0x08);
             // Uses the mount's type in the sum, so that A + type - 9 falls in 0-7 before any
             // second-hero offset is added.
             e.a = static_cast<uint16_t>(t.rng_() % 8 + 9 - type);
         }},
    {.label = "CODE_BE80F6",
     .why = "the stepper's entry: X the slot offset, Y an entry of a small looping script, DB = $BE; the step "
            "ends in the RTL of the per-frame routine runner, so entered by JSL (anim_world)",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             anim_script_entry(t, e);
             // Entries are three bytes long, so Y lands at offset 0, 3, 6 or 9. The first three
             // are frames and the one at 9 is the restart command, which gives the stepper both
             // kinds of entry.
             e.y = static_cast<uint16_t>(anim_script(t) + 3 * (t.rng_() % 4));
         }},
    {.label = "CODE_BE811B",
     .why = "X is the slot offset 0-$72 whose per-frame routine is none or an RTL; ends in the runner's RTL, so "
            "entered by JSL (anim_world)",
     .jsl = true,
     .fix = anim_script_entry},
    {.label = "CODE_BE8120",
     .why = "shows a frame entry: X the slot offset 0-$72, Y a frame entry of a small script less 1, DB = $BE; "
            "a seeded slot reaches a seeded per-frame routine word and jumps to whatever it names; ends in the "
            "runner's RTL, so entered by JSL (anim_world)",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             anim_script_entry(t, e);
             // Only offsets 0, 3 and 6 are drawn, since the entry at 9 is a command and not a
             // frame. With the 1 taken off, Y is the script's address plus -1, 2 or 5.
             e.y = static_cast<uint16_t>(anim_script(t) + 3 * (t.rng_() % 3) - 1);
         }},
    {.label = "CODE_BE813E",
     .why = "A holds the restart command $80 in its high byte (seeded low byte), Y the command's address less 1 "
            "in a small looping script, DB = $BE; ends in the runner's RTL, so entered by JSL (anim_world)",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             anim_script_entry(t, e);
             // The high byte is what selects the command; the low byte stays random to show that
             // the result does not depend on a particular value.
             e.a = static_cast<uint16_t>(0x8000 | t.rand8());
             // The command follows three frame entries of three bytes, at offset 9, so Y points at
             // offset 8.
             e.y = static_cast<uint16_t>(anim_script(t) + 9 - 1);
         }},
    {.label = "CODE_BE814C",
     .why = "restart: DP $82 a slot offset 0-$72 playing an animation 0-7 whose script is a small looping "
            "script, DB = $BE as the dispatcher leaves it; ends in the runner's RTL, so entered by JSL "
            "(anim_world)",
     .jsl = true,
     .fix = anim_script_entry},
    {.label = "CODE_BE9202",
     .why = "a routine that scripts call: X the slot offset, DB = $BE, D = 0, DP $84 0 or 2; the script "
            "commands call it for the slot the stepper runs, and the hero index is 0 or 2 wherever it is set",
     .fix = anim_script_entry},
    {.label = "bank_BE_91DA",
     .why = "a routine that scripts call: X the slot offset, DB = $BE, D = 0; its x speed small in one seed in "
            "two, so that hero animation $48 starts (anim_world); the script commands call it for the slot the "
            "stepper runs, no other offset",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             anim_script_entry(t, e);
             // The draw covers -$30 to $2F, stored as $FFD0 to $002F, so slow movement in both
             // directions occurs. The other seeds keep the x speed they had. X must already hold
             // the slot, because the address is built from it.
             if (t.rng_() % 2)
                 t.fix_wram_word(wram::SpriteXSpeed + e.x, static_cast<uint16_t>(t.rng_() % 0x60 - 0x30));
         }},
    {.label = "bank_BE_9267",
     .why = "a routine that scripts call: X the slot offset, DB = $BE, D = 0, DP $84 0 or 2; the script "
            "commands call it for the slot the stepper runs, and the hero index is 0 or 2 wherever it is set",
     .fix = anim_script_entry},
};

} // namespace
} // namespace routine_sweep
