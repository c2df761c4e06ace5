// The lives display: the display sprite and its companion queued, the
// digits' threshold, the number limited to 99 and split by the hardware
// divider, the digit tiles, places, lines (with the y-byte wrap) and the
// attribute byte from HudSpriteAttr, DB left at $B8.
#include "tests/80/level_flow_fixture.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"
#include "wram/vblank_hud.h"

#include <array>

namespace {

using namespace level_flow;
using namespace wram;

// These bases are indexed by a sprite's slot offset, so the display in slot $10 has its screen
// line word at $0B8D + $10; kLivesShown is a single word.
constexpr uint16_t kScreenY = 0x0B8D;
constexpr uint16_t kCompanion = 0x14F9;
constexpr uint16_t kLivesShown = 0x0577;

// The default state is one display sprite in slot $10 without a companion, five lives and an empty
// OAM buffer at $0200; each test changes just the words it is about, runs draw() and reads the
// calls, the OAM entries or the registers back.
class LivesDisplayTest : public LevelFlowTest {
protected:
    // The base SetUp has to come first, since the stub and the words are laid over the state it
    // prepares. CODE_BBA772 is stubbed with a long return, so the OAM entries seen here are the
    // digits alone.
    void SetUp() override {
        LevelFlowTest::SetUp();
        callee(lbl::CODE_BBA772, StubReturn::kRtl);
        wram_word(LivesDisplaySlot, 0x10);
        wram_word(SpriteXPos + 0x10, 0x1D00);
        wram_word(kScreenY + 0x10, 0x0AC0);
        wram_word(kCompanion + 0x10, 0);
        wram_word(kLivesShown, 5);
        wram_word(HudCounterAttr, 0x3400);
        wram_word(OamWritePointer, 0x0200);
    }
    // DB enters as $80, so finding $B8 afterwards shows that the routine set it.
    Outcome draw() {
        Entry e = far_entry();
        e.db = 0x80;
        return run(lbl::CODE_B88708, e);
    }
    // The OAM entries written, as (x, y, tile, attribute) from $0200.
    static std::vector<std::array<int, 4>> entries(const Outcome& o) {
        std::vector<std::array<int, 4>> out;
        // The pointer's final value bounds the list, so a run that never advances it gives an
        // empty list. The start is fixed at $0200 and must match the pointer in SetUp.
        for (uint16_t p = 0x0200; p < word(o, 0x8E); p += 4)
            out.push_back({o.wram[p], o.wram[p + 1], o.wram[p + 2], o.wram[p + 3]});
        return out;
    }
};

// Both 0 and $FFFF stand for no display. Even this early way out leaves DB at $B8.
TEST_F(LivesDisplayTest, NothingWithoutADisplay) {
    for (uint16_t slot : {0x0000, 0xFFFF}) {
        SCOPED_TRACE(slot);
        wram_word(LivesDisplaySlot, slot);
        Outcome o = draw();
        EXPECT_EQ(seen_names(), Names{});
        EXPECT_EQ(word(o, OamWritePointer), 0x0200);
        EXPECT_EQ(o.wram[0x0200], 0);
        EXPECT_EQ(o.cpu.db, 0xB8);
    }
}

TEST_F(LivesDisplayTest, QueuesTheDisplayAndItsCompanion) {
    wram_word(SpriteXPos + 0x14, 0x1100);
    wram_word(kScreenY + 0x14, 0x1200);
    for (uint16_t companion : {0, 0x14}) {
        SCOPED_TRACE(companion);
        wram_word(kCompanion + 0x10, companion);
        Outcome o = draw();
        Names calls{"CODE_BBA772"};
        if (companion) calls.push_back("CODE_BBA772");
        // An ASSERT, because the lines below index seen_ and would read past its end if a call
        // were absent.
        ASSERT_EQ(seen_names(), calls);
        EXPECT_EQ(seen_[0].x, 0x1D00);
        EXPECT_EQ(seen_[0].a, 0x0AC0);
        EXPECT_EQ(seen_[0].y, 0x10);
        if (companion) {
            EXPECT_EQ(seen_[1].x, 0x1100);
            EXPECT_EQ(seen_[1].a, 0x1200);
            EXPECT_EQ(seen_[1].y, 0x14);
        }
    }
}

TEST_F(LivesDisplayTest, Digits) {
    using E = std::array<int, 4>;
    // Line = (screen_y >> 4) - 162 in a byte: $0AC0 gives 172 - 162 = 10, and $0920 gives 146 -
    // 162 = -16, stored as 240. A digit d takes tile $66 + d with $10 more for its lower half,
    // eight lines down. A lone digit stands at 220, a pair at 215 and 225. Of the attribute's high
    // byte bits 1-3 count and $30 is set, so $3F gives $3E and 0 gives $30.
    const struct {
        const char* what;
        uint16_t screen_y, lives, attr;
        std::vector<E> oam;
    } cases[] = {
        {"below the threshold", 0x091F, 5, 0x3400, {}},
        {"threshold: line 240", 0x0920, 5, 0x3400, {{220, 240, 0x6B, 0x34}, {220, 248, 0x7B, 0x34}}},
        {"$0AC0: line 10", 0x0AC0, 0, 0x3400, {{220, 10, 0x66, 0x34}, {220, 18, 0x76, 0x34}}},
        {"seven", 0x0AC0, 7, 0x3400, {{220, 10, 0x6D, 0x34}, {220, 18, 0x7D, 0x34}}},
        {"ten", 0x0AC0, 10, 0x3400,
         {{215, 10, 0x67, 0x34}, {215, 18, 0x77, 0x34}, {225, 10, 0x66, 0x34}, {225, 18, 0x76, 0x34}}},
        {"99", 0x0AC0, 99, 0x3400,
         {{215, 10, 0x6F, 0x34}, {215, 18, 0x7F, 0x34}, {225, 10, 0x6F, 0x34}, {225, 18, 0x7F, 0x34}}},
        {"100 shows 99", 0x0AC0, 100, 0x3400,
         {{215, 10, 0x6F, 0x34}, {215, 18, 0x7F, 0x34}, {225, 10, 0x6F, 0x34}, {225, 18, 0x7F, 0x34}}},
        {"250 shows 99", 0x0AC0, 250, 0x3400,
         {{215, 10, 0x6F, 0x34}, {215, 18, 0x7F, 0x34}, {225, 10, 0x6F, 0x34}, {225, 18, 0x7F, 0x34}}},
        {"-1: no digits", 0x0AC0, 0xFFFF, 0x3400, {}},
        {"attribute $3E00", 0x0AC0, 1, 0x3E00, {{220, 10, 0x67, 0x3E}, {220, 18, 0x77, 0x3E}}},
        {"attribute $3F00", 0x0AC0, 1, 0x3F00, {{220, 10, 0x67, 0x3E}, {220, 18, 0x77, 0x3E}}},
        {"attribute 0", 0x0AC0, 1, 0x0000, {{220, 10, 0x67, 0x30}, {220, 18, 0x77, 0x30}}},
        {"line 250: the lower tile wraps", 0x19C0, 2, 0x3400, {{220, 250, 0x68, 0x34}, {220, 2, 0x78, 0x34}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(kScreenY + 0x10, c.screen_y);
        wram_word(kLivesShown, c.lives);
        wram_word(HudCounterAttr, c.attr);
        Outcome o = draw();
        // The display sprite is queued in all cases, also where the threshold or a negative number
        // suppresses the digits.
        EXPECT_EQ(seen_names(), Names{"CODE_BBA772"});
        EXPECT_EQ(entries(o), c.oam);
        EXPECT_EQ(o.cpu.db, 0xB8);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

// 42 has two different digits, so the walk passes through the division and both places. The second
// walk enters at the digit code itself, with 3 in A and $DC (220, the lone digit's place) in X.
TEST_F(LivesDisplayTest, EveryBlockResumes) {
    wram_word(kLivesShown, 42);
    expect_every_yield_resumes(lbl::CODE_B88708, far_entry());
    Entry e = near_entry();
    e.a = 3;
    e.x = 0x00DC;
    expect_every_yield_resumes(lbl::CODE_B88789, e);
}

} // namespace
