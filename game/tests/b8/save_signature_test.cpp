// The save-RAM signature: the check maps save RAM bytes 0-7 to
// SramSignatureIndex 0, 2 or 4 (0 without a full match of the first entry
// whose first word matches), the writer copies the entry the index selects,
// and both keep the caller's data bank.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/effects_records.h"

#include <array>
#include <cstdint>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;

using Signature = std::array<uint16_t, 4>;

constexpr uint32_t kTable = 0xB891DA;

class SaveSignatureTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        table({{{0x4B51, 0x3152, 0x5653, 0x2E41}, {0x4D52, 0x3244, 0x4E57, 0x2E42}, {0x5A53, 0x3346, 0x4259, 0x2E43}}});
    }
    void table(const std::array<Signature, 3>& entries) {
        for (int k = 0; k < 3; ++k)
            for (int w = 0; w < 4; ++w) rom_word(kTable + 8 * k + 2 * w, entries[k][w]);
        entries_ = entries;
    }
    void save_ram(const Signature& s) {
        for (int w = 0; w < 4; ++w) sram_word(static_cast<uint16_t>(2 * w), s[w]);
    }
    static Entry far(uint8_t db = 0x80) {
        Entry e;
        e.jsl = true;
        e.db = db;
        return e;
    }
    static uint16_t word(const std::vector<uint8_t>& v, uint32_t a) {
        return static_cast<uint16_t>(v[a] | v[a + 1] << 8);
    }
    std::array<Signature, 3> entries_{};
    Outcome written_copy_;
};

TEST_F(SaveSignatureTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_B891FA", "CODE_B891AF"}, [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(SaveSignatureTest, CheckGivesTheIndexOfTheMatchingEntry) {
    struct Case {
        const char* name;
        Signature ram;
        uint16_t index;
    };
    const Case cases[] = {
        {"entry 0", entries_[0], 0},
        {"entry 1", entries_[1], 2},
        {"entry 2", entries_[2], 4},
        {"all zero", {0, 0, 0, 0}, 0},
        {"all $FF", {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}, 0},
        {"entry 2, last word differs", {0x5A53, 0x3346, 0x4259, 0x2E44}, 0},
        {"entry 1, second word differs", {0x4D52, 0x3245, 0x4E57, 0x2E42}, 0},
        {"entry 0, third word differs", {0x4B51, 0x3152, 0x5654, 0x2E41}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        save_ram(c.ram);
        wram_word(wram::SramSignatureIndex, 0x7777);
        Outcome o = run_differential(lbl::CODE_B891FA, far(0x80));
        EXPECT_EQ(word(o.wram, wram::SramSignatureIndex), c.index);
        EXPECT_EQ(o.cpu.db, 0x80);
        for (int w = 0; w < 4; ++w) EXPECT_EQ(word(o.sram, 2 * w), c.ram[w]); // only read
    }
    save_ram(entries_[2]);
    expect_every_yield_resumes(lbl::CODE_B891FA, far(0x00));
    save_ram(entries_[1]);
    expect_every_yield_resumes(lbl::CODE_B891FA, far(0x80));
    save_ram({0, 0, 0, 0});
    expect_every_yield_resumes(lbl::CODE_B891FA, far(0x80));
}

TEST_F(SaveSignatureTest, CheckChargesItsBlocks) {
    // Entry 0 in full: PHB, LDX # (6); LDA long, CMP long,X, BEQ taken (15);
    // three word compares (14 each); TXA, LSR, LSR, STA, BRA (14); PLB, RTL
    // (10): 87 cycles of 6 master clocks in bank $B8.
    save_ram(entries_[0]);
    EXPECT_EQ(run_direct(CODE_B891FA_M0X0, lbl::CODE_B891FA, far()).clocks, 87u * 6u);
    // No match: three first-word compares (14 each), the step to the next
    // entry three times (TXA, CLC, ADC, TAX, CPX: 12, and BNE 3 when taken,
    // 2 the last time), STZ (5), PLB, RTL: 6 + 42 + 44 + 5 + 10 = 107.
    save_ram({0, 0, 0, 0});
    EXPECT_EQ(run_direct(CODE_B891FA_M0X0, lbl::CODE_B891FA, far()).clocks, 107u * 6u);
}

TEST_F(SaveSignatureTest, ASharedFirstWordStopsAtTheFirstEntry) {
    table({{{0x4B51, 0x3152, 0x5653, 0x2E41}, {0x4B51, 0x3244, 0x4E57, 0x2E42}, {0x5A53, 0x3346, 0x4259, 0x2E43}}});
    save_ram(entries_[1]);
    Outcome o = run_differential(lbl::CODE_B891FA, far());
    EXPECT_EQ(word(o.wram, wram::SramSignatureIndex), 0);
}

TEST_F(SaveSignatureTest, WriterCopiesTheSelectedEntry) {
    for (uint16_t index : {0, 1, 2, 4}) {
        SCOPED_TRACE(index);
        wram_word(wram::SramSignatureIndex, index);
        Outcome o = run_differential(lbl::CODE_B891AF, far(0x7E));
        for (uint32_t k = 0; k < 8; ++k) EXPECT_EQ(o.sram[k], rom_byte(kTable + 4 * index + k)) << k;
        EXPECT_EQ(word(o.wram, wram::SramSignatureIndex), index);
        EXPECT_EQ(o.cpu.db, 0x7E);
        expect_every_yield_resumes(lbl::CODE_B891AF, far(0x7E));
    }
    // Index 1 straddles entries 0 and 1: the second half of one, the first half of the other.
    wram_word(wram::SramSignatureIndex, 1);
    Outcome o = run_differential(lbl::CODE_B891AF, far());
    EXPECT_EQ(word(o.sram, 0), entries_[0][2]);
    EXPECT_EQ(word(o.sram, 2), entries_[0][3]);
    EXPECT_EQ(word(o.sram, 4), entries_[1][0]);
    EXPECT_EQ(word(o.sram, 6), entries_[1][1]);
}

TEST_F(SaveSignatureTest, WriterThenCheckGivesTheIndexBack) {
    for (uint16_t index : {0, 2, 4}) {
        SCOPED_TRACE(index);
        wram_word(wram::SramSignatureIndex, index);
        Outcome written = run_differential(lbl::CODE_B891AF, far());
        Entry e = routine_test::continuing(written);
        e.jsl = true;
        written_copy_ = written;
        written_copy_.wram[wram::SramSignatureIndex] = 0x55; // forget it in WRAM
        e.previous = &written_copy_;
        Outcome checked = run_translated(lbl::CODE_B891FA, e);
        EXPECT_EQ(word(checked.wram, wram::SramSignatureIndex), index);
    }
}

} // namespace
