// The scripted-sequence start and advance entries, with the step fetch's
// bytes in the fixture (it runs in the interpreter).
#include "tilemap_fixture.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;

// A sequence is a table of step addresses: $050A holds the table's address, $050C the step index
// and $0508 the fetched step. Starts set the first two and fetch; advances raise the index and
// fetch.
class SequenceEntriesTest : public tilemap_test::TilemapTest {
protected:
    void SetUp() override {
        TilemapTest::SetUp();
        place_listings({"CODE_8081C1", "CODE_8081C5", "CODE_8081C9", "CODE_8081D1", "CODE_8081D4"});
        // Eight distinct step words, $8200, $8211 up to $8277, so that a fetch from a wrong index
        // shows in its value.
        for (int i = 0; i < 8; ++i) rom_word(0x8081E3 + 2 * i, static_cast<uint16_t>(0x8200 + 0x11 * i));
    }
    static Entry entry(bool jsl, uint16_t a = 0) {
        Entry e;
        e.jsl = jsl;
        e.a = a;
        // A marker the entries must leave alone; the start test checks that Y comes back with it.
        e.y = 0x7777;
        return e;
    }
};

TEST_F(SequenceEntriesTest, FixtureHoldsTheListings) {
    routine_test::expect_rom_holds_listings({"CODE_8081C1", "CODE_8081C5", "CODE_8081C9"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(SequenceEntriesTest, StartsFetchTheFirstStep) {
    for (bool far : {false, true}) {
        SCOPED_TRACE(far ? "far" : "near");
        wram_word(0x050C, 5); // a restart discards the old index
        // The far entry needs a three-byte return frame and the near one two bytes, so the label
        // and the frame kind must change together.
        Outcome o = run_differential(far ? lbl::CODE_8081C5 : lbl::CODE_8081C9, entry(far, 0x81E5));
        EXPECT_EQ(word(o, 0x050A), 0x81E5);
        EXPECT_EQ(word(o, 0x050C), 0);
        EXPECT_EQ(word(o, 0x0508), 0x8211);
        EXPECT_EQ(o.cpu.a, 0x8211);
        EXPECT_EQ(o.cpu.x, 0x81E5);
        EXPECT_EQ(o.cpu.y, 0x7777);
        // N follows the fetched word: $8211 has bit 15 set.
        EXPECT_TRUE(o.cpu.flag_n);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(SequenceEntriesTest, AdvancesFetchTheNextStep) {
    wram_word(0x050A, 0x81E3);
    // With n = 1 the index becomes 2, the address $81E3 + 4 = $81E7 and the step $8222. n = 6
    // reaches the last word the fixture placed.
    for (uint16_t n : {0, 1, 6}) {
        SCOPED_TRACE(n);
        wram_word(0x050C, n);
        Outcome o = run_differential(lbl::CODE_8081C1, entry(true));
        EXPECT_EQ(word(o, 0x050C), n + 1);
        EXPECT_EQ(word(o, 0x0508), 0x8200 + 0x11 * (n + 1));
        EXPECT_EQ(o.cpu.x, 0x81E3 + 2 * (n + 1));
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    // No bound: the address wraps at $10000 into bank $00's low WRAM.
    wram_word(0x050A, 0xFFFE);
    // The index is raised to 1 before the fetch, so the address is $FFFE + 2, which 16 bits cut to
    // $0000.
    wram_word(0x050C, 0);
    wram_word(0x0000, 0x1357);
    Outcome o = run_differential(lbl::CODE_8081C1, entry(true));
    EXPECT_EQ(word(o, 0x0508), 0x1357);
    EXPECT_EQ(o.cpu.x, 0x0000);
}

TEST_F(SequenceEntriesTest, EveryYieldResumes) {
    expect_every_yield_resumes(lbl::CODE_8081C5, entry(true, 0x81E9));
    expect_every_yield_resumes(lbl::CODE_8081C9, entry(false, 0x81E3));
    expect_every_yield_resumes(lbl::CODE_8081C1, entry(true));
}

} // namespace
