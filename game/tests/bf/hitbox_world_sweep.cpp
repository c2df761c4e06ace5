// The hitbox world of bank $BF's contact-test rules (hitbox_world.h): the
// cartridge's hitbox records and frame table, and the slots a contact
// search walks.
#include "hitbox_world.h"

namespace routine_sweep {

// A record is four consecutive words, 8 bytes: x offset, y offset, width and height. The same
// lambda fills both tables, so the stride of 8 in the loops has to match what it writes.
void hitbox_records(RoutineSweep& t) {
    const auto r = [&t](uint32_t n) { return static_cast<uint16_t>(t.rng_() % n); };
    const auto box = [&](uint32_t at) {
        // The x offset is a negative number stored in two's complement: a draw of 16 gives -24,
        // stored as $FFE8.
        t.fix_rom_word(at, static_cast<uint16_t>(-(8 + r(17))));
        t.fix_rom_word(at + 2, r(9));
        t.fix_rom_word(at + 4, static_cast<uint16_t>(16 + r(33)));
        t.fix_rom_word(at + 6, static_cast<uint16_t>(16 + r(33)));
    };
    for (uint32_t n = 0; n < 20; ++n) box(0xBBA428u + 8u * n);
    for (uint32_t n = 0; n < 6; ++n) box(0xBBA534u + 8u * n);
    // Frames $0400-$043C name the numbered records (frame / 2 indexes the table's words).
    for (uint32_t k = 0; k < 16; ++k) t.fix_rom_word(0xBB8200u + 2u * k, static_cast<uint16_t>(0xA428 + 8 * r(20)));
}

// Frames step by 4 because half a frame number is the byte offset into the frame table: $0404
// gives $0202, the word at $BB:8202, which hitbox_records writes for k = 1. The 16 here must match
// its loop, or a frame could select a word that was not filled.
uint16_t hitbox_frame(RoutineSweep& t) { return static_cast<uint16_t>(0x0400 + 4 * (t.rng_() % 16)); }

uint16_t hitbox_world(RoutineSweep& t, uint16_t self, uint16_t mask) {
    const auto r = [&t](uint32_t n) { return static_cast<uint16_t>(t.rng_() % n); };
    hitbox_records(t);
    t.fix_wram_word(static_cast<uint16_t>(0x0D11 + self), hitbox_frame(t));
    const uint16_t x = t.rand16(), y = t.rand16();
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + self), x);
    t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + self), y);
    // The slot is even, from 6 to 28 ($1C), so it always lies within the loop below. 0 means no
    // touching slot, which no pass of the loop can match since it starts at 2.
    const uint16_t touching = r(2) ? static_cast<uint16_t>(6 + 2 * r(12)) : 0;
    for (uint16_t s = 2; s <= 0x1C; s = static_cast<uint16_t>(s + 2)) {
        if (s == self) continue;
        // The touching slot is live without a draw; the others take one. A free slot gets only the
        // zero at $0D45, and its remaining words are not set here.
        const bool live = s == touching || r(2);
        t.fix_wram_word(static_cast<uint16_t>(0x0D45 + s), live ? static_cast<uint16_t>(1 + r(0xFF)) : 0);
        if (!live) continue;
        t.fix_wram_word(static_cast<uint16_t>(0x0D11 + s), hitbox_frame(t));
        const bool near = s == touching;
        t.fix_wram_word(static_cast<uint16_t>(0x11A1 + s),
                        near && r(3) ? static_cast<uint16_t>(t.rand16() | mask) : t.rand16());
        // The offset runs from -24 to +24 and wraps at 16 bits: x = 5 with a draw of 0 gives
        // $FFED.
        t.fix_wram_word(static_cast<uint16_t>(0x0B19 + s), near ? static_cast<uint16_t>(x - 24 + r(49)) : t.rand16());
        t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + s), near ? static_cast<uint16_t>(y - 24 + r(49)) : t.rand16());
    }
    // The loop skips self, so when the draw picked it no neighbour was placed.
    if (touching == self) return 0;
    return touching;
}

uint16_t active_hero_touch(RoutineSweep& t, uint16_t self, uint16_t mask) {
    const auto r = [&t](uint32_t n) { return static_cast<uint16_t>(t.rng_() % n); };
    hitbox_records(t);
    t.fix_wram_word(static_cast<uint16_t>(0x0D11 + self), hitbox_frame(t));
    const uint16_t selector = static_cast<uint16_t>(1 + r(2)), hero = static_cast<uint16_t>(2 * selector);
    t.fix_wram_word(0x056F, selector);
    // Here the hero is the sprite itself: no position, class or live word is set, only the
    // records, the frame and the selector.
    if (hero == self) return hero;
    const uint16_t x = t.rand16(), y = t.rand16();
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + self), x);
    t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + self), y);
    const bool near = r(2);
    t.fix_wram_word(static_cast<uint16_t>(0x0D45 + hero), static_cast<uint16_t>(1 + r(0xFF)));
    t.fix_wram_word(static_cast<uint16_t>(0x0D11 + hero), hitbox_frame(t));
    t.fix_wram_word(static_cast<uint16_t>(0x11A1 + hero), r(3) ? static_cast<uint16_t>(t.rand16() | mask) : t.rand16());
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + hero), near ? static_cast<uint16_t>(x - 24 + r(49)) : t.rand16());
    t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + hero), near ? static_cast<uint16_t>(y - 24 + r(49)) : t.rand16());
    return hero;
}

// This replaces only the two positions and the hero's class word; the frames, the records and the
// hero's live word come from active_hero_touch.
void hero_beside(RoutineSweep& t, uint16_t self, uint16_t hero, uint16_t mask) {
    if (t.rng_() % 3 == 0) return;
    const uint16_t x = t.rand16(), y = t.rand16();
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + self), x);
    t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + self), y);
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + hero), static_cast<uint16_t>(x - 8 + t.rng_() % 17));
    t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + hero), static_cast<uint16_t>(y - 8 + t.rng_() % 17));
    t.fix_wram_word(static_cast<uint16_t>(0x11A1 + hero), static_cast<uint16_t>(t.rand16() | mask));
}

} // namespace routine_sweep
