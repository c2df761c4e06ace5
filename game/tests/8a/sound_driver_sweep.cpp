// Sweep rules of bank $8A: the sound driver interface. Each row says why its
// routine cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"
#include "wram/animation.h"
#include "wram/sound_driver.h"

namespace routine_sweep {
namespace {

// A block of 1-8 seeded bytes in bank $C0 (ScratchPointer at its 4-byte
// header, UploadByteCount its length): a seeded pointer reaches the I/O area
// and a seeded count runs 65,536 bytes.
void sound_block(RoutineSweep& t, Entry& e) {
    sound_cpu_stand_in(t, e);
    const uint16_t count = static_cast<uint16_t>(1 + t.rng_() % 8);
    // The block's header at $C0:2000, or (every other seed) in the last four
    // bytes of a page ($C0:20FC-$20FF), where the header skip carries into
    // the pointer's high byte: the driver's blocks lie anywhere in ROM.
    const uint32_t at = t.seed_index % 2 ? 0xC020FC + static_cast<uint32_t>(t.rng_() % 4) : 0xC02000;
    t.fix_rom_word(at, count);
    t.fix_rom_word(at + 2, t.rand16());
    for (uint16_t i = 0; i < count; ++i) t.fix_rom_byte(at + 4 + i, t.rand8());
    t.fix_wram_word(wram::ScratchPointer, static_cast<uint16_t>(at & 0xFFFF));
    t.fix_wram_byte(wram::ScratchPointer + 2, 0xC0);
    t.fix_wram_word(wram::UploadByteCount, count);
}

// Sample 2 (three bytes at $C3:0000, a seeded loop offset) and the list
// {2, $FFFF} at $C4:0000 in SampleListPointer; list offset Y = 0.
void sound_sample_list(RoutineSweep& t, Entry& e) {
    sound_cpu_stand_in(t, e);
    t.fix_rom_word(0x89FF06, 0x0000);
    t.fix_rom_byte(0x89FF08, 0xC3);
    t.fix_rom_word(0xC30000, t.rand16());
    t.fix_rom_word(0xC30002, 3);
    for (uint32_t i = 0; i < 3; ++i) t.fix_rom_byte(0xC30004 + i, t.rand8());
    t.fix_rom_word(0xC40000, 2);
    t.fix_rom_word(0xC40002, 0xFFFF);
    t.fix_wram_word(wram::SampleListPointer, 0x0000);
    t.fix_wram_word(wram::SampleListPointer + 2, 0x00C4);
    e.y = 0;
}

// The lists the sample-set routines name in bank $8A: the common list at
// $8A:B245 and song 1's at $8A:F100 (entry 1 of the song table), A = 1.
void sound_song_lists(RoutineSweep& t, Entry& e) {
    sound_sample_list(t, e);
    t.fix_rom_word(0x8AB245, 2);
    t.fix_rom_word(0x8AB247, 0xFFFF);
    t.fix_rom_word(0x8AB20F, 0xF100);
    t.fix_rom_word(0x8AF100, 2);
    t.fix_rom_word(0x8AF102, 0xFFFF);
    e.a = 1;
}

// Data set 1 (entry at $8A:B15C) a two-byte block at $C5:0000; A = 1. The
// driver upload's second block ($C9:2D95) two bytes as well.
void sound_data_sets(RoutineSweep& t, Entry& e) {
    sound_cpu_stand_in(t, e);
    t.fix_rom_word(0x8AB15C, 0x0000);
    t.fix_rom_byte(0x8AB15E, 0xC5);
    t.fix_rom_word(0xC50000, 2);
    t.fix_rom_word(0xC50002, t.rand16());
    t.fix_rom_word(0xC50004, t.rand16());
    t.fix_rom_word(0xC92D95, 2);
    t.fix_rom_word(0xC92D97, 0x1300);
    e.a = 1;
}

const RuleFile kRules{
    {.label = "APU_SubmitCommand",
     .why = "a sound-CPU stand-in that echoes port 0; D = 0, DB = $80 (the ports), SoundPortToggle $AA",
     .fix = sound_cpu_stand_in},
    {.label = "CODE_8AB0E8",
     .why = "a sound-CPU stand-in that shows $BBAA and echoes port 0; D = 0, DB = $80 (the ports)",
     .fix = sound_cpu_stand_in},
    {.label = "CODE_8AB12E",
     .why = "a sound-CPU stand-in that echoes port 0; D = 0, DB = $80; the second block two bytes long (a zero "
            "count sends 65,536); one seed, spread yield deadlines ($0D7E bytes)",
     .max_seeds = 1,
     .yield_deadlines = 12,
     .fix = sound_data_sets},
    {.label = "CODE_8AB1C6",
     .why = "a sound-CPU stand-in that echoes port 0 and answers $FF after the start message; D = 0, DB = $80; "
            "data set 1 a two-byte block",
     .fix = sound_data_sets},
    {.label = "CODE_8AB4FF",
     .why = "a sound-CPU stand-in that echoes port 0; D = 0, DB = $80; a block of 1-8 bytes in ROM, its header "
            "at the end of a page every other seed (a seeded pointer is no block of the driver's data, a seeded "
            "count runs 65,536 bytes)",
     .fix = sound_block},
    {.label = "CODE_8AB4E6",
     .why = "a sound-CPU stand-in that echoes port 0; D = 0, DB = $80; a block of 1-8 bytes in ROM behind its "
            "header",
     .fix = sound_block},
    {.label = "CODE_8AB44A",
     .why = "a sound-CPU stand-in that echoes port 0; D = 0, DB = $80; a one-sample list in ROM, Y = 0 (seeded "
            "pointers and ids read the I/O area or never meet $FFFF)",
     .fix = sound_sample_list},
    {.label = "CODE_8AB424",
     .why = "a sound-CPU stand-in that echoes port 0; D = 0, DB = $80; a one-sample list in ROM",
     .fix = sound_sample_list},
    {.label = "CODE_8AB437",
     .why = "a sound-CPU stand-in that echoes port 0; D = 0, DB = $80; a one-sample list in ROM",
     .fix = sound_sample_list},
    {.label = "CODE_8AB3F1",
     .why = "a sound-CPU stand-in that echoes port 0; D = 0, DB = $80; the common list a one-sample list",
     .fix = sound_song_lists},
    {.label = "CODE_8AB40F",
     .why = "a sound-CPU stand-in that echoes port 0; D = 0, DB = $80; song 1's list a one-sample list",
     .fix = sound_song_lists},
};

} // namespace
} // namespace routine_sweep
