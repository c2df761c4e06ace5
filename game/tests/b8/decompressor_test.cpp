// The graphics decompressor of bank $B8: GFX_DecompressToWRAM (long entry)
// and its body CODE_B89700, unpacking a compressed block into the staging
// buffer at $7E:79FC.
#include "listing_check.h"
#include "routine_harness.h"

#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;

constexpr uint32_t kStaging = 0x79FC; // WRAM offset of $7E:79FC

class DecompressorTest : public routine_test::RoutineTest {
protected:
    // A block at bank:addr: the 128-byte dictionary (entries given from 0,
    // the rest zero) and the command stream from offset $80.
    void block(uint8_t bank, uint16_t addr, std::vector<uint16_t> dict, std::vector<uint8_t> stream) {
        std::vector<uint8_t> bytes(0x80, 0);
        for (size_t i = 0; i < dict.size(); ++i) {
            bytes[2 * i] = static_cast<uint8_t>(dict[i]);
            bytes[2 * i + 1] = static_cast<uint8_t>(dict[i] >> 8);
        }
        bytes.insert(bytes.end(), stream.begin(), stream.end());
        place(bank, addr, bytes);
    }
    // Bytes at bank:addr onward, running on into the next bank past $FFFF.
    void place(uint8_t bank, uint16_t addr, const std::vector<uint8_t>& bytes) {
        uint32_t a = static_cast<uint32_t>(bank) << 16 | addr;
        for (uint8_t b : bytes) rom(a++, {b});
    }
    static Entry source(uint8_t bank, uint16_t addr, bool jsl = false) {
        Entry e;
        e.a = 0xAB00 | bank; // only the low byte is the bank
        e.y = addr;
        e.x = 0x5555;
        e.db = 0x80;
        e.jsl = jsl;
        return e;
    }
    static std::vector<uint8_t> staging(const Outcome& o, size_t n) {
        std::vector<uint8_t> v;
        for (size_t i = 0; i < n; ++i) v.push_back(o.wram[(kStaging + i) & 0x1FFFF]);
        return v;
    }
};

TEST_F(DecompressorTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"GFX_DecompressToWRAM", "CODE_B89700"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

// The worked example: literal, run, copy, dictionary word, overlapping copy.
TEST_F(DecompressorTest, WorkedExampleThroughTheLongEntry) {
    block(0xC1, 0x2000, {0x1234},
          {0x03, 0xAA, 0xBB, 0xCC, 0x42, 0x00, 0x84, 0x01, 0x00, 0xC0, 0x84, 0x0A, 0x00, 0x00});
    wram_byte(0xF9, 0x77);
    wram_byte(0xF6, 0x66);
    wram_byte(0xFC, 0x99);
    Entry e = source(0xC1, 0x2000, true);
    Outcome o = run_differential(lbl::GFX_DecompressToWRAM, e);
    EXPECT_EQ(staging(o, 15), (std::vector<uint8_t>{0xAA, 0xBB, 0xCC, 0x00, 0x00, 0xBB, 0xCC, 0x00, 0x00, 0x34, 0x12,
                                                     0x12, 0x12, 0x12, 0x12}));
    EXPECT_EQ(o.cpu.x, 15);
    EXPECT_EQ(o.cpu.y, 0x2000 + 0x0D);
    EXPECT_EQ(o.cpu.db, 0x80);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    EXPECT_FALSE(o.cpu.flag_m);
    EXPECT_FALSE(o.cpu.flag_x);
    EXPECT_EQ(o.cpu.a & 0xFF, 0x00);
    EXPECT_EQ(o.wram[0xF7], 0x02); // the last run count
    EXPECT_EQ(o.wram[0xF8], 0x00);
    EXPECT_EQ(o.wram[0xF9], 0x04); // the last copy count
    EXPECT_EQ(o.wram[0xFA] | o.wram[0xFB] << 8, 0x2000);
    EXPECT_EQ(o.wram[0xF6], 0x66);
    EXPECT_EQ(o.wram[0xFC], 0x99);
    expect_every_yield_resumes(lbl::GFX_DecompressToWRAM, e);
    // The body alone, by JSR.
    Outcome body = run_differential(lbl::CODE_B89700, source(0xC1, 0x2000));
    EXPECT_EQ(staging(body, 15), staging(o, 15));
    expect_every_yield_resumes(lbl::CODE_B89700, source(0xC1, 0x2000));
}

TEST_F(DecompressorTest, EdgeBlocks) {
    struct Case {
        const char* what;
        std::vector<uint16_t> dict;
        std::vector<uint8_t> stream;
        uint16_t x, y_advance;
        size_t check;
        std::vector<uint8_t> out; // the first `check` bytes written
        uint8_t f9;               // $F9 after the run (it starts at $77)
    };
    std::vector<uint8_t> lit63(64);
    lit63[0] = 0x3F;
    for (int i = 1; i <= 63; ++i) lit63[i] = static_cast<uint8_t>(i);
    lit63.push_back(0x00);
    std::vector<uint8_t> out63;
    for (int i = 1; i <= 63; ++i) out63.push_back(static_cast<uint8_t>(i));
    const Case cases[] = {
        {"empty block", {}, {0x00}, 0, 0, 0, {}, 0x77},
        {"literal of 63", {}, lit63, 63, 64, 63, out63, 0x77},
        {"dictionary entry 63", std::vector<uint16_t>(64, 0xBEEF), {0xFF, 0x00}, 2, 1, 2, {0xEF, 0xBE}, 0x77},
        {"copy from X - 1 repeats the last byte", {}, {0x01, 0x5A, 0x83, 0x00, 0x00, 0x00}, 4, 5, 4,
         {0x5A, 0x5A, 0x5A, 0x5A}, 0x03},
        {"copy from X reads what the buffer held", {}, {0x01, 0x5A, 0x82, 0x01, 0x00, 0x00}, 3, 5, 3,
         {0x5A, 0xEE, 0xEE}, 0x02},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        block(0xC1, 0x4000, c.dict, c.stream);
        for (int i = 0; i < 8; ++i) wram_byte(0x7E0000 + kStaging + i, 0xEE);
        wram_byte(0xF9, 0x77);
        Outcome o = run_differential(lbl::CODE_B89700, source(0xC1, 0x4000));
        EXPECT_EQ(o.cpu.x, c.x);
        EXPECT_EQ(o.cpu.y, 0x4000 + c.y_advance);
        EXPECT_EQ(staging(o, c.check), c.out);
        EXPECT_EQ(o.wram[0xF9], c.f9);
    }
}

// A run of count 0 writes 65,536 bytes: the output index wraps to 0 and the
// buffer reaches $7F:79FB.
TEST_F(DecompressorTest, RunOfCountZeroWrites65536Bytes) {
    block(0xC1, 0x0000, {}, {0x40, 0x3C, 0x00});
    wram_byte(0x7F79FC, 0x11); // $7F:79FC, just past the wrapped output
    Outcome o = run_differential(lbl::CODE_B89700, source(0xC1, 0x0000));
    EXPECT_EQ(o.cpu.x, 0);
    EXPECT_EQ(o.wram[kStaging], 0x3C);
    EXPECT_EQ(o.wram[0xFFFF], 0x3C);
    EXPECT_EQ(o.wram[0x10000], 0x3C);
    EXPECT_EQ(o.wram[0x179FB], 0x3C);
    EXPECT_EQ(o.wram[0x179FC], 0x11);
    EXPECT_EQ(o.wram[0xF7] | o.wram[0xF8] << 8, 0);
}

// A copy of count 0 moves 256 bytes.
TEST_F(DecompressorTest, CopyOfCountZeroMoves256Bytes) {
    std::vector<uint8_t> stream;
    for (int k = 0; k < 4; ++k) {
        stream.push_back(0x3F);
        for (int i = 0; i < 63; ++i) stream.push_back(static_cast<uint8_t>(k * 63 + i));
    }
    stream.insert(stream.end(), {0x04, 0xFC, 0xFD, 0xFE, 0xFF}); // 256 literal bytes 0..255
    stream.insert(stream.end(), {0x80, 0x00, 0x00, 0x00});
    block(0xC1, 0x0000, {}, stream);
    Outcome o = run_differential(lbl::CODE_B89700, source(0xC1, 0x0000));
    EXPECT_EQ(o.cpu.x, 512);
    for (int i = 0; i < 256; ++i) EXPECT_EQ(o.wram[kStaging + 256 + i], i) << i;
    EXPECT_EQ(o.wram[0xF9], 0x00);
}

// Output index $8604 lies at $7F:0000.
TEST_F(DecompressorTest, OutputIndex8604IsInBank7F) {
    std::vector<uint8_t> stream;
    for (int k = 0; k < 134; ++k) stream.insert(stream.end(), {0x80, 0x00, 0x00}); // 134 x 256 = $8600
    stream.insert(stream.end(), {0x04, 0x11, 0x22, 0x33, 0x44, 0x01, 0x55, 0x00});
    block(0xC1, 0x0000, {}, stream);
    Outcome o = run_differential(lbl::CODE_B89700, source(0xC1, 0x0000));
    EXPECT_EQ(o.cpu.x, 0x8605);
    EXPECT_EQ(o.wram[0xFFFF], 0x44);  // index $8603
    EXPECT_EQ(o.wram[0x10000], 0x55); // index $8604 at $7F:0000
}

// The stream runs on into the next bank; dictionary reads wrap in bank B.
TEST_F(DecompressorTest, BankCrossings) {
    {
        SCOPED_TRACE("stream from $C2:FF80 into $C3:0000");
        std::vector<uint8_t> stream;
        for (int k = 0; k < 2; ++k) {
            stream.push_back(0x3F);
            for (int i = 0; i < 63; ++i) stream.push_back(static_cast<uint8_t>(0x40 + i));
        }
        stream.insert(stream.end(), {0xC0, 0x00}); // at $C3:0000, $C3:0001
        block(0xC2, 0xFF00, {0x7788}, stream);
        Outcome o = run_differential(lbl::CODE_B89700, source(0xC2, 0xFF00));
        EXPECT_EQ(o.cpu.x, 128);
        EXPECT_EQ(o.wram[kStaging + 126], 0x88);
        EXPECT_EQ(o.wram[kStaging + 127], 0x77);
        EXPECT_EQ(o.cpu.y, 0xFF81); // S + $81: the end byte at $C3:0001
    }
    {
        SCOPED_TRACE("dictionary entry 63 of S = $FFC0 read at $C2:003E");
        rom(0xC2003E, {0x21, 0x43});
        place(0xC3, 0x0040, {0xFF, 0x00});
        Outcome o = run_differential(lbl::CODE_B89700, source(0xC2, 0xFFC0));
        EXPECT_EQ(o.cpu.x, 2);
        EXPECT_EQ(o.wram[kStaging], 0x21);
        EXPECT_EQ(o.wram[kStaging + 1], 0x43);
    }
}

// Block cycle counts, 6 clocks per cycle in bank $B8 with FastROM.
TEST_F(DecompressorTest, ClocksFollowTheBlockCycles) {
    struct Case {
        const char* what;
        std::vector<uint8_t> stream;
        uint64_t cycles;
    };
    const Case cases[] = {
        // $9700, $970E + taken BEQ, $9728
        {"empty block", {0x00}, 27 + 6 + 1 + 13},
        // ... $9713, $971C, $9720 + taken BEQ, $977B, $970E + taken BEQ, $9728
        {"one dictionary word", {0xC0, 0x00}, 27 + 6 + 13 + 4 + 5 + 49 + 7 + 13},
        // ... $9713, $971C + taken BEQ, $9754, $9766 once, $9778, end
        {"copy of one byte", {0x81, 0x00, 0x00, 0x00}, 27 + 6 + 13 + 5 + 32 + 35 + 8 + 7 + 13},
        // ... $9713 + taken BEQ, $9743, $9744 twice (one taken BNE), $9752, end
        {"literal of two bytes", {0x02, 0x01, 0x02, 0x00}, 27 + 6 + 14 + 3 + 23 + 1 + 23 + 3 + 7 + 13},
        // ... $971C, $9720, $9724 + taken BEQ, $972C, $9738 three times (two taken BNE), $9740, end
        {"run of three bytes", {0x43, 0x09, 0x00}, 27 + 6 + 13 + 4 + 4 + 5 + 22 + 33 + 2 + 8 + 7 + 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        block(0xC1, 0x0000, {}, c.stream); // stream reads stay in page $00
        Outcome o = run_direct(CODE_B89700_M0X0, lbl::CODE_B89700, source(0xC1, 0x0000));
        EXPECT_EQ(o.clocks, c.cycles * 6);
    }
    block(0xC1, 0x0000, {}, {0x00});
    Outcome o = run_direct(GFX_DecompressToWRAM_M0X0, lbl::GFX_DecompressToWRAM, source(0xC1, 0x0000, true));
    EXPECT_EQ(o.clocks, (6 + 27 + 6 + 1 + 13 + 6) * 6);
}

} // namespace
