// Line driver, layer priorities, sprites, windows, colour math and mode 7 on
// small fixtures, checked against hand-computed pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "snes/ppu/ppu.h"
#include "ppu_test_scenes.h"
#include "ppu_test_support.h"

namespace {

// Draws single lines of small hand-built scenes and compares chosen pixels with colours worked out
// from CGRAM, the registers and the brightness. Fixture owns the frame and sets up tiles, palette
// and map bases; a test then changes registers, maps or sprites, calls line(n) and reads output
// row n - 1 with px. Tests that loop over kWholeLine and kPerPixel hold both renderers to one
// expectation. The window-span and layer-margin tests ask a bare PpuState for its answers and draw
// nothing.
constexpr uint32_t kWholeLine = 17;
constexpr uint32_t kPerPixel = 16;
// What a new test frame is filled with. Colours from rgb15 leave the top byte 0, so a pixel that
// was drawn cannot be mistaken for it.
constexpr uint32_t kSentinel = 0xDEADBEEF;

// bright(v) at brightness 15 for a 5-bit component.
uint32_t b15(int v) { return (uint32_t)((v << 3) | (v >> 2)); }
// CGRAM keeps red in its lowest five bits while the output has red in bits 16-23, so the
// components change ends. 31 widens to 255 and 16 to 132.
uint32_t rgb15(uint16_t c) { return (b15(c & 31) << 16) | (b15((c >> 5) & 31) << 8) | b15((c >> 10) & 31); }

// Solid tiles: 4-bit tile 100 + c and 2-bit tile 200 + c of colour c, sprite
// tile c (name base $4000) of colour c; mode-1 maps as in the scenes.
struct Fixture {
    PpuTestFrame f;
    explicit Fixture(uint32_t flags, int margin = 0) : f(ppu_test_frame(flags, margin)) {
        PpuState* ppu = f.ppu;
        for (int c = 1; c < 16; c++) {
            ppu_test_tile(ppu, (uint16_t)(kSceneBg12Tiles + (100 + c) * 16), 4, [](int, int, int s) { return s; }, c);
            // Two-bit tiles have only colours 0 to 3, so c is cut to two bits and tile 205, for
            // one, has colour 1.
            ppu_test_tile(ppu, (uint16_t)(kSceneBg3Tiles + (200 + c) * 8), 2, [](int, int, int s) { return s & 3; }, c);
            ppu_test_tile(ppu, (uint16_t)(kSceneSpriteTiles + c * 16), 4, [](int, int, int s) { return s; }, c);
        }
        // Neighbouring entries differ: entry 1 is 0x00E1 and entry 2 is 0x01C2. Entry 0 is black,
        // which is the backdrop the tests expect.
        for (int i = 0; i < 256; i++) ppu_test_cgram(ppu, (uint8_t)i, (uint16_t)(i | ((i * 7) & 0x3FF) << 5));
        // A map register takes the high byte of the base, and its two lowest bits give the map's
        // size; they are 0 for a base that is a multiple of $400, which means one 32x32 map.
        ppu_write(ppu, 0x07, kSceneBg1Map >> 8);
        ppu_write(ppu, 0x08, kSceneBg2Map >> 8);
        ppu_write(ppu, 0x09, kSceneBg3Map >> 8);
        ppu_write(ppu, 0x0B, 0x00);
        ppu_write(ppu, 0x0C, 0x02);
        ppu_write(ppu, 0x01, 0x02);
        ppu_write(ppu, 0x00, 0x0F);
        // OAM full of zeros would put all 128 sprites at the top left corner of the picture.
        hide_sprites();
    }
    ~Fixture() { ppu_test_frame_free(&f); }
    PpuState* ppu() { return f.ppu; }
    void fill_map(uint16_t base, uint16_t entry) {
        std::vector<uint16_t> map(2048, entry);
        ppu_test_vram(f.ppu, base, map.data(), map.size());
    }
    void hide_sprites() {
        // Small sprites are 8 pixels high here, so y = 240 covers rows 240-247, below the last
        // picture row and short of the wrap to the top.
        for (int s = 0; s < 128; s++) set_sprite(s, 0, 240, 0, false);
    }
    // Sprite s at (x, y) with attribute word attr; `large` selects the large size.
    void set_sprite(int s, int x, int y, uint16_t attr, bool large) {
        PpuState* ppu = f.ppu;
        // Only the low eight bits of x fit here. For x = 260 this stores 4, and the ninth bit goes
        // to the high table below.
        ppu->mem.oam[s * 2] = (uint16_t)((x & 0xFF) | ((y & 0xFF) << 8));
        ppu->mem.oam[s * 2 + 1] = attr;
        // Each byte of the high table serves four sprites with two bits apiece, x bit 8 and then
        // size. Sprite 5, for example, uses bits 2-3 of byte 1, and the other three sprites' bits
        // must be kept.
        uint8_t& hi = ppu->mem.oam_high[s >> 2];
        int sh = (s & 3) * 2;
        hi = (uint8_t)((hi & ~(3 << sh)) | ((((x >> 8) & 1) | (large ? 2 : 0)) << sh));
    }
    void line(int n) {
        ppu_run_line(f.ppu, 0);
        ppu_run_line(f.ppu, n);
    }
    // x counts from the picture's left edge, so the left margin is negative; row is the line
    // number less one.
    uint32_t px(int x, int row) { return ppu_test_pixel(f, x, row); }
    uint32_t colour_of(int index) { return rgb15(f.ppu->mem.cgram[index]); }
};

TEST(PpuLineDriver, LinesRowsForcedBlankAndRefusedOutputs) {
    Fixture fx(kWholeLine, 43);
    fx.fill_map(kSceneBg1Map, 101);
    ppu_write(fx.ppu(), 0x05, 1);
    ppu_write(fx.ppu(), 0x2C, 1);
    ppu_run_line(fx.ppu(), 0);
    for (uint32_t p : fx.f.pixels) ASSERT_EQ(p, kSentinel);  // line 0 draws nothing
    ppu_run_line(fx.ppu(), 224);
    EXPECT_EQ(fx.px(0, 223), fx.colour_of(1));
    EXPECT_EQ(fx.px(0, 222), kSentinel);
    ppu_write(fx.ppu(), 0x00, 0x8F);
    ppu_run_line(fx.ppu(), 5);
    // Forced blank must paint the whole width black, margins included, so this walks the buffer
    // directly from the start of row 4.
    for (int c = 0; c < fx.f.width; c++) EXPECT_EQ(fx.f.pixels[4 * (size_t)fx.f.width + c], 0u) << c;
    ppu_write(fx.ppu(), 0x00, 0x0F);
    ppu_run_line(fx.ppu(), 225);  // past the picture
    // An unbound or too narrow output is refused.
    for (uint32_t pitch : {0u, (uint32_t)(fx.f.width * 4 - 4)}) {
        // The second pitch is one pixel short of a row. Both bindings must leave row 6 as the
        // frame was filled.
        ppu_set_output(fx.ppu(), pitch ? fx.f.pixels.data() : nullptr, pitch, kWholeLine);
        ppu_run_line(fx.ppu(), 7);
        EXPECT_EQ(fx.px(0, 6), kSentinel);
    }
    ppu_set_output(fx.ppu(), fx.f.pixels.data(), (uint32_t)fx.f.width * 4, kPerPixel);
    ppu_set_output(fx.ppu(), nullptr, 0, kPerPixel);
    ppu_run_line(fx.ppu(), 8);
    EXPECT_EQ(fx.px(0, 7), kSentinel);
}

// Which layer shows at (4, row 5) with every layer filled by one entry and a
// 16-pixel sprite over it; checked with both renderers.
struct PrioCase {
    const char* what;
    // Bit 3 on top of mode 1 lifts the high-priority tiles of BG3 over everything else, hence 0x09
    // beside 0x01.
    uint8_t bgmode;
    // Main screen layers: bits 0 to 2 are BG1 to BG3 and bit 4 is the sprites, so 0x14 shows BG3
    // and sprites alone.
    uint8_t tm;
    uint16_t bg1, bg2, bg3;  // tilemap entries (0 = layer empty)
    int sprite_prio;         // -1: no sprite
    // Built from palette and colour: BG1 with palette 1 gives 16 + 1, BG3 with its four-colour
    // palettes 4 + 1, and the sprite with palette 5 and tile 3 gives 128 + 80 + 3.
    int expect;              // CGRAM index of the winner
};

TEST(PpuPriorities, ConsoleOrderInBothRenderers) {
    // The priority bit of a tilemap entry; the palette number starts at bit 10.
    const uint16_t P = 0x2000;
    const PrioCase cases[] = {
        {"m1 BG1 low over sprite 1", 0x01, 0x17, 101 | (1 << 10), 0, 0, 1, 16 + 1},
        {"m1 sprite 2 over BG1 low", 0x01, 0x17, 101 | (1 << 10), 0, 0, 2, 128 + 16 * 5 + 3},
        {"m1 BG1 high over sprite 2", 0x01, 0x17, 101 | (1 << 10) | P, 0, 0, 2, 16 + 1},
        {"m1 sprite 3 over BG1 high", 0x01, 0x17, 101 | (1 << 10) | P, 0, 0, 3, 128 + 16 * 5 + 3},
        {"m1 BG2 high over BG1 low", 0x01, 0x17, 101 | (1 << 10), 102 | (2 << 10) | P, 0, -1, 32 + 2},
        {"m1 BG3 high behind sprite 3", 0x01, 0x14, 0, 0, 201 | (1 << 10) | P, 3, 128 + 16 * 5 + 3},
        {"m1+8 BG3 high over sprite 3", 0x09, 0x14, 0, 0, 201 | (1 << 10) | P, 3, 4 + 1},
        {"m1+8 BG3 high over BG1 high", 0x09, 0x17, 101 | P, 0, 201 | (1 << 10) | P, -1, 4 + 1},
        {"m1 sprite 0 over BG3 low", 0x01, 0x14, 0, 0, 201 | (1 << 10), 0, 128 + 16 * 5 + 3},
        {"m2 sprite 2 over BG2 high", 0x02, 0x13, 0, 102 | (2 << 10) | P, 0, 2, 128 + 16 * 5 + 3},
        {"m2 BG2 high over sprite 1", 0x02, 0x13, 0, 102 | (2 << 10) | P, 0, 1, 32 + 2},
        {"m2 sprite 1 over BG1 low", 0x02, 0x13, 101 | (1 << 10), 0, 0, 1, 128 + 16 * 5 + 3},
        {"m2 BG1 low over sprite 0", 0x02, 0x13, 101 | (1 << 10), 0, 0, 0, 16 + 1},
        {"m2 sprite 0 over BG2 low", 0x02, 0x13, 0, 102 | (2 << 10), 0, 0, 128 + 16 * 5 + 3},
        {"m2 BG1 low over BG2 high", 0x02, 0x13, 101 | (1 << 10), 102 | (2 << 10) | P, 0, -1, 32 + 2},
    };
    for (uint32_t flags : {kWholeLine, kPerPixel}) {
        for (const PrioCase& c : cases) {
            // A new fixture for each case, so no sprite or map of an earlier one can win the
            // pixel.
            Fixture fx(flags);
            PpuState* ppu = fx.ppu();
            ppu_write(ppu, 0x05, c.bgmode);
            ppu_write(ppu, 0x2C, c.tm);
            fx.fill_map(kSceneBg1Map, c.bg1);
            fx.fill_map(kSceneBg2Map, c.bg2);
            // Mode 2 reads BG3's map for offsets; keep BG3 empty there.
            fx.fill_map(kSceneBg3Map, (c.bgmode & 7) == 2 ? 0 : c.bg3);
            // A large sprite takes the tiles next to its own as well, but the pixel tested at (4,
            // 5) lies in its first tile, so colour 3 is certain.
            if (c.sprite_prio >= 0) fx.set_sprite(0, 0, 0, (uint16_t)(3 | (5 << 9) | (c.sprite_prio << 12)), true);
            fx.line(6);
            EXPECT_EQ(fx.px(4, 5), fx.colour_of(c.expect)) << c.what << (flags == kWholeLine ? " whole-line" : " per-pixel");
        }
    }
}

TEST(PpuSprites, EvaluationRulesAndLimits) {
    Fixture fx(kWholeLine);
    PpuState* ppu = fx.ppu();
    ppu_write(ppu, 0x05, 1);
    ppu_write(ppu, 0x2C, 0x10);
    const uint32_t backdrop = fx.colour_of(0);
    auto sprite_colour = [&](int c) { return fx.colour_of(128 + c); };

    // Rows wrap modulo 256: Y = 250, size 16 covers output rows 0-9.
    ppu_test_tile(ppu, (uint16_t)(kSceneSpriteTiles + 17 * 16), 4, [](int, int, int) { return 1; }, 0);
    // A 16-pixel sprite from tile 1 takes its lower half from tile 17, which is why that tile is
    // given colour 1 too. Output row 0 shows sprite row 6 and row 9 shows row 15, the last.
    fx.set_sprite(0, 10, 250, 1, true);
    fx.line(1);
    EXPECT_EQ(fx.px(10, 0), sprite_colour(1));
    fx.line(10);
    EXPECT_EQ(fx.px(10, 9), sprite_colour(1));
    fx.line(11);
    EXPECT_EQ(fx.px(10, 10), backdrop);
    fx.hide_sprites();

    // Priority rotation: OAMADDH bit 7 with OAMADDL $21 starts at sprite 16.
    fx.set_sprite(15, 40, 20, 2, false);
    // Both sprites sit at the same place. The lower number is in front, so 15 hides 16 until the
    // rotation makes 16 the first.
    fx.set_sprite(16, 40, 20, 3, false);
    fx.line(21);
    EXPECT_EQ(fx.px(40, 20), sprite_colour(2));
    // OAMADDL counts words and a sprite has two of them: 0x21 is 33, and 33 / 2 gives sprite 16.
    ppu_write(ppu, 0x02, 0x21);
    ppu_write(ppu, 0x03, 0x80);
    fx.line(21);
    EXPECT_EQ(fx.px(40, 20), sprite_colour(3));
    // Rotation off again, because the two limits tested next depend on counting from sprite 0.
    ppu_write(ppu, 0x03, 0x00);
    fx.hide_sprites();

    // 33 sprites on a line: range over, the 33rd is not drawn.
    for (int s = 0; s < 33; s++) fx.set_sprite(s, s < 32 ? 0 : 100, 50, 4, false);
    // The first 32 sprites share x = 0 and the 33rd stands alone at 100, so backdrop there means
    // that it was dropped. At one tile each they stay within the 34-tile limit.
    fx.line(51);
    EXPECT_EQ(ppu_read(ppu, 0x3E) & 0x40, 0x40);
    EXPECT_EQ(fx.px(0, 50), sprite_colour(4));
    EXPECT_EQ(fx.px(100, 50), backdrop);
    fx.hide_sprites();

    // 18 sprites of two tiles: the 35th tile sets time over; sprite 0, listed
    // first and drawn last, loses its tiles.
    for (int s = 0; s < 18; s++) fx.set_sprite(s, s * 12, 60, (uint16_t)(1 + (s % 7)), true);
    // 18 sprites need 36 tiles and 34 are fetched, from sprite 17 down to sprite 1. At x = 2 only
    // sprite 0 could show; x = 14 belongs to sprite 1, which has colour 2.
    fx.line(61);
    EXPECT_EQ(ppu_read(ppu, 0x3E) & 0x80, 0x80);
    EXPECT_EQ(fx.px(2, 60), backdrop);
    EXPECT_EQ(fx.px(14, 60), sprite_colour(2));
    fx.line(0);
    EXPECT_EQ(ppu_read(ppu, 0x3E), 0x01);  // cleared at the frame start
    fx.hide_sprites();

    // The rows of a large sprite wrap within its name table: tile $F0 of a
    // 32-pixel sprite continues at tile $00 on its second tile row, not $100.
    ppu_write(ppu, 0x01, 0x22);  // 8 / 32 sprites
    ppu_test_tile(ppu, (uint16_t)(kSceneSpriteTiles + 0xF0 * 16), 4, [](int, int, int) { return 6; }, 0);
    ppu_test_tile(ppu, (uint16_t)(kSceneSpriteTiles + 0x00 * 16), 4, [](int, int, int) { return 7; }, 0);
    ppu_test_tile(ppu, (uint16_t)(kSceneSpriteTiles + 0x100 * 16), 4, [](int, int, int) { return 8; }, 0);
    // The second tile row is $F0 + $10, which wraps to $00. Tile $100 has a colour of its own so
    // that a missing wrap would show as 8 instead of 7.
    fx.set_sprite(0, 64, 100, 0xF0, true);
    fx.line(101);
    EXPECT_EQ(fx.px(64, 100), sprite_colour(6));
    // Row 108 is sprite row 8, the first that comes from the second row of tiles.
    fx.line(109);
    EXPECT_EQ(fx.px(64, 108), sprite_colour(7));
}

TEST(PpuSprites, RightMarginKeepsSpritesPastTheEdge) {
    for (int margin : {43, 0}) {
        Fixture fx(kWholeLine, margin);
        PpuState* ppu = fx.ppu();
        ppu_write(ppu, 0x05, 1);
        ppu_write(ppu, 0x2C, 0x10);
        fx.set_sprite(0, 260, 30, 5, false);
        // Sprite x has nine bits, so 260 can also mean -252. It counts as a place on the right
        // only when there is a right margin to show it.
        EXPECT_EQ(ppu_sprite_x(ppu, 0), margin ? 260 : 260 - 512);
        fx.line(31);
        // Without margins the frame has no column 260 to read.
        if (margin) {
            EXPECT_EQ(fx.px(260, 30), fx.colour_of(128 + 5));
        }
    }
}

TEST(PpuWindows, SpansMatchThePerPixelTestForEveryLogic) {
    PpuTestRng rng{42};
    PpuState* ppu = ppu_create();
    ppu_reset(ppu);
    for (int round = 0; round < 400; round++) {
        // Layers 0 to 3 are the backgrounds, 4 the sprites and 5 the colour window.
        int layer = (int)rng.below(6);
        ppu->window_pos[0] = (uint8_t)rng.below(256);
        ppu->window_pos[1] = (uint8_t)rng.below(256);
        ppu->window_pos[2] = (uint8_t)rng.below(256);
        ppu->window_pos[3] = (uint8_t)rng.below(256);
        // Makes a window that ends at the screen's edge, the special case for margins, much more
        // frequent than chance would.
        if (rng.below(4) == 0) ppu->window_pos[1] = 255;
        ppu->window_sel = rng.next();
        ppu->window_logic = (uint16_t)rng.next();
        PpuSpans s;
        ppu_window_spans(&s, ppu, layer, 1, 0, 0);
        ASSERT_GE(s.count, 1);
        // Two windows have at most four boundaries inside the line, which cut it into five spans
        // at most.
        ASSERT_LE(s.count, 5);
        ASSERT_EQ(s.edge[0], 0);
        ASSERT_EQ(s.edge[s.count], 256);
        // A span runs from edge[i] up to but not including edge[i + 1], and bit i of inside
        // answers for all of it. With the outer edges at 0 and 256, every pixel of the line is
        // tested.
        for (int i = 0; i < s.count; i++) {
            for (int x = s.edge[i]; x < s.edge[i + 1]; x++)
                ASSERT_EQ(((s.inside >> i) & 1) != 0, ppu_window_test(ppu, layer, x)) << "round " << round << " x " << x;
        }
    }
    ppu_free(ppu);
}

TEST(PpuWindows, ScreenEdgeWindowsReachIntoTheMargins) {
    PpuState* ppu = ppu_create();
    ppu_reset(ppu);
    ppu_set_margins(ppu, 43);
    ppu->window_pos[0] = 0;
    ppu->window_pos[1] = 255;
    ppu->window_sel = 0x2 << 4;  // BG2: window 1
    PpuSpans s;
    ppu_layer_window_spans(&s, ppu, 4, 1);  // sprites always get the full margins
    // Four selection bits per layer put the sprites, layer 4, at bit 16. Of these, 2 enables
    // window 1 and 1 inverts it.
    ppu->window_sel = 0x2 << 16;
    ppu_layer_window_spans(&s, ppu, 4, 1);
    EXPECT_EQ(s.count, 1);
    // A window over 0-255 is taken to cover the margins as well: 43 pixels to the left, and 256 +
    // 43 = 299 as the end on the right.
    EXPECT_EQ(s.edge[0], -43);
    EXPECT_EQ(s.edge[1], 299);
    EXPECT_EQ(s.inside, 1);
    // Asked for no margins, the same window must end at the picture's edges.
    ppu_window_spans(&s, ppu, 4, 1, 0, 0);
    EXPECT_EQ(s.edge[0], 0);
    EXPECT_EQ(s.edge[1], 256);
    EXPECT_EQ(s.inside, 1);
    // An enabled, inverted, empty window covers every span.
    ppu->window_pos[0] = 200;
    // Left beyond right makes a window that holds no pixel, so its inverse holds them all.
    ppu->window_pos[1] = 100;
    ppu->window_sel = 0x3 << 16;
    ppu_layer_window_spans(&s, ppu, 4, 1);
    // One bit is set for each span: three spans would give 7.
    EXPECT_EQ(s.inside, (1 << s.count) - 1);
    ppu_free(ppu);
}

// One BG1 pixel of colour `main` over a sub screen of colour `sub` (0:
// transparent), with the colour-math registers given; both renderers.
struct MathCase {
    const char* what;
    uint8_t brightness;
    // Colours in CGRAM's own format, red lowest. A sub of 0 means that BG2 is left empty, not that
    // it is black.
    uint16_t main, sub, fixed;
    // CGWSEL chooses where to clip and where to do math, with 0x02 for the sub screen as operand.
    // In CGADSUB 0x01 is BG1, 0x40 halves and 0x80 subtracts.
    uint8_t cgwsel, cgadsub;
    uint32_t expect;
};

TEST(PpuColourMath, TableLookupsAndOperands) {
    auto rgb = [](uint32_t r, uint32_t g, uint32_t b) { return (r << 16) | (g << 8) | b; };
    // Math works on 5-bit components before the brightness. Half of 31 + 1 is 16, shown as 132; 10
    // and 20 halved give 15; with a transparent sub screen 10 + 6 stays 16, because the fixed
    // colour used instead is not halved.
    const MathCase cases[] = {
        {"brightness 15", 15, 31 | (1 << 5), 0, 0, 0, 0, rgb(255, 8, 0)},
        {"brightness 0", 0, 31 | (31 << 5), 0, 0, 0, 0, 0},
        {"brightness 7", 7, 31, 0, 0, 0, 0, rgb(7 * 255 / 15, 0, 0)},
        {"add saturates", 15, 31, 0, 31, 0, 0x01, rgb(255, 0, 0)},
        {"half add of 31 and 1", 15, 31, 0, 1, 0, 0x41, rgb(132, 0, 0)},
        {"subtract floors at 0", 15, 5, 0, 9, 0, 0x81, 0},
        {"subtract fixed", 15, 20 | (10 << 5), 0, 5 | (3 << 5), 0, 0x81, rgb(b15(15), b15(7), 0)},
        {"add sub screen halved", 15, 10, 20, 0, 0x02, 0x41, rgb(b15(15), 0, 0)},
        {"transparent sub: fixed colour, no halving", 15, 10, 0, 6, 0x02, 0x41, rgb(b15(16), 0, 0)},
        {"math never", 15, 10, 20, 0, 0x32, 0x41, rgb(b15(10), 0, 0)},
        {"always black", 15, 31 | (31 << 5), 0, 0, 0xC0, 0, 0},
        {"black then add fixed", 15, 31, 0, 4, 0xC0, 0x01, rgb(b15(4), 0, 0)},
    };
    for (uint32_t flags : {kWholeLine, kPerPixel}) {
        for (const MathCase& c : cases) {
            Fixture fx(flags);
            PpuState* ppu = fx.ppu();
            ppu_write(ppu, 0x05, 1);
            // BG1's entry is palette 1, colour 1, which is CGRAM 17; BG2's is palette 2, colour 2,
            // which is 34.
            ppu_test_cgram(ppu, 17, c.main);
            ppu_test_cgram(ppu, 34, c.sub);
            fx.fill_map(kSceneBg1Map, 101 | (1 << 10));
            // An opaque black pixel would still count as sub screen and be halved, so the
            // transparent case needs the blank tile 0 rather than a colour of 0.
            fx.fill_map(kSceneBg2Map, c.sub ? (102 | (2 << 10)) : 0);
            ppu_write(ppu, 0x2C, 0x01);
            ppu_write(ppu, 0x2D, 0x02);
            ppu_write(ppu, 0x30, c.cgwsel);
            ppu_write(ppu, 0x31, c.cgadsub);
            // Each write sets one component, so that the three can differ.
            ppu_write(ppu, 0x32, (uint8_t)(0x20 | (c.fixed & 31)));
            ppu_write(ppu, 0x32, (uint8_t)(0x40 | ((c.fixed >> 5) & 31)));
            ppu_write(ppu, 0x32, (uint8_t)(0x80 | ((c.fixed >> 10) & 31)));
            // Written after the constructor's brightness of 15, which it replaces.
            ppu_write(ppu, 0x00, c.brightness);
            fx.line(3);
            EXPECT_EQ(fx.px(7, 2), c.expect) << c.what << (flags == kWholeLine ? " whole-line" : " per-pixel");
        }
    }
}

TEST(PpuBackgrounds, NarrowMapWrapsAndMode0OffsetsPalettesPerLayer) {
    Fixture fx(kWholeLine);
    PpuState* ppu = fx.ppu();
    ppu_write(ppu, 0x05, 1);
    ppu_write(ppu, 0x2C, 0x01);
    std::vector<uint16_t> map(1024, 0);
    for (int r = 0; r < 32; r++) {
        map[r * 32 + 31] = 101;
        map[r * 32 + 0] = 102;
    }
    ppu_test_vram(ppu, kSceneBg1Map, map.data(), map.size());
    // x = 3 reads map pixel 255, in column 31. x = 4 reads 256, which wraps to column 0 because
    // the map is one screen wide, and x = 12 falls in column 1, which is empty.
    ppu_test_write16(ppu, 0x0D, 252);  // x 0-3 show column 31, x 4-11 column 0
    fx.line(1);
    EXPECT_EQ(fx.px(3, 0), fx.colour_of(1));
    EXPECT_EQ(fx.px(4, 0), fx.colour_of(2));
    EXPECT_EQ(fx.px(12, 0), fx.colour_of(0));

    // Mode 0: BG2 with 2-bit tiles and palettes offset by 8 per layer.
    ppu_write(ppu, 0x05, 0);
    ppu_write(ppu, 0x0C, 0x00);
    // Points BG1 and BG2 at $2000, where the fixture put its 2-bit tiles for BG3.
    ppu_write(ppu, 0x0B, 0x22);
    ppu_write(ppu, 0x2C, 0x02);
    fx.fill_map(kSceneBg2Map, 201 | (1 << 10));
    fx.line(2);
    // BG2's share of CGRAM starts at 32, eight palettes of four colours; palette 1 adds 4 and the
    // tile's colour adds 1.
    EXPECT_EQ(fx.px(0, 1), fx.colour_of(32 + 4 + 1));
}

TEST(PpuBackgrounds, DirectColourFor8BitLayers) {
    for (uint32_t flags : {kWholeLine, kPerPixel}) {
        Fixture fx(flags);
        PpuState* ppu = fx.ppu();
        ppu_write(ppu, 0x05, 3);
        ppu_write(ppu, 0x2C, 0x01);
        // Bit 0 of CGWSEL turns on direct colour: the pixel's value becomes the colour itself and
        // CGRAM is not asked.
        ppu_write(ppu, 0x30, 0x01);
        // 8-bit tile 5 of colour $FF everywhere, palette 7.
        ppu_test_tile(ppu, (uint16_t)(kSceneBg12Tiles + 5 * 32), 8, [](int, int, int) { return 0xFF; }, 0);
        fx.fill_map(kSceneBg1Map, 5 | (7 << 10));
        fx.line(1);
        // $FF splits into 7 for red, 7 for green and 3 for blue, and palette 7 adds one lower bit
        // to each: 7 * 4 + 2 = 30 twice, and 3 * 8 + 4 = 28.
        EXPECT_EQ(fx.px(0, 0), (b15(30) << 16) | (b15(30) << 8) | b15(28)) << flags;
    }
}

// Mode-7 plane: map cell (r, c) holds tile (r * 7 + c * 3) & 255; pixel
// (px, py) of tile t has colour (t + px * 3 + py * 5) & 255 (0 transparent).
int plane_colour(int X, int Y) {
    int tile = ((Y >> 3) * 7 + (X >> 3) * 3) & 255;
    return (tile + (X & 7) * 3 + (Y & 7) * 5) & 255;
}

void load_plane(PpuState* ppu) {
    // Map and tiles share the same 16384 words, the map in the low bytes and the pixels in the
    // high ones. The map goes first because it stores whole words.
    for (int r = 0; r < 128; r++)
        for (int c = 0; c < 128; c++) ppu->mem.vram[r * 128 + c] = (uint16_t)((r * 7 + c * 3) & 255);
    for (int t = 0; t < 256; t++)
        for (int py = 0; py < 8; py++)
            for (int px = 0; px < 8; px++) {
                uint16_t& w = ppu->mem.vram[t * 64 + py * 8 + px];
                // Keeps the low byte, which already holds a map cell.
                w = (uint16_t)((w & 0xFF) | (((t + px * 3 + py * 5) & 255) << 8));
            }
}

TEST(PpuMode7, IdentityPlaneFlipsMarginsAndFill) {
    Fixture fx(kWholeLine, 43);
    PpuState* ppu = fx.ppu();
    load_plane(ppu);
    ppu_write(ppu, 0x05, 7);
    ppu_write(ppu, 0x2C, 0x01);
    // The matrix is in 1/256 units, so 0x0100 for A and D with B and C at 0 shows the plane at its
    // own size.
    ppu_test_write16(ppu, 0x1B, 0x0100);
    ppu_test_write16(ppu, 0x1E, 0x0100);
    // The plane is 1024 pixels square, so coordinates wrap with & 1023. Where the plane's colour
    // is 0, the backdrop shows, which is entry 0 as well.
    auto expect_px = [&](int x, int row, int X, int Y) {
        int c = plane_colour(X & 1023, Y & 1023);
        EXPECT_EQ(fx.px(x, row), fx.colour_of(c)) << "x " << x << " row " << row;
    };
    fx.line(50);
    for (int x : {0, 1, 100, 255, 256, 298}) expect_px(x, 49, x, 50);
    // -43 & 1023 is 981.
    expect_px(-43, 49, 981, 50);  // wraps with the small playfield
    ppu_write(ppu, 0x1A, 0x80);   // large playfield: nothing outside
    fx.line(50);
    EXPECT_EQ(fx.px(-1, 49), fx.colour_of(0));
    expect_px(10, 49, 10, 50);
    ppu_write(ppu, 0x1A, 0xC0);  // tile 0 outside
    fx.line(50);
    EXPECT_EQ(fx.px(-1, 49), fx.colour_of((0 + 7 * 3 + 2 * 5) & 255));  // X = -1: pixel 7 of tile 0, row 50 & 7 = 2
    ppu_write(ppu, 0x1A, 0x01);                                        // mirrored around x = 127.5
    fx.line(50);
    // Screen x shows plane x 255 - x, and the rule goes on into the margin, where -1 gives 256.
    expect_px(0, 49, 255, 50);
    expect_px(-1, 49, 256, 50);
    ppu_write(ppu, 0x1A, 0x02);  // vertical flip: line n shows plane row 255 - n
    fx.line(50);
    expect_px(3, 49, 3, 205);
}

TEST(PpuMode7, ProductsTruncatedAndRenderersAgree) {
    Fixture fx(kPerPixel);
    PpuState* ppu = fx.ppu();
    ppu_test_write16(ppu, 0x1B, 0x0101);
    ppu_test_write16(ppu, 0x0D, 1);
    ppu_mode7_line_start(ppu, 0);
    // A of 257 times a scroll of 1 is 257; dropping the product's low six bits leaves 256. Adding
    // the exact products would start the line at a different place.
    EXPECT_EQ(ppu->m7_line_x, 256);  // 257 & ~63
}

TEST(PpuMode7, ExtbgSecondLayerSitsBetweenSpritePriorities) {
    Fixture fx(kPerPixel);
    PpuState* ppu = fx.ppu();
    load_plane(ppu);
    ppu_write(ppu, 0x05, 7);
    // Bit 6 turns on the second layer, which shows the same plane with seven bits of colour and
    // takes bit 7 as each pixel's priority.
    ppu_write(ppu, 0x33, 0x40);
    ppu_write(ppu, 0x2C, 0x12);  // BG2 and sprites
    ppu_test_write16(ppu, 0x1B, 0x0100);
    ppu_test_write16(ppu, 0x1E, 0x0100);
    // Find a pixel on line 20 whose colour has bit 7 set.
    int x = 0;
    while (x < 248 && !(plane_colour(x, 20) & 0x80)) x++;
    // The search stops at x = 207: cell 25, pixel 7, colour 14 + 75 + 21 + 20 = 130. Without bit
    // 7, BG2 shows colour 2.
    ASSERT_LT(x, 248);
    int c = plane_colour(x, 20) & 0x7F;
    // A pixel with bit 7 set goes over sprites of priority 1 and, in the second half, under those
    // of priority 2.
    fx.set_sprite(0, x, 19, (uint16_t)(5 | (1 << 12)), false);
    fx.line(20);
    EXPECT_EQ(fx.px(x, 19), fx.colour_of(c));
    fx.set_sprite(0, x, 19, (uint16_t)(5 | (2 << 12)), false);
    fx.line(20);
    EXPECT_EQ(fx.px(x, 19), fx.colour_of(128 + 5));
}

}  // namespace

namespace {

TEST(PpuMargins, LayerMarginRules) {
    PpuState* ppu = ppu_create();
    ppu_reset(ppu);
    struct Case {
        const char* what;
        void (*setup)(PpuState*);
        // The margin the layer may use on that line, out of the 43 asked for.
        int layer, line, expect;
    };
    const Case cases[] = {
        {"BG1 plain", [](PpuState*) {}, 0, 10, 43},
        {"sprites always", [](PpuState* p) { p->extend_mask = 1; }, 4, 10, 43},
        {"colour window always", [](PpuState* p) { p->no_extend_mask = 0x3F; }, 5, 10, 43},
        {"not in extend mask", [](PpuState* p) { ppu_set_extend_layer_mask(p, 0x01); }, 1, 10, 0},
        {"in extend mask", [](PpuState* p) { ppu_set_extend_layer_mask(p, 0x12); }, 1, 10, 43},
        {"wrap mask", [](PpuState* p) { p->wrap_mask = 2; }, 1, 10, 0},
        {"no-margin lines", [](PpuState* p) { p->no_margin_lines[0][0] = 5, p->no_margin_lines[0][1] = 20; }, 0, 10, 0},
        {"outside no-margin lines", [](PpuState* p) { p->no_margin_lines[0][0] = 5, p->no_margin_lines[0][1] = 10; }, 0, 10, 43},
        {"BG3 extend line 0 never", [](PpuState*) {}, 2, 10, 0},
        {"BG3 extend line 1 always", [](PpuState* p) { ppu_set_bg3_extend_line(p, 1); }, 2, 1, 43},
        {"BG3 above its extend line", [](PpuState* p) { ppu_set_bg3_extend_line(p, 40); }, 2, 39, 0},
    };
    for (const Case& c : cases) {
        // One PpuState serves all the cases, so these are set anew each time, and the case's own
        // setup has to come after them to have its effect.
        ppu_set_margins(ppu, 43);
        ppu_set_extend_layer_mask(ppu, 0);
        ppu_set_bg3_extend_line(ppu, 0);
        c.setup(ppu);
        EXPECT_EQ(ppu_layer_margin(ppu, c.layer, c.line, 43), c.expect) << c.what;
    }
    ppu_free(ppu);
}

struct CallbackLog {
    int calls[2];
    int last_line;
};

// Counts calls by screen, 0 for main and 1 for sub; the & 1 keeps the index within the two
// counters.
void log_margin(PpuState*, int line, int screen, void* user) {
    CallbackLog* log = static_cast<CallbackLog*>(user);
    log->calls[screen & 1]++;
    log->last_line = line;
}

TEST(PpuMargins, WideLineCallbackAndExclusion) {
    Fixture fx(kWholeLine, 43);
    PpuState* ppu = fx.ppu();
    ppu_write(ppu, 0x05, 1);
    ppu_write(ppu, 0x2C, 0x03);
    fx.fill_map(kSceneBg1Map, 101);
    fx.fill_map(kSceneBg2Map, 102 | (1 << 10));
    fx.line(9);
    EXPECT_EQ(fx.px(-43, 8), fx.colour_of(1));  // BG1 reaches the margin edge
    EXPECT_EQ(fx.px(298, 8), fx.colour_of(1));
    // A layer outside a non-zero extend mask stops at the picture's edge.
    ppu_set_extend_layer_mask(ppu, 0x02);
    // The mask now holds BG2 alone. BG2 shows at x = -1, where BG1 has stopped, and BG1 is in
    // front again from x = 0.
    fx.line(9);
    EXPECT_EQ(fx.px(-1, 8), fx.colour_of(16 + 2));
    EXPECT_EQ(fx.px(0, 8), fx.colour_of(1));
    // With a callback, BG1 pixels outside 0-255 are withheld; it is called
    // once per drawn screen.
    ppu_set_extend_layer_mask(ppu, 0);
    CallbackLog log = {};
    ppu_set_margin_callback(ppu, log_margin, &log);
    fx.line(12);
    EXPECT_EQ(log.calls[0], 1);
    EXPECT_EQ(log.calls[1], 0);
    EXPECT_EQ(log.last_line, 12);
    EXPECT_EQ(fx.px(-1, 11), fx.colour_of(16 + 2));
    EXPECT_EQ(fx.px(255, 11), fx.colour_of(1));
    // The per-pixel renderer covers the widened line too.
    ppu_set_margin_callback(ppu, nullptr, nullptr);
    ppu_set_output(ppu, fx.f.pixels.data(), (uint32_t)fx.f.width * 4, kPerPixel);
    fx.line(20);
    EXPECT_EQ(fx.px(-43, 19), fx.colour_of(1));
}

// The modes drawn by the per-pixel position rules withhold the same margin
// pixels of BG1 under a callback: outside 0-255 without exclusions, outside
// the exclusion widths with them.
TEST(PpuMargins, ExclusionInEveryModeOfTheLineRules) {
    for (int mode : {0, 4, 5, 6}) {
        Fixture fx(kWholeLine, 43);
        PpuState* ppu = fx.ppu();
        ppu_write(ppu, 0x05, (uint8_t)mode);
        fx.fill_map(kSceneBg1Map, 101);
        // Tile 101 (and 102, the right half in hi-res) at BG1's depth.
        int bpp = mode == 0 ? 2 : mode == 4 ? 8 : 4;
        // A tile takes four words for each bit of depth, so tile 101 lies at a different address
        // in each mode. Colours run from 1 to 3 and never 0, so every pixel of BG1 differs from an
        // empty one.
        for (int t = 101; t <= 102; t++)
            ppu_test_tile(ppu, (uint16_t)(kSceneBg12Tiles + t * bpp * 4), bpp,
                          [](int x, int, int s) { return 1 + (x + s) % 3; }, t);
        auto row = [&](uint8_t tm) {
            ppu_write(ppu, 0x2C, tm);
            fx.line(9);
            std::vector<uint32_t> r;
            for (int x = -43; x < 256 + 43; x++) r.push_back(fx.px(x, 8));
            return r;
        };
        // References taken before the callback is set: one with BG1 over the whole width, one with
        // the backdrop alone.
        std::vector<uint32_t> on = row(1), off = row(0);
        CallbackLog log = {};
        ppu_set_margin_callback(ppu, log_margin, &log);
        for (int exclusion : {0, 8}) {
            ppu_set_layer_margin_exclusion(ppu, 0, exclusion, exclusion);
            // Exclusion 0 leaves x 0-255 to BG1, and exclusion 8 leaves 8-247.
            int first = exclusion, end = 256 - exclusion;
            std::vector<uint32_t> got = row(1);
            for (int x = -43; x < 256 + 43; x++) {
                bool shown = x >= first && x < end;
                // Shown pixels must equal the full drawing and withheld ones the backdrop, so the
                // callback may take pixels away but not shift or recolour them.
                ASSERT_EQ(got[x + 43], shown ? on[x + 43] : off[x + 43])
                    << "mode " << mode << " exclusion " << exclusion << " x " << x;
            }
        }
        EXPECT_GT(log.calls[0], 0) << "mode " << mode;
        ppu_set_margin_callback(ppu, nullptr, nullptr);
    }
}

}  // namespace

namespace {

TEST(PpuBackgrounds, MosaicOfSizeOneChangesNothing) {
    std::string hashes[2];
    for (int i = 0; i < 2; i++) {
        PpuTestFrame f = ppu_test_frame();
        ppu_test_scene_mode1(f.ppu, 31);
        // The low four bits switch mosaic on for all four backgrounds, while the size bits stay 0,
        // which is a block of one pixel. Written after the scene, whose setup could otherwise
        // replace it.
        ppu_write(f.ppu, 0x06, i ? 0x0F : 0x00);
        ppu_test_render(&f);
        // The table maps each x to the first pixel of its block, so at size 1 it must map x to
        // itself.
        for (int x = 0; x < 256; x++) ASSERT_EQ(f.ppu->mosaic_table[x], x);
        hashes[i] = ppu_test_hash(f);
        ppu_test_frame_free(&f);
    }
    EXPECT_EQ(hashes[0], hashes[1]);
}

}  // namespace
