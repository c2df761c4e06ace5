// Sweep rules of bank $BB: the per-frame drawing pass and the sprite-frame
// drawers. The pass's 26 positions of the draw-order table name the slots it
// reads and writes: the sorting (CODE_B88344) leaves them slot offsets, so
// the fixer keeps them so (a seeded entry is no slot of the game's). The drawers read a frame definition through the
// long pointer DP $5A and the high table through DP $6E/$6F, which the pass
// sets up.
#include "sweep_fixers.h" // draw_order, slot_frames
#include "wram/shared.h"
#include "wram/sprite_slots.h"

namespace routine_sweep {
namespace {

// The drawers' two high-table tables ($BB:AA40, $BB:AA44, cartridge data
// the image leaves zero): the mask of both bits of entry k & 3 in its
// high-table byte, and each entry's x-bit-8 bit. From zero masks the group-1
// mask walk never steps to the next high-table byte.
void high_table_masks(RoutineSweep& t) {
    static constexpr uint8_t kMasks[4] = {0x03, 0x0C, 0x30, 0xC0};
    for (uint32_t k = 0; k < 4; ++k) t.fix_rom_byte(0xBBAA40 + k, kMasks[k]);
    for (uint32_t k = 0; k < 128; ++k) t.fix_rom_byte(0xBBAA44 + k, static_cast<uint8_t>(1u << (2 * (k & 3))));
}

// The frame table's entries ($BB:CC9C + frame, cartridge data the image
// leaves zero) of the frames below $8C that the slots may show (slot_places),
// which the pass draws from a 6-byte header: each names one of four small
// definitions in free ROM of bank $BB ($BB:FD00 on, $20 bytes apart: group
// counts 0-3, the other header bytes and the pieces seeded) and a seeded
// depth byte. From a zero entry the definition is read at $00:0000, the
// direct page, whose seeded counts leave the drawers no room.
void small_frame_definitions(RoutineSweep& t) {
    for (uint32_t j = 0; j < 4; ++j) {
        const uint32_t at = 0xBBFD00 + 0x20 * j;
        for (uint32_t i = 0; i < 0x20; ++i) t.fix_rom_byte(at + i, t.rand8());
        for (uint32_t i : {0u, 1u, 3u}) t.fix_rom_byte(at + i, static_cast<uint8_t>(t.rng_() % 4));
    }
    for (uint32_t frame = 4; frame < 0x8C; frame += 4) {
        t.fix_rom_word(0xBBCC9C + frame, static_cast<uint16_t>(0xFD00 + 0x20 * (t.rng_() % 4)));
        t.fix_rom_byte(0xBBCC9E + frame, 0xBB);
        t.fix_rom_byte(0xBBCC9F + frame, t.rand8());
    }
}

// A drawer as the pass enters it: D = 0, DB = $BB; a frame definition at
// $7E:2000 (counts of at most 15 per group, seeded pieces and header bytes)
// pointed at by DP $5A-$5C and DP $5E-$60, its header also in DP $50-$57 (the
// entries past the header stubs read it there) and Y the first piece (5 or
// 8); DP $6F = $04, the high table's page; the sprite's screen position DP
// $90/$92 one the pass lets through its window (x from -$BF, y from -$80,
// after the flip's shift); OamWritePointer any entry of OamShadowBuffer. The
// pass calls the drawer by JSR from its own frame: the long return address
// of the pass's caller lies above the drawer's, and an out-of-room exit
// (the drawer pulls its own return and jumps to the pass's end CODE_BBAA37)
// returns through it, here to the harness's wait. The pass runs in binary
// mode: in decimal mode the room tests' sums (ADC of a count to the entry
// index) carry out and take the out-of-room exit.
void frame_world(RoutineSweep& t, Entry& e) {
    constexpr uint16_t kDef = 0x2000;
    high_table_masks(t);
    e.d = 0;
    e.db = 0xBB;
    e.flags &= static_cast<uint8_t>(~0x08);
    uint8_t header[8];
    for (int i = 0; i < 8; ++i) header[i] = t.rand8();
    for (int i : {0, 1, 3}) header[i] = static_cast<uint8_t>(t.rng_() % 16);
    for (uint16_t i = 0; i < 8; ++i) {
        t.fix_wram_byte(kDef + i, header[i]);
        t.fix_wram_byte(0x50 + i, header[i]);
    }
    for (uint16_t i = 0; i < 96; ++i) t.fix_wram_byte(kDef + 8 + i, t.rand8());
    t.fix_wram_word(0x5A, kDef);
    t.fix_wram_word(0x5C, 0x007E);
    t.fix_wram_word(0x5E, kDef + 1);
    t.fix_wram_word(0x60, 0x007E);
    t.fix_wram_byte(0x6F, 0x04);
    t.fix_wram_word(0x90, static_cast<uint16_t>(-0xBF + static_cast<int>(t.rng_() % 0x170)));
    t.fix_wram_word(0x92, static_cast<uint16_t>(-0x80 + static_cast<int>(t.rng_() % 0x130)));
    t.fix_wram_word(wram::OamWritePointer, static_cast<uint16_t>(0x0200 + 4 * (t.rng_() % 128)));
    e.y = t.rng_() % 2 ? 8 : 5;
    // The pass's caller's long return address: the harness's wait.
    const uint32_t ret = routine_test::caller_address(0xBBAAFE) + 2;
    t.fix_wram_byte(e.s, static_cast<uint8_t>(ret >> 16));
    t.fix_wram_byte(static_cast<uint16_t>(e.s - 1), static_cast<uint8_t>(ret >> 8));
    t.fix_wram_byte(static_cast<uint16_t>(e.s - 2), static_cast<uint8_t>(ret));
    e.s = static_cast<uint16_t>(e.s - 3);
}

// A vertically flipped drawer's frame (frame_world) with, in every third seed
// (index 2 mod 3), room for all its pieces (OamWritePointer at one of the
// first 64 entries), 0-7 pieces in groups 1 and 2 and 1-8 in group 3, the
// sprite inside the screen, and group 3's first piece past its edge, as a
// sprite at the screen's border has: right of its 256 columns (`below`
// false: the x sum reaches bit 8) or below its 240 lines (`below`: the y sum
// reaches $F0, where the drawer uses no entry for the piece).
void frame_world_group3_edge(RoutineSweep& t, Entry& e, bool below) {
    constexpr uint16_t kDef = 0x2000; // frame_world's definition
    frame_world(t, e);
    if (t.seed_index % 3 != 2) return;
    const uint8_t counts[3] = {static_cast<uint8_t>(t.rng_() % 8), static_cast<uint8_t>(t.rng_() % 8),
                               static_cast<uint8_t>(1 + t.rng_() % 8)};
    for (int g = 0; g < 3; ++g) {
        const uint16_t at = g < 2 ? static_cast<uint16_t>(g) : uint16_t{3};
        t.fix_wram_byte(static_cast<uint16_t>(kDef + at), counts[g]);
        t.fix_wram_byte(static_cast<uint16_t>(0x50 + at), counts[g]);
    }
    t.fix_wram_word(wram::OamWritePointer, static_cast<uint16_t>(0x0200 + 4 * (t.rng_() % 64)));
    t.fix_wram_word(0x90, static_cast<uint16_t>(0x40 + t.rng_() % 0x40));
    t.fix_wram_word(0x92, static_cast<uint16_t>(0x20 + t.rng_() % 0x40));
    // The piece records (x byte, y byte) follow the 8-byte header.
    const uint16_t piece = static_cast<uint16_t>(kDef + 8 + 2 * (counts[0] + counts[1]));
    if (below) {
        t.fix_wram_byte(static_cast<uint16_t>(piece + 1), static_cast<uint8_t>(t.rng_() % 8));
    } else {
        t.fix_wram_byte(piece, static_cast<uint8_t>(0xFF - t.rng_() % 8));
        t.fix_wram_byte(static_cast<uint16_t>(piece + 1), 0x80);
    }
}

// The slots' places as the level keeps them: most sprites of the draw order
// near the camera, where the pass's window (a screen y from -$90 to $9F and
// an x from -$30 to $12F, before the pass's shift) lets them through, some
// beyond it. A seeded place lies outside the window but for one in 250.
// OamWritePointer as the HUD and the earlier drawers leave it: any entry of
// the buffer, or in one seed of eight the buffer's end, where the pass stops
// at the next position.
void slot_places(RoutineSweep& t) {
    const uint16_t cam_x = t.rand16(), cam_y = t.rand16();
    t.fix_wram_word(wram::sprite_slots::CameraX, cam_x);
    t.fix_wram_word(wram::sprite_slots::CameraY, cam_y);
    const uint16_t dp4a = t.rand16(), shake = t.rand16(); // DP $4A and $0887, the pass's other y terms
    t.fix_wram_word(0x4A, dp4a);
    t.fix_wram_word(0x0887, shake);
    const uint16_t base = static_cast<uint16_t>(dp4a - 0x80 - cam_y + shake);
    for (uint16_t slot = 0; slot < 0x34; slot += 2) {
        const int sx = -0x50 + static_cast<int>(t.rng_() % 0x1C0);
        const int sy = -0xB0 + static_cast<int>(t.rng_() % 0x170);
        t.fix_wram_word(static_cast<uint16_t>(0x0B19 + slot), static_cast<uint16_t>(cam_x + sx));
        t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + slot), static_cast<uint16_t>(base - sy));
        // One slot in eight shows one of the wide frames $2670-$26C8, which the pass tests in its
        // wider window.
        // One slot in eight shows one of the frames below $8C, drawn from a 6-byte header.
        const uint32_t pick = t.rng_() % 8;
        if (pick == 0) t.fix_wram_word(static_cast<uint16_t>(0x0D11 + slot), static_cast<uint16_t>(0x2670 + 4 * (t.rng_() % 23)));
        if (pick == 1) t.fix_wram_word(static_cast<uint16_t>(0x0D11 + slot), static_cast<uint16_t>(4 * (1 + t.rng_() % 0x22)));
    }
    t.fix_wram_word(wram::OamWritePointer,
                    t.rng_() % 8 ? static_cast<uint16_t>(0x0200 + 4 * (t.rng_() % 128)) : uint16_t{0x0400});
}

constexpr const char* kDrawerWhy =
    "a frame drawer or header stub as the drawing pass enters it (frame_world): binary mode, D = 0, DB = $BB, "
    "a frame definition in work RAM under DP $5A/$5E with at most 15 pieces per group, its header in DP "
    "$50-$57, DP $6F = $04, a screen position the pass's window lets through, OamWritePointer any entry of the "
    "buffer and the pass's caller's long return above the drawer's, through which an out-of-room exit returns; "
    "the cartridge's high-table masks at $BB:AA40 and $BB:AA44 (the image leaves them zero)";

const RuleFile kRules{
    {.label = "CODE_BBA849",
     .why = "the draw-order table ($0AB1, 26 words) holds slot offsets 0-$32, as the sorting leaves it; the "
            "slots' frame words none or frames whose frame-table entry lies in bank $BB, the upload queue's fill "
            "offset on its 8-byte grid and its limit DP $3C one the frame code sets, as the animation scripts and "
            "the drawers leave them (slot_frames: a seeded frame word reads its entry over the I/O area of bank "
            "$BC, a seeded offset queues words onto the I/O registers); the slots' places mostly within the pass's "
            "window around the camera and OamWritePointer any entry or the buffer's end (slot_places); the "
            "cartridge's high-table masks and, for the frames below $8C, frame-table entries naming small "
            "definitions in free ROM (the image leaves both zero)",
     .fix = [](RoutineSweep& t, Entry& e) {
         draw_order(t, e);
         slot_frames(t);
         slot_places(t);
         high_table_masks(t);
         small_frame_definitions(t);
     }},
    {.label = "CODE_BBAAC4", .why = kDrawerWhy, .fix = frame_world},
    {.label = "CODE_BBAADF", .why = kDrawerWhy, .fix = frame_world},
    {.label = "CODE_BBAAFE", .why = kDrawerWhy, .fix = frame_world},
    {.label = "CODE_BBAC63", .why = kDrawerWhy, .fix = frame_world},
    {.label = "CODE_BBAC7E", .why = kDrawerWhy, .fix = frame_world},
    {.label = "CODE_BBAC9D", .why = kDrawerWhy, .fix = frame_world},
    {.label = "CODE_BBAE17",
     .why = "a frame drawer as the drawing pass enters it (frame_world): binary mode, D = 0, DB = $BB, a frame "
            "definition in work RAM under DP $5A/$5E with at most 15 pieces per group, its header in DP $50-$57, "
            "DP $6F = $04, a screen position the pass's window lets through, OamWritePointer any entry of the "
            "buffer and the pass's caller's long return above the drawer's; the cartridge's high-table masks; in "
            "every third seed a frame with room for its pieces whose group 3 starts with a piece right of the "
            "screen (frame_world_group3_edge)",
     .fix = [](RoutineSweep& t, Entry& e) { frame_world_group3_edge(t, e, false); }},
    {.label = "CODE_BBAFAD",
     .why = "a frame drawer as the drawing pass enters it (frame_world): binary mode, D = 0, DB = $BB, a frame "
            "definition in work RAM under DP $5A/$5E with at most 15 pieces per group, its header in DP $50-$57, "
            "DP $6F = $04, a screen position the pass's window lets through, OamWritePointer any entry of the "
            "buffer and the pass's caller's long return above the drawer's; the cartridge's high-table masks; in "
            "every third seed a frame with room for its pieces whose group 3 starts with a piece below the "
            "screen (frame_world_group3_edge)",
     .fix = [](RoutineSweep& t, Entry& e) { frame_world_group3_edge(t, e, true); }},
};

} // namespace
} // namespace routine_sweep
