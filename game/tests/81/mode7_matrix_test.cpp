// The sine and cosine multiplies over the PPU's multiplier (CODE_81CCA5,
// CODE_81CCC2 with the quarter-turn entry CODE_81CCDF and the factor fetch
// CODE_81CCE2), the 16-bit reading of their tail (bank_81_CCE3) and the
// mode-7 matrix (CODE_81CC64, CODE_81CC34), on a synthetic SineByteTable.
#include "hdma_effects_support.h"
#include "listing_image.h"
#include "routine_harness.h"

#include "snes/system/console.h"
#include "snes/ppu/ppu.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;

constexpr uint32_t kSine = 0x81CCED; // SineByteTable

class Mode7MatrixTest : public hdma_effects::EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        rom_listings({lbl::CODE_81CC34, lbl::CODE_81CC64, lbl::CODE_81CCA5, lbl::CODE_81CCC2, lbl::CODE_81CCDF,
                      lbl::CODE_81CCE2, lbl::bank_81_CCE3});
        for (int i = 0; i < 256; ++i) {
            long v = std::lround(127.0 * std::sin(6.283185307179586 * i / 256.0));
            sine_.push_back(static_cast<uint8_t>(v));
        }
        sine_[0x00] = 0x30; // cosine of $C0
        sine_[0x3F] = 0x7E; // cosine of $FF
        sine_[0x10] = 0x80; // -128: cosine of $D0
        sine_[0x11] = 0x01; // 1: cosine of $D1
        sine_[0x12] = 0x00; // 0: cosine of $D2
        sine_[0x13] = 0xFF; // -1: cosine of $D3
        rom(kSine, sine_);
    }
    static int8_t factor(uint8_t f) { return static_cast<int8_t>(f); }
    // The product of the 8-bit path: X:Y = bits 7-22, carry = bit 23.
    struct Product {
        uint8_t x, y;
        bool carry;
    };
    static Product product(int16_t m, uint8_t f) {
        const uint32_t p = static_cast<uint32_t>(static_cast<int32_t>(m) * factor(f)) & 0xFFFFFF;
        return {static_cast<uint8_t>(p >> 15), static_cast<uint8_t>(p >> 7), (p >> 23) != 0};
    }
    // The 16-bit result word of a multiply (factor 1 at index $40: unchanged).
    uint16_t times(uint16_t m, uint8_t index) const {
        if (index == 0x40) return m;
        const Product p = product(static_cast<int16_t>(m), sine_[index]);
        return static_cast<uint16_t>(p.x << 8 | p.y);
    }
    static Entry narrow(uint8_t angle, uint16_t m) {
        Entry e;
        e.m8 = e.x8 = true;
        e.a = angle;
        e.x = m >> 8;
        e.y = m & 0xFF;
        return e;
    }
    std::vector<uint8_t> sine_;
};

TEST_F(Mode7MatrixTest, CosineWithEightBitRegisters) {
    const struct {
        const char* what;
        uint8_t angle;
        uint16_t m;
    } cases[] = {
        {"angle $C0 uses entry $00", 0xC0, 0x1234}, {"angle $FF uses entry $3F", 0xFF, 0x0100},
        {"$8000 x $80 = $400000", 0xD0, 0x8000},    {"-1 x 1", 0xD1, 0xFFFF},
        {"a factor 0", 0xD2, 0x7654},               {"a multiplicand 0", 0xC0, 0x0000},
        {"a negative product", 0xD3, 0x0123},       {"angle $10", 0x10, 0x4000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Entry e = narrow(c.angle, c.m);
        Outcome o = run_differential(lbl::CODE_81CCC2, e);
        const Product p = product(static_cast<int16_t>(c.m), sine_[(c.angle + 0x40) & 0xFF]);
        EXPECT_EQ(o.cpu.x, p.x);
        EXPECT_EQ(o.cpu.y, p.y);
        EXPECT_EQ(o.cpu.a & 0xFF, p.x);
        EXPECT_EQ(o.cpu.flag_c != 0, p.carry);
        EXPECT_EQ(o.cpu.flag_n != 0, (p.x & 0x80) != 0); // bit 22 of the product
        EXPECT_EQ(o.cpu.flag_z != 0, p.x == 0);
        EXPECT_EQ(run_direct(CODE_81CCC2_M1X1, lbl::CODE_81CCC2, e).clocks,
                  (14 + 4 + 4 + 9 + 6 + 2 + 26 + 6) * 6u); // with the tail's blocks
        expect_every_yield_resumes(lbl::CODE_81CCC2, e);
    }
    // The documented products.
    Outcome o = run_direct(CODE_81CCC2_M1X1, lbl::CODE_81CCC2, narrow(0xD0, 0x8000));
    EXPECT_EQ(o.cpu.x << 8 | o.cpu.y, 0x8000);
    EXPECT_FALSE(o.cpu.flag_c);
    o = run_direct(CODE_81CCC2_M1X1, lbl::CODE_81CCC2, narrow(0xD1, 0xFFFF));
    EXPECT_EQ(o.cpu.x << 8 | o.cpu.y, 0xFFFF);
    EXPECT_TRUE(o.cpu.flag_c);
}

TEST_F(Mode7MatrixTest, TheFactorOne) {
    // Cosine of 0 (index $40) with 8-bit registers, and through the interpreter the sine of $40.
    Entry e = narrow(0x00, 0x9ABC);
    e.flags = 0x80; // N set before: the compare clears it
    Outcome o = run_differential(lbl::CODE_81CCC2, e);
    EXPECT_EQ(o.cpu.x, 0x9A);
    EXPECT_EQ(o.cpu.y, 0xBC);
    EXPECT_EQ(o.cpu.a & 0xFF, 0x40);
    EXPECT_TRUE(o.cpu.flag_c);
    EXPECT_TRUE(o.cpu.flag_z);
    EXPECT_FALSE(o.cpu.flag_n);
    EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x211B, 0xBC}, {0x211B, 0x9A}})); // $211C not written
    EXPECT_EQ(run_direct(CODE_81CCC2_M1X1, lbl::CODE_81CCC2, e).clocks, (14 + 4 + 4 + 1 + 6 + 2 + 1 + 6) * 6u);
    expect_every_yield_resumes(lbl::CODE_81CCC2, e);

    Outcome s = run_interpreted(lbl::CODE_81CCA5, narrow(0x40, 0x9ABC));
    EXPECT_EQ(s.cpu.x, 0x9A);
    EXPECT_EQ(s.cpu.y, 0xBC);
    EXPECT_TRUE(s.cpu.flag_c);
}

TEST_F(Mode7MatrixTest, SixteenBitIndexRegisters) {
    // M1X0: X low : Y high reaches the PPU; the result words carry A's high byte; the table index
    // takes the whole accumulator.
    Entry e;
    e.m8 = true;
    e.a = 0x00D0; // cosine index $10: -128
    e.x = 0x1280;
    e.y = 0x00AB;
    Outcome o = run_differential(lbl::CODE_81CCC2, e);
    const Product p = product(static_cast<int16_t>(0x8000), 0x80);
    EXPECT_EQ(o.cpu.y, p.y);
    EXPECT_EQ(o.cpu.x, p.x);
    EXPECT_EQ(o.io[0].value, 0xAB); // Y low to $211B, Y high to $211C, X low to $211B, X high to $211C
    EXPECT_EQ(o.io[1].addr, 0x211C);
    EXPECT_EQ(console->ppu->m7_matrix[0], static_cast<int16_t>(0x8000)); // M7A = X low : Y high
    EXPECT_EQ(run_direct(CODE_81CCC2_M1X0, lbl::CODE_81CCC2, e).clocks, (16 + 4 + 4 + 9 + 6 + 2 + 26 + 6) * 6u);
    expect_every_yield_resumes(lbl::CODE_81CCC2, e);

    // With A's high byte $34 the cosine index $34C0 passes $81:FFFF: the factor is read at $82:01AD,
    // the low-WRAM mirror.
    wram_byte(0x01AD, 0x02);
    e.a = 0x3480;
    o = run_differential(lbl::CODE_81CCC2, e);
    const Product q = product(static_cast<int16_t>(0x8000), 0x02);
    EXPECT_EQ(o.cpu.y, 0x3400 | q.y);
    EXPECT_EQ(o.cpu.x, 0x3400 | q.x);
    expect_every_yield_resumes(lbl::CODE_81CCC2, e);
}

TEST_F(Mode7MatrixTest, SineWithSixteenBitRegisters) {
    // The M0X0 reading: CODE_81CCE2_M0X0 (CMP #$F040, ASL $AA, the word at $81:CCED + X) always returns
    // carry clear, so the multiply follows with the word stores and reads of its widths.
    Entry e;
    e.a = 0x0040;
    e.x = 0x0010; // the word at $81:CCFD: entries $10 and $11, factor -128
    e.y = 0x3456;
    e.flags = 0x01;
    wram_word(0xAA, 0xC001);
    Outcome o = run_differential(lbl::CODE_81CCA5, e);
    EXPECT_EQ(word(o, 0xAA), 0x8002);
    const uint16_t a = static_cast<uint16_t>(sine_[0x10] | sine_[0x11] << 8);
    const int32_t m = static_cast<int16_t>(0x1034); // X low : Y high
    const uint32_t pr = static_cast<uint32_t>(m * static_cast<int8_t>(a & 0xFF)) & 0xFFFFFF;
    const uint16_t w1 = pr & 0xFFFF, w2 = (pr >> 8) & 0xFFFF, w3 = (pr >> 16) & 0xFF;
    const unsigned c1 = w1 >> 15;
    const uint16_t y = static_cast<uint16_t>(w2 << 1 | c1);
    const unsigned c2 = w2 >> 15;
    EXPECT_EQ(o.cpu.y, y);
    EXPECT_EQ(o.cpu.x, static_cast<uint16_t>(w3 << 1 | c2));
    EXPECT_FALSE(o.cpu.flag_c);
    EXPECT_EQ(o.io[4], (IoWrite{0x211C, static_cast<uint8_t>(a)})); // the factor word: $211C and $211D
    EXPECT_EQ(o.io[5], (IoWrite{0x211D, static_cast<uint8_t>(a >> 8)}));
    EXPECT_EQ(run_direct(CODE_81CCA5_M0X0, lbl::CODE_81CCA5, e).clocks, (16 + 24 + 2 + 30 + 6) * 6u);
    expect_every_yield_resumes(lbl::CODE_81CCA5, e);
}

// The 16-bit reading of the cosine's tail: CODE_81CCDF_M0X0 adds $C940 and runs on into the RTI at
// $81:CCE3, which takes the JSR's return address low byte ($CA) as P and pulls four bytes; the kit's RTI
// returns 0 to its translated caller, so this chain is checked against the statements, not the
// interpreter.
TEST_F(Mode7MatrixTest, TheSixteenBitTailChain) {
    Entry e;
    e.a = 0x0010;
    e.x = 0x0012;
    e.y = 0x3456;
    Outcome o = run_direct(CODE_81CCC2_M0X0, lbl::CODE_81CCC2, e);
    EXPECT_EQ(o.result, 0);
    // P = $CA after the RTI: carry clear (the multiply follows), decimal set, V set, M = X = 0.
    EXPECT_TRUE(o.cpu.flag_d);
    EXPECT_TRUE(o.cpu.flag_v);
    EXPECT_FALSE(o.cpu.flag_i);
    EXPECT_FALSE(o.cpu.flag_m);
    EXPECT_FALSE(o.cpu.flag_x);
    EXPECT_EQ(o.wram[0x01FC], 0xCA); // the return address the JSR at $81:CCC8 pushed
    EXPECT_EQ(o.wram[0x01FD], 0xCC);
    // The word store of the factor word (A + $C940 in decimal mode never happened: the RTI came first).
    ASSERT_GE(o.io.size(), 6u);
    EXPECT_EQ(o.io[4].addr, 0x211C);
    EXPECT_EQ(o.io[5].addr, 0x211D);
    // S ended two bytes above its value before the JSR ($01FD): the RTS at $81:CCDE found S = entry S + 2,
    // pulled the two bytes above and, with no label at the address they make, left S = entry S + 2.
    EXPECT_EQ(o.cpu.s, 0x01FF);
    EXPECT_EQ(o.cpu.pb, 0x81);

    // bank_81_CCE3 alone, entered with an interrupt frame: P from the frame, four bytes pulled.
    Entry i;
    i.interrupt = true;
    i.s = 0x01F0;
    wram_byte(0x01F1, 0xC5);
    wram_byte(0x01F2, 0x03);
    wram_byte(0x01F3, 0xFF);
    wram_byte(0x01F4, 0x81);
    Outcome r = run_direct(bank_81_CCE3_M0X0, lbl::bank_81_CCE3, i);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.cpu.s, 0x01F4);
    EXPECT_TRUE(r.cpu.flag_c);
    EXPECT_TRUE(r.cpu.flag_n);
    EXPECT_TRUE(r.cpu.flag_v);
    EXPECT_TRUE(r.cpu.flag_i);
    EXPECT_FALSE(r.cpu.flag_m);
    EXPECT_EQ(r.clocks, 7 * 6u);

    // The wide ADC's operand takes the byte at $81:CCE2 (CODE_81CCE2's first): the quarter-turn
    // entry's own listing holds it, so the load-time check compares it for this routine too.
    const ListingSpan tail = listing_chunks("CODE_81CCDF");
    ASSERT_EQ(tail.count, 1u);
    EXPECT_EQ(tail.first->addr24, 0x81CCDFu);
    EXPECT_EQ(tail.first->len, 4u);
    EXPECT_EQ(tail.first->bytes[3], 0xC9);
}

TEST_F(Mode7MatrixTest, TheMatrixOfOneAngleAndScalePair) {
    const struct {
        const char* what;
        uint8_t angle;
        uint16_t first, second;
    } cases[] = {
        {"angle $10", 0x10, 0x0180, 0xFF00}, {"angle 0", 0x00, 0x0123, 0x0456},
        {"angle $40", 0x40, 0x0100, 0x0200}, {"angle $C0", 0xC0, 0xFFFF, 0x0001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(0xE1, c.second);
        wram_word(0xE3, c.first);
        wram_byte(0xEB, c.angle);
        wram_byte(0xEC, 0x5A);
        Entry e;
        e.jsl = true;
        Outcome o = run_differential(lbl::CODE_81CC34, e);
        const uint8_t cos_index = static_cast<uint8_t>(c.angle + 0x40);
        const uint16_t m7a = times(c.first, cos_index), m7b = times(c.first, c.angle);
        const uint16_t m7c = static_cast<uint16_t>(0 - times(c.second, c.angle)), m7d = times(c.second, cos_index);
        EXPECT_EQ(word(o, 0xED), m7a);
        EXPECT_EQ(word(o, 0xE9), m7b);
        EXPECT_EQ(word(o, 0xE7), m7c);
        EXPECT_EQ(word(o, 0xE5), m7d);
        EXPECT_EQ(word(o, 0xE1), c.second); // inputs unchanged with 8-bit index registers
        EXPECT_EQ(word(o, 0xE3), c.first);
        EXPECT_EQ(o.wram[0xEB], c.angle);
        EXPECT_EQ(o.wram[0xEC], 0x5A);
        ASSERT_GE(o.io.size(), 8u);
        const std::vector<IoWrite> last(o.io.end() - 8, o.io.end());
        std::vector<IoWrite> want;
        const std::pair<uint16_t, uint16_t> matrix[] = {{0x211B, m7a}, {0x211C, m7b}, {0x211D, m7c}, {0x211E, m7d}};
        for (auto [reg, value] : matrix) {
            want.push_back({reg, static_cast<uint8_t>(value)});
            want.push_back({reg, static_cast<uint8_t>(value >> 8)});
        }
        EXPECT_EQ(last, want);
        EXPECT_EQ(console->ppu->m7_matrix[3], static_cast<int16_t>(m7d));
        EXPECT_FALSE(o.cpu.flag_m);
        EXPECT_FALSE(o.cpu.flag_x);
        expect_every_yield_resumes(lbl::CODE_81CC34, e);
    }
}

TEST_F(Mode7MatrixTest, TheMatrixWorkerAtBothIndexWidths) {
    wram_word(0xE1, 0x0200);
    wram_word(0xE3, 0x0100);
    wram_byte(0xEB, 0x20);
    wram_word(0xE5, 0x1111);
    for (bool x8 : {true, false}) {
        SCOPED_TRACE(x8 ? "M1X1" : "M1X0");
        Entry e;
        e.m8 = true;
        e.x8 = x8;
        Outcome o = run_differential(lbl::CODE_81CC64, e);
        if (x8) {
            EXPECT_EQ(word(o, 0xED), times(0x0100, 0x60));
            EXPECT_EQ(o.cpu.x << 8 | o.cpu.y, word(o, 0xE5));
        } else {
            // Words: Y from $E3-$E4, X from $E4-$E5, and X's high byte lands in $EF, then $EB.
            EXPECT_EQ(o.wram[0xEF], 0x00);
        }
        expect_every_yield_resumes(lbl::CODE_81CC64, e);
    }
}

} // namespace
