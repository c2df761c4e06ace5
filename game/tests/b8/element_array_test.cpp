// The level-start element set-up: the set-up words, the records decoded
// from the list entries, the column decoder with its masks, the strips and
// both link passes against the links' definition (empty list, one strip,
// all decreasing, equal PosY, the synthetic three-strip level), the cut at
// the array's capacity, the forced yields and a build over frames of the
// frame loop. Every build runs translated and interpreted, compared.
#include "tests/b8/element_array_fixture.h"

#include "snes/system/console.h"
#include "wram/effects_records.h"
#include "wram/vblank_hud.h"

#include <algorithm>
#include <string>

namespace {

using namespace element_fixture;
using namespace wram;

const Shape kOneColumn{1, 1, {0x1234}};
constexpr uint32_t kListEndTest = 0xB8B5DB; // the load of an entry's low word: a stop at every element

// The column words of n columns by the decoding rule: the stream's bits, from
// bit 0 of each word up, enter the register Q (first the mask) at bit 15; a
// bit that leaves bit 0 completes a column, whose word is Q, and Q starts
// again from the mask.
std::vector<uint16_t> decoded(uint16_t mask, const std::vector<uint16_t>& stream, size_t n) {
    std::vector<uint16_t> words;
    uint16_t q = mask;
    for (uint16_t w : stream) {
        for (int bit = 0; bit < 16 && words.size() < n; ++bit) {
            const bool out = q & 1;
            q = static_cast<uint16_t>((w >> bit & 1) << 15 | q >> 1);
            if (out) {
                words.push_back(q);
                q = mask;
            }
        }
    }
    return words;
}

TEST_F(ElementArrayTest, SetUpWords) {
    for (uint16_t scene : {uint16_t{7}, uint16_t{3}}) {
        for (uint16_t bits : {uint16_t{0x0600}, uint16_t{0}}) {
            SCOPED_TRACE(scene * 0x10000 + bits);
            palette_bits_ = bits;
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
            ASSERT_EQ(call_names(o), std::vector<std::string>{"CODE_BDF1F0"});
            EXPECT_EQ(o.calls[0].a, 0x86F2);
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
    // Mask code 0 reads the routine's own last two bytes.
    const uint16_t own = static_cast<uint16_t>(rom_byte(wram::kElementColumnMasks) |
                                               rom_byte(wram::kElementColumnMasks + 1) << 8);
    const struct {
        const char* what;
        Shape shape;
        std::vector<uint16_t> words;
    } cases[] = {
        {"$8000: 16 bits a column", {2, 1, {0xBEEF, 0x1357}}, {0xBEEF, 0x1357}},
        {"1: one bit a column", {4, 2, {0x0005}}, {0x8000, 0x0000, 0x8000, 0x0000}},
        {"$4000: 15 bits a column, the rest carried over", {2, 3, {0xFFFF, 0x0001}}, {0xFFFE, 0x0006}},
        {"code 0 reads $B8:B7AD", {2, 0, {0x00FF, 0x5555}}, decoded(own, {0x00FF, 0x5555}, 2)},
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

// Scenario: oversize data is cut at the capacity (the mend, on both sides)
// and the link passes finish.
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
        SCOPED_TRACE("column words that end at $7E:FFFF: the next element finds no room");
        std::vector<Element> wide;
        for (int i = 0; i < 24; ++i) wide.push_back({static_cast<uint16_t>(8 * i), 0x10, 0});
        wide.push_back({0x100, 0x20, 1}); // 24 columns: the words end at $FFFF
        wide.push_back({0x108, 0x20, 2});
        level(wide, {{255, 1, std::vector<uint16_t>(255, 0xAAAA)}, {24, 1, std::vector<uint16_t>(24, 0x5555)},
                     kOneColumn});
        wram_word(0x0000, 0xA55A);
        Outcome o = build();
        expect_link_invariants(o, 25);
        EXPECT_EQ(word(o, 0x7EFFFE), 0x5555);
        EXPECT_EQ(word(o, 0x53), 0x0000);
        EXPECT_EQ(word(o, 0x0000), 0xA55A); // no column word wrapped to $7E:0000
    }
    {
        SCOPED_TRACE("a shape of no columns");
        std::vector<Element> e{{0, 8, 0}, {8, 8, 1}, {16, 16, 0}};
        level(e, {kOneColumn, {0, 1, {0xFFFF}}});
        Outcome o = build();
        expect_link_invariants(o, 1);
    }
}

// Forced yields: stopped at any block (the set-up, the list-end test of each
// element, the decoder's bits, the terminator and both link passes) and
// resumed in the interpreter, the build ends as the uninterrupted run does;
// so does one cut by a shape of no columns, whose mend is asked again where
// the interpreter resumes at its site.
TEST_F(ElementArrayTest, EveryYieldResumes) {
    {
        SCOPED_TRACE("three elements in two strips");
        level({{0, 0x40}, {8, 0x30}, {16, 0x50}}, {kOneColumn});
        std::vector<uint32_t> stops;
        for (const auto& p : yield_points(lbl::CODE_B8B580, entry())) stops.push_back(p.block);
        EXPECT_EQ(stops.front(), lbl::CODE_B8B580.addr);
        EXPECT_EQ(std::count(stops.begin(), stops.end(), kListEndTest), 4);
        expect_every_yield_resumes(lbl::CODE_B8B580, entry());
    }
    {
        SCOPED_TRACE("cut at a shape of no columns");
        level({{0, 8, 0}, {8, 8, 1}, {16, 16, 0}}, {kOneColumn, {0, 1, {0xFFFF}}});
        expect_every_yield_resumes(lbl::CODE_B8B580, entry());
    }
}

// The largest build, 255 elements, as the frame loop runs it: the frame
// entries return with the build stopped inside it, and the state at its end
// is the uninterrupted run's.
TEST_F(ElementArrayTest, ALargeBuildRunsOverFramesOfTheFrameLoop) {
    std::vector<Element> many;
    for (int i = 0; i < 300; ++i)
        many.push_back({static_cast<uint16_t>(8 * (i % 40)), static_cast<uint16_t>(8 * (i % 7))});
    level(many, {kOneColumn});
    const Outcome whole = run_translated(lbl::CODE_B8B580, entry());
    ASSERT_GT(whole.clocks, kClocksPerFrame);
    const routine_test::FrameRun run = run_scheduled_frames(lbl::CODE_B8B580, entry(), kClocksPerFrame, 20);
    EXPECT_TRUE(run.returned);
    EXPECT_GE(run.frames, 2);
    EXPECT_EQ(run.stops.size(), static_cast<size_t>(run.frames - 1));
    expect_same_state(whole, run.outcome, "CODE_B8B580 over the frame loop");
    expect_link_invariants(run.outcome, 255);
}

} // namespace
