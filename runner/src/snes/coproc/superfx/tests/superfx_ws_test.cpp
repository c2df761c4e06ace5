// SuperFX widescreen replay: configuration, capture at a matching start,
// replay into the wide planes after STOP, and publication.
#include <gtest/gtest.h>

#include <string>

#include "superfx_test_support.h"

namespace {

constexpr uint16_t kOffA = 0x100, kOffB = 0x102, kOffColour = 0x104;

// The order matters: configure, bounds and PBR must be in place before start(), because a capture
// is accepted or refused at the moment GO is set.
class GsuWsTest : public GsuTest {
protected:
    // Plots a line on row 1 from x = [offA] to x = [offB] in colour [colour].
    static GsuAsm line_program(uint16_t colour_at = kOffColour) {
        GsuAsm a;
        a.lm(1, kOffA).lm(3, kOffB).lm(0, colour_at).color().ibt(2, 1);
        const uint16_t loop = a.here();
        // PLOT has already advanced R1 when the compare runs, so B itself is still drawn: with B =
        // 255 the loop ends once R1 is 256. The NOP fills the branch delay slot.
        a.plot().from(3).cmp(1).branch(0x0D, loop).nop(); // BCS while B >= R1
        a.stop().nop();
        return a;
    }
    void put_word(uint32_t at, uint16_t v) {
        ram[at] = (uint8_t)v;
        ram[at + 1] = (uint8_t)(v >> 8);
    }
    void bounds(uint16_t a, uint16_t b, uint16_t colour = 5) {
        put_word(kOffA, a);
        put_word(kOffB, b);
        put_word(kOffColour, colour);
    }
    // The mode comes first, since configuring in mode 0 leaves the margin at 0.
    void configure(uint32_t margin = 40, uint32_t height = 8, uint16_t entry = 0x8000, uint8_t bank = 0) {
        gsu_ws_set_mode(g, 1);
        gsu_ws_configure(g, margin, bank, entry, kOffA, kOffB, height);
    }
    void run_program() {
        // A single gsu_run stops at its step cap, so a long program may need several calls. The
        // assertion below returns only from this helper; the calling test carries on after a
        // failure.
        for (int i = 0; i < 100 && running(); ++i) gsu_run(g, g->anchor + 10000000);
        ASSERT_FALSE(running());
    }
    // x counts wide columns, so native column n is at margin + n. Publishing hands this buffer to
    // the front, so read it before gsu_ws_publish.
    uint8_t back(uint32_t x, uint32_t y) const { return g->ws_back_colour[y * g->ws_width + x]; }
    uint8_t back_cover(uint32_t x, uint32_t y) const { return g->ws_back_coverage[y * g->ws_width + x]; }
};

TEST_F(GsuWsTest, CaptureNeedsAMatchingStartAndBounds) {
    struct Case {
        const char* name;
        uint16_t b;
        uint16_t entry;
        uint8_t pbr;
        bool via_sfr;
        bool armed;
    } cases[] = {
        {"M 40, B 255", 255, 0x8000, 0, false, true},
        {"B 400 is too wide", 400, 0x8000, 0, false, false},
        {"another entry", 255, 0x8010, 0, false, false},
        {"another bank", 255, 0x8000, 1, false, false},
        {"start through $3030", 255, 0x8000, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gsu_reset(g);
        configure(40, 8, c.entry);
        bounds(0, c.b);
        gsu_write_register(g, 0x3034, c.pbr);
        if (c.via_sfr) {
            // R15 gets the configured entry directly, so the way GO is set is the only thing that
            // differs from the accepted case.
            g->r[15].value = 0x8000;
            gsu_write_register(g, 0x3030, 0x20);
        } else {
            start();
        }
        // A refused capture must not keep the program itself from starting.
        EXPECT_TRUE(running());
        EXPECT_EQ(g->ws_armed, c.armed ? 1 : 0);
        if (c.armed) {
            // B + 2M + 1 columns: 255 + 80 + 1 = 336. The refused B of 400 would need 481.
            EXPECT_EQ(g->ws_width, 336);
        }
    }
    // A > B is no capture either.
    gsu_reset(g);
    configure();
    bounds(10, 5);
    start();
    EXPECT_EQ(g->ws_armed, 0);
}

TEST_F(GsuWsTest, ConfigurationLimitsAndModes) {
    configure(120, 224);
    EXPECT_EQ(g->ws_margin, 111);
    EXPECT_EQ(g->ws_height, 192);
    ASSERT_NE(g->ws_back_colour, nullptr);

    gsu_ws_set_mode(g, 2);
    EXPECT_EQ(gsu_ws_mode(g), 0u);
    EXPECT_EQ(g->ws_margin, 0);
    EXPECT_FALSE(gsu_ws_front(g, nullptr, nullptr, nullptr, nullptr));
    gsu_ws_configure(g, 40, 0, 0x8000, kOffA, kOffB, 8); // mode 0: margin stays 0
    EXPECT_EQ(g->ws_margin, 0);

    gsu_ws_set_mode(g, 1);
    const uint16_t many[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    gsu_ws_set_clear_words(g, many, 10);
    EXPECT_EQ(g->ws_clear_count, 8);
    gsu_ws_set_clear_words(g, nullptr, 3);
    EXPECT_EQ(g->ws_clear_count, 0);

    // Reset keeps the mode, the margin and the buffers but drops the rest.
    configure(40, 8);
    gsu_ws_set_clear_words(g, many, 2);
    uint8_t* planes = g->ws_back_colour;
    gsu_reset(g);
    EXPECT_EQ(gsu_ws_mode(g), 1u);
    EXPECT_EQ(g->ws_margin, 40);
    EXPECT_EQ(g->ws_back_colour, planes);
    // With the height, entry and clear list gone, a test that resets must configure again before
    // it can capture.
    EXPECT_EQ(g->ws_height, 0);
    EXPECT_EQ(g->ws_clear_count, 0);
    EXPECT_EQ(g->ws_entry, 0);
}

TEST_F(GsuWsTest, ReplayDrawsWideAndPublishes) {
    // Row 0 of a character keeps planes 0 and 1 in bytes 0 and 1 and plane 2 in byte 16. Bit 4 is
    // x = 3, so setting it in those three planes gives colour 7.
    g->scmr = 1; // 4 bitplanes
    // Native pixel (3, 0) holds colour 7 before the program starts.
    ram[0] = ram[1] = ram[16] = 0x10;
    load(line_program());
    configure(40, 8);
    bounds(0, 255);
    start();
    ASSERT_EQ(g->ws_armed, 1);
    run_program();
    EXPECT_EQ(g->ws_armed, 0);
    EXPECT_EQ(g->ws_pending, 0);
    ASSERT_EQ(g->ws_back_ready, 1);
    // The live RAM keeps its bounds.
    EXPECT_EQ(ram[kOffB], 255);

    EXPECT_EQ(back(40 + 3, 0), 7); // seeded from the native picture
    // Coverage marks what the replay plotted, not what was seeded.
    EXPECT_EQ(back_cover(40 + 3, 0), 0);
    EXPECT_EQ(back(39, 1), 0);
    EXPECT_EQ(back(40, 1), 5); // widened bounds: x from A + M to B + 2M
    EXPECT_EQ(back(335, 1), 5);
    EXPECT_EQ(back_cover(335, 1), 1);
    EXPECT_EQ(back_cover(100, 1), 1);

    EXPECT_FALSE(gsu_ws_front(g, nullptr, nullptr, nullptr, nullptr));
    const uint8_t* colour = nullptr;
    const uint8_t* coverage = nullptr;
    uint16_t width = 0;
    uint8_t height = 0;
    uint8_t* was_back = g->ws_back_colour;
    gsu_ws_publish(g);
    ASSERT_TRUE(gsu_ws_front(g, &colour, &coverage, &width, &height));
    EXPECT_EQ(colour, was_back);
    EXPECT_EQ(width, 336);
    EXPECT_EQ(height, 8);
    // Row 1 starts at index 336, one full width in, and 335 is its last column.
    EXPECT_EQ(colour[336 + 335], 5);
    EXPECT_EQ(coverage[336 + 335], 1);
    EXPECT_EQ(g->ws_back_ready, 0);
    gsu_ws_publish(g); // nothing new: the front pair stays
    EXPECT_TRUE(gsu_ws_front(g, &colour, nullptr, nullptr, nullptr));
    EXPECT_EQ(colour, was_back);
}

TEST_F(GsuWsTest, PlottedColourZeroHasNoCoverage) {
    g->scmr = 1;
    g->por = 0x01; // colour 0 is plotted
    ram[2] = ram[3] = ram[18] = 0x10; // native pixel (3, 1) = 7
    configure(40, 8);
    bounds(0, 255, 0);
    load(line_program());
    start();
    run_program();
    ASSERT_EQ(g->ws_back_ready, 1);
    EXPECT_EQ(back(40 + 3, 1), 0); // the seed was overplotted with colour 0
    EXPECT_EQ(back_cover(40 + 3, 1), 0);
    // Column 300 lies in the right margin, past native columns 40 to 295. The line reaches it, but
    // colour 0 still leaves no coverage.
    EXPECT_EQ(back_cover(300, 1), 0);
}

TEST_F(GsuWsTest, ClearListZeroesWordsInsideTheRamOnly) {
    const uint16_t last_word = (uint16_t)(ram.size() - 2);
    struct Case { const char* name; uint16_t clear; uint8_t want; } cases[] = {
        {"offset RAM size - 1 is skipped", (uint16_t)(ram.size() - 1), 5},
        {"offset RAM size - 2 zeroes the last word", last_word, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gsu_reset(g);
        g->scmr = 1;
        // The program takes its colour from the last RAM word, so the replayed line shows whether
        // that word was cleared: 5 if skipped, 0 if zeroed.
        load(line_program(last_word));
        configure(40, 8);
        bounds(0, 255);
        put_word(last_word, 5);
        // Given again for each case because the reset empties the list.
        gsu_ws_set_clear_words(g, &c.clear, 1);
        start();
        run_program();
        ASSERT_EQ(g->ws_back_ready, 1);
        EXPECT_EQ(back(335, 1), c.want);
        EXPECT_EQ(ram[last_word], 5); // the live RAM is never cleared
    }
}

TEST_F(GsuWsTest, ReplayThatNeverStopsHitsTheGuard) {
    GsuAsm a;
    // The live run has 200 - 256, which borrows, so carry is clear and it reaches STOP. The replay
    // sees B + 2M = 280, carry stays set and it enters the endless loop.
    a.lm(3, kOffB).iwt(0, 256).from(3).alt3().b(0x60); // CMP R0: B - 256
    a.branch(0x0D, 15).nop().stop().nop();            // BCS forever
    // The branch above was given target 15 before the loop existed; this confirms that the loop
    // really starts there.
    ASSERT_EQ(a.here(), 15);
    a.branch(0x05, 15).nop();
    load(a);
    configure(40, 8);
    bounds(0, 200);
    start();
    ::testing::internal::CaptureStderr();
    run_program();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[superfx] widescreen replay exceeded guard\n"), std::string::npos) << err;
    // An unfinished replay must not become available for publishing.
    EXPECT_EQ(g->ws_back_ready, 0);
}

TEST_F(GsuWsTest, BoundWordsOutsideTheRamGiveNoCapture) {
    gsu_ws_set_mode(g, 1);
    // The bound word would start on the last RAM byte and its high byte would fall outside.
    gsu_ws_configure(g, 40, 0, 0x8000, (uint16_t)(ram.size() - 1), kOffB, 8);
    bounds(0, 255);
    start();
    EXPECT_EQ(g->ws_armed, 0);
    gsu_ws_configure(g, 40, 0, 0x8000, kOffA, (uint16_t)(ram.size() - 1), 8);
    gsu_write_register(g, 0x301F, 0x80);
    EXPECT_EQ(g->ws_armed, 0);
}

TEST_F(GsuWsTest, MarginChangeAfterCaptureDisarms) {
    load(line_program());
    configure(1, 192);
    bounds(0, 443);
    start();
    ASSERT_EQ(g->ws_armed, 1);
    // 443 + 2 + 1 = 446 columns at margin 1; the same B at margin 111 would need 666.
    EXPECT_EQ(g->ws_width, 446);
    gsu_ws_configure(g, 111, 0, 0x8000, kOffA, kOffB, 192);
    EXPECT_EQ(g->ws_armed, 0);
    // The live program still runs to its STOP, but no replay may follow.
    run_program();
    EXPECT_EQ(g->ws_pending, 0);
    EXPECT_EQ(g->ws_back_ready, 0);
}

} // namespace
