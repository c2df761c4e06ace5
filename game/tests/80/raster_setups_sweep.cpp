// Sweep rules of bank $80: the anchored raster set-ups of the level VBlank
// handlers (the water line, its gradient, the anchored effect of
// CODE_808F9C), the wave level's line table and the tile-animation
// handler's BG2 layer.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// The raster anchor as the level set-ups and the anchoring sprites leave it:
// D = 0 and DB = $80 as the VBlank handlers run, binary mode; the camera
// ($088B, $0895) seeded; RasterAnchorX (DP $DD) none ($FE00, as the level
// set-ups store it) one seed in four, near the screen (screen x -64 to 319,
// the sprite's x copied there) one in two, else elsewhere in the level;
// RasterAnchorY (DP $DF) with the water line's screen row ($01F8 - anchor y
// - camera y) from 250 rows above the top to 250 below it; bit 9 of
// GameStateFlags either way.
void raster_anchor(RoutineSweep& t, Entry& e) {
    binary_mode(t, e);
    e.d = 0;
    e.db = 0x80;
    const uint16_t camera_x = t.rand16();
    const uint16_t camera_y = static_cast<uint16_t>(t.rng_() % 0x0400);
    t.fix_wram_word(0x088B, camera_x);
    t.fix_wram_word(0x0895, camera_y);
    const unsigned where = static_cast<unsigned>(t.rng_() % 4);
    t.fix_wram_word(0xDD, where == 0   ? 0xFE00
                          : where == 3 ? t.rand16()
                                       : static_cast<uint16_t>(camera_x - 0x40 + t.rng_() % 0x180));
    const int row = static_cast<int>(t.rng_() % 501) - 250;
    t.fix_wram_word(0xDF, static_cast<uint16_t>(0x01F8 - row - camera_y));
    const uint16_t flags = t.rand16();
    t.fix_wram_word(0x0579, static_cast<uint16_t>((t.rng_() & 1) ? (flags | 0x0200) : (flags & ~0x0200)));
}

// The wave level's line table as its frame routine (CODE_80986C) runs it:
// the anchor's world above, the ramp target and level ($1DF5, $1DF7) 0-15,
// both zero (off) one seed in four, the start delay ($1DF1) 0-56, zero one
// seed in two, FrameCounter a multiple of 32 one seed in four; the wave
// table ($80:8BA8, cartridge data the image leaves zero) seeded.
void wave_lines(RoutineSweep& t, Entry& e) {
    raster_anchor(t, e);
    const bool off = t.rng_() % 4 == 0;
    t.fix_wram_word(0x1DF5, off ? 0 : static_cast<uint16_t>(t.rng_() % 16));
    t.fix_wram_word(0x1DF7, off ? 0 : static_cast<uint16_t>(t.rng_() % 16));
    t.fix_wram_word(0x1DF1, (t.rng_() & 1) ? 0 : static_cast<uint16_t>(t.rng_() % 57));
    const uint16_t frame = t.rand16();
    t.fix_wram_word(0x28, t.rng_() % 4 == 0 ? static_cast<uint16_t>(frame & ~0x1F) : frame);
    for (uint32_t i = 0; i < 64; ++i) t.fix_rom_byte(0x808BA8 + i, t.rand8());
}

// The BG2 layer of the tile-animation VBlank handler: the object's y (DP
// $DF, an anchoring sprite's y) against the camera y ($0895), by the seed's
// index one in four each with the layer word (y - $01C0 + camera y) at 0 or
// above (below $80 one seed in two), below $FF20, from $FF20 to $FF7F, or
// from $FF80 (the four layer tables); the object's x (DP $DD) seeded; FrameCounter's low two bits 3
// (the tile frame's upload) one seed in two.
void bg2_layer(RoutineSweep& t, Entry& e) {
    binary_mode(t, e);
    e.d = 0;
    e.db = 0x80;
    const uint16_t camera_y = static_cast<uint16_t>(t.rng_() % 0x0400);
    t.fix_wram_word(0x0895, camera_y);
    t.fix_wram_word(0x088B, t.rand16());
    t.fix_wram_word(0xDD, t.rand16());
    const int kind = t.seed_index % 4;
    const uint16_t layer = kind == 0   ? static_cast<uint16_t>((t.rng_() & 1) ? t.rng_() % 0x80 : 0x80 + t.rng_() % 0x7F80)
                           : kind == 1 ? static_cast<uint16_t>(0x8000 + t.rng_() % 0x7F20)
                           : kind == 2 ? static_cast<uint16_t>(0xFF20 + t.rng_() % 0x60)
                                       : static_cast<uint16_t>(0xFF80 + t.rng_() % 0x80);
    t.fix_wram_word(0xDF, static_cast<uint16_t>(layer + 0x01C0 - camera_y));
    const uint16_t frame = t.rand16();
    t.fix_wram_word(0x28, (t.rng_() & 1) ? static_cast<uint16_t>(frame | 3) : frame);
}

// The line-stretch screen's tables (cartridge data the image leaves zero):
// the 64 step words at $80:DC54, rows per line in 8.8 fixed point (0 to
// four rows a line), and the 64 split words at $80:DD7B, whose low byte b
// gives the top band's N = ($80 - b) AND $FF lines: bytes that keep N at 223
// or below (the band ends inside the table); D = 0 as its frame code runs.
// With zero steps the lower part's rows never grow to the $E000 stop.
void line_stretch(RoutineSweep& t, Entry& e) {
    e.d = 0;
    for (uint32_t i = 0; i < 64; ++i) {
        t.fix_rom_word(0x80DC54 + 2 * i, static_cast<uint16_t>(t.rng_() % 0x0400));
        const uint8_t b = static_cast<uint8_t>((t.rng_() & 1) ? t.rng_() % 0x81 : 0xA1 + t.rng_() % 0x5F);
        t.fix_rom_word(0x80DD7B + 2 * i, static_cast<uint16_t>(t.rand8() << 8 | b));
    }
}

constexpr const char* kAnchorWhy =
    "as the level VBlank handlers run it: D = 0, DB = $80, binary mode; the camera seeded, the raster anchor "
    "none ($FE00, as the level set-ups store it) one seed in four, near the screen one in two, else elsewhere, "
    "its y putting the water line from 250 rows above the screen to 250 below, GameStateFlags bit 9 either way";

const RuleFile kRules{
    {.label = "HDMA_SetupWaterlineGradient", .why = kAnchorWhy, .fix = raster_anchor},
    {.label = "CODE_80B38B", .why = kAnchorWhy, .fix = raster_anchor},
    {.label = "CODE_80B1BA", .why = kAnchorWhy, .fix = raster_anchor},
    {.label = "CODE_809278",
     .why = "as its VBlank handler runs it: D = 0, DB = $80, binary mode; the object's y against the camera y "
            "giving each of the four layer tables by the seed's index, its x seeded, FrameCounter's low bits 3 "
            "(the tile frame's upload) one seed in two",
     .fix = bg2_layer},
    {.label = "CODE_80DB85",
     .why = "D = 0 as its frame code runs; the step and split tables (cartridge data the image leaves zero) steps of "
            "0 to four rows a line and splits whose top band ends by line 223",
     .fix = line_stretch},
    {.label = "CODE_80B4CA",
     .why = "as the wave level's frame routine runs it: D = 0, DB = $80, binary mode, the camera seeded; the ramp "
            "target and level 0-15, both zero (off) one seed in four, the start delay 0-56, zero one seed in two, "
            "FrameCounter a multiple of 32 one seed in four; the wave table (cartridge data the image leaves "
            "zero) seeded",
     .fix = wave_lines},
};

} // namespace
} // namespace routine_sweep
