// Map screen set-up entries: the second entry, which places both heroes'
// map sprites at the entrance's map position and runs on into the body.
#include "routine_harness.h"

#include <cstdint>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;

// What the stubbed body adds to the run's clocks: the stub's return,
// interpreted with the console's memory timing (the opcode from fast ROM, 6;
// each byte pulled from WRAM, 8; the other cycles, 6).
constexpr uint64_t kRtsStubClocks = 6 + 2 * 8 + 3 * 6;

class MapScreenEntriesTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_80E2E4});
        stub(lbl::CODE_80E37B, StubReturn::kRts); // the shared body
    }
    // Entrance `n`: x byte and y byte of the two per-entrance tables; the
    // byte after each (read as the word's high byte) is not zero, so the
    // mask shows.
    // From entrance $0AB5 on, both reads carry into bank $BD, whose low
    // 8 KiB are the WRAM mirror: the bytes then come from WRAM.
    void entrance(uint16_t n, uint8_t x, uint8_t y) {
        wram_word(0x003E, n);
        if (0xBCF54B + n >= 0xBD0000) {
            wram_word(0xBCF54B + n - 0xBD0000, static_cast<uint16_t>(0xA500 | x));
            wram_word(0xBCF64B + n - 0xBD0000, static_cast<uint16_t>(0x5A00 | y));
            return;
        }
        rom(0xBCF54B + n, {x, 0xA5});
        rom(0xBCF64B + n, {y, 0x5A});
    }
    Entry entry;
};

TEST_F(MapScreenEntriesTest, SecondEntryHeroWordsTable) {
    struct Case {
        uint16_t selector, map, flags;
        uint16_t w1105, w1107;
        uint64_t cycles;
    };
    // Paths: E2E4 (bit 0 clear: 11) ; E2FE 10 (+1 equal) ; E306 19 or E314
    // 16 ; E320 6 (+1 non-zero) ; E324 30 when map 0 ; E338 10 (+1 bit 4
    // clear) ; E340 30 when bit 4 set ; E354 55.
    const Case cases[] = {
        {1, 3, 0x0000, 0x001E, 0x001C, 11 + 11 + 16 + 7 + 11 + 55},
        {1, 0, 0x0000, 0x001A, 0x0018, 11 + 11 + 16 + 6 + 30 + 11 + 55},
        {1, 3, 0x0010, 0x0022, 0x0020, 11 + 11 + 16 + 7 + 10 + 30 + 55},
        {1, 0, 0x0010, 0x001E, 0x001C, 11 + 11 + 16 + 6 + 30 + 10 + 30 + 55},
        {0, 3, 0x0000, 0x001C, 0x001E, 11 + 10 + 19 + 7 + 11 + 55},
        {2, 0, 0x00EF, 0x0018, 0x001A, 11 + 10 + 19 + 6 + 30 + 11 + 55},
        {0x0101, 3, 0x0010, 0x0020, 0x0022, 11 + 10 + 19 + 7 + 10 + 30 + 55},
        {0xFFFF, 0, 0xFFFF, 0x001C, 0x001E, 11 + 10 + 19 + 6 + 30 + 10 + 30 + 55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.selector << " " << c.map << " " << c.flags);
        wram_word(0x0579, 0x0000); // no second hero
        wram_word(0x056F, c.selector);
        wram_word(0x0002, c.map);
        wram_word(0x057D, c.flags);
        wram_word(0x0D47, 0x1111);
        wram_word(0x0C6B, 0x2222);
        wram_word(0x0B8F, 0x3333);
        entrance(0x0021, 0x40, 0x70);
        Outcome o = run_differential(lbl::CODE_80E2E4, entry);
        EXPECT_EQ(word(o, 0x1105), c.w1105);
        EXPECT_EQ(word(o, 0x1107), c.w1107);
        EXPECT_EQ(word(o, 0x0D47), 0x1111) << "bit 0 clear: slot offset 2 keeps its record";
        EXPECT_EQ(word(o, 0x0C6B), 0x2222);
        EXPECT_EQ(word(o, 0x0B8F), 0x3333);
        EXPECT_EQ(word(o, 0x0B19), 0x0048);
        EXPECT_EQ(word(o, 0x0B1B), 0x0038);
        EXPECT_EQ(word(o, 0x0BC1), 0x0170);
        EXPECT_EQ(word(o, 0x0BC3), 0x0170);
        ASSERT_EQ(call_names(o), (std::vector<std::string>{"CODE_80E37B"}));
        EXPECT_EQ(o.calls[0].a, 0x0170) << "the y word in A for the body";
        EXPECT_EQ(o.calls[0].x, 0x0021);
        EXPECT_EQ(o.calls[0].s, 0x01FD) << "the body runs in the entry's frame";
        Outcome d = run_direct(CODE_80E2E4_M0X0, lbl::CODE_80E2E4, entry);
        EXPECT_EQ(d.result, 0);
        EXPECT_EQ(d.clocks, c.cycles * 6 + kRtsStubClocks);
    }
}

TEST_F(MapScreenEntriesTest, SecondEntrySecondHeroAndPositions) {
    struct Case {
        uint16_t entrance;
        uint8_t x, y;
        uint16_t x0, x2, y_word;
        bool carry;
    };
    const Case cases[] = {
        {0x0005, 0x80, 0x00, 0x0088, 0x0078, 0x0100, false},
        {0x00FF, 0x03, 0xFF, 0x000B, 0xFFFB, 0x01FF, true}, // x byte below 8: wraps, C set by the +$10
        {0x0000, 0x07, 0x20, 0x000F, 0xFFFF, 0x0120, true},
        {0x0AB5, 0x10, 0x30, 0x0018, 0x0008, 0x0130, false}, // both reads carry into bank $BD (WRAM $0000, $0100)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entrance);
        wram_word(0x0579, 0x8001);
        wram_word(0x056F, 0x0001);
        wram_word(0x0002, 0x0001);
        wram_word(0x057D, 0x0000);
        entrance(c.entrance, c.x, c.y);
        Outcome o = run_differential(lbl::CODE_80E2E4, entry);
        EXPECT_EQ(word(o, 0x0D47), 0x0012);
        EXPECT_EQ(word(o, 0x0C6B), 0x2C20);
        EXPECT_EQ(word(o, 0x0B8F), 0x0100);
        EXPECT_EQ(word(o, 0x0B19), c.x0);
        EXPECT_EQ(word(o, 0x0B1B), c.x2);
        EXPECT_EQ(word(o, 0x0BC1), c.y_word);
        EXPECT_EQ(word(o, 0x0BC3), c.y_word);
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].a, c.y_word);
        EXPECT_EQ(o.calls[0].x, c.entrance);
        EXPECT_EQ((o.calls[0].p & 0x01) != 0, c.carry);
        Outcome d = run_direct(CODE_80E2E4_M0X0, lbl::CODE_80E2E4, entry);
        EXPECT_EQ(d.clocks, (10 + 24 + 11 + 16 + 7 + 11 + 55) * 6u + kRtsStubClocks);
        expect_every_yield_resumes(lbl::CODE_80E2E4, entry);
    }
    // Direct page off a page boundary: one cycle more at $E320 and at $E354.
    Entry off = entry;
    off.d = 0x0001;
    wram_word(0x0001 + 0x02, 0x0001);
    wram_word(0x0001 + 0x3E, 0x0005);
    EXPECT_EQ(run_direct(CODE_80E2E4_M0X0, lbl::CODE_80E2E4, off).clocks, (10 + 24 + 11 + 16 + 8 + 11 + 56) * 6u + kRtsStubClocks);
}

} // namespace
