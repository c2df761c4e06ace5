// Arithmetic of the firmware-free DSP-1 commands: fixed-point words, the sine
// of 16-bit angles, reciprocal, square roots and the perspective projection.
// Word sums wrap to 16 bits; wider sums are formed in unsigned arithmetic so
// that wrapping never overflows a signed type.
#include <cmath>
#include <cstdint>

#include "dsp1_internal.h"

namespace {

// Computes the commands on 16-bit words, mostly read as fractions of 32768, with mantissa and
// exponent pairs where the range is wider. The execute function checks the word counts, then
// computes the short commands in place and passes the longer ones to helpers. Command 0x02 fills
// the projection record with sines, cosines, positions and reciprocals, and 0x06 and 0x0A read it,
// so they are refused until a 0x02 has succeeded. Rounding steps that look redundant affect the
// low bits of the results.
inline int16_t w16(int32_t v) { return (int16_t)(uint16_t)(uint32_t)v; }
inline int16_t neg16(int16_t v) { return w16(-(int32_t)v); }

} // namespace

// The shift rounds down, so multiplying by 0x7FFF is not neutral: 0x4000 becomes 0x3FFF. -32768
// times itself wraps to -32768.
int16_t dsp1_mul15(int16_t a, int16_t b) { return w16(((int32_t)a * b) >> 15); }

int16_t dsp1_sin_sample(int16_t angle) {
    // Drops the low byte, leaving 256 steps per turn; dsp1_angle_fraction supplies the rest. A
    // quarter turn, 0x4000, would give 32768 and is capped at 32767.
    int16_t a = (int16_t)(uint16_t)((uint16_t)angle & 0xFF00);
    double y = std::sin(a * 3.14159265358979323846 / 32768.0) * 32768.0;
    if (y >= 32767.0) return 32767;
    if (y <= -32768.0) return -32768;
    return (int16_t)y;
}

// Turns the low byte into radians in units of 1/32768, a factor of about 3.1416: 0x80 gives 402.
int32_t dsp1_angle_fraction(int16_t angle) {
    return (((int32_t)((uint16_t)angle & 0xFF)) * 4 * 25736) >> 15;
}

int16_t dsp1_sin(int16_t angle) {
    if (angle < 0) {
        // -32768 has no positive counterpart in 16 bits, so it is answered before the negation.
        if (angle == -32768) return 0;
        return neg16(dsp1_sin((int16_t)-angle));
    }
    // First-order step from the coarse sample: sin(a + f) is taken as sin(a) + f * cos(a), the
    // cosine being the sample a quarter turn ahead.
    int32_t d = dsp1_sin_sample(angle) +
                ((dsp1_angle_fraction(angle) * dsp1_sin_sample(w16(angle + 0x4000))) >> 15);
    return (int16_t)(d > 32767 ? 32767 : d);
}

int16_t dsp1_cos(int16_t angle) {
    if (angle < 0) {
        if (angle == -32768) return -32768;
        angle = (int16_t)-angle;
    }
    int32_t d = dsp1_sin_sample(w16(angle + 0x4000)) -
                ((dsp1_angle_fraction(angle) * dsp1_sin_sample(angle)) >> 15);
    // The linear step can overshoot: angle 0x7FFF gives -32758 - 19 = -32777, which becomes
    // -32767.
    return (int16_t)(d < -32768 ? -32767 : d);
}

// Shifts out the spare sign bits and subtracts the count from *exponent, which the caller must
// have set: 3 becomes 0x6000 with the exponent lowered by 13. Zero stays zero and lowers it by 15.
void dsp1_normalize16(int16_t v, int16_t* mantissa, int32_t* exponent) {
    uint16_t u = (uint16_t)(v < 0 ? ~v : v);
    int i = 0;
    while (i < 15 && !(u & (1u << (14 - i)))) i++;
    *mantissa = (int16_t)(uint16_t)((uint32_t)(uint16_t)v << i);
    *exponent -= i;
}

// Brings the top bit down to bit 14 of the mantissa and, unlike dsp1_normalize16, overwrites
// *shift: 0x10000 gives 0x4000 with shift 13. Zero gives shift 30.
void dsp1_normalize32(int32_t v, int16_t* mantissa, int32_t* shift) {
    uint32_t u = (uint32_t)(v < 0 ? ~v : v);
    int i = 0;
    while (i < 30 && !(u & (1u << (29 - i)))) i++;
    // At shift 4 the low 15 bits are dropped before shifting, so the mantissa's low four bits are
    // zero: 0x02007FFF gives 0x4000 rather than 0x400F.
    if (i == 4)
        *mantissa = (int16_t)(uint16_t)((uint32_t)(v >> 15) << 4);
    else
        *mantissa = (int16_t)(uint16_t)(((uint32_t)v << i) >> 15);
    *shift = i;
}

int16_t dsp1_shift_right(int16_t v, int32_t n) {
    // An unshifted word still goes through the rounding multiply, so 0x4000 comes back as 0x3FFF.
    if (n <= 0) return dsp1_mul15(v, 0x7FFF);
    if (n >= 16) return 0;
    return (int16_t)(v >> n);
}

int16_t dsp1_scale(int16_t m, int32_t e) {
    // Any positive exponent saturates, whatever the size of the mantissa.
    if (e > 0) return m > 0 ? 32767 : m < 0 ? -32767 : 0;
    if (e == 0) return m;
    if (e <= -16) return 0;
    return (int16_t)(m >> -e);
}

// Finds the reciprocal of c16 * 2^e as a mantissa and exponent. For 0x6000 and 0, that is 0.75,
// the result is 0x5556 with exponent 1, about 1.3333. Zero gives the largest mantissa with
// exponent 0x2F, which makes later scaling saturate unless the exponent is brought down.
void dsp1_inverse(int16_t c16, int32_t e, int16_t* mantissa, int32_t* exponent) {
    if (c16 == 0) {
        *mantissa = 0x7FFF;
        *exponent = 0x002F;
        return;
    }
    int32_t c = c16;
    int sign = 1;
    if (c < 0) {
        c = c == -32768 ? 0x7FFF : -c;
        sign = -1;
    }
    while (c < 0x4000) {
        c <<= 1;
        e--;
    }
    if (c == 0x4000) {
        if (sign > 0) {
            *mantissa = 0x7FFF;
        } else {
            *mantissa = -16384;
            e--;
        }
    } else {
        uint32_t d = (uint32_t)c & ~0x7Fu;
        // First guess from the divisor without its low seven bits, rounded to nearest; two Newton
        // steps with the full divisor refine it.
        uint32_t g = (d / 2 + 0x20000000u) / d;
        int32_t h = g > 0x7FFF ? 0x7FFF : (int32_t)g;
        for (int i = 0; i < 2; i++) {
            int32_t t = (c * h) >> 15;
            int32_t u = (-h * t) >> 15;
            h = w16((int32_t)((uint32_t)(h + u) << 1));
        }
        *mantissa = sign > 0 ? (int16_t)h : neg16((int16_t)h);
    }
    *exponent = 1 - e;
}

// Rounds down, finding one result bit per round from the largest power of four not above v: 10
// gives 3. For 0 the first loop runs b down to 0 and the result is 0.
uint64_t dsp1_isqrt64(uint64_t v) {
    uint64_t b = uint64_t(1) << 62;
    while (b > v) b >>= 2;
    uint64_t r = 0;
    while (b != 0) {
        if (v >= r + b) {
            v = v - r - b;
            r = r / 2 + b;
        } else {
            r = r / 2;
        }
        b /= 4;
    }
    return r;
}

// Square root of i / 64 as a fraction: 16 gives 16383 and 64 gives 32767.
uint32_t dsp1_sqrt_table(uint32_t i) {
    return (uint32_t)dsp1_isqrt64((uint64_t)i * 0x3FFF0005u / 64);
}

namespace {

bool cmd_projection(Dsp1Projection* s, const uint16_t* in, uint16_t* out) {
    int16_t* P = s->p;
    // Cleared first and set again at the end, so a refused 0x02 also disables the previous
    // projection.
    s->valid = 0;
    int16_t zenith = (int16_t)in[6];
    if (zenith < -14336 || zenith > 14336) return false;
    int16_t i0 = (int16_t)in[0], i1 = (int16_t)in[1], i2 = (int16_t)in[2];
    int16_t dist = (int16_t)in[3], screen = (int16_t)in[4];
    P[0] = dsp1_sin((int16_t)in[5]);
    P[1] = dsp1_cos((int16_t)in[5]);
    P[2] = dsp1_sin(zenith);
    P[3] = dsp1_cos(zenith);
    P[4] = dsp1_mul15(P[2], neg16(P[0]));
    P[5] = dsp1_mul15(P[2], P[1]);
    P[6] = dsp1_mul15(P[3], 0x7FFF);
    int16_t ex = w16(i0 + dsp1_mul15(dist, P[4]));
    int16_t ey = w16(i1 + dsp1_mul15(dist, P[5]));
    int16_t ez = w16(i2 + dsp1_mul15(dist, P[6]));
    P[7] = w16(ex - dsp1_mul15(screen, P[4]));
    P[8] = w16(ey - dsp1_mul15(screen, P[5]));
    P[9] = w16(ez - dsp1_mul15(screen, P[6]));
    P[12] = screen;
    int32_t e11 = 0;
    dsp1_normalize16(screen, &P[10], &e11);
    P[11] = w16(e11);
    int16_t m;
    int32_t e = 0;
    dsp1_normalize16(ez, &m, &e);
    // Saved before m and e are reused below; 0x0A divides this value for each line.
    P[13] = m;
    P[14] = w16(e);
    int16_t im;
    int32_t ie;
    dsp1_inverse(P[3], 0, &im, &ie);
    m = dsp1_mul15(m, im);
    dsp1_normalize16(m, &m, &e);
    e += ie;
    // ez divided by the cosine of the zenith. The zenith limit keeps that cosine above zero, so
    // the reciprocal does not meet its zero case.
    int16_t t = dsp1_scale(m, e);
    int16_t k = dsp1_mul15(t, P[2]);
    ex = w16(ex + dsp1_mul15(k, P[0]));
    ey = w16(ey - dsp1_mul15(k, P[1]));
    P[15] = dsp1_mul15(screen, P[3]);
    int32_t e2;
    dsp1_inverse(P[2], 0, &im, &e2);
    m = P[15];
    dsp1_normalize16(m, &m, &e2);
    m = dsp1_mul15(m, im);
    dsp1_normalize16(m, &m, &e2);
    out[0] = 0;
    // This is -P[15] divided by the sine of the zenith. At zenith 0 the reciprocal's exponent of
    // 47 saturates the scale, so a positive P[15] gives -32767.
    out[1] = (uint16_t)dsp1_scale(neg16(m), e2);
    out[2] = (uint16_t)ex;
    out[3] = (uint16_t)ey;
    int32_t e17;
    dsp1_inverse(P[3], 0, &P[16], &e17);
    P[17] = w16(e17);
    s->valid = 1;
    return true;
}

bool cmd_project(const Dsp1Projection* s, const uint16_t* in, uint16_t* out) {
    if (!s->valid) return false;
    const int16_t* P = s->p;
    int16_t m[3];
    int32_t e[3];
    for (int i = 0; i < 3; i++) {
        int32_t diff = (int32_t)(int16_t)in[i] - P[7 + i];
        dsp1_normalize32(diff, &m[i], &e[i]);
        // Halving leaves headroom for the sums of three products below, and the shift count is
        // lowered to match.
        m[i] = (int16_t)(m[i] >> 1);
        e[i] -= 1;
    }
    // The smallest shift belongs to the largest difference; the other mantissas are moved right to
    // share its scale before they are added.
    int32_t em = e[0];
    if (e[1] < em) em = e[1];
    if (e[2] < em) em = e[2];
    for (int i = 0; i < 3; i++) m[i] = dsp1_shift_right(m[i], e[i] - em);
    int16_t z = w16(-(int32_t)dsp1_mul15(m[0], P[4]) - dsp1_mul15(m[1], P[5]) -
                    dsp1_mul15(m[2], P[6]));
    // The shift by sh and the halving below return the sum to the units of the inputs, so that it
    // can be added to P[12].
    int32_t sh = 16 - em;
    int64_t zz = z;
    if (sh >= 0)
        zz = (int64_t)((uint64_t)zz << sh);
    else
        zz >>= -sh;
    if (zz == -1) zz = 0;
    zz >>= 1;
    int32_t dd = (int32_t)((uint32_t)(uint16_t)P[12] + (uint32_t)(uint64_t)zz);
    int16_t md;
    int32_t ed;
    dsp1_normalize32(dd, &md, &ed);
    ed = 15 - ed;
    int16_t im;
    int32_t ie;
    dsp1_inverse(md, 0, &im, &ie);
    int16_t r = dsp1_mul15(im, P[10]);
    int16_t a = w16(dsp1_mul15(m[0], dsp1_mul15(P[1], 0x7FFF)) +
                    dsp1_mul15(m[1], dsp1_mul15(P[0], 0x7FFF)));
    int16_t t = dsp1_mul15(a, r);
    int32_t et = 0;
    dsp1_normalize16(t, &t, &et);
    out[0] = (uint16_t)dsp1_scale(t, P[11] - ed + sh + et);
    int16_t b = w16(dsp1_mul15(m[0], dsp1_mul15(P[3], neg16(P[0]))) +
                    dsp1_mul15(m[1], dsp1_mul15(P[3], P[1])) +
                    dsp1_mul15(m[2], dsp1_mul15(neg16(P[2]), 0x7FFF)));
    t = dsp1_mul15(b, r);
    et = 0;
    dsp1_normalize16(t, &t, &et);
    out[1] = (uint16_t)dsp1_scale(t, P[11] - ed + sh + et);
    t = r;
    dsp1_normalize16(t, &t, &ie);
    // The -7 makes a ratio of 1 come out near 0x0100: with P[12] and dd both 0x0100, the result is
    // 0x00FF.
    out[2] = (uint16_t)dsp1_scale(t, ie + P[11] - ed - 7);
    return true;
}

bool cmd_raster(const Dsp1Projection* s, const uint16_t* in, uint16_t* out) {
    if (!s->valid) return false;
    const int16_t* P = s->p;
    int16_t v = w16(dsp1_mul15((int16_t)in[0], P[2]) + P[15]);
    int16_t im;
    int32_t ie;
    dsp1_inverse(v, 7, &im, &ie);
    ie += P[14];
    int16_t q = dsp1_mul15(im, P[13]);
    // Must be formed before the next normalization changes ie, because the second pair of results
    // starts again from q with the extra factor P[16].
    int32_t eb = ie + P[17];
    int16_t t;
    dsp1_normalize16(q, &t, &ie);
    t = dsp1_scale(t, ie);
    out[0] = (uint16_t)dsp1_mul15(t, P[1]);
    out[2] = (uint16_t)dsp1_mul15(t, P[0]);
    t = dsp1_mul15(q, P[16]);
    dsp1_normalize16(t, &t, &eb);
    t = dsp1_scale(t, eb);
    out[1] = (uint16_t)dsp1_mul15(t, neg16(P[0]));
    out[3] = (uint16_t)dsp1_mul15(t, P[1]);
    return true;
}

bool cmd_distance(const uint16_t* in, uint16_t* out) {
    uint32_t sum = 0;
    for (int i = 0; i < 3; i++) {
        int32_t v = (int16_t)in[i];
        sum += (uint32_t)(v * v);
    }
    int32_t s = (int32_t)sum;
    if (s == 0) {
        out[0] = 0;
        return true;
    }
    int16_t m;
    int32_t e;
    dsp1_normalize32(s, &m, &e);
    // The root halves the shift, so an odd shift is first made even by halving the mantissa. For
    // inputs 10, 10, 10 the sum 300 has shift 21, and 19200 becomes 9600.
    if (e & 1) m = dsp1_mul15(m, 0x4000);
    int32_t idx = ((int32_t)m * 64) >> 15;
    // A normalized positive sum lands in 16 to 63; any other index refuses the command, which
    // stops the engine.
    if (idx < 16 || idx > 63) return false;
    int32_t h = (int32_t)dsp1_sqrt_table((uint32_t)idx);
    int32_t i2 = (int32_t)dsp1_sqrt_table((uint32_t)idx + 1);
    // Interpolates on the low nine bits of m. Continuing with 9600, index 18 gives 17377 + 357 =
    // 17734, and shifting by 10 leaves 17.
    int32_t r = h + (((i2 - h) * (m & 0x1FF)) >> 9);
    if (idx & 1) r -= i2 - h;
    out[0] = (uint16_t)(r >> (e >> 1));
    return true;
}

bool execute(Dsp1Projection* proj, uint8_t command, const uint16_t* in, int in_count, uint16_t* out,
             int out_capacity, int* out_count) {
    // Stays 0 on each refusal, and is set to the result count once the command has succeeded.
    if (out_count) *out_count = 0;
    uint8_t params, results;
    if (!dsp1_command_shape(command, &params, &results)) return false;
    if (in_count != params || out_capacity < results || !out_count) return false;
    if ((params && !in) || (results && !out)) return false;
    // Parameters the command does not take read as 0, so a null input is never touched for 0x80.
    int16_t i0 = params > 0 ? (int16_t)in[0] : 0, i1 = params > 1 ? (int16_t)in[1] : 0;
    int16_t i2 = params > 2 ? (int16_t)in[2] : 0, i3 = params > 3 ? (int16_t)in[3] : 0;
    switch (command) {
    case 0x00:
    case 0x20: {
        uint16_t r = (uint16_t)(((int32_t)i0 * i1) >> 15);
        out[0] = command == 0x20 ? (uint16_t)(r | 1) : r;
        break;
    }
    case 0x04:
        out[0] = (uint16_t)(((int32_t)i1 * dsp1_sin(i0)) >> 15);
        out[1] = (uint16_t)(((int32_t)i1 * dsp1_cos(i0)) >> 15);
        break;
    case 0x0C: {
        int16_t s = dsp1_sin(i0), c = dsp1_cos(i0);
        // Each product is rounded down on its own before the sum, which can differ by one from
        // rounding the total.
        out[0] = (uint16_t)w16((((int32_t)i2 * s) >> 15) + (((int32_t)i1 * c) >> 15));
        out[1] = (uint16_t)w16((((int32_t)i2 * c) >> 15) - (((int32_t)i1 * s) >> 15));
        break;
    }
    case 0x08: {
        uint64_t sum = (uint64_t)(int64_t)((int32_t)i0 * i0) + (uint64_t)(int64_t)((int32_t)i1 * i1) +
                       (uint64_t)(int64_t)((int32_t)i2 * i2);
        // Twice the sum modulo 2^32, low word first: 3, 4, 0 gives 50 and 0.
        uint32_t low = (uint32_t)(sum * 2);
        out[0] = (uint16_t)low;
        out[1] = (uint16_t)(low >> 16);
        break;
    }
    case 0x18: {
        int64_t sum = (int64_t)i0 * i0 + (int64_t)i1 * i1 + (int64_t)i2 * i2 - (int64_t)i3 * i3;
        out[0] = (uint16_t)(sum >> 15);
        break;
    }
    case 0x10: {
        int16_t m;
        int32_t e;
        dsp1_inverse(i0, i1, &m, &e);
        out[0] = (uint16_t)m;
        out[1] = (uint16_t)e;
        break;
    }
    case 0x28:
        if (!cmd_distance(in, out)) return false;
        break;
    case 0x80: break;
    case 0x02:
        if (!proj || !cmd_projection(proj, in, out)) return false;
        break;
    case 0x06:
        if (!proj || !cmd_project(proj, in, out)) return false;
        break;
    case 0x0A:
        if (!proj || !cmd_raster(proj, in, out)) return false;
        break;
    default: return false;
    }
    *out_count = results;
    return true;
}

} // namespace

bool dsp1_hle_execute(Dsp1Projection* proj, uint8_t command, const uint16_t* in, int in_count,
                      uint16_t* out, int out_capacity, int* out_count) {
    return execute(proj, command, in, in_count, out, out_capacity, out_count);
}

// Without a projection record, 0x02, 0x06 and 0x0A are refused.
bool dsp1_hle_execute_stateless(uint8_t command, const uint16_t* in, int in_count, uint16_t* out,
                                int out_capacity, int* out_count) {
    return execute(nullptr, command, in, in_count, out, out_capacity, out_count);
}
