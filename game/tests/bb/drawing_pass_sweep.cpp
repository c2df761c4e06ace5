// Sweep rules of bank $BB: the per-frame drawing pass and the sprite-frame
// drawers. The pass's 26 positions of the draw-order table name the slots it
// reads and writes: a seeded entry sends those accesses onto the I/O area,
// where the two runs' open bus differs, so the fixer keeps them slot offsets
// as the sorting leaves them. The drawers read a frame definition through the
// long pointer DP $5A and the high table through DP $6E/$6F, which the pass
// sets up.
#include "sweep_fixers.h" // draw_order, slot_frames
#include "wram/shared.h"

namespace routine_sweep {
namespace {

// A drawer as the pass enters it: D = 0, DB = $BB; a frame definition at
// $7E:2000 (counts of at most 15 per group, seeded pieces and header bytes)
// pointed at by DP $5A-$5C and DP $5E-$60, its header also in DP $50-$57 (the
// entries past the header stubs read it there) and Y the first piece (5 or
// 8); DP $6F = $04, the high table's page; OamWritePointer an entry of the
// first half of OamShadowBuffer, so every group fits. A seeded pointer or
// count sends the stores past the buffer (the I/O area, whose open bus the
// two runs answer differently), and an out-of-room exit returns through the
// pass's long return address, which a sweep caller does not push. The pass
// runs in binary mode: in decimal mode the room tests' sums (ADC of a count
// to the entry index) carry out and take the out-of-room exit.
void frame_world(RoutineSweep& t, Entry& e) {
    constexpr uint16_t kDef = 0x2000;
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
    t.fix_wram_word(wram::OamWritePointer, static_cast<uint16_t>(0x0200 + 4 * (t.rng_() % 64)));
    e.y = t.rng_() % 2 ? 8 : 5;
}

constexpr const char* kDrawerWhy =
    "a frame drawer or header stub as the drawing pass enters it (frame_world): binary mode, D = 0, DB = $BB, "
    "a frame definition in work RAM under DP $5A/$5E with at most 15 pieces per group, its header in DP "
    "$50-$57, DP $6F = $04 and OamWritePointer in the first half of the buffer, so that no group runs out of "
    "room";

const RuleFile kRules{
    {.label = "CODE_BBA849",
     .why = "the draw-order table ($0AB1, 26 words) holds slot offsets 0-$32, as the sorting leaves it; the "
            "slots' frame words none or frames whose frame-table entry lies in bank $BB, the upload queue's fill "
            "offset on its 8-byte grid and its limit DP $3C one the frame code sets, as the animation scripts and "
            "the drawers leave them (slot_frames: a seeded frame word reads its entry over the I/O area of bank "
            "$BC, a seeded offset queues words onto the I/O registers)",
     .fix = [](RoutineSweep& t, Entry& e) {
         draw_order(t, e);
         slot_frames(t);
     }},
    {.label = "CODE_BBAAC4", .why = kDrawerWhy, .fix = frame_world},
    {.label = "CODE_BBAADF", .why = kDrawerWhy, .fix = frame_world},
    {.label = "CODE_BBAAFE", .why = kDrawerWhy, .fix = frame_world},
    {.label = "CODE_BBAC63", .why = kDrawerWhy, .fix = frame_world},
    {.label = "CODE_BBAC7E", .why = kDrawerWhy, .fix = frame_world},
    {.label = "CODE_BBAC9D", .why = kDrawerWhy, .fix = frame_world},
    {.label = "CODE_BBAE17", .why = kDrawerWhy, .fix = frame_world},
    {.label = "CODE_BBAFAD", .why = kDrawerWhy, .fix = frame_world},
};

} // namespace
} // namespace routine_sweep
