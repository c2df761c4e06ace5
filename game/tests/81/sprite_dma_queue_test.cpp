// The sprite graphics DMA queue walk: pending entries sent in order by DMA,
// their control words cleared, the walk ended by the first clear control
// word or bounded by the 8-bit index; register writes, VRAM words and the
// blocks' cycle counts.
#include "tilemap_fixture.h"

#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;

// Each test fills queue entries in WRAM, runs the routine from one entry state and checks the
// ordered register writes, the VRAM words and the queue as the walk leaves it. Entries are eight
// bytes from $170F with the control word last, so entry n has its control word at $1715 + 8n:
// $1725 for entry 2.
class SpriteDmaQueueTest : public tilemap_test::TilemapTest {
protected:
    void SetUp() override {
        TilemapTest::SetUp();
        place_listings({"NorSpr_ProcessGraphicsDMAQueue"});
        // With $80 in $2115 the VRAM address steps by one word after each write to $2119, so the
        // byte pairs of a transfer fill consecutive words.
        io_init(0x2115, 0x80);
        // The word at $1E00 + i holds $A000 + i, so a VRAM word shows which source address it came
        // from.
        for (uint16_t i = 0; i < 0x400; i += 2) wram_word(0x1E00 + i, static_cast<uint16_t>(0xA000 + i));
    }
    void entry_words(int n, uint16_t count, uint16_t vram, uint16_t source, uint16_t control) {
        const uint16_t e = static_cast<uint16_t>(0x170F + 8 * n);
        wram_word(e, count);
        wram_word(e + 2, vram);
        wram_word(e + 4, source);
        wram_word(e + 6, control);
    }
    // With data bank $80, absolute addresses reach both the queue, through the low WRAM mirror,
    // and the PPU and DMA registers.
    static Entry entry() {
        Entry e;
        e.jsl = true;
        e.db = 0x80;
        return e;
    }
    // The 16-bit stores show as byte writes, low byte first. The control word's store at $4304
    // spills its high byte into $4305, so the count has to follow it: for control $FF7E and count
    // $0040, $4305 takes $FF and then $40.
    static std::vector<IoWrite> transfer(uint16_t count, uint16_t vram, uint16_t source, uint16_t control) {
        return {{0x4304, uint8_t(control)}, {0x4305, uint8_t(control >> 8)}, {0x4305, uint8_t(count)},
                {0x4306, uint8_t(count >> 8)}, {0x2116, uint8_t(vram)},      {0x2117, uint8_t(vram >> 8)},
                {0x4302, uint8_t(source)},     {0x4303, uint8_t(source >> 8)}, {0x420B, 0x01}};
    }
    // Base cycles of a walk over `n` entries, with the page cycles of the
    // indexed reads past $17FF.
    static uint64_t cycles(int n) {
        uint64_t c = 15 + 9;
        // The entry that ends the walk is read as well, giving n + 1 checks; an empty queue costs
        // 24 + 7 + 1 = 32 cycles.
        for (int k = 0; k <= n; ++k) {
            const uint16_t x = static_cast<uint16_t>((8 * k) & 0xFF);
            c += 7 + ((0x1715 + x) >> 8 != 0x17 ? 1 : 0);
            if (k == n) {
                c += 1; // BPL taken
                break;
            }
            c += 57;
            // For entry 30, X = $F0: $170F + X is $17FF and stays in the page, while $1711 + X and
            // $1713 + X reach $18xx and cost a cycle more each.
            for (uint16_t base : {0x170F, 0x1711, 0x1713}) c += (base + x) >> 8 != 0x17 ? 1 : 0;
        }
        return c;
    }
};

TEST_F(SpriteDmaQueueTest, FixtureHoldsTheListing) {
    routine_test::expect_rom_holds_listings({"NorSpr_ProcessGraphicsDMAQueue"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(SpriteDmaQueueTest, EmptyQueue) {
    entry_words(0, 0x0040, 0x6000, 0x1E00, 0x7F7E);
    entry_words(1, 0x0040, 0x6100, 0x1E00, 0xFF7E); // after the terminator: never read
    Outcome o = run_differential(lbl::NorSpr_ProcessGraphicsDMAQueue, entry());
    // The transfer mode and the $2118 target are written ahead of the first check, so they appear
    // even when nothing is sent.
    EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x4300, 0x01}, {0x4301, 0x18}}));
    EXPECT_EQ(o.cpu.x, 0);
    EXPECT_EQ(o.cpu.y, 1);
    EXPECT_EQ(o.cpu.a, 0x7F7E);
    EXPECT_FALSE(o.cpu.flag_n);
    EXPECT_EQ(word(o, 0x171D), 0xFF7E);
    EXPECT_EQ(run_direct(NorSpr_ProcessGraphicsDMAQueue_M0X0, lbl::NorSpr_ProcessGraphicsDMAQueue, entry()).clocks,
              cycles(0) * 6);
}

TEST_F(SpriteDmaQueueTest, PendingEntriesInOrder) {
    entry_words(0, 0x0040, 0x6000, 0x1E00, 0xFF7E);
    entry_words(1, 0x0020, 0x6100, 0x1E80, 0x8000); // bank $00: the WRAM mirror
    entry_words(2, 0x0020, 0x6200, 0x1F00, 0x7FFF); // bit 15 alone decides: the end
    entry_words(3, 0x0020, 0x6300, 0x1F00, 0x807E);
    Outcome o = run_differential(lbl::NorSpr_ProcessGraphicsDMAQueue, entry());
    std::vector<IoWrite> expected{{0x4300, 0x01}, {0x4301, 0x18}};
    for (const IoWrite& w : transfer(0x0040, 0x6000, 0x1E00, 0xFF7E)) expected.push_back(w);
    for (const IoWrite& w : transfer(0x0020, 0x6100, 0x1E80, 0x8000)) expected.push_back(w);
    EXPECT_EQ(o.io, expected);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(o.vram[0x6000 + i], 0xA000 + 2 * i) << i;
    for (int i = 0; i < 16; ++i) EXPECT_EQ(o.vram[0x6100 + i], 0xA080 + 2 * i) << i;
    EXPECT_EQ(o.vram[0x6200], 0);
    EXPECT_EQ(word(o, 0x1715), 0);
    EXPECT_EQ(word(o, 0x171D), 0);
    EXPECT_EQ(word(o, 0x1725), 0x7FFF);
    EXPECT_EQ(word(o, 0x172D), 0x807E);
    EXPECT_EQ(word(o, 0x170F), 0x0040); // the other words stay
    EXPECT_EQ(word(o, 0x1711), 0x6000);
    EXPECT_EQ(word(o, 0x1713), 0x1E00);
    // X is left at the offset of the entry that ended the walk, 2 x 8.
    EXPECT_EQ(o.cpu.x, 16);
    EXPECT_EQ(run_direct(NorSpr_ProcessGraphicsDMAQueue_M0X0, lbl::NorSpr_ProcessGraphicsDMAQueue, entry()).clocks,
              cycles(2) * 6);
}

// After entry 31 the 8-bit offset wraps from $F8 to 0, and the walk stops there because entry 0's
// control word was cleared when it was sent.
TEST_F(SpriteDmaQueueTest, ThirtyTwoEntriesThenEntryZeroAgain) {
    for (int n = 0; n < 32; ++n) entry_words(n, 0x0002, static_cast<uint16_t>(0x5000 + n), 0x1E00 + 2 * n, 0xFF7E);
    Outcome o = run_differential(lbl::NorSpr_ProcessGraphicsDMAQueue, entry());
    int transfers = 0;
    for (const IoWrite& w : o.io) transfers += w.addr == 0x420B;
    EXPECT_EQ(transfers, 32);
    for (int n = 0; n < 32; ++n) {
        EXPECT_EQ(word(o, 0x1715 + 8 * n), 0) << n;
        EXPECT_EQ(o.vram[0x5000 + n], 0xA000 + 2 * n) << n;
    }
    EXPECT_EQ(o.cpu.x, 0);
    EXPECT_EQ(run_direct(NorSpr_ProcessGraphicsDMAQueue_M0X0, lbl::NorSpr_ProcessGraphicsDMAQueue, entry()).clocks,
              cycles(32) * 6);
}

TEST_F(SpriteDmaQueueTest, EveryYieldResumes) {
    // Each entry sends 16 bytes, or 8 words, to destinations 16 words apart, so no transfer
    // overwrites another.
    for (int n = 0; n < 3; ++n) entry_words(n, 0x0010, static_cast<uint16_t>(0x5000 + 0x10 * n), 0x1E00, 0xFF7E);
    expect_every_yield_resumes(lbl::NorSpr_ProcessGraphicsDMAQueue, entry());
}

} // namespace
