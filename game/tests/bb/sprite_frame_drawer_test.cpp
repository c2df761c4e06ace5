// The sprite-frame drawers: the frame-definition format and the OAM entries
// and high-table bits of the unflipped drawer, the mirror placements of the
// flipped drawers, one definition drawn by all four, and the out-of-room exit
// that ends the drawing pass.
#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/tilemap_stream.h"

#include <cstdint>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;

// A translated stand-in for the drawing pass (its bytes are the fixture's
// at $BB:A772): JSR to a drawer (the unflipped one unless named), then
// LDA #$5555; STA $1F00; RTL. The drawer's out-of-room exit must return from
// this frame to its caller.
template <const KitLabel& Drawer>
int StandInPass_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("StandInPass_M0X0", 0xBBA772);
    KIT_BLOCK(0xBBA772, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(Drawer, 0xBBA772);
    KIT_BLOCK(0xBBA775, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x6B}));
    kit_lda16(cpu, 0x5555);
    kit_wr16(cpu, kit_abs(cpu, 0x1F00), cpu->a);
    KIT_RTL(0xBBA77B);
}

constexpr uint16_t kDef = 0xF000;   // frame definitions in bank $BB
constexpr uint16_t kMarker = 0x1F00;

struct Piece {
    uint8_t x, y;
};
struct Frame {
    uint8_t count1, count2, t2, count3, t3;
    std::vector<Piece> pieces;
    bool long_form = false;
};

class DrawerTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        // CODE_BBAA37, the exit of the drawing pass: PEA $8080; PLB; PLB;
        // STZ $170D; RTL.
        rom_listing(lbl::CODE_BBAA37);
        rom(0xBBAA40, {0x03, 0x0C, 0x30, 0xC0});
        for (unsigned k = 0; k < 128; ++k) rom(0xBBAA44 + k, {static_cast<uint8_t>(1u << (2 * (k & 3)))});
        // A stand-in for the drawing pass, entered by JSL: JSR to the drawer,
        // then LDA #$5555; STA $1F00; RTL (only reached on a normal return).
        rom(0xBBA772, {0x20, 0xFE, 0xAA, 0xA9, 0x55, 0x55, 0x8D, 0x00, 0x1F, 0x6B});
        wram_byte(0x6F, 0x04);
        wram_word(0x5A, kDef);
        wram_word(0x5C, 0x00BB);
        wram_word(0x5E, kDef + 1);
        wram_word(0x60, 0x00BB);
        wram_word(wram::OamWritePointer, 0x0200);
        wram_word(wram::SpriteGfxDmaQueue, 0x0040);
    }
    // The definition at $BB:F000; for the unflipped drawer (entered past its
    // header stubs) also the header in DP $50-$57.
    void frame(const Frame& f) {
        std::vector<uint8_t> b{f.count1, f.count2, f.t2, f.count3, f.t3};
        if (f.long_form) b.insert(b.end(), {0x11, 0x22, 0x33});
        for (const Piece& p : f.pieces) b.insert(b.end(), {p.x, p.y});
        rom(0xBB0000 | kDef, b);
        for (unsigned i = 0; i < (f.long_form ? 8u : 5u); ++i) wram_byte(0x50 + i, b[i]);
    }
    // Screen position and tile word; the bases as the pass sets them for the
    // drawer (x - $80 or - $8F, y - $80 + $10 or + 1).
    void place(int sx, int sy, uint16_t tile, bool hflip, bool vflip) {
        wram_word(0x90, static_cast<uint16_t>(sx - (hflip ? 0x8F : 0x80)));
        wram_word(0x92, static_cast<uint16_t>(sy - 0x80 + (vflip ? 1 : 0x10)));
        uint16_t t = static_cast<uint16_t>(tile | (hflip ? 0x4000 : 0) | (vflip ? 0x8000 : 0));
        wram_word(0x4C, t);
        wram_word(0x4E, t);
    }
    Entry entry(uint16_t y = 5) {
        Entry e;
        e.db = 0xBB;
        e.y = y;
        return e;
    }
    static const uint8_t* oam(const Outcome& o, unsigned k) { return &o.wram[0x0200 + 4 * k]; }
    // The two high-table bits of entry k (bit 0 x bit 8, bit 1 size).
    static unsigned high(const Outcome& o, unsigned k) { return (o.wram[0x0400 + k / 4] >> (2 * (k % 4))) & 3; }
};

TEST_F(DrawerTest, UnflippedDrawerWritesEntriesHighBitsAndTiles) {
    // Group 1: four pieces in a row, the second above the screen; group 2:
    // x = -8 and x = 520 ($208); group 3: one piece.
    frame({4, 2, 0x40, 1, 0x50, {{0x80, 0x80}, {0x80, 0x00}, {0x78, 0x80}, {0xE4, 0x90},
                                  {0x78, 0xA0}, {0xFF, 0xA0}, {0x80, 0xB0}}});
    place(0, 100, 0x300C, false, false);
    Outcome o = run_differential(lbl::CODE_BBAAFE, entry());
    // Group 1: x 0, -8, 100 (offset $E4 at x 0); the dropped piece's tile
    // ($0E) is skipped: $0C, $20, $22.
    EXPECT_EQ(oam(o, 0)[0], 0x00);
    EXPECT_EQ(oam(o, 0)[1], 100);
    EXPECT_EQ(oam(o, 0)[2], 0x0C);
    EXPECT_EQ(oam(o, 0)[3], 0x30);
    EXPECT_EQ(high(o, 0), 2u);  // size only
    EXPECT_EQ(oam(o, 1)[0], 0xF8);
    EXPECT_EQ(oam(o, 1)[2], 0x20);
    EXPECT_EQ(high(o, 1), 3u);  // x bit 8 and size
    EXPECT_EQ(oam(o, 2)[0], 100);
    EXPECT_EQ(oam(o, 2)[1], 116);
    EXPECT_EQ(oam(o, 2)[2], 0x22);
    EXPECT_EQ(high(o, 2), 2u);
    // Group 2 from tile $0C + $40: x -8 (x bit 8), x 127 + ... offset $FF at
    // x 0 is 127: no bit; group 3 from $0C + $50.
    EXPECT_EQ(oam(o, 3)[0], 0xF8);
    EXPECT_EQ(oam(o, 3)[1], 132);
    EXPECT_EQ(oam(o, 3)[2], 0x4C);
    EXPECT_EQ(high(o, 3), 1u);
    EXPECT_EQ(oam(o, 4)[0], 0x7F);
    EXPECT_EQ(oam(o, 4)[2], 0x4D);
    EXPECT_EQ(high(o, 4), 0u);
    EXPECT_EQ(oam(o, 5)[2], 0x5C);
    EXPECT_EQ(oam(o, 5)[1], 148);
    EXPECT_EQ(word(o, wram::OamWritePointer), 0x0218);
    EXPECT_EQ(o.cpu.x, 0x0218);
    EXPECT_EQ(o.cpu.y, 5 + 2 * 7);
    EXPECT_EQ(o.wram[0x50], 0xFF);
    EXPECT_EQ(o.wram[0x51], 0xFF);
    EXPECT_EQ(o.wram[0x53], 0xFF);
    EXPECT_EQ(word(o, 0x4E), 0x305D);
    EXPECT_EQ(word(o, 0x90), 0xFF80);  // not raised
}

TEST_F(DrawerTest, SmallPiecesCopyBitEightOfX) {
    frame({0, 2, 0, 0, 0, {{0x78, 0x80}, {0x88, 0x80}}});
    place(0x200, 100, 0x0000, false, false);  // x = $1F8 and $208
    Outcome o = run_differential(lbl::CODE_BBAAFE, entry());
    EXPECT_EQ(oam(o, 0)[0], 0xF8);
    EXPECT_EQ(high(o, 0), 1u);
    EXPECT_EQ(oam(o, 1)[0], 0x08);
    EXPECT_EQ(high(o, 1), 0u);
}

TEST_F(DrawerTest, TileStepsAndTheCarryIntoTheNextYSum) {
    struct Case {
        uint16_t tile;
        uint16_t second;  // tile word of the second entry
        uint8_t second_y;
    };
    // $FE with attribute $30 steps to $3100; $FFEE steps to 0 with a carry
    // that adds 1 to the next y sum.
    for (const Case& c : {Case{0x30FE, 0x3100, 100}, Case{0xFFEE, 0x0000, 101}, Case{0x000C, 0x000E, 100}}) {
        SCOPED_TRACE(c.tile);
        frame({2, 0, 0, 0, 0, {{0x80, 0x80}, {0x90, 0x80}}});
        place(50, 100, c.tile, false, false);
        Outcome o = run_differential(lbl::CODE_BBAAFE, entry());
        EXPECT_EQ(oam(o, 0)[2] | oam(o, 0)[3] << 8, c.tile);
        EXPECT_EQ(oam(o, 1)[2] | oam(o, 1)[3] << 8, c.second);
        EXPECT_EQ(oam(o, 1)[1], c.second_y);
    }
}

TEST_F(DrawerTest, HighTableMasksFollowTheEntries) {
    frame({3, 1, 0, 0, 0, {{0x80, 0x80}, {0x80, 0x80}, {0x80, 0x80}, {0x70, 0x80}}});
    place(0, 100, 0, false, false);      // group 1 at x 0 (size only), group 2 at x -16
    wram_word(wram::OamWritePointer, 0x0218); // entry 6
    wram_byte(0x0401, 0x05);
    Outcome o = run_differential(lbl::CODE_BBAAFE, entry());
    EXPECT_EQ(o.wram[0x0401], 0x05 | 0x20 | 0x80);
    EXPECT_EQ(o.wram[0x0402], 0x02 | 0x04);  // entry 8 size, entry 9 x bit 8
    EXPECT_EQ(word(o, wram::OamWritePointer), 0x0228);
}

TEST_F(DrawerTest, ShortFormStubOfTheHorizontalDrawerMirrorsX) {
    // Screen x 100: group 1 offsets $80, $70 at 84 and 100; group 2 offsets
    // $80, $88 at 92 and 84.
    frame({2, 2, 0x10, 0, 0, {{0x80, 0x80}, {0x70, 0x80}, {0x80, 0x80}, {0x88, 0x80}}});
    place(100, 100, 0x0000, true, false);
    for (unsigned i = 0; i < 5; ++i) wram_byte(0x50 + i, 0); // the stub loads the header
    Outcome o = run_differential(lbl::CODE_BBAC63, entry(0x7777));
    const uint8_t xs[] = {84, 100, 92, 84};
    for (unsigned k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(oam(o, k)[0], xs[k]);
        EXPECT_EQ(oam(o, k)[1], 100);
        EXPECT_EQ(oam(o, k)[3], 0x40);
    }
    EXPECT_EQ(oam(o, 0)[2], 0x00);
    EXPECT_EQ(oam(o, 1)[2], 0x02);
    EXPECT_EQ(oam(o, 2)[2], 0x10);
    EXPECT_EQ(word(o, 0x90), static_cast<uint16_t>(100 - 0x8F + 8));
    EXPECT_EQ(o.cpu.y, 5 + 8);
}

TEST_F(DrawerTest, VerticalDrawersMirrorY) {
    // Screen y 100: group 1 offsets $80, $70 at rows 84 and 100; group 2
    // offsets $80, $88 at 92 and 84.
    Frame f{2, 2, 0x10, 0, 0, {{0x80, 0x80}, {0x80, 0x70}, {0x80, 0x80}, {0x80, 0x88}}, true};
    frame(f);
    for (unsigned i = 0; i < 8; ++i) wram_byte(0x50 + i, 0);
    place(100, 100, 0x0000, false, true);
    Outcome o = run_differential(lbl::CODE_BBAE17, entry(0x7777));
    const uint8_t ys[] = {84, 100, 92, 84};
    for (unsigned k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(oam(o, k)[1], ys[k]);
        EXPECT_EQ(oam(o, k)[0], 100);
        EXPECT_EQ(oam(o, k)[3], 0x80);
    }
    EXPECT_EQ(o.cpu.y, 8 + 8);
    EXPECT_EQ(o.wram[0x55], 0x11);
    EXPECT_EQ(o.wram[0x56], 0x22);
    EXPECT_EQ(o.wram[0x57], 0x33);
    EXPECT_EQ(word(o, 0x92), static_cast<uint16_t>(100 - 0x80 + 1 + 8));
    // Both flips: a group 1 piece at (128, 128) lands at sx - 16, sy - 16, a
    // group 2 piece at sx - 8, sy - 8.
    frame({1, 1, 0, 0, 0, {{0x80, 0x80}, {0x80, 0x80}}, true});
    place(100, 100, 0x0000, true, true);
    o = run_differential(lbl::CODE_BBAFAD, entry());
    EXPECT_EQ(oam(o, 0)[0], 84);
    EXPECT_EQ(oam(o, 0)[1], 84);
    EXPECT_EQ(oam(o, 1)[0], 92);
    EXPECT_EQ(oam(o, 1)[1], 92);
    EXPECT_EQ(oam(o, 1)[3], 0xC0);
}

TEST_F(DrawerTest, MirroredSumsAtTheScreenEdges) {
    // One large piece through a flipped drawer: the mirrored offset (255 -
    // offset) plus the base gives the x byte and both high bits, or the y
    // byte; a y sum of $F0 or more (also below zero) uses no entry.
    struct Case {
        const char* name;
        bool hflip;
        int sx, sy;
        Piece piece;
        bool drawn;
        uint8_t byte; // byte 0 (horizontal) or byte 1 (vertical)
        unsigned high;
    };
    const Case cases[] = {
        {"x offset $FF at screen x 0: x = -143", true, 0, 100, {0xFF, 0x80}, true, 0x71, 3},
        {"x offset $00 at screen x 160: x = 272", true, 160, 100, {0x00, 0x80}, true, 0x10, 3},
        {"x offset $10 at screen x 160: x = 256", true, 160, 100, {0x10, 0x80}, true, 0x00, 3},
        {"x offset $11 at screen x 160: x = 255", true, 160, 100, {0x11, 0x80}, true, 0xFF, 2},
        {"y offset $59 at screen y 200: sum 239", false, 100, 200, {0x80, 0x59}, true, 0xDF, 2},
        {"y offset $58 at screen y 200: sum 240", false, 100, 200, {0x80, 0x58}, false, 0, 0},
        {"y offset $8A at screen y 10: sum 0", false, 100, 10, {0x80, 0x8A}, true, 0xF0, 2},
        {"y offset $9A at screen y 10: sum -16", false, 100, 10, {0x80, 0x9A}, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame({1, 0, 0, 0, 0, {c.piece}, true});
        place(c.sx, c.sy, 0x0000, c.hflip, !c.hflip);
        Outcome o = run_differential(c.hflip ? lbl::CODE_BBAC7E : lbl::CODE_BBAE17, entry(8));
        EXPECT_EQ(word(o, wram::OamWritePointer), c.drawn ? 0x0204 : 0x0200);
        if (!c.drawn) continue;
        EXPECT_EQ(oam(o, 0)[c.hflip ? 0 : 1], c.byte);
        EXPECT_EQ(high(o, 0), c.high);
    }
}

TEST_F(DrawerTest, OneDefinitionThroughAllFourDrawers) {
    // The same long definition, screen position and base tile: against the
    // unflipped drawing, the horizontal drawer may change only byte 0, the x
    // bit and the horizontal-flip bit; the vertical drawer only byte 1 and
    // the vertical-flip bit (every piece lies well inside the screen).
    Frame f{3, 2, 0x20, 2, 0x30, {{0x80, 0x80}, {0x60, 0x90}, {0x10, 0x70}, {0x88, 0x84}, {0xF0, 0x78},
                                  {0x70, 0x60}, {0x90, 0x98}}, true};
    frame(f);
    struct Drawer {
        const KitLabel* l;
        bool h, v;
    };
    std::vector<Outcome> out;
    for (const Drawer& d : {Drawer{&lbl::CODE_BBAAFE, false, false}, Drawer{&lbl::CODE_BBAC7E, true, false},
                            Drawer{&lbl::CODE_BBAE17, false, true}, Drawer{&lbl::CODE_BBAFAD, true, true}}) {
        place(120, 110, 0x2104, d.h, d.v);
        out.push_back(run_differential(*d.l, entry(8)));
        EXPECT_EQ(word(out.back(), wram::OamWritePointer), 0x021C) << d.l->name;
        EXPECT_EQ(out.back().cpu.y, 8 + 2 * 7) << d.l->name;
    }
    for (unsigned k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        const uint8_t* u = oam(out[0], k);
        const uint8_t* h = oam(out[1], k);
        const uint8_t* v = oam(out[2], k);
        EXPECT_EQ(h[1], u[1]);
        EXPECT_EQ(h[2], u[2]);
        EXPECT_EQ(h[3], u[3] | 0x40);
        EXPECT_EQ(high(out[1], k) & 2, high(out[0], k) & 2);
        EXPECT_EQ(v[0], u[0]);
        EXPECT_EQ(v[2], u[2]);
        EXPECT_EQ(v[3], u[3] | 0x80);
        EXPECT_EQ(high(out[2], k), high(out[0], k));
        EXPECT_EQ(oam(out[3], k)[2], u[2]);
    }
}

TEST_F(DrawerTest, NoRoomEndsTheDrawingPass) {
    using StandIn = int (*)(RecompCpu*);
    struct Drawer {
        const KitLabel* label;
        StandIn pass;
        bool hflip, vflip;
    };
    const Drawer unflipped{&lbl::CODE_BBAAFE, StandInPass_M0X0<lbl::CODE_BBAAFE>, false, false};
    // The horizontal drawer through its long-header stub, which runs on into it.
    const Drawer horizontal{&lbl::CODE_BBAC7E, StandInPass_M0X0<lbl::CODE_BBAC7E>, true, false};
    const Drawer vertical{&lbl::CODE_BBAE17, StandInPass_M0X0<lbl::CODE_BBAE17>, false, true};
    const Drawer both{&lbl::CODE_BBAFAD, StandInPass_M0X0<lbl::CODE_BBAFAD>, true, true};
    struct Case {
        const char* name;
        const Drawer& drawer;
        Frame f;
        uint16_t pointer, after;
        unsigned written;
    };
    const std::vector<Piece> pieces(8, Piece{0x80, 0x80});
    const Case cases[] = {
        {"pointer at $0400", unflipped, {0, 0, 0, 0, 0, {}}, 0x0400, 0x0400, 0},
        {"8 large pieces at entry 120", unflipped, {8, 0, 0, 0, 0, pieces}, 0x03E0, 0x03E0, 0},
        {"7 fit, 1 small does not", unflipped, {7, 1, 0, 0, 0, pieces}, 0x03E0, 0x03FC, 7},
        {"no room for group 3", unflipped, {2, 2, 0, 124, 0, std::vector<Piece>(128, Piece{0x80, 0x80})}, 0x0200,
         0x0210, 4},
        {"horizontal: 1 and 1 fit at entry 124, 2 small do not", horizontal, {1, 1, 0, 2, 0, pieces}, 0x03F0, 0x03F8,
         2},
        {"vertical: 8 large pieces at entry 120", vertical, {8, 0, 0, 0, 0, pieces}, 0x03E0, 0x03E0, 0},
        {"vertical: 7 fit, 1 small does not", vertical, {7, 1, 0, 0, 0, pieces}, 0x03E0, 0x03FC, 7},
        {"both flips: 8 large pieces at entry 120", both, {8, 0, 0, 0, 0, pieces}, 0x03E0, 0x03E0, 0},
        {"both flips: 7 fit, 1 small does not", both, {7, 1, 0, 0, 0, pieces}, 0x03E0, 0x03FC, 7},
        {"both flips: 1 and 1 fit at entry 124, 2 small do not", both, {1, 1, 0, 2, 0, pieces}, 0x03F0, 0x03F8, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Frame f = c.f;
        f.long_form = c.drawer.label != &lbl::CODE_BBAAFE; // the flipped drawers read the long header
        frame(f);
        place(60, 60, 0, c.drawer.hflip, c.drawer.vflip);
        rom(0xBBA772, {0x20, static_cast<uint8_t>(c.drawer.label->addr), static_cast<uint8_t>(c.drawer.label->addr >> 8),
                       0xA9, 0x55, 0x55, 0x8D, 0x00, 0x1F, 0x6B});
        wram_word(wram::OamWritePointer, c.pointer);
        wram_word(kMarker, 0x1111);
        // The drawer's RTS would go to the stand-in pass, whose RTL returns to
        // its own caller; the exit goes there at once.
        Entry e = entry(f.long_form ? 8 : 5);
        e.jsl = true;
        Outcome o = run_direct(c.drawer.pass, lbl::CODE_BBA772, e);
        EXPECT_EQ(o.result, 0);
        EXPECT_EQ(word(o, kMarker), 0x1111);  // the pass did not go on
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_EQ(o.cpu.db, 0x80);
        EXPECT_EQ(word(o, wram::SpriteGfxDmaQueue), 0);
        EXPECT_EQ(word(o, wram::OamWritePointer), c.after);
        // Offset $80 at screen y 60: row 60, or mirrored 16 above it for a large piece and 8 for a small one.
        for (unsigned k = 0; k < c.written; ++k) {
            const uint8_t y = !c.drawer.vflip ? 60 : k < f.count1 ? 44 : 52;
            EXPECT_EQ(o.wram[c.pointer + 4 * k + 1], y) << k;
        }
    }
    rom(0xBBA772, {0x20, 0xFE, 0xAA, 0xA9, 0x55, 0x55, 0x8D, 0x00, 0x1F, 0x6B});
    // With room the drawer returns to the pass.
    frame({7, 0, 0, 0, 0, std::vector<Piece>(7, Piece{0x80, 0x80})});
    place(60, 60, 0, false, false);
    wram_word(wram::OamWritePointer, 0x03E0);
    Entry e = entry();
    e.jsl = true;
    Outcome o = run_direct(StandInPass_M0X0<lbl::CODE_BBAAFE>, lbl::CODE_BBA772, e);
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(word(o, kMarker), 0x5555);
    EXPECT_EQ(word(o, wram::OamWritePointer), 0x03FC);
    EXPECT_EQ(word(o, wram::SpriteGfxDmaQueue), 0x0040);
}

} // namespace

namespace {

class DrawerYieldTest : public DrawerTest {};

// The drawers stop at every block head (the group loops' passes too) and at
// the drawer a header stub runs on into; the interpreter resuming at any of
// them ends as the uninterrupted run does.
TEST_F(DrawerYieldTest, DrawersResumeAtEveryBlock) {
    frame({2, 1, 0x10, 1, 0x20, {{0x80, 0x80}, {0x70, 0x80}, {0x80, 0x90}, {0x88, 0x70}}, true});
    place(100, 100, 0x0002, false, false);
    for (const KitLabel* l : {&lbl::CODE_BBAAFE, &lbl::CODE_BBAC7E, &lbl::CODE_BBAE17, &lbl::CODE_BBAFAD}) {
        SCOPED_TRACE(l->name);
        auto p = yield_points(*l, entry(8));
        ASSERT_FALSE(p.empty());
        EXPECT_EQ(p.front().block, l->addr);
        EXPECT_GT(p.size(), 10u);  // the loops' blocks, not the entry alone
        expect_every_yield_resumes(*l, entry(8));
    }
}

} // namespace
