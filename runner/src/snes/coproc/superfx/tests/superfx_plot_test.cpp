// SuperFX bitmap plotting: colours, transparency, dither, the screen layouts
// and the two pixel caches.
#include <gtest/gtest.h>

#include "superfx_test_support.h"

namespace {

constexpr uint32_t kRam = 0x700000;

TEST_F(GsuTest, TransparencyFollowsTheLowNibbleUnlessPorBit0) {
    g->scmr = 1; // 4 bitplanes, 128 lines
    g->colr = 0x10;
    gsu_plot(g, 3, 0);
    EXPECT_EQ(g->pixel_cache[0].pending, 0);
    g->por = 0x01;
    gsu_plot(g, 3, 0);
    EXPECT_EQ(g->pixel_cache[0].pending, 0x10);
    EXPECT_EQ(g->pixel_cache[0].data[4], 0x10);
    // The planes get the colour's four low bits: all 0 over a filled row.
    for (int n = 0; n < 4; ++n) ram[(n >> 1) * 16 + (n & 1)] = 0xFF;
    gsu_flush_pixel_cache(g, &g->pixel_cache[0]);
    for (int n = 0; n < 4; ++n) EXPECT_EQ(ram[(n >> 1) * 16 + (n & 1)], 0xEF) << n;

    struct Case { uint8_t scmr, por, colr; bool skipped; } cases[] = {
        {3, 0x00, 0x00, true},  {3, 0x00, 0x10, false}, {3, 0x08, 0x10, true},
        {3, 0x08, 0x11, false}, {0, 0x00, 0x40, true},  {0, 0x00, 0x01, false},
    };
    for (const Case& c : cases) {
        g->scmr = c.scmr;
        g->por = c.por;
        g->colr = c.colr;
        EXPECT_EQ(gsu_colour_transparent(g), c.skipped) << int(c.scmr) << " " << int(c.por) << " " << int(c.colr);
    }
}

TEST_F(GsuTest, ColourSourcesAndNibbleModes) {
    g->colr = 0xA5;
    g->por = 0x04; // high nibble of the source into the low nibble
    EXPECT_EQ(gsu_plot_colour(g, 0x3C), 0xA3);
    g->por = 0x08; // freeze the high nibble
    EXPECT_EQ(gsu_plot_colour(g, 0x3C), 0xAC);
    g->por = 0x00;
    EXPECT_EQ(gsu_plot_colour(g, 0x3C), 0x3C);

    // COLOR and GETC through programs.
    rom[0x100] = 0x77;
    GsuAsm a;
    a.ibt(0, 0x12).color().iwt(14, 0x8100).b(0xDF).stop().nop();
    load(a);
    start();
    ASSERT_GE(run_to_stop(), 0);
    EXPECT_EQ(g->colr, 0x77);
}

TEST_F(GsuTest, DitherAlternatesTheNibbles) {
    g->scmr = 1;
    g->por = 0x02;
    g->colr = 0x21;
    for (uint32_t y = 0; y < 2; ++y)
        for (uint32_t x = 0; x < 2; ++x) gsu_plot(g, x, y);
    EXPECT_EQ(gsu_rpix(g, 0, 0), 1);
    EXPECT_EQ(gsu_rpix(g, 1, 0), 2);
    EXPECT_EQ(gsu_rpix(g, 0, 1), 2);
    EXPECT_EQ(gsu_rpix(g, 1, 1), 1);
    g->scmr = 3; // no dither at 8 bitplanes
    EXPECT_EQ(gsu_dithered_colour(g, 1, 0), 0x21);
}

TEST_F(GsuTest, FullRowWritesWithoutReadingAndPartialRowsMerge) {
    g->scmr = 0; // 2 bitplanes
    g->colr = 1;
    ram[0] = ram[1] = 0xFF; // row 0 of character 0
    for (uint32_t x = 0; x < 8; ++x) gsu_plot(g, x, 0);
    g->owed = 0;
    gsu_plot(g, 0, 1); // pushes the full row out: two plane writes, no reads
    EXPECT_EQ(-g->owed, 2 * 6);
    EXPECT_EQ(ram[0], 0xFF);
    EXPECT_EQ(ram[1], 0x00);

    gsu_reset(g);
    ram[0] = ram[1] = 0xFF;
    g->colr = 2;
    for (uint32_t x = 0; x < 7; ++x) gsu_plot(g, x, 0);
    gsu_plot(g, 0, 1);
    EXPECT_EQ(ram[0], 0xFF); // still in the previous line
    g->owed = 0;
    gsu_plot(g, 0, 2); // row 0 is flushed: read and write per plane
    EXPECT_EQ(-g->owed, 2 * (6 + 6));
    EXPECT_EQ(ram[0], 0x01); // pixels 0-6 get bit 0 clear, pixel 7 keeps RAM
    EXPECT_EQ(ram[1], 0xFF);
}

TEST_F(GsuTest, CharacterLayouts) {
    struct Case { uint8_t scmr, por; uint32_t x, y, ch; } cases[] = {
        {0x00, 0x10, 128, 0, 256}, {0x00, 0x10, 0, 128, 512}, {0x00, 0x10, 136, 136, 256 + 512 + 1 + 16},
        {0x20, 0x00, 8, 0, 24},    {0x04, 0x00, 8, 8, 21},    {0x00, 0x00, 8, 8, 17},
        {0x24, 0x00, 128, 0, 256}, // SCMR bits 5 and 2: the OBJ layout
    };
    for (const Case& c : cases) {
        g->scmr = c.scmr;
        g->por = c.por;
        EXPECT_EQ(gsu_char_number(g, c.x, c.y), c.ch) << int(c.scmr) << " " << c.x << "," << c.y;
    }
    g->scmr = 0x20; // 192 lines, 2 bitplanes
    g->por = 0;
    g->scbr = 3;
    EXPECT_EQ(gsu_pixel_address(g, 8, 0), kRam + 24 * 16 + 3 * 1024);
    EXPECT_EQ(gsu_pixel_address(g, 8, 5), kRam + 24 * 16 + 3 * 1024 + 10);
    g->scmr = 0x23; // 8 bitplanes
    EXPECT_EQ(gsu_pixel_address(g, 8, 0), kRam + 24 * 64 + 3 * 1024);
}

TEST_F(GsuTest, EightBitplaneRowsUseTheirPlanePairs) {
    g->scmr = 3;
    g->colr = 0xA5;
    gsu_plot(g, 0, 0);
    gsu_flush_pixel_cache(g, &g->pixel_cache[0]);
    const uint32_t at[8] = {0, 1, 16, 17, 32, 33, 48, 49};
    for (int n = 0; n < 8; ++n) EXPECT_EQ(ram[at[n]], ((0xA5 >> n) & 1) ? 0x80 : 0x00) << n;
    EXPECT_EQ(gsu_rpix(g, 0, 0), 0xA5);
}

TEST_F(GsuTest, PlotAndRpixThroughTheInterpreter) {
    GsuAsm a;
    a.ibt(0, 9).color();
    a.ibt(1, 5).ibt(2, 5).plot(); // R1 advances to 6
    a.ibt(1, 5).to(3).rpix();     // the pixel is still only in a cache
    a.stop().nop();
    load(a);
    gsu_write_register(g, 0x303A, 0x01); // 4 bitplanes
    start();
    ASSERT_GE(run_to_stop(), 0);
    EXPECT_EQ(g->r[3].value, 9);
    EXPECT_EQ(g->sfr & kGsuSfrZ, 0);
    // x = 5 of character 0, row 5: planes 0 and 3 hold bit 2.
    EXPECT_EQ(ram[10], 0x04);
    EXPECT_EQ(ram[27], 0x04);
    EXPECT_EQ(ram[11], 0x00);
}

TEST_F(GsuTest, PlotCountsR1EvenWhenTransparent) {
    GsuAsm a;
    a.plot().plot().stop().nop();
    load(a);
    start();
    ASSERT_GE(run_to_stop(), 0);
    EXPECT_EQ(g->r[1].value, 2);
    EXPECT_EQ(g->pixel_cache[0].pending, 0);
}

} // namespace
