// The sprite wedge window (CODE_819370, CODE_819374): the window 1 positions
// of WedgeWindowTable against a model of the routine's steps, for the
// documented apex, step, flip and wrap cases.
#include "hdma_effects_support.h"
#include "routine_harness.h"
#include "wram/fades.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

#include <cstdint>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;

constexpr uint32_t kTable = 0x7F1C28;   // WedgeWindowTable: 224 entries of count, WH0, WH1
constexpr uint16_t kSlot = 0x0006;
constexpr uint16_t kFrame = 0x0010;     // byte offset into FrameDefinitionPointerTable
constexpr uint32_t kDefinition = 0x85A006; // the frame definition (bank byte $05: read in bank $85)

struct Wedge {
    uint16_t up, down;   // edge steps per line, signed 8.8
    uint8_t row, column; // apex row byte, apex column offset
    uint16_t attributes; // bit 14: flipped
    uint16_t x, y, cx, cy;
};

uint16_t neg(uint16_t v) { return static_cast<uint16_t>(0 - v); }
uint16_t swap(uint16_t w) { return static_cast<uint16_t>(w << 8 | w >> 8); }

// The 224 position words (WH0 low, WH1 high) after one call, from the steps.
std::vector<uint16_t> model(const Wedge& w, std::vector<uint16_t> t) {
    uint16_t up = w.up, down = w.down, col = w.column;
    if (w.attributes & 0x4000) up = neg(up), down = neg(down), col = neg(col);
    uint16_t l = static_cast<uint16_t>(w.row - w.y - w.cy + 0x0100);
    if (l & 0x8000) l = 0;
    else if (l >= 223) l = 223;
    const uint16_t apex = swap(static_cast<uint16_t>(col + w.x - w.cx));
    auto half = [&t, l, apex](uint16_t step, int dir) {
        uint16_t edge = apex;
        int line = l;
        auto more = [&line, dir] { return dir < 0 ? line >= 0 : line < 223; };
        do {
            const unsigned sum = edge + step;
            const bool carry = sum > 0xFFFF;
            const bool on = (step & 0x8000) ? carry : !carry;
            if (!on) {
                do {
                    t[line] = 0xFEFF;
                    line += dir;
                } while (more());
                return;
            }
            edge = static_cast<uint16_t>(sum);
            t[line] = (step & 0x8000) ? static_cast<uint16_t>(edge & 0xFF00)
                                      : static_cast<uint16_t>(edge >> 8 | 0xFF00);
            line += dir;
        } while (more());
    };
    half(up, -1);
    half(down, +1);
    return t;
}

uint16_t before(int k) { return static_cast<uint16_t>(0xFEFF ^ (k * 0x0101 & 0x0F0F)); }

class WedgeWindowTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_819370, lbl::CODE_819374});
        for (int k = 0; k < 224; ++k) {
            wram_byte(kTable + 3 * k, 0x01);
            wram_word(kTable + 3 * k + 1, before(k));
            before_.push_back(before(k));
        }
        wram_word(kTable + 3 * 224, 0x0000);
        // Entry kFrame of FrameDefinitionPointerTable; entry 0 points elsewhere.
        rom(0xBBCC9C + kFrame, {static_cast<uint8_t>(kDefinition), static_cast<uint8_t>(kDefinition >> 8), 0x05, 0x77});
        rom(0xBBCC9C, {0x06, 0xB0, 0x06, 0x00});
    }
    void wedge(const Wedge& w, uint16_t frame = kFrame, uint32_t definition = kDefinition) {
        rom(definition - 6, {static_cast<uint8_t>(w.up), static_cast<uint8_t>(w.up >> 8), static_cast<uint8_t>(w.down),
                             static_cast<uint8_t>(w.down >> 8), w.row, w.column});
        wram_word(wram::RasterAnchorX, kSlot); // dp $DD: the slot offset of the wedge's sprite
        wram_word(wram::SpriteFrame + kSlot, frame);
        wram_word(wram::SpriteAttributes + kSlot, w.attributes);
        wram_word(wram::SpriteXPos + kSlot, w.x);
        wram_word(wram::SpriteYPos + kSlot, w.y);
        wram_word(wram::sprite_slots::CameraX, w.cx);
        wram_word(wram::sprite_slots::CameraY, w.cy);
    }
    static std::vector<uint16_t> positions(const Outcome& o) {
        std::vector<uint16_t> t;
        for (int k = 0; k < 224; ++k) t.push_back(word(o, kTable + 3 * k + 1));
        return t;
    }
    void expect_table(const Outcome& o, const Wedge& w) {
        EXPECT_EQ(positions(o), model(w, before_));
        for (int k = 0; k < 224; ++k) ASSERT_EQ(o.wram[kTable - 0x7E0000 + 3 * k], 0x01) << "count " << k;
        EXPECT_EQ(word(o, kTable + 3 * 224), 0x0000);
        EXPECT_EQ(o.cpu.db, 0x00);
        EXPECT_EQ(o.cpu.y, kSlot);
    }
    std::vector<uint16_t> before_;
};

// Apex edge $7800 (sprite at 100 + offset 20, camera 0), apex line 100 ($40 - $DC + $100).
constexpr Wedge kExample{0xFF80, 0x0100, 0x40, 20, 0x0000, 100, 0x00DC, 0, 0};

TEST_F(WedgeWindowTest, TheWorkedExample) {
    wedge(kExample);
    Outcome o = run_differential(lbl::CODE_819374, Entry{});
    expect_table(o, kExample);
    const auto t = positions(o);
    EXPECT_EQ(t[100], 0xFF79); // the apex line: the lower half's first entry, columns 121-255
    EXPECT_EQ(t[99], 0x7700);  // columns 0-119
    EXPECT_EQ(t[98], 0x7600);  // 0-118 ($7680 after the second step)
    EXPECT_EQ(t[101], 0xFF7A); // 122-255
    EXPECT_EQ(t[222], 0xFFF3); // 122 lines below: column $79 + 122
    EXPECT_EQ(t[223], before(223)); // not the apex line: left as it was
    EXPECT_EQ(word(o, 0x4C), 300);
    expect_every_yield_resumes(lbl::CODE_819374, Entry{});
}

TEST_F(WedgeWindowTest, TheDocumentedCases) {
    const struct {
        const char* what;
        Wedge w;
    } cases[] = {
        {"apex above the screen", {0x0000, 0x0100, 0x00, 0, 0, 50, 0x0120, 0, 0}},
        {"apex below the last line", {0xFF00, 0x0080, 0xF0, 0, 0, 50, 0x0000, 0, 0}},
        {"apex on line 223", {0x0040, 0xFFC0, 0x10, 0, 0, 80, 0x0031, 0, 0}},
        {"steps of 0: the right form everywhere", {0x0000, 0x0000, 0x60, 8, 0, 120, 0x0040, 0, 0}},
        {"steps that leave at once", {0x8000, 0x7F00, 0x60, 8, 0, 200, 0x0040, 0, 0}},
        {"flipped", {0xFF80, 0x0100, 0x40, 20, 0x4000, 100, 0x00DC, 0, 0}},
        {"apex 10 pixels left of the screen", {0x0010, 0xFFF0, 0x60, 0, 0, 0x0000, 0x0040, 10, 0}},
        {"apex at 300", {0xFF00, 0x0100, 0x60, 0x2C, 0, 0x0100, 0x0040, 0, 0}},
        {"camera y", {0x0100, 0xFF00, 0x30, 4, 0, 0x0400, 0x0200, 0x0380, 0x01A0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wedge(c.w);
        Outcome o = run_differential(lbl::CODE_819374, Entry{});
        expect_table(o, c.w);
        expect_yields_resume_at(lbl::CODE_819374, Entry{},
                                hdma_effects::first_stop_at_each_block(yield_points(lbl::CODE_819374, Entry{}), 4));
    }
    // The flip negates the steps: $FF80 becomes $0080, the upper half the right form.
    wedge(cases[5].w);
    const auto t = positions(run_direct(CODE_819374_M0X0, lbl::CODE_819374, Entry{}));
    EXPECT_EQ(t[100], 0x4F00); // apex $5000 (column 100 - 20): the lower half's first entry, left form
    EXPECT_EQ(t[99], 0xFF51);  // the upper half after two steps of +$0080: right form, columns 81-255
}

TEST_F(WedgeWindowTest, TheApexWraps) {
    // s = $FFF6 gives column 246 with fraction $FF, s = $012C column 44 with fraction $01: a step of 0
    // shows the apex column in the right form on every line.
    for (auto [x, column] : {std::pair<uint16_t, uint16_t>{0xFFF6, 246}, {0x012C, 44}}) {
        SCOPED_TRACE(x);
        const Wedge w{0x0000, 0x0000, 0x60, 0, 0, x, 0x00C0, 0, 0}; // apex line 160
        wedge(w);
        const auto t = positions(run_direct(CODE_819374_M0X0, lbl::CODE_819374, Entry{}));
        for (int k = 0; k < 223; ++k) ASSERT_EQ(t[k], 0xFF00 | column) << "line " << k;
        EXPECT_EQ(t[223], before(223)); // line 223 is written only as the apex line
    }
}

TEST_F(WedgeWindowTest, WithoutASpriteNothingChanges) {
    Entry e;
    e.db = 0xB6;
    Outcome o = run_differential(lbl::CODE_819374, e);
    EXPECT_EQ(positions(o), before_);
    EXPECT_EQ(o.cpu.x, 2);
    EXPECT_EQ(o.cpu.y, 0);
    EXPECT_EQ(o.cpu.db, 0xB6);
    EXPECT_EQ(run_direct(CODE_819374_M0X0, lbl::CODE_819374, e).clocks, (9 + 6) * 6u); // BNE not taken
    expect_every_yield_resumes(lbl::CODE_819374, e);
}

TEST_F(WedgeWindowTest, FrameWordZeroUsesEntryZero) {
    wedge(kExample, 0x0000, 0x86B006);
    Outcome o = run_differential(lbl::CODE_819374, Entry{});
    expect_table(o, kExample);
}

TEST_F(WedgeWindowTest, TheLongEntry) {
    Entry e;
    e.jsl = true;
    Outcome o = run_differential(lbl::CODE_819370, e);
    EXPECT_EQ(o.cpu.x, 2);
    EXPECT_EQ(run_direct(CODE_819370_M0X0, lbl::CODE_819370, e).clocks, (6 + 9 + 6 + 6) * 6u);
    expect_every_yield_resumes(lbl::CODE_819370, e);
    wedge(kExample);
    expect_table(run_differential(lbl::CODE_819370, e), kExample);
}

} // namespace
