// The level-start WRAM clear CODE_BCB781 over WramClearList ($BC:B7A0).
#include "routine_harness.h"
#include "wram/camera_zones.h"

#include <utility>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::word;

class WramClearListTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_BCB781);
        // A nonzero pattern on both sides of the cleared ranges shows where each clear begins and
        // ends.
        for (uint16_t a = 0x0FF0; a < 0x1120; a += 2) wram_word(a, 0xA5A5);
        // The last two words of the low 8 KiB differ from each other and from the pattern, so
        // clearing $1FFE can be told from clearing $1FFC.
        wram_word(0x1FFC, 0x1111);
        wram_word(0x1FFE, 0x2222);
    }
    // Writes the list as the routine reads it: a start and a byte length per entry, then one end
    // word in place of a start. The end word can be chosen because values other than $FFFF end the
    // list too.
    void list(const std::vector<std::pair<uint16_t, uint16_t>>& entries, uint16_t end = 0xFFFF) {
        uint32_t a = wram::kWramClearList;
        for (const auto& [start, length] : entries) {
            rom_word(a, start);
            rom_word(a + 2, length);
            a += 4;
        }
        rom_word(a, end);
    }
    static Entry entry() {
        Entry e;
        e.jsl = true;
        e.db = 0x7E;
        e.x = 0x4444;
        return e;
    }
};

// The end word is read and nothing else happens: A holds it, Y still points at the list's start
// and X is untouched.
TEST_F(WramClearListTest, EmptyList) {
    list({});
    Outcome o = run_differential(lbl::CODE_BCB781, entry());
    EXPECT_EQ(o.cpu.y, 0xB7A0);
    EXPECT_EQ(o.cpu.x, 0x4444);
    EXPECT_EQ(o.cpu.a, 0xFFFF);
    EXPECT_EQ(o.cpu.db, 0x7E);
    EXPECT_EQ(word(o, 0x1000), 0xA5A5);
}

TEST_F(WramClearListTest, EntriesInOrder) {
    // Length 7 clears three words, $1010-$1015, and drops the odd byte. Clearing $1100 twice does
    // no harm, and the end word $8000 shows that $FFFF is not required.
    list({{0x1000, 4}, {0x1010, 7}, {0x1020, 6}, {0x1FFE, 2}, {0x1100, 2}, {0x1100, 4}}, 0x8000);
    Outcome o = run_differential(lbl::CODE_BCB781, entry());
    const struct {
        uint16_t addr, value;
    } words[] = {{0x0FFE, 0xA5A5}, {0x1000, 0}, {0x1002, 0}, {0x1004, 0xA5A5}, {0x1010, 0}, {0x1014, 0},
                 {0x1016, 0xA5A5}, {0x1020, 0}, {0x1024, 0}, {0x1026, 0xA5A5}, {0x1FFC, 0x1111}, {0x1FFE, 0},
                 {0x1100, 0}, {0x1102, 0}, {0x1104, 0xA5A5}};
    for (const auto& w : words) EXPECT_EQ(word(o, w.addr), w.value) << std::hex << w.addr;
    EXPECT_EQ(o.cpu.a, 0x8000);
    // X stops just past the last word cleared, $1100 + 4.
    EXPECT_EQ(o.cpu.x, 0x1104);
    EXPECT_EQ(o.cpu.y, 0xB7A0 + 4 * 6);
    EXPECT_EQ(o.cpu.db, 0x7E);
}

TEST_F(WramClearListTest, DataBankRestoredWhateverItWas) {
    list({{0x1000, 2}});
    for (uint8_t db : {0x00, 0x80, 0xBC, 0x7F}) {
        Entry e = entry();
        e.db = db;
        EXPECT_EQ(run_differential(lbl::CODE_BCB781, e).cpu.db, db);
    }
}

// A length of 0 or 1 gives no word to clear: the entry is passed over (the
// console's loop would run through 65,536 words of bank $00), on both sides
// (the mend at the clear loop's head).
TEST_F(WramClearListTest, EntryOfNoWordClearsNothing) {
    for (uint16_t length : {0, 1}) {
        SCOPED_TRACE(length);
        list({{0x1000, length}, {0x1100, 2}});
        Outcome o = run_differential(lbl::CODE_BCB781, entry());
        EXPECT_EQ(word(o, 0x1000), 0xA5A5);
        EXPECT_EQ(word(o, 0x1002), 0xA5A5);
        EXPECT_EQ(word(o, 0x0FFE), 0xA5A5);
        EXPECT_EQ(word(o, 0x1100), 0);
        EXPECT_EQ(word(o, 0x1102), 0xA5A5);
        // Y has passed both entries, so the empty one did not end the list.
        EXPECT_EQ(o.cpu.y, 0xB7A0 + 8);
        // A clear running on through bank $00 would reach the hardware registers and leave
        // accesses here.
        EXPECT_TRUE(o.io.empty());
        expect_every_yield_resumes(lbl::CODE_BCB781, entry());
    }
}

TEST_F(WramClearListTest, ResumesFromEveryYield) {
    list({{0x1000, 0x40}, {0x1100, 4}});
    expect_every_yield_resumes(lbl::CODE_BCB781, entry());
}

} // namespace
