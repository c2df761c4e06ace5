// The level-start element set-up: the set-up words, the records decoded
// from the list entries, the column decoder with its masks, the strips and
// both link passes against the links' definition (empty list, one strip,
// all decreasing, equal PosY, the synthetic three-strip level), and the cut
// at the array's capacity.
#include "tests/b8/element_array_fixture.h"

#include "wram/effects_records.h"
#include "wram/vblank_hud.h"

namespace {

using namespace element_fixture;
using namespace wram;

const Shape kOneColumn{1, 1, {0x1234}};

TEST_F(ElementArrayTest, SetUpWords) {
    for (uint16_t scene : {uint16_t{7}, uint16_t{3}}) {
        for (uint16_t bits : {uint16_t{0x0600}, uint16_t{0}}) {
            SCOPED_TRACE(scene * 0x10000 + bits);
            palette_bits_ = bits;
            palette_ids_.clear();
            level({}, {});
            wram_word(SceneMode, scene);
            for (uint16_t a = 0x36B3; a < 0x36DD; a += 2) wram_word(0x7F0000u + a, 0xA5A5);
            wram_word(PublishedAttributes, 0x1111);
            wram_word(LivesDisplaySlot, 0xFFFE);
            wram_word(BuddyTokenDisplaySlot, 0x0030);
            wram_word(ElementGroupMask, 0x0302);
            wram_word(ElementCursor, 0x0040);
            Outcome o = build();
            EXPECT_EQ(word(o, ElementDrawBase), scene == 7 ? 0x61E0 : 0x71E0);
            EXPECT_EQ(palette_ids_, std::vector<uint16_t>{0x86F2});
            EXPECT_EQ(word(o, HudCounterAttr), bits | 0x3000);
            for (uint32_t a = 0x7F36B5; a <= 0x7F36DA; ++a) EXPECT_EQ(o.wram[a - 0x7E0000], 0) << std::hex << a;
            EXPECT_EQ(o.wram[0x7F36B4 - 0x7E0000], 0xA5);
            EXPECT_EQ(o.wram[0x7F36DB - 0x7E0000], 0xA5);
            EXPECT_EQ(word(o, PublishedAttributes), 0);
            EXPECT_EQ(word(o, LivesDisplaySlot), 0);
            EXPECT_EQ(word(o, BuddyTokenDisplaySlot), 0);
            EXPECT_EQ(word(o, LevelNumber), 3);
            EXPECT_EQ(word(o, ElementGroupMask), 0x0301); // a byte store
            EXPECT_EQ(word(o, ElementCursor), 0);
            EXPECT_EQ(o.cpu.db, 0xB8);
            EXPECT_EQ(o.cpu.s, 0x01FF);
            // An empty list: the terminator alone, at offset 0, its links 0; the words stay at $D000.
            const Record t = record(o, 0);
            EXPECT_EQ(t.pos_x, 0xFFFF);
            EXPECT_EQ(t.pos_y, 0);
            EXPECT_EQ(t.column_words, 0);
            EXPECT_EQ(t.prev, 0);
            EXPECT_EQ(t.next, 0);
            EXPECT_EQ(word(o, 0x53), 0xD000);
        }
    }
}

TEST_F(ElementArrayTest, RecordsFromTheListEntries) {
    level({{0x3FF8, 0x0008, 1, true}, {0x0010, 0x3FF8, 0, false}, {0x0100, 0x0100, 1, false}},
          {kOneColumn, {3, 1, {0x1111, 0x2222, 0x3333}}});
    Outcome o = build();
    const Record a = record(o, 0), b = record(o, 16), c = record(o, 32);
    EXPECT_EQ(a.pos_x, 0x3FF8);
    EXPECT_EQ(a.pos_y, 0x0008);
    EXPECT_EQ(a.group_bits, 2);
    EXPECT_EQ(a.column_bytes, 6);
    EXPECT_EQ(a.width, 24);
    EXPECT_EQ(a.column_words, 0xD000);
    EXPECT_EQ(b.pos_x, 0x0010);
    EXPECT_EQ(b.pos_y, 0x3FF8);
    EXPECT_EQ(b.group_bits, 1);
    EXPECT_EQ(b.column_bytes, 2);
    EXPECT_EQ(b.width, 8);
    EXPECT_EQ(b.column_words, 0xD006);
    EXPECT_EQ(c.column_words, 0xD008);
    // The same shape twice: the same words at another address.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(word(o, 0x7ED000 + 2 * i), 0x1111 * (i + 1));
        EXPECT_EQ(word(o, 0x7ED008 + 2 * i), 0x1111 * (i + 1));
    }
    EXPECT_EQ(word(o, 0x7ED006), 0x1234);
    EXPECT_EQ(word(o, 0x53), 0xD00E);
}

TEST_F(ElementArrayTest, ColumnMasks) {
    // Stream bits from bit 0 up, each entering the column register at bit 15.
    rom_word(wram::kElementColumnMasks, 0x2000); // the word of mask code 0 (the routine's own bytes)
    const struct {
        const char* what;
        Shape shape;
        std::vector<uint16_t> words;
    } cases[] = {
        {"$8000: 16 bits a column", {2, 1, {0xBEEF, 0x1357}}, {0xBEEF, 0x1357}},
        {"1: one bit a column", {4, 2, {0x0005}}, {0x8000, 0x0000, 0x8000, 0x0000}},
        {"$4000: 15 bits a column, the rest carried over", {2, 3, {0xFFFF, 0x0001}}, {0xFFFE, 0x0006}},
        {"code 0 reads $B8:B7AD", {1, 0, {0x00FF}}, {0x03FC}},
        {"bits 6-7 of the code byte are ignored", {1, 0xC1, {0x4321}}, {0x4321}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        level({{0, 8, 0, false}, {8, 8, 0, false}}, {c.shape});
        Outcome o = build();
        for (int e = 0; e < 2; ++e) {
            for (size_t i = 0; i < c.words.size(); ++i)
                EXPECT_EQ(word(o, 0x7ED000 + 2 * (e * c.words.size() + i)), c.words[i]) << e << " " << i;
        }
    }
}

TEST_F(ElementArrayTest, StripsAndLinks) {
    const struct {
        const char* what;
        std::vector<Element> elements;
    } cases[] = {
        {"one element", {{0, 0x40}}},
        {"one strip, equal PosY stays in it", {{0, 0x10}, {8, 0x10}, {16, 0x20}, {24, 0x20}}},
        {"all decreasing: strips of one", {{0, 0x40}, {8, 0x30}, {16, 0x20}, {24, 0x10}}},
        {"the synthetic level: three strips, equal and decreasing PosY",
         {{0x000, 0x000}, {0x000, 0x100}, {0x000, 0x100}, {0x000, 0x300},
          {0x100, 0x080}, {0x100, 0x100}, {0x100, 0x280}, {0x100, 0x400},
          {0x200, 0x000}, {0x200, 0x200}, {0x200, 0x600}}},
        {"a later strip above and below every PosY of the one before",
         {{0, 0x200}, {8, 0x210}, {16, 0x100}, {24, 0x300}, {32, 0x180}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        level(c.elements, {kOneColumn});
        Outcome o = build();
        expect_link_invariants(o, static_cast<int>(c.elements.size()));
        EXPECT_EQ(word(o, ElementCursor), 0);
    }
}

TEST_F(ElementArrayTest, TheLinksOfTheSyntheticLevel) {
    // Strip 0: 0-3 (PosY 0, $100, $100, $300); strip 1: 4-7 ($80, $100, $280, $400); strip 2: 8-10.
    level({{0x000, 0x000}, {0x000, 0x100}, {0x000, 0x100}, {0x000, 0x300}, {0x100, 0x080}, {0x100, 0x100},
           {0x100, 0x280}, {0x100, 0x400}, {0x200, 0x000}, {0x200, 0x200}, {0x200, 0x600}},
          {kOneColumn});
    Outcome o = build();
    const uint16_t prev[11] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0x00, 0x20, 0x20, 0x30, 0x40, 0x50, 0x70};
    const uint16_t next[11] = {0x40, 0x40, 0x40, 0x40, 0x80, 0x80, 0x80, 0x90, 0xB0, 0xB0, 0xB0};
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(record(o, static_cast<uint16_t>(16 * i)).prev, prev[i]);
        EXPECT_EQ(record(o, static_cast<uint16_t>(16 * i)).next, next[i]);
    }
    EXPECT_EQ(record(o, 0xB0).prev, 0x80);
}

// Scenario: oversize data is cut at the capacity and the link passes finish.
TEST_F(ElementArrayTest, OversizeLevelsAreCutAtTheCapacity) {
    {
        SCOPED_TRACE("300 elements: 255 and the terminator");
        std::vector<Element> many;
        for (int i = 0; i < 300; ++i)
            many.push_back({static_cast<uint16_t>(8 * (i % 40)), static_cast<uint16_t>(8 * (i % 7))});
        level(many, {kOneColumn});
        Outcome o = build();
        expect_link_invariants(o, 255);
        EXPECT_EQ(word(o, 0x53), 0xD000 + 2 * 255);
    }
    {
        SCOPED_TRACE("column words past $7E:FFFF");
        std::vector<uint16_t> stream(255 * 16 / 16, 0xAAAA);
        std::vector<Element> wide;
        for (int i = 0; i < 30; ++i)
            wide.push_back({static_cast<uint16_t>(8 * i), static_cast<uint16_t>(0x10 * (i % 3))});
        level(wide, {{255, 1, stream}});
        Outcome o = build();
        expect_link_invariants(o, 24); // 24 x 510 bytes end at $FFD0; the 25th would pass $FFFF
        EXPECT_EQ(word(o, 0x53), 0xD000 + 24 * 510);
    }
    {
        SCOPED_TRACE("a shape of no columns");
        std::vector<Element> e{{0, 8, 0}, {8, 8, 1}, {16, 16, 0}};
        level(e, {kOneColumn, {0, 1, {0xFFFF}}});
        Outcome o = build();
        expect_link_invariants(o, 1);
    }
}

TEST_F(ElementArrayTest, YieldsOnlyAtItsEntry) {
    level({{0, 0x40}, {8, 0x30}, {16, 0x50}}, {kOneColumn});
    Entry e;
    e.jsl = true;
    std::vector<uint32_t> stops;
    for (const auto& p : yield_points(lbl::CODE_B8B580, e)) stops.push_back(p.block);
    EXPECT_EQ(stops, std::vector<uint32_t>{lbl::CODE_B8B580.addr});
    Outcome whole = build();
    Outcome first = run_translated(lbl::CODE_B8B580, e, 1);
    EXPECT_EQ(first.stop_pc, lbl::CODE_B8B580.addr);
    for (int k = 1; k < 5; ++k) {
        Outcome cut = run_translated(lbl::CODE_B8B580, e, whole.cpu.master_clock * k / 5 + 1);
        expect_same_state(whole, cut, "CODE_B8B580", false);
    }
}

} // namespace
