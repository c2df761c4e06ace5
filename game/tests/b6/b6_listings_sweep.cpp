// Sweep rules of bank $B6: the reconstructed routines of the minigames, the item display, the
// bosses and the animal-buddy token whose seeded states need a fixed entry or a stand-in.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

void sounds(RoutineSweep& t, Entry&) { sound_answers(t); }

const RuleFile kRules{
    {.label = "CODE_B6F39B", .why = "a state routine its dispatcher reaches on the long path: it returns by RTL", .jsl = true},
    {.label = "CODE_B6F49D", .why = "a state routine its dispatcher reaches on the long path: it returns by RTL", .jsl = true},
    {.label = "CODE_B6F4D3", .why = "the callees it runs for real (animation, contact and sprite-pass steps) read cartridge tables the fixture leaves zero: its own tests place them", .how = How::kNotSwept},
    {.label = "CODE_B6F4E0", .why = "the callees it runs for real (animation, contact and sprite-pass steps) read cartridge tables the fixture leaves zero: its own tests place them", .how = How::kNotSwept},
    {.label = "CODE_B6F4F2", .why = "the callees it runs for real (animation, contact and sprite-pass steps) read cartridge tables the fixture leaves zero: its own tests place them", .how = How::kNotSwept},
    {.label = "CODE_B6F4B0", .why = "a state routine its dispatcher reaches on the long path: it returns by RTL", .jsl = true},
    {.label = "CODE_B6F51A", .why = "a state routine its dispatcher reaches on the long path: it returns by RTL", .jsl = true},
    {.label = "CODE_B6F489", .why = "its jump table is cartridge data the fixture leaves zero: its own tests place it", .how = How::kNotSwept},
    {.label = "CODE_B6F39F", .why = "its spawns run sprite init scripts, which are cartridge data the fixture leaves zero: its own tests place them", .how = How::kNotSwept},
    {.label = "CODE_B6F46B", .why = "the callees it runs for real (animation, contact and sprite-pass steps) read cartridge tables the fixture leaves zero: its own tests place them", .how = How::kNotSwept},
    {.label = "CODE_B6C12D", .why = "the callees it runs for real (animation, contact and sprite-pass steps) read cartridge tables the fixture leaves zero: its own tests place them", .how = How::kNotSwept},
    {.label = "CODE_B6C233", .why = "a sprite main reached by the type stub's long jump: it returns by RTL", .jsl = true},
    {.label = "CODE_B6C27E", .why = "the callees it runs for real (animation, contact and sprite-pass steps) read cartridge tables the fixture leaves zero: its own tests place them", .how = How::kNotSwept},
    {.label = "CODE_B6C2D4", .why = "its jump table is cartridge data the fixture leaves zero: its own tests place it", .how = How::kNotSwept},
    {.label = "CODE_B6C4CF", .why = "a sprite main reached by the type stub's long jump: it returns by RTL", .jsl = true},
    {.label = "CODE_B6C62D", .why = "a state routine its dispatcher reaches on the long path: it returns by RTL", .jsl = true},
    {.label = "CODE_B6C661", .why = "its spawns run sprite init scripts, which are cartridge data the fixture leaves zero: its own tests place them", .how = How::kNotSwept},
    {.label = "CODE_B6CA6F", .why = "its jump table is cartridge data the fixture leaves zero: its own tests place it", .how = How::kNotSwept},
    {.label = "CODE_B6836E", .why = "a state routine its dispatcher reaches on the long path: it returns by RTL", .jsl = true},
    {.label = "CODE_B68384", .why = "its spawn runs a sprite init script, which is cartridge data the fixture leaves zero: its own tests place it", .how = How::kNotSwept},
    {.label = "CODE_B683D2", .why = "its sound request waits on the sound CPU in every seeded state: its own tests answer it", .how = How::kNotSwept},
    {.label = "CODE_B6856D", .why = "the callees it runs for real (animation, contact and sprite-pass steps) read cartridge tables the fixture leaves zero: its own tests place them", .how = How::kNotSwept},
    {.label = "CODE_B6C6E8", .why = "a state routine its dispatcher reaches on the long path: it returns by RTL", .jsl = true},
    {.label = "CODE_B6CB3E", .why = "its sound request waits on the sound CPU in every seeded state: its own tests answer it", .how = How::kNotSwept},
    {.label = "CODE_B6CB9A", .why = "its jump table is cartridge data the fixture leaves zero: its own tests place it", .how = How::kNotSwept},
    {.label = "CODE_B6CDD9", .why = "a state routine its dispatcher reaches on the long path: it returns by RTL", .jsl = true},
    {.label = "CODE_B6CF7B", .why = "its spawn runs a sprite init script, which is cartridge data the fixture leaves zero: its own tests place it", .how = How::kNotSwept},
    {.label = "CODE_B6D0D7", .why = "its spawn runs a sprite init script, which is cartridge data the fixture leaves zero: its own tests place it", .how = How::kNotSwept},
    {.label = "CODE_B6D109", .why = "a state routine its dispatcher reaches on the long path: it returns by RTL", .jsl = true},
    {.label = "CODE_B6D22D", .why = "its spawn runs a sprite init script, which is cartridge data the fixture leaves zero: its own tests place it", .how = How::kNotSwept},
    {.label = "CODE_B6D31E", .why = "its spawn runs a sprite init script, which is cartridge data the fixture leaves zero: its own tests place it", .how = How::kNotSwept},
    {.label = "CODE_B6D364", .why = "its sound request waits on the sound CPU in every seeded state: its own tests answer it", .how = How::kNotSwept},
    {.label = "CODE_B6D4A3", .why = "its jump table is cartridge data the fixture leaves zero: its own tests place it", .how = How::kNotSwept},
    {.label = "CODE_B6D4CA", .why = "a state routine its dispatcher reaches on the long path: it returns by RTL", .jsl = true},
    {.label = "CODE_B6D4DB", .why = "a state routine its dispatcher reaches on the long path: it returns by RTL", .jsl = true},
    {.label = "CODE_B6D4EC", .why = "a state routine its dispatcher reaches on the long path: it returns by RTL", .jsl = true},
    {.label = "CODE_B6D4F7", .why = "a state routine its dispatcher reaches on the long path: it returns by RTL", .jsl = true},
    {.label = "CODE_B6D56D", .why = "its sound request waits on the sound CPU in every seeded state: its own tests answer it", .how = How::kNotSwept},
    {.label = "CODE_B6D5DC", .why = "its sound request waits on the sound CPU in every seeded state: its own tests answer it", .how = How::kNotSwept},
    {.label = "CODE_B6D5FD", .why = "its sound request waits on the sound CPU in every seeded state: its own tests answer it", .how = How::kNotSwept},
    {.label = "CODE_B6D62A", .why = "a state routine its dispatcher reaches on the long path: it returns by RTL", .jsl = true},
    {.label = "CODE_B6D654", .why = "the callees it runs for real (animation, contact and sprite-pass steps) read cartridge tables the fixture leaves zero: its own tests place them", .how = How::kNotSwept},
    {.label = "CODE_B6D6A3", .why = "the callees it runs for real (animation, contact and sprite-pass steps) read cartridge tables the fixture leaves zero: its own tests place them", .how = How::kNotSwept},
    {.label = "CODE_B6D6BC", .why = "a state routine its dispatcher reaches on the long path: it returns by RTL", .jsl = true},
    {.label = "CODE_B6D71C", .why = "its sound request waits on the sound CPU in every seeded state: its own tests answer it", .how = How::kNotSwept},
    {.label = "CODE_B6D94A", .why = "the callees it runs for real (animation, contact and sprite-pass steps) read cartridge tables the fixture leaves zero: its own tests place them", .how = How::kNotSwept},
    {.label = "CODE_B6D9F0", .why = "the callees it runs for real (animation, contact and sprite-pass steps) read cartridge tables the fixture leaves zero: its own tests place them", .how = How::kNotSwept},
    {.label = "CODE_B6D9FF", .why = "the callees it runs for real (animation, contact and sprite-pass steps) read cartridge tables the fixture leaves zero: its own tests place them", .how = How::kNotSwept},
    {.label = "CODE_B6DAFD", .why = "the callees it runs for real (animation, contact and sprite-pass steps) read cartridge tables the fixture leaves zero: its own tests place them", .how = How::kNotSwept},
    {.label = "CODE_B6DB14", .why = "the callees it runs for real (animation, contact and sprite-pass steps) read cartridge tables the fixture leaves zero: its own tests place them", .how = How::kNotSwept},
    {.label = "bank_B6_DAC8", .why = "a state routine its dispatcher reaches on the long path: it returns by RTL", .jsl = true},
};

} // namespace
} // namespace routine_sweep
