// The map path dots CODE_BCF12C over synthetic path lists (table $BC:F32A)
// and open-path records, with the dot drawer CODE_BCF206 a stub that
// clobbers its scratch words as the real one may. Also the wave lookup
// CODE_BCBCE2 entered by JSR.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/map_links.h"

#include "bus.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
namespace ma = wram::map_anim;

class MapPathDotsTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_BCF12C);
        rom_word(0xBCF32A, 0xF340); // screen 0: empty list
        rom_word(0xBCF340, 0);
        rom_word(0xBCF32C, 0xF350); // screen 1
        const uint16_t list[] = {0x0201, 0xEAEE, 0x0C16, 0xF4BF, 0x0504, 0x0908, 0};
        for (unsigned i = 0; i < std::size(list); ++i) rom_word(0xBCF350 + 2 * i, list[i]);
        // Open: 1 -> 2 (third byte), $EE -> $EA (first), $16 -> $0C (fourth),
        // $BF -> $F4 (second); 4 -> 5 only from 5's side; 8's record has 7.
        record(0x01, {7, 9, 2, 0});
        record(0xEE, {0xEA, 0, 0, 0});
        record(0x16, {0, 0, 0, 0x0C});
        record(0xBF, {3, 0xF4, 0, 0});
        record(0x05, {4, 0, 0, 0});
        record(0x08, {7, 0, 0, 0});
        // The drawer leaves its scratch words changed (DP $4C-$54, $58, $5C)
        // and A, X, Y; it records the pair DP $5A / $56 it was given.
        stub(lbl::CODE_BCF206, StubReturn::kRts, [this](RecompCpu* cpu) {
            pairs_.push_back({bus_read16(cpu, 0, ma::PathNear), bus_read16(cpu, 0, ma::PathFar)});
            for (uint16_t a = 0x4C; a < 0x56; a += 2) bus_write16(cpu, 0, a, 0xDEAD);
            bus_write16(cpu, 0, 0x58, 0xDEAD);
            bus_write16(cpu, 0, 0x5C, 0xDEAD);
            cpu->a = cpu->x = cpu->y = 0xDEAD;
        });
    }
    void record(uint8_t node, std::initializer_list<uint8_t> bytes) {
        uint32_t a = ma::OpenPathLists + 4u * node;
        for (uint8_t b : bytes) wram_byte(a++, b);
    }
    static Entry dots() {
        Entry e;
        e.jsl = true;
        e.db = 0x7E;
        return e;
    }
    std::vector<std::pair<uint16_t, uint16_t>> pairs_;
};

TEST_F(MapPathDotsTest, FixtureHoldsTheListing) {
    routine_test::expect_rom_holds_listings({"CODE_BCF12C"}, [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(MapPathDotsTest, EmptyList) {
    wram_word(ma::MapScreenNumber, 0);
    Outcome o = run_differential(lbl::CODE_BCF12C, dots());
    EXPECT_TRUE(o.calls.empty());
    EXPECT_EQ(o.cpu.db, 0x80);
    EXPECT_EQ(word(o, ma::EnteredFlag), 2);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(MapPathDotsTest, OpenPathsAndChains) {
    wram_word(ma::MapScreenNumber, 1);
    Outcome o = run_differential(lbl::CODE_BCF12C, dots());
    EXPECT_EQ(o.cpu.db, 0x80);
    EXPECT_EQ(word(o, ma::EnteredFlag), 14); // seven words read, the zero one included
    struct Seg {
        uint16_t x, y, a;
    };
    const Seg want[] = {{0x01, 0x02, 0x02}, {0xEE, 0x70, 0x0A}, {0x70, 0x71, 0x0E}, {0x71, 0xEA, 0x12},
                        {0x16, 0x72, 0x02}, {0x72, 0x0C, 0x06}, {0xBF, 0x73, 0x02}, {0x73, 0xF4, 0x06}};
    ASSERT_EQ(o.calls.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(testing::Message() << "segment " << i);
        EXPECT_EQ(o.calls[i].x, want[i].x);
        EXPECT_EQ(o.calls[i].y, want[i].y);
        EXPECT_EQ(o.calls[i].a, want[i].a);
        EXPECT_EQ(o.calls[i].db, 0xBC);
    }
    expect_every_yield_resumes(lbl::CODE_BCF12C, dots());
}

// DP $5A / $56 hold the path's n and m through every segment of a chain,
// whatever the drawer does to its scratch words.
TEST_F(MapPathDotsTest, PairKeptThroughChains) {
    wram_word(ma::MapScreenNumber, 1);
    (void)run_translated(lbl::CODE_BCF12C, dots());
    const std::vector<std::pair<uint16_t, uint16_t>> want = {{0x01, 0x02}, {0xEE, 0xEA}, {0xEE, 0xEA}, {0xEE, 0xEA},
                                                             {0x16, 0x0C}, {0x16, 0x0C}, {0xBF, 0xF4}, {0xBF, 0xF4}};
    EXPECT_EQ(pairs_, want);
}

// CODE_BCBCE2 by JSR: the table word at (A + $40) AND $FF, X its offset.
class MapWaveLookupTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_BCBCE2);
        for (uint32_t n = 0; n < 256; ++n) rom_word(0xBCBCF0 + 2 * n, static_cast<uint16_t>(0x0100 + n));
        rom_word(0xBCBCF0, 0x0000);
        rom_word(0xBCBCF0 + 2 * 63, 0x8123);
    }
};

TEST_F(MapWaveLookupTest, QuarterPeriodAhead) {
    struct Case {
        uint16_t phase, a, x;
    };
    for (const Case& c : {Case{0, 0x0140, 0x80}, Case{0xC0, 0, 0}, Case{0xFF, 0x8123, 0x7E}, Case{0x1C0, 0, 0},
                          Case{0xFFC0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << std::hex << "phase " << c.phase);
        Entry e;
        e.a = c.phase;
        e.y = 0x4321;
        e.flags = 0x01;
        Outcome o = run_differential(lbl::CODE_BCBCE2, e);
        EXPECT_EQ(o.cpu.a, c.a);
        EXPECT_EQ(o.cpu.x, c.x);
        EXPECT_EQ(o.cpu.y, 0x4321);
        EXPECT_FALSE(o.cpu.flag_c);
        EXPECT_EQ(o.cpu.flag_n != 0, (c.a & 0x8000) != 0);
        EXPECT_EQ(o.cpu.flag_z != 0, c.a == 0);
        expect_every_yield_resumes(lbl::CODE_BCBCE2, e);
    }
}

} // namespace
