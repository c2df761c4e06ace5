// Sweep rules of bank $80: the scripted palette flash sequencer of the level
// entrances whose fade the colour-table loaders prepare, and the brightness
// fade steps of the screens and of the levels (which runs on into it).
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// A schedule byte as the cartridge's two schedules hold them: mostly
// unmarked, one byte in three marked.
uint8_t schedule_byte(RoutineSweep& t) { return t.rng_() % 3 == 0 ? static_cast<uint8_t>(1 + t.rng_() % 255) : 0; }

// The sequencer as the per-frame palette effect CODE_80AFCF runs on into it
// and the flash starts CODE_80AF2F and CODE_80AF53 call it: D = 0, binary
// mode, the sound CPU a stand-in that echoes port 0 (the script's sounds
// wait for the echo); the cartridge's tables, which the image leaves zero,
// seeded: both
// schedules ($81:907E, $81:917E) a marked byte in three, the level palette
// ($B9:A1FC), the flash band data ($B9:946A) and the band restore colours
// ($B9:9658); PlayingSongNumber 0, $10 (the songs the script's sounds play
// in) or another. The case by the seed's index, one in ten each: a scene
// mode other than 0 (the level's), where it does nothing; the script (bit 2
// of $1DF1) on a flash frame, on a restore frame with bit 2 of $1DF3 clear
// (the script ends) or set, or on a sound frame; the flash fade (bit 2
// clear) in phase 0 or 1 of its eight-frame cycle with the requested
// position ($1DFD) below or above the current one ($1DFF, 0-32), or in
// another phase or with the two positions equal.
void flash_sequencer(RoutineSweep& t, Entry& e) {
    sound_cpu_stand_in(t, e);
    binary_mode(t, e);
    e.d = 0;
    for (uint32_t i = 0; i < 0x200; ++i) t.fix_rom_byte(0x81907E + i, schedule_byte(t));
    for (uint32_t i = 0; i < 112; ++i) t.fix_rom_word(0xB9A1FC + 2 * i, static_cast<uint16_t>(t.rand16() & 0x7FFF));
    for (uint32_t i = 0; i < 321; ++i) t.fix_rom_byte(0xB9946A + i, t.rand8());
    for (uint32_t i = 0; i < 71; ++i) t.fix_rom_word(0xB99658 + 2 * i, static_cast<uint16_t>(t.rand16() & 0x7FFF));
    static constexpr uint16_t kSongs[3] = {0x0000, 0x0010, 0x0005};
    t.fix_wram_word(0x0523, kSongs[t.rng_() % 3]);
    const int kind = t.seed_index % 10;
    const bool script = kind >= 1 && kind <= 4;
    t.fix_wram_word(0x32, kind == 0 ? static_cast<uint16_t>(1 + t.rng_() % 13) : 0);
    const uint16_t flags = t.rand16();
    t.fix_wram_word(0x1DF1, static_cast<uint16_t>(script ? (flags | 0x0004) : (flags & ~0x0004)));
    const uint16_t go_on = t.rand16();
    const bool keep = kind == 3 || (kind != 2 && (t.rng_() & 1));
    t.fix_wram_word(0x1DF3, static_cast<uint16_t>(keep ? (go_on | 0x0004) : (go_on & ~0x0004)));
    uint16_t frame = t.rand16();
    const uint32_t i = frame & 0xFF;
    if (kind == 1) t.fix_rom_byte(0x81917E + i, static_cast<uint8_t>(1 + t.rng_() % 255));
    if (kind == 2 || kind == 3) {
        t.fix_rom_byte(0x81917E + i, 0);
        t.fix_rom_byte(0x81917E + ((i + 1) & 0xFF), 0);
        t.fix_rom_byte(0x81917E + ((i - 1) & 0xFF), static_cast<uint8_t>(1 + t.rng_() % 255));
    }
    if (kind == 4) {
        frame |= 1;
        t.fix_wram_word(0x0523, (t.rng_() & 1) ? 0x0010 : 0x0000);
        t.fix_rom_byte(0x81907E + (((frame >> 1) - 32) & 0xFF), static_cast<uint8_t>(1 + t.rng_() % 255));
    }
    const uint16_t current = static_cast<uint16_t>(1 + t.rng_() % 31);
    uint16_t requested = static_cast<uint16_t>(t.rng_() % 33);
    if (kind >= 5 && kind <= 8) {
        frame = static_cast<uint16_t>((frame & ~7u) | (kind <= 6 ? 0 : 1));
        requested = (kind % 2) ? static_cast<uint16_t>(t.rng_() % current)
                               : static_cast<uint16_t>(current + 1 + t.rng_() % (32 - current));
    } else if (kind == 9) {
        frame = static_cast<uint16_t>((frame & ~7u) | (2 + t.rng_() % 6));
        if (t.rng_() % 3 == 0) requested = current;
    }
    t.fix_wram_word(0x1DFF, current);
    t.fix_wram_word(0x1DFD, requested);
    t.fix_wram_word(0x28, frame);
}

// The brightness fade as the screens and the levels leave it (the set-ups
// store the control words, the fade step its own counts), by the seed's
// index one in six each: no fade (control $051B 0); a fade in (bit 7
// clear) or out (bit 7 set, period 1-4 frames) whose step acts this frame
// (the counter $051C at the period less one) at the brightness ($051A) that
// ends it (15 in, 1 out) or another (2-13); or a fade whose counter lies
// below that.
void brightness_fade(RoutineSweep& t) {
    const int kind = t.seed_index % 6;
    const uint8_t period = static_cast<uint8_t>(1 + t.rng_() % 4);
    const bool out = kind == 3 || kind == 4 || (kind == 5 && (t.rng_() & 1));
    const uint8_t control = kind == 0 ? 0 : out ? static_cast<uint8_t>(0x80 | period) : period;
    const uint8_t counter = kind == 5 && period > 1 ? static_cast<uint8_t>(t.rng_() % (period - 1))
                                                    : static_cast<uint8_t>(period - 1);
    const uint8_t bright = kind == 1 ? 15 : kind == 3 ? 1 : static_cast<uint8_t>(2 + t.rng_() % 12);
    t.fix_wram_byte(0x051A, bright);
    t.fix_wram_byte(0x051B, control);
    t.fix_wram_byte(0x051C, counter);
}

// The fade step alone, as the four screens' frame routines call it (D = 0,
// DB = $80).
void fade_step(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.db = 0x80;
    brightness_fade(t);
}

// The levels' per-frame palette effect: the fade step, then the sequencer's
// world (it runs on into the sequencer).
void level_palette_effect(RoutineSweep& t, Entry& e) {
    flash_sequencer(t, e);
    e.db = 0x80;
    brightness_fade(t);
}

const RuleFile kRules{
    {.label = "FX_ScriptedPaletteFlashSequencer",
     .why = "as the per-frame palette effect and the flash starts run it: D = 0, binary mode, the sound CPU a "
            "stand-in that echoes port 0 (the script's sounds wait for it); the cartridge's "
            "schedules, level palette, band data and restore colours (the image leaves them zero) seeded, the "
            "song 0, $10 or another; by the seed's index one in ten each: another scene mode than the level's 0; "
            "the script on a flash frame, a restore frame that ends it or goes on, a sound frame; the flash "
            "fade in phase 0 or 1 with the requested position below or above the current, or another phase",
     .fix = flash_sequencer},
    {.label = "CODE_80AF77",
     .why = "the screens' fade step: D = 0, DB = $80; by the seed's index no fade, a fade in or out (period "
            "1-4) whose step acts this frame at the brightness that ends it or another, or one whose counter "
            "lies below",
     .fix = fade_step},
    {.label = "CODE_80AFCF",
     .why = "the levels' per-frame palette effect: the fade step's world (no fade, a fade in or out acting at "
            "its end or not, or waiting) and the palette flash sequencer's, which it runs on into",
     .fix = level_palette_effect},
};

} // namespace
} // namespace routine_sweep
