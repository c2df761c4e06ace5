// Arithmetic of the firmware-free DSP-1 commands.
#include <gtest/gtest.h>

#include <vector>

#include "snes/coproc/dsp1/dsp1_internal.h"

namespace {

// A given proj selects the entry point that carries projection state, and a null one selects the
// stateless entry point. The 0xDEAD fill makes an output word that was counted but not written
// show up in the comparison. A refusal fails the test and yields an empty vector.
std::vector<uint16_t> run(uint8_t code, std::vector<uint16_t> in, Dsp1Projection* proj = nullptr) {
    uint16_t out[4] = {0xDEAD, 0xDEAD, 0xDEAD, 0xDEAD};
    int n = -1;
    bool ok = proj ? dsp1_hle_execute(proj, code, in.data(), (int)in.size(), out, 4, &n)
                   : dsp1_hle_execute_stateless(code, in.data(), (int)in.size(), out, 4, &n);
    EXPECT_TRUE(ok) << std::hex << (int)code;
    return std::vector<uint16_t>(out, out + (ok ? n : 0));
}

// Passes proj on even when it is null, because that is itself a refusal case. Starting n at -1
// proves that a refusal sets the count to 0.
bool refused(uint8_t code, std::vector<uint16_t> in, Dsp1Projection* proj = nullptr) {
    uint16_t out[4];
    int n = -1;
    bool ok = dsp1_hle_execute(proj, code, in.data(), (int)in.size(), out, 4, &n);
    EXPECT_EQ(n, 0);
    return !ok;
}

using W = std::vector<uint16_t>;

} // namespace

// A full turn is 0x10000, so 0x2000 is 45 degrees and both results are 32768 x 0.7071 = 23170. The
// ends are not symmetric: the cosine reaches -32768 while the sine stops at -32767.
TEST(Dsp1Math, SineAndCosine) {
    struct Case {
        uint16_t angle;
        int16_t sin, cos;
    } cases[] = {
        {0x0000, 0, 32767},      {0x2000, 23170, 23170}, {0x4000, 32767, 0},
        {0x8000, 0, -32768},     {0xC000, -32767, 0},    {0xFFFF, -2, 32767},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dsp1_sin((int16_t)c.angle), c.sin) << std::hex << c.angle;
        EXPECT_EQ(dsp1_cos((int16_t)c.angle), c.cos) << std::hex << c.angle;
    }
    // One angle step is worth pi in 1.15 units, so 255 steps give 801.1, cut to 801.
    EXPECT_EQ(dsp1_angle_fraction(0x00FF), 801);
    // The low byte adds nothing to the table sample: 0x40FF gives the peak value of 0x4000.
    EXPECT_EQ(dsp1_sin_sample(0x40FF), 32767);
}

TEST(Dsp1Math, SimpleCommands) {
    // 0x4000 is one half in 1.15, so the product is a quarter, 0x2000. Command 0x20 returns one
    // more for the same input.
    EXPECT_EQ(run(0x00, {0x4000, 0x4000}), W({0x2000}));
    EXPECT_EQ(run(0x20, {0x4000, 0x4000}), W({0x2001}));
    EXPECT_EQ(run(0x00, {0x8000, 0x8000}), W({0x8000})); // 2^30 >> 15 keeps the low word
    EXPECT_EQ(run(0x04, {0x4000, 0x4000}), W({16383, 0}));
    // The cosine of 0 is 32767 rather than 32768, so even a zero rotation loses one: 0x1000
    // becomes 0x0FFF.
    EXPECT_EQ(run(0x0C, {0x0000, 0x1000, 0x2000}), W({0x0FFF, 0x1FFF}));
    EXPECT_EQ(run(0x0C, {0x4000, 0x1000, 0x2000}), W({0x1FFF, 0xF001}));
    // Twice 0x4000 squared is 0x20000000, returned low word first.
    EXPECT_EQ(run(0x08, {0x4000, 0, 0}), W({0, 0x2000}));
    EXPECT_EQ(run(0x08, {0x8000, 0x8000, 0x8000}), W({0x0000, 0x8000})); // 3 x 2^31 wraps
    // The squares less the last input's square: (2^28 - 2^26) >> 15 = 0x1800.
    EXPECT_EQ(run(0x18, {0x4000, 0, 0, 0x2000}), W({0x1800}));
    // The inverse of 0.5 is returned as mantissa and exponent, 0x7FFF x 2^1. Zero has no inverse
    // and gets a fixed pair, and -0.5 gives -0.5 x 2^2 = -2.
    EXPECT_EQ(run(0x10, {0x4000, 0}), W({0x7FFF, 1}));
    EXPECT_EQ(run(0x10, {0, 0}), W({0x7FFF, 0x002F}));
    EXPECT_EQ(run(0x10, {0xC000, 0}), W({0xC000, 2}));
    EXPECT_TRUE(run(0x80, {}).empty());
}

TEST(Dsp1Math, Distance) {
    struct Case {
        uint16_t x, y, z, d;
    } cases[] = {
        {0, 0, 0x4000, 16383},
        {0, 0, 0, 0},
        {0, 0, 0x4300, 16659}, // odd index: one table step below the interpolation
        {0, 0, 0x4400, 17406},
        {0x3000, 0x4000, 0, 20074}, // exactly 20480, but index 25 is odd
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(0x28, {c.x, c.y, c.z}), W({c.d})) << c.x << " " << c.y << " " << c.z;
    // Sums past 2^31 wrap negative and are refused, as are small mantissas.
    EXPECT_TRUE(refused(0x28, {0x8000, 0x8000, 0}));
}

// Normalising shifts left until the mantissa fills its word and reports the shift. In 0x02007FFF
// the low fifteen bits are dropped: shifting the whole value by 4 would leave 0x400F, not 0x4000.
TEST(Dsp1Math, NormaliseAndSquareRootTable) {
    struct Case {
        int32_t v;
        int16_t m;
        int32_t shift;
    } cases[] = {
        {0x10000000, 0x4000, 1}, {-1, -32768, 30}, {0, 0, 30},
        {0x3FFFFFFF, 0x7FFF, 0}, {0x02000000, 0x4000, 4}, {0x02007FFF, 0x4000, 4},
    };
    for (const Case& c : cases) {
        int16_t m;
        int32_t s;
        dsp1_normalize32(c.v, &m, &s);
        EXPECT_EQ(m, c.m) << std::hex << c.v;
        EXPECT_EQ(s, c.shift) << std::hex << c.v;
    }
    int16_t m;
    int32_t e = 3;
    // The 16-bit form adjusts the exponent it is handed: 0x0100 needs six shifts to reach 0x4000,
    // so 3 becomes -3.
    dsp1_normalize16(0x0100, &m, &e);
    EXPECT_EQ(m, 0x4000);
    EXPECT_EQ(e, 3 - 6);
    e = 0;
    dsp1_normalize16(-1, &m, &e);
    EXPECT_EQ(m, -32768);
    EXPECT_EQ(e, -15);

    struct Row {
        uint32_t i, v;
    } rows[] = {{16, 16383}, {17, 16887}, {32, 23169}, {33, 23529},
                {48, 28377}, {63, 32510}, {64, 32767}};
    for (const Row& r : rows) EXPECT_EQ(dsp1_sqrt_table(r.i), r.v) << r.i;
    EXPECT_EQ(dsp1_isqrt64(UINT64_MAX), 0xFFFFFFFFu);
    EXPECT_EQ(dsp1_isqrt64(99), 9u);

    // An exponent of 1 saturates even though 5 x 2 would fit, and the negative limit is -32767.
    // Negative exponents divide: -256 / 16 = -16.
    EXPECT_EQ(dsp1_scale(5, 1), 32767);
    EXPECT_EQ(dsp1_scale(-5, 1), -32767);
    EXPECT_EQ(dsp1_scale(-256, -4), -16);
    EXPECT_EQ(dsp1_scale(100, -16), 0);
    // A shift of 0 still costs one unit, so it is not an identity.
    EXPECT_EQ(dsp1_shift_right(0x4000, 0), 0x3FFF);
    EXPECT_EQ(dsp1_shift_right(0x4000, 16), 0);
}

TEST(Dsp1Math, ProjectionRound) {
    Dsp1Projection proj{};
    // Without a projection state the projection commands are refused.
    EXPECT_TRUE(refused(0x02, {0, 0, 0, 0, 0, 0, 0}));
    // A zeroed state counts as having no projection until command 0x02 has succeeded on it.
    EXPECT_TRUE(refused(0x06, {0, 0, 0}, &proj));
    EXPECT_TRUE(refused(0x0A, {0}, &proj));
    // A zenith outside +-14336 is refused and leaves the state invalid.
    EXPECT_TRUE(refused(0x02, {0, 0, 0, 0x100, 0x100, 0, 14337}, &proj));
    EXPECT_TRUE(refused(0x02, {0, 0, 0, 0x100, 0x100, 0, (uint16_t)-14337}, &proj));
    EXPECT_EQ(proj.valid, 0);

    // Eye above the base point looking straight down the view axis.
    W setup = run(0x02, {0x0000, 0x0000, 0x0000, 0x0400, 0x0100, 0x0000, 0x2000}, &proj);
    ASSERT_EQ(proj.valid, 1);
    EXPECT_EQ(proj.p[0], 0);          // sin azimuth
    EXPECT_EQ(proj.p[1], 32767);      // cos azimuth
    EXPECT_EQ(proj.p[2], 23170);      // sin zenith
    EXPECT_EQ(proj.p[3], 23170);      // cos zenith
    EXPECT_EQ(proj.p[12], 0x0100);    // screen distance
    EXPECT_EQ(proj.p[15], (int16_t)((0x100 * 23170) >> 15));
    // Both commands read the state that the 0x02 call left in proj, so they must come after it.
    W point = run(0x06, {0x0000, 0x0000, 0x0000}, &proj);
    W line = run(0x0A, {0x0040}, &proj);
    ASSERT_EQ(setup.size(), 4u);
    ASSERT_EQ(point.size(), 3u);
    ASSERT_EQ(line.size(), 4u);
    EXPECT_EQ(setup[0], 0);
    // The base point is on the view axis: it projects to the screen centre.
    EXPECT_EQ(point[0], 0);
    EXPECT_EQ(point[1], 0);
    // Pinned results of this platform.
    EXPECT_EQ(setup, W({0x0000, 0xFF00, 0x0000, 0x0002}));
    EXPECT_EQ(point, W({0x0000, 0x0000, 0x0040}));
    EXPECT_EQ(line, W({819, 0, 0, 1158}));
    // The raster line's matrix falls off with the line's distance.
    W far = run(0x0A, {0x0080}, &proj);
    // The words hold signed values, so they are cast before being compared.
    EXPECT_LT((int16_t)far[0], (int16_t)line[0]);
}

// n starts at 9 so that a refusal which forgets to clear the count is caught.
TEST(Dsp1Math, CallShapeChecks) {
    uint16_t in[7] = {}, out[4];
    int n = 9;
    EXPECT_FALSE(dsp1_hle_execute_stateless(0x01, in, 0, out, 4, &n));
    EXPECT_EQ(n, 0);
    n = 9;
    EXPECT_FALSE(dsp1_hle_execute_stateless(0x00, in, 3, out, 4, &n)); // wrong count
    EXPECT_EQ(n, 0);
    EXPECT_FALSE(dsp1_hle_execute_stateless(0x04, in, 2, out, 1, &n)); // no room
    EXPECT_FALSE(dsp1_hle_execute_stateless(0x00, nullptr, 2, out, 4, &n));
    EXPECT_FALSE(dsp1_hle_execute_stateless(0x00, in, 2, nullptr, 4, &n));
    // Room for exactly the one word this command returns is enough.
    EXPECT_TRUE(dsp1_hle_execute_stateless(0x00, in, 2, out, 1, &n));
    EXPECT_EQ(n, 1);
}
