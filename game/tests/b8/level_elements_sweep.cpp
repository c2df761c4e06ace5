// Sweep rules of bank $B8: the level's background elements as the level start
// builds them, and the rising bubbles' frame. Both read tables of bank $B8
// that the cartridge gives (the listing image leaves them zero): the rules
// give small tables of the same form.
#include "sweep.h"
#include "wram/level_flow.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"

#include <algorithm>
#include <cstdint>
#include <vector>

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
    // In every third seed (index 2 mod 3) the list is laid out in strips as a level's is: 3-8
    // elements, one strip of rising y (two of 3-4 each from 6 elements on), every y at least 360,
    // so that the strip's elements after the second find no element of the next strip (or the
    // terminator) within 359 pixels above the one before them.
    // The other seeds draw each element's y with its shape and x, in the list's order.
    const bool strips = t.seed_index % 3 == 2;
    const uint32_t n = strips ? 3 + t.rng_() % 6 : t.rng_() % 9;
    std::vector<uint32_t> ys;
    if (strips) {
        for (uint32_t k = 0; k < n; ++k) ys.push_back(45 + t.rng_() % 0x53);
        const auto half = ys.begin() + (n >= 6 ? n / 2 : n);
        std::sort(ys.begin(), half);
        std::sort(half, ys.end());
    }
    uint32_t at = 0xB8C0E1u + offset;
    for (uint32_t k = 0; k < n; ++k, at += 4) {
        const uint32_t shape = t.rng_() % 4;
        const uint32_t y8 = strips ? ys[k] : t.rng_() % 0x80, x8 = t.rng_() % 0x200;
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
// a sway step (the index 0-14 of one of the program's eight steps and a count
// 0-3; in one seed of four the last step with its count run out); the sway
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
    // One seed in four: a live bubble inside the view at the sway program's
    // last step with its count run out, whose next step is the end marker
    // (the program restarts).
    const bool last_step = t.seed_index % 4 == 2;
    const uint16_t tile = t.rng_() % 8 ? static_cast<uint16_t>(t.rand16() | 1) : uint16_t{0};
    word(wram::BubbleTile, last_step ? static_cast<uint16_t>(tile | 1) : tile);
    // Three bubbles in four inside the view, the others past its edges.
    const bool inside = t.rng_() % 4 != 0 || last_step;
    const int sy = inside ? static_cast<int>(t.rng_() % 0xF0) : -0x30 + static_cast<int>(t.rng_() % 0x150);
    const int sx = inside ? -0x10 + static_cast<int>(t.rng_() % 0x120) : -0x40 + static_cast<int>(t.rng_() % 0x180);
    word(wram::BubbleY, static_cast<uint16_t>(4 * (cam_y + sy) + t.rng_() % 4));
    word(wram::BubbleX, static_cast<uint16_t>(4 * (cam_x + sx) + t.rng_() % 4));
    word(wram::BubbleRise, static_cast<uint16_t>(t.rng_() % 8));
    uint16_t drift = 0;
    switch (t.rng_() % 3) {
    case 0: break;
    case 1: drift = static_cast<uint16_t>(0x8000 | (t.rng_() % 4 ? t.rand8() : 0)); break;
    default: drift = static_cast<uint16_t>(((2 * (t.rng_() % 8)) << 8) | (t.rng_() % 2 ? 0 : t.rng_() % 4)); break;
    }
    if (last_step) drift = 0x0E00; // step 14 of the eight, count 0
    word(wram::BubbleDrift, drift);
    for (uint32_t i = 0; i < 8; ++i) {
        t.fix_rom_byte(0xB885F5u + 2 * i, t.rand8());
        t.fix_rom_byte(0xB885F6u + 2 * i, static_cast<uint8_t>(1 + t.rng_() % 3));
    }
    t.fix_rom_byte(0xB885F5u + 16, t.rand8());
    t.fix_rom_byte(0xB885F6u + 16, 0);
}

// The bubble update as the frame routine calls it: BubbleTileBase ($1E23)
// 0 (a level without bubbles: nothing runs) in one seed of four, else
// seeded; the elements' words in bank $7F as the image leaves them (zero:
// free elements), the ambient spawner and the elements' frames run for real.
void bubble_update(RoutineSweep& t, Entry&) {
    if (t.seed_index % 4 == 0) t.fix_wram_word(0x1E23, 0);
}

// One bubble of a burst (CODE_B88600 places five): A a kind, Y a drift word,
// the point in DP $4E/$4C; D = 0. In one seed of four every element is live
// (the bursts and the ambient spawner keep up to 18 bubbles), so none is
// free; else the first live ones seeded, the rest free.
void burst_bubble(RoutineSweep& t, Entry& e) {
    e.d = 0;
    const uint32_t live = t.seed_index % 4 == 1 ? 18 : static_cast<uint32_t>(t.rng_() % 18);
    for (uint32_t k = 0; k < live; ++k) t.fix_wram_word(wram::BubbleTile + 2 * k, static_cast<uint16_t>(t.rand16() | 1));
}

const RuleFile kRules{
    {.label = "CODE_B8852C",
     .why = "the frame routine runs it every frame: BubbleTileBase 0 (a level without bubbles) in one seed of "
            "four, else seeded; the elements as the image's bank $7F leaves them (free)",
     .jsl = true,
     .fix = bubble_update},
    {.label = "CODE_B88669",
     .why = "a bubble of a burst (CODE_B88600), D = 0: the first elements live and the rest free, or (one seed "
            "in four) all 18 live, as the bursts and the ambient spawner fill them; a free element found stores "
            "its point",
     .fix = burst_bubble},
    {.label = "CODE_B8B580",
     .why = "the level-load chains run it at level start, over the entrance's element list of bank $B8 "
            "(element_level: small level lists, shapes and mask words of the cartridge's form, in every third "
            "seed laid out in strips of rising y; SceneMode 0-12, 7 one seed in four); a zero table gives no "
            "element",
     .jsl = true,
     .fix = element_level},
    {.label = "CODE_B88545",
     .why = "the bubble update CODE_B8852C runs it with X an element 0-$22 and DB = $B8; the element as the "
            "spawners and earlier frames leave it (bubble: near the view, a rise 0-7, drift idle, push or a "
            "step of the sway program, which the cartridge gives at $B8:85F5; in one seed of four the program's "
            "last step with its count run out)",
     .fix = bubble},
};

} // namespace
} // namespace routine_sweep
