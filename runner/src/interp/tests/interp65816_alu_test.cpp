// The shared ALU header as translated routines use it: included first (it must
// stand alone), called on plain values in fixed widths.
#include "interp/alu65816.h"

#include <gtest/gtest.h>

namespace {

// One row holds the arguments of a call and the result it must give. Rows are filled by position
// and the numbers share one type, so reordering these fields changes what the rows mean without a
// compile error.
struct AluCase {
    const char* name;
    AluResult (*fn)(uint32_t, uint32_t, uint32_t, uint32_t);
    // For the subtractions a carry of 1 means no borrow: 46-12 with carry 1 gives 34, while 32-02
    // with carry 0 takes one more and gives 29.
    uint32_t a, m, carry, decimal;
    // Flags are compared as plain 0 or 1, so a function that returned a masked bit such as 0x80
    // for n would fail.
    uint32_t value, n, v, z, c;
};

// Decimal cases are the documented examples of the decimal steps.
const AluCase kCases[] = {
    {"adc8 bin 7F+01", alu_adc8, 0x7F, 0x01, 0, 0, 0x80, 1, 1, 0, 0},
    {"adc8 bin FF+01", alu_adc8, 0xFF, 0x01, 0, 0, 0x00, 0, 0, 1, 1},
    {"adc8 dec 99+01", alu_adc8, 0x99, 0x01, 0, 1, 0x00, 0, 0, 1, 1},
    {"adc8 dec 58+46+1", alu_adc8, 0x58, 0x46, 1, 1, 0x05, 0, 1, 0, 1},
    {"adc8 dec 50+50", alu_adc8, 0x50, 0x50, 0, 1, 0x00, 0, 1, 1, 1},
    {"sbc8 dec 00-01", alu_sbc8, 0x00, 0x01, 1, 1, 0x99, 1, 0, 0, 0},
    {"sbc8 dec 46-12", alu_sbc8, 0x46, 0x12, 1, 1, 0x34, 0, 0, 0, 1},
    {"sbc8 dec 32-02 borrow", alu_sbc8, 0x32, 0x02, 0, 1, 0x29, 0, 0, 0, 1},
    {"sbc8 bin 80-01 overflow", alu_sbc8, 0x80, 0x01, 1, 0, 0x7F, 0, 1, 0, 1},
    {"adc16 dec 9999+0001", alu_adc16, 0x9999, 0x0001, 0, 1, 0x0000, 0, 0, 1, 1},
    {"adc16 dec 0999+0001+1", alu_adc16, 0x0999, 0x0001, 1, 1, 0x1001, 0, 0, 0, 0},
    {"sbc16 dec 1000-0001", alu_sbc16, 0x1000, 0x0001, 1, 1, 0x0999, 0, 0, 0, 1},
    {"sbc16 bin 0000-0001", alu_sbc16, 0x0000, 0x0001, 1, 0, 0xFFFF, 1, 0, 0, 0},
    {"adc16 bin 7FFF+0001", alu_adc16, 0x7FFF, 0x0001, 0, 0, 0x8000, 1, 1, 0, 0},
};

TEST(Alu65816, AddSubtractTable) {
    for (const AluCase& k : kCases) {
        // The loop shares its checks between the rows, so the trace is what names the failing row.
        SCOPED_TRACE(k.name);
        const AluResult r = k.fn(k.a, k.m, k.carry, k.decimal);
        EXPECT_EQ(r.value, k.value);
        EXPECT_EQ(r.n, k.n);
        EXPECT_EQ(r.v, k.v);
        EXPECT_EQ(r.z, k.z);
        EXPECT_EQ(r.c, k.c);
    }
}

// Inputs outside the width are ignored, so callers may pass whole registers.
TEST(Alu65816, EightBitFormsIgnoreHighBytes) {
    // Only 0x7F + 0x01 may count here, which gives 0x80.
    const AluResult a = alu_adc8(0xAB7F, 0xCD01, 0, 0);
    EXPECT_EQ(a.value, 0x80);
    EXPECT_EQ(alu_sbc8(0x1200, 0xFF01, 1, 1).value, 0x99);
    // The low bytes are equal, so z and c are 1; a compare of the whole words would borrow and
    // clear both.
    const AluResult c = alu_cmp8(0x1280, 0x3480);
    EXPECT_EQ(c.z, 1);
    EXPECT_EQ(c.c, 1);
    // If bit 8 leaked in, this would give 0x81.
    EXPECT_EQ(alu_lsr8(0xFF02).value, 0x01);
    EXPECT_EQ(alu_ror8(0x0100, 1).value, 0x80);
    EXPECT_EQ(alu_ror8(0x0100, 1).c, 0);
}

// Operands are picked so that a result bit and a flag come from different places.
TEST(Alu65816, ShiftsCompareIncBitTsbTrb) {
    // Bit 15 leaves into the carry and the carry passed in enters bit 0, so 0x8000 becomes 0x0001.
    AluResult r = alu_rol16(0x8000, 1);
    EXPECT_EQ(r.value, 0x0001);
    EXPECT_EQ(r.c, 1);
    EXPECT_EQ(r.n, 0);
    r = alu_asl8(0x40);
    EXPECT_EQ(r.value, 0x80);
    EXPECT_EQ(r.n, 1);
    EXPECT_EQ(r.c, 0);
    r = alu_dec16(0x0000);
    EXPECT_EQ(r.value, 0xFFFF);
    EXPECT_EQ(r.n, 1);
    r = alu_inc8(0xFF);
    EXPECT_EQ(r.value, 0x00);
    EXPECT_EQ(r.z, 1);
    r = alu_cmp16(0x1000, 0x2000);
    EXPECT_EQ(r.c, 0);
    EXPECT_EQ(r.n, 1);
    // z comes from the AND of the operands, but n and v are bits 15 and 14 of the second operand
    // alone.
    r = alu_bit16(0x0001, 0xC000);
    EXPECT_EQ(r.z, 1);
    EXPECT_EQ(r.n, 1);
    EXPECT_EQ(r.v, 1);
    r = alu_tsb(0x0F, 0xF1, 0);
    EXPECT_EQ(r.value, 0xFF);
    EXPECT_EQ(r.z, 0);
    // z tests the AND of the operands, not the stored value: 0x0F00 & 0x00F0 is 0, so z is 1
    // although 0x00F0 is left.
    r = alu_trb(0x0F00, 0x00F0, 1);
    EXPECT_EQ(r.value, 0x00F0);
    EXPECT_EQ(r.z, 1);
}

// The forms with a run-time width agree with the fixed-width forms.
TEST(Alu65816, WidthDispatchMatchesFixedForms) {
    const uint32_t values[] = {0x0000, 0x0001, 0x0009, 0x007F, 0x0080, 0x0099, 0x00FF,
                               0x0100, 0x7FFF, 0x8000, 0x9999, 0xFFFF};
    auto same = [](AluResult x, AluResult y) {
        return x.value == y.value && x.n == y.n && x.v == y.v && x.z == y.z && x.c == y.c;
    };
    for (uint32_t a : values)
        for (uint32_t m : values)
            for (uint32_t k = 0; k < 4; ++k) {
                // k counts through the four pairs of carry and decimal; k = 2 is carry 0, decimal
                // 1.
                const uint32_t c = k & 1, d = k >> 1;
                // The last argument picks the width, 0 for 8 bits and 1 for 16. Values such as
                // 0x00FF are not valid decimal digits, so with d set this asks only for agreement
                // between the forms.
                EXPECT_TRUE(same(alu_adc(a, m, c, d, 0), alu_adc8(a, m, c, d)));
                EXPECT_TRUE(same(alu_adc(a, m, c, d, 1), alu_adc16(a, m, c, d)));
                EXPECT_TRUE(same(alu_sbc(a, m, c, d, 0), alu_sbc8(a, m, c, d)));
                EXPECT_TRUE(same(alu_sbc(a, m, c, d, 1), alu_sbc16(a, m, c, d)));
                EXPECT_TRUE(same(alu_cmp(a, m, 1), alu_cmp16(a, m)));
                EXPECT_TRUE(same(alu_rol(a, c, 0), alu_rol8(a, c)));
                EXPECT_TRUE(same(alu_ror(a, c, 1), alu_ror16(a, c)));
            }
}

} // namespace
