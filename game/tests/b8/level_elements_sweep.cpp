// Sweep rules of bank $B8: the level's background elements as the level start
// builds them, and the rising bubbles' frame. Both read tables of bank $B8
// that the cartridge gives (the listing image leaves them zero): the rules
// give small tables of the same form.
#include "sweep.h"
#include "wram/level_flow.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"

#include <cstdint>

namespace routine_sweep {
namespace {

// ---- The element array's build (CODE_B8B580) ----------------------------------------
//
// The entrance's level byte ($B8:B41D + EntranceNumber, an entrance 0-229), the level's list
// offset ($B8:C0E1 + 2 x level), the list of 0-8 elements (4 bytes each: bit 0
// the group, bits 1-9 the shape, 10-20 y / 8, 21-31 x / 8) ended by a zero
// word, the shape table (its address in the word at $B8:C0DF) and the shapes'
// records: a column count 1-4, a mask code 0-15 (code 0 reads the routine's
// own last word at $B8:B7AD, codes 1-15 the mask words after it, each a
// single bit: columns of 1-16 bits) and a bit stream long enough for the
// columns. SceneMode one of the modes 0-12, 7 (the other column-word base)
// in one seed of four.
void element_level(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.flags &= static_cast<uint8_t>(~0x08);
    const uint16_t entrance = static_cast<uint16_t>(t.rng_() % 230); // the entrances 0-229
    t.fix_wram_word(wram::EntranceNumber, entrance);
    t.fix_wram_word(wram::SceneMode, t.rng_() % 4 ? static_cast<uint16_t>(t.rng_() % 13) : uint16_t{7});
    const uint8_t level = static_cast<uint8_t>(t.rng_() % 8);
    t.fix_rom_byte(0xB8B41Du + entrance, level);
    // Mask words of codes 1-15: one bit each.
    for (uint32_t code = 1; code < 16; ++code)
        t.fix_rom_word(0xB8B7ADu + 2 * code, static_cast<uint16_t>(1u << (t.rng_() % 16)));
    // Four shapes: the table at $E000 (offsets from it), the records after it.
    constexpr uint16_t kShapes = 0xE000;
    t.fix_rom_word(0xB8C0DF, kShapes);
    uint16_t record = 0x0010; // offset from the table
    for (uint32_t s = 0; s < 4; ++s) {
        t.fix_rom_word(0xB80000u + kShapes + 2 * s, record);
        const uint32_t at = 0xB80000u + kShapes + record;
        t.fix_rom_byte(at, static_cast<uint8_t>(1 + t.rng_() % 4));
        t.fix_rom_byte(at + 1, static_cast<uint8_t>((t.rand8() & 0xC0) | (t.rng_() % 16)));
        // Up to 4 columns of up to 16 bits: 64 bits, in stream words whose
        // top bits are set so that none ends before its 15 bits are used.
        for (uint32_t w = 0; w < 8; ++w) t.fix_rom_word(at + 2 + 2 * w, static_cast<uint16_t>(t.rand16() | 0x8000));
        record = static_cast<uint16_t>(record + 0x20);
    }
    // The level's list at $C0E1 + offset.
    const uint16_t offset = static_cast<uint16_t>(0x0100 + 0x40 * level);
    t.fix_rom_word(0xB8C0E1u + 2u * level, offset);
    const uint32_t n = t.rng_() % 9;
    uint32_t at = 0xB8C0E1u + offset;
    for (uint32_t k = 0; k < n; ++k, at += 4) {
        const uint32_t shape = t.rng_() % 4;
        const uint32_t y8 = t.rng_() % 0x80, x8 = t.rng_() % 0x200;
        const uint32_t v = (t.rng_() % 2) | (shape << 1) | (y8 << 10) | (x8 << 21);
        t.fix_rom_word(at, static_cast<uint16_t>(v | (v & 0xFFFF ? 0 : 1)));
        t.fix_rom_word(at + 2, static_cast<uint16_t>(v >> 16));
    }
    t.fix_rom_word(at, 0);
}

// ---- A bubble's frame (CODE_B88545) --------------------------------------------------
//
// The update CODE_B8852C runs it for the elements X = 0 to $22 with DB = $B8:
// the element live (one in eight free), its y near the view (the spawner puts
// bubbles at the camera's y + 240 and they rise from there; some have left it
// above), its x from 64 pixels left of the camera to 320 right of it, its rise
// 0-7 quarter pixels, its drift idle, a push ($8000 + a signed speed byte) or
// a sway step (an index of the program below and a count 0-3); the sway
// program (BubbleDriftTable, $B8:85F5, cartridge data) 8 steps of a signed
// byte and a count 1-3, then an end marker.
void bubble(RoutineSweep& t, Entry& e) {
    e.db = 0xB8;
    e.flags &= static_cast<uint8_t>(~0x08);
    const uint16_t x = static_cast<uint16_t>(2 * (t.rng_() % 18));
    e.x = x;
    // The bubbles' words are quarter pixels: the level's places lie below $4000 pixels.
    const uint16_t cam_x = static_cast<uint16_t>(0x40 + t.rng_() % 0x3E00), cam_y = static_cast<uint16_t>(0x40 + t.rng_() % 0x3E00);
    t.fix_wram_word(wram::sprite_slots::CameraX, cam_x);
    t.fix_wram_word(wram::sprite_slots::CameraY, cam_y);
    auto word = [&](uint32_t array, uint16_t v) { t.fix_wram_word(array + x, v); };
    word(wram::BubbleTile, t.rng_() % 8 ? static_cast<uint16_t>(t.rand16() | 1) : uint16_t{0});
    // Three bubbles in four inside the view, the others past its edges.
    const bool inside = t.rng_() % 4 != 0;
    const int sy = inside ? static_cast<int>(t.rng_() % 0xF0) : -0x30 + static_cast<int>(t.rng_() % 0x150);
    const int sx = inside ? -0x10 + static_cast<int>(t.rng_() % 0x120) : -0x40 + static_cast<int>(t.rng_() % 0x180);
    word(wram::BubbleY, static_cast<uint16_t>(4 * (cam_y + sy) + t.rng_() % 4));
    word(wram::BubbleX, static_cast<uint16_t>(4 * (cam_x + sx) + t.rng_() % 4));
    word(wram::BubbleRise, static_cast<uint16_t>(t.rng_() % 8));
    uint16_t drift = 0;
    switch (t.rng_() % 3) {
    case 0: break;
    case 1: drift = static_cast<uint16_t>(0x8000 | (t.rng_() % 4 ? t.rand8() : 0)); break;
    default: drift = static_cast<uint16_t>(((t.rng_() % 18) << 8) | (t.rng_() % 2 ? 0 : t.rng_() % 4)); break;
    }
    word(wram::BubbleDrift, drift);
    for (uint32_t i = 0; i < 8; ++i) {
        t.fix_rom_byte(0xB885F5u + 2 * i, t.rand8());
        t.fix_rom_byte(0xB885F6u + 2 * i, static_cast<uint8_t>(1 + t.rng_() % 3));
    }
    t.fix_rom_byte(0xB885F5u + 16, t.rand8());
    t.fix_rom_byte(0xB885F6u + 16, 0);
}

const RuleFile kRules{
    {.label = "CODE_B8B580",
     .why = "the level-load chains run it at level start, over the entrance's element list of bank $B8 "
            "(element_level: small level lists, shapes and mask words of the cartridge's form; SceneMode 0-12, "
            "7 one seed in four); a zero table gives no element",
     .jsl = true,
     .fix = element_level},
    {.label = "CODE_B88545",
     .why = "the bubble update CODE_B8852C runs it with X an element 0-$22 and DB = $B8; the element as the "
            "spawners and earlier frames leave it (bubble: near the view, a rise 0-7, drift idle, push or a "
            "step of the sway program, which the cartridge gives at $B8:85F5)",
     .fix = bubble},
};

} // namespace
} // namespace routine_sweep
