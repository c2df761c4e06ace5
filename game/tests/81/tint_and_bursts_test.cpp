// The sprite palette tint steps (CODE_81D06A, CODE_81D0CE, CODE_81D0DB) and
// the random flash bursts with the hardware multiplier (CODE_81CDED).
#include "routine_harness.h"
#include "wram/fades.h"
#include "wram/sprite_tables.h"
#include "wram/vblank_hud.h"

#include <cstdint>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;
using routine_test::StubReturn;

uint32_t off(uint32_t long_addr) { return 0x10000u + (long_addr & 0xFFFF); } // bank $7F in Outcome::wram
uint16_t step(const Outcome& o, int n, int ch) { return word(o, off(wram::FadeChannelSteps) + 6 * n + 2 * ch); }

class SpriteTintTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_81D06A, lbl::CODE_81D0CE, lbl::CODE_81D0DB});
        // The reload of the occupied rows leaves the data bank at $BC.
        stub(lbl::CODE_B6B10D, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->db = 0xBC; });
    }
    void entry_in(int n, uint16_t r, uint16_t g, uint16_t b) {
        wram_word(wram::FadeChannelValues + 6 * n, r);
        wram_word(wram::FadeChannelValues + 6 * n + 2, g);
        wram_word(wram::FadeChannelValues + 6 * n + 4, b);
    }
};

TEST_F(SpriteTintTest, StepsTowardTheTintAndTheHeroesColourFifteen) {
    entry_in(113, 0x1F00, 0x03E0, 0x7C00); // row 0, colour 1: 31, 31, 31
    entry_in(114, 0x0500, 0x0060, 0x0C00); // 5, 3, 3
    entry_in(115, 0x0000, 0x0000, 0x0042); // blue difference 33 - 66 = -33: step -1
    entry_in(130, 0x0305, 0x0000, 0x0000); // a free row's red with a fraction
    entry_in(112, 0x1F00, 0x03E0, 0x7C00); // colour 0 of row 0: not touched
    wram_word(wram::FadeChannelSteps + 6 * 112, 0xBEEF);
    entry_in(128, 0x0100, 0x0000, 0x0000); // colour 0 of row 1: stepped
    // Heroes: slot 2 on row 2, slot 4 on row 7 (only bits 1-3 of the high
    // byte count).
    wram_word(wram::SpriteAttributes + 2, 0xF5FF);
    wram_word(wram::SpriteAttributes + 4, 0x0E00);

    Entry e;
    e.jsl = true;
    e.db = 0x7E;
    Outcome o = run_differential(lbl::CODE_81D06A, e);
    EXPECT_EQ(step(o, 113, 0), static_cast<uint16_t>(-4 * 31));
    EXPECT_EQ(step(o, 113, 1), static_cast<uint16_t>(-15));
    EXPECT_EQ(step(o, 113, 2), 0);
    EXPECT_EQ(step(o, 114, 0), static_cast<uint16_t>(-20));
    EXPECT_EQ(step(o, 114, 1), static_cast<uint16_t>(-1));
    EXPECT_EQ(step(o, 114, 2), 0);
    EXPECT_EQ(step(o, 115, 2), 0xFFFF);
    EXPECT_EQ(step(o, 130, 0), 0xEBF4); // -(XBA($0C14)): the low byte moves up
    EXPECT_EQ(step(o, 112, 0), 0xBEEF);
    EXPECT_EQ(step(o, 128, 0), static_cast<uint16_t>(-4));
    for (int row : {2, 7}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(step(o, 112 + 16 * row + 15, 0), 0xFFC0);
        EXPECT_EQ(step(o, 112 + 16 * row + 15, 1), 0xFFFC);
        EXPECT_EQ(step(o, 112 + 16 * row + 15, 2), 0xFF80);
    }
    EXPECT_EQ(step(o, 112 + 16 * 3 + 15, 0), 0); // a row no hero uses: computed, 0 from 0
    EXPECT_EQ(o.cpu.db, 0xBC);
    EXPECT_EQ(o.cpu.x, 96 * 7);
    EXPECT_EQ(o.cpu.a, 0xFF80);
    EXPECT_EQ(word(o, 0x4C), 32 * 7);
    Outcome whole = run_translated(lbl::CODE_81D06A, e);
    std::vector<uint64_t> d;
    for (int i = 1; i <= 24; ++i) d.push_back(whole.cpu.master_clock * static_cast<uint64_t>(i) / 25);
    expect_yields_resume_at(lbl::CODE_81D06A, e, d);
    expect_every_yield_resumes(lbl::CODE_81D0CE, Entry{});
}

// A plain colour's 32 steps take it to half red, half green rounded up
// and the mean of green and blue.
TEST_F(SpriteTintTest, ThirtyTwoStepsReachTheTint) {
    const int rgb[][3] = {{31, 31, 31}, {5, 3, 20}, {0, 31, 0}, {17, 1, 30}};
    for (int i = 0; i < 4; ++i)
        entry_in(113 + i, static_cast<uint16_t>(rgb[i][0] << 8), static_cast<uint16_t>(rgb[i][1] << 5),
                 static_cast<uint16_t>(rgb[i][2] << 10));
    Entry e;
    e.jsl = true;
    Outcome o = run_translated(lbl::CODE_81D06A, e);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const int r = rgb[i][0], g = rgb[i][1], b = rgb[i][2];
        EXPECT_EQ(static_cast<uint16_t>((r << 8) + 32 * step(o, 113 + i, 0)), 128 * r);
        EXPECT_EQ(static_cast<uint16_t>((g << 5) + 32 * step(o, 113 + i, 1)), 32 * (g - g / 2));
        EXPECT_EQ(static_cast<uint16_t>((b << 10) + 32 * step(o, 113 + i, 2)), 512 * (b + g));
    }
}

class FlashBurstTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        // The random draws in order.
        stub(lbl::CODE_BFFA4D, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->a = draws_[next_++ % draws_.size()];
        });
    }
    std::vector<uint16_t> draws_{0};
    size_t next_ = 0;
    Outcome run(uint16_t countdown, std::vector<uint16_t> draws = {0}) {
        draws_ = std::move(draws);
        next_ = 0;
        wram_word(wram::FlashRequestedPosition, countdown);
        Entry e;
        e.jsl = true;
        e.db = 0x7E;
        return run_translated(lbl::CODE_81CDED, e); // described by its effect
    }
    void levels(std::vector<uint8_t> bytes) { rom(0x81CEA5, bytes); }
    static uint16_t colour(const Outcome& o, int i) { return word(o, off(wram::ColourBuffer) + 2 * i); }
    static bool wrote(const Outcome& o, uint16_t reg) {
        for (const IoWrite& w : o.io)
            if (w.addr == reg) return true;
        return false;
    }
};

TEST_F(FlashBurstTest, CountdownReloadAndQuietFrames) {
    wram_word(wram::ColourBuffer + 2, 0x1234);
    Outcome o = run(0x0000, {0x00E5, 0x0047, 0x01F3});
    EXPECT_EQ(word(o, wram::FadeRequestedPosition), 0x0060);
    EXPECT_EQ(word(o, wram::FadeCurrentPosition), 0x0000);
    EXPECT_EQ(word(o, wram::FlashRequestedPosition), 0x0073 + 0x28);
    EXPECT_EQ(o.calls.size(), 3u);
    EXPECT_FALSE(wrote(o, 0x211B));
    EXPECT_EQ(colour(o, 1), 0x1234);
    EXPECT_EQ(o.cpu.db, 0x7E);

    Outcome q = run(0x0040);
    EXPECT_EQ(word(q, wram::FlashRequestedPosition), 0x003F);
    EXPECT_TRUE(q.calls.empty());
    EXPECT_FALSE(wrote(q, 0x211B));
    Outcome big = run(0x8001, {0x0000, 0x0000, 0x0000}); // decremented with bit 15 set: reloaded
    EXPECT_EQ(word(big, wram::FlashRequestedPosition), 0x0028);
    EXPECT_EQ(word(run(0x8000), wram::FlashRequestedPosition), 0x7FFF);
}

TEST_F(FlashBurstTest, BrightnessFactorsAndColours) {
    levels({32, 0, 2, 3, 21, 22, 0xFF, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    // $1DFD = 5 -> 4: f = 254.
    Outcome p = run(0x0005);
    EXPECT_TRUE(p.calls.empty());
    const uint16_t want[] = {0x7FFF, 0x0000, 0x0421, 0x0C42, 0x7A94, 0x7EB5};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(colour(p, i), want[i]) << i;
    EXPECT_EQ(colour(p, 6), 0x7FFF); // f x -1 = -254: MPYM $FF, c = 31
    EXPECT_EQ(p.cpu.x, 0x0020);
    EXPECT_EQ(p.cpu.y, 0x0010);
    EXPECT_EQ(p.cpu.flag_m, 0);
    // $1DFD = 2 -> 1: f = 64; the signed $FF gives -64, MPYM $FF, c = 31.
    Outcome n = run(0x0002);
    EXPECT_EQ(colour(n, 6), 0x7FFF);
    EXPECT_EQ(colour(n, 0), 0x3108); // 64 x 32 >> 8 = 8: red and green 8, blue 12
    // $1DFD = $0020 -> 31: f = 62, no position drawn.
    Outcome a = run(0x0020);
    EXPECT_TRUE(a.calls.empty());
    EXPECT_EQ(colour(a, 0), 0x28E7); // 62 x 32 >> 8 = 7: blue 10
}

// The brightness factor written to M7A (then 0) by t AND 7: the rise from
// 62 to the peak 254 and the fall to 0.
TEST_F(FlashBurstTest, FactorTable) {
    const uint8_t f[8] = {0, 64, 128, 192, 254, 190, 126, 62};
    for (uint16_t t = 0; t < 8; ++t) {
        SCOPED_TRACE(t);
        Outcome o = run(static_cast<uint16_t>(16 + t + 1), {0x0000});
        std::vector<uint8_t> m7a;
        for (const IoWrite& w : o.io)
            if (w.addr == 0x211B) m7a.push_back(w.value);
        EXPECT_EQ(m7a, (std::vector<uint8_t>{f[t], 0x00}));
    }
}

TEST_F(FlashBurstTest, PositionDraws) {
    levels(std::vector<uint8_t>(16, 0x7F));
    wram_word(wram::FadeRequestedPosition, 0x0000);
    wram_word(wram::FadeCurrentPosition, 0xFFC0);
    Outcome z = run(0x0019, {0x0000});
    EXPECT_EQ(word(z, wram::FlashRequestedPosition), 24);
    EXPECT_EQ(word(z, wram::FlashBurstScrollX), 0xFFC0);
    EXPECT_EQ(word(z, wram::FlashBurstScrollY), 0x00EF);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(colour(z, i), 0) << i; // f = 0
    Outcome q = run(0x0001, {0x00FF});
    EXPECT_EQ(word(q, wram::FlashBurstScrollX), 0xFFFF);
    EXPECT_EQ(word(q, wram::FlashBurstScrollY), 0x00B0);
    EXPECT_EQ(q.calls.size(), 1u);
}

} // namespace
