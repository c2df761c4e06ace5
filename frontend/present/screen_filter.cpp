// Screen filter: one table lookup per pixel; the table is built once per
// selection from the profile's gamut matrix and transfer curve.
#include "screen_filter.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "util/env.h"

namespace {

// Recolours 32-bit pixels through a table of 32768 entries, one for each 15-bit colour (five bits
// per channel, 32 * 32 * 32). Selecting a profile fills the table with finished sRGB bytes, so
// applying it needs no floating-point work. Both sides share one record: the active flag decides
// whether pixels are looked up or just copied.
constexpr size_t kTableEntries = 32768;

struct ScreenFilterGlobals {
    int active;
    uint32_t* table;  // allocated on first use, kept for the program's life
};
ScreenFilterGlobals g_filter = {0, nullptr};

// Indexed by kind - 1, so the row order must follow the names in screen_filter_parse: "crt" is
// kind 1 and row 0.
constexpr ScreenProfile kProfiles[3] = {
    {0.63, 0.34, 0.31, 0.595, 0.155, 0.07, 0.3127, 0.329, 2.4, 0.92, 0.004},     // crt
    {0.63, 0.34, 0.31, 0.595, 0.155, 0.07, 0.3127, 0.329, 2.5, 0.9, 0.012},      // composite
    {0.625, 0.34, 0.28, 0.595, 0.155, 0.07, 0.3127, 0.329, 2.35, 0.95, 0.002},   // trinitron
};
// Only the chromaticities are read from this entry; the sRGB curve itself is in srgb_encode.
constexpr ScreenProfile kSrgb = {0.64, 0.33, 0.30, 0.60, 0.15, 0.06, 0.3127, 0.329, 1.0, 1.0, 0.0};

using Mat3 = double[3][3];

// Adjugate divided by determinant. The inputs are copied first, so out may be the same matrix as
// m; a zero determinant leaves out untouched.
bool invert3(const Mat3 m, Mat3 out) {
    double a = m[0][0], b = m[0][1], c = m[0][2];
    double d = m[1][0], e = m[1][1], f = m[1][2];
    double g = m[2][0], h = m[2][1], i = m[2][2];
    double det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    if (det == 0.0) return false;
    double k = 1.0 / det;
    out[0][0] = (e * i - f * h) * k;
    out[0][1] = (c * h - b * i) * k;
    out[0][2] = (b * f - c * e) * k;
    out[1][0] = (f * g - d * i) * k;
    out[1][1] = (a * i - c * g) * k;
    out[1][2] = (c * d - a * f) * k;
    out[2][0] = (d * h - e * g) * k;
    out[2][1] = (b * g - a * h) * k;
    out[2][2] = (a * e - b * d) * k;
    return true;
}

// Normalised primary matrix: columns are the primaries' XYZ, scaled so that
// RGB (1, 1, 1) gives the white point with Y = 1.
bool rgb_to_xyz(const ScreenProfile& p, Mat3 out) {
    const double xs[3] = {p.red_x, p.green_x, p.blue_x};
    const double ys[3] = {p.red_y, p.green_y, p.blue_y};
    Mat3 prim;
    for (int c = 0; c < 3; c++) {
        prim[0][c] = xs[c] / ys[c];
        prim[1][c] = 1.0;
        prim[2][c] = (1.0 - xs[c] - ys[c]) / ys[c];
    }
    const double white[3] = {p.white_x / p.white_y, 1.0, (1.0 - p.white_x - p.white_y) / p.white_y};
    Mat3 inv;
    if (!invert3(prim, inv)) return false;
    double s[3];
    // Solves prim * s = white, which gives the weight each primary needs for their sum to be the
    // white point.
    for (int r = 0; r < 3; r++) s[r] = inv[r][0] * white[0] + inv[r][1] * white[1] + inv[r][2] * white[2];
    for (int r = 0; r < 3; r++)
        for (int c = 0; c < 3; c++) out[r][c] = prim[r][c] * s[c];
    return true;
}

double srgb_encode(double v) {
    if (v <= 0.0) return 0.0;
    if (v >= 1.0) return 1.0;
    if (v <= 0.0031308) return 12.92 * v;
    return 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
}

uint32_t to_byte(double v) {
    if (v < 0.0) return 0;
    return (uint32_t)((v < 1.0 ? v : 1.0) * 255.0 + 0.5);
}

}  // namespace

// The match is case-sensitive, and an unknown name leaves *kind as the caller set it.
int screen_filter_parse(const char* name, int* kind) {
    static const char* const kNames[4] = {"raw", "crt", "composite", "trinitron"};
    if (!name) return 0;
    for (int k = 0; k < 4; k++) {
        if (std::strcmp(name, kNames[k]) == 0) {
            if (kind) *kind = k;
            return 1;
        }
    }
    return 0;
}

const char* screen_filter_name(int kind) {
    switch (kind) {
    case kScreenFilterCrt: return "CRT";
    case kScreenFilterComposite: return "Composite";
    case kScreenFilterTrinitron: return "Trinitron";
    default: return "Raw";
    }
}

int screen_profile_get(int kind, ScreenProfile* out) {
    if (kind < 1 || kind > 3) return 0;
    if (out) *out = kProfiles[kind - 1];
    return 1;
}

// Rebuilds the table in place. A kind without a profile returns 0 with the earlier entries still
// there, so the return value must be checked before the filter is switched on.
int screen_filter_build_table(int kind) {
    if (!g_filter.table) {
        g_filter.table = static_cast<uint32_t*>(std::malloc(kTableEntries * sizeof(uint32_t)));
        if (!g_filter.table) {
            g_filter.active = 0;
            return 0;
        }
    }
    ScreenProfile p;
    if (!screen_profile_get(kind, &p)) return 0;
    Mat3 to_xyz, srgb_to_xyz, from_xyz, m;
    if (!rgb_to_xyz(p, to_xyz) || !rgb_to_xyz(kSrgb, srgb_to_xyz) || !invert3(srgb_to_xyz, from_xyz)) return 0;
    // Profile RGB to XYZ, then XYZ to linear sRGB. Both white points are equal, so greys stay
    // neutral.
    for (int r = 0; r < 3; r++)
        for (int c = 0; c < 3; c++)
            m[r][c] = from_xyz[r][0] * to_xyz[0][c] + from_xyz[r][1] * to_xyz[1][c] + from_xyz[r][2] * to_xyz[2][c];

    // The transfer curve has only 32 inputs per channel.
    double linear[32];
    for (int v = 0; v < 32; v++) {
        double x = std::pow(v / 31.0, p.gamma) * p.gain;
        linear[v] = x < 1.0 ? x : 1.0;
    }
    for (size_t i = 0; i < kTableEntries; i++) {
        double in[3] = {linear[i & 31], linear[(i >> 5) & 31], linear[(i >> 10) & 31]};
        uint32_t bytes[3];
        for (int r = 0; r < 3; r++) {
            double v = m[r][0] * in[0] + m[r][1] * in[1] + m[r][2] * in[2];
            // Colours outside the sRGB gamut are clipped per channel before the lift raises black.
            // For crt, index 0 gives v = 0, lifted to 0.004, encoded to about 0.051 and stored as
            // byte 13.
            v = v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
            v = p.lift + (1.0 - p.lift) * v;
            bytes[r] = to_byte(srgb_encode(v));
        }
        g_filter.table[i] = (bytes[0] << 16) | (bytes[1] << 8) | bytes[2];
    }
    return 1;
}

// Returns 1 when a filter is on, 0 for raw and -1 on failure. The flag is cleared first, so a
// failed selection leaves pixels unfiltered.
int screen_filter_select(int kind) {
    g_filter.active = 0;
    if (kind == kScreenFilterRaw) return 0;
    if (kind < 1 || kind > 3) return -1;
    if (!screen_filter_build_table(kind)) return -1;
    g_filter.active = 1;
    return 1;
}

int screen_filter_active() { return g_filter.active; }

void screen_filter_apply(const uint32_t* src, uint32_t* dst, size_t count) {
    if (!src || !dst) return;
    const uint32_t* table = g_filter.table;
    if (!g_filter.active || !table) {
        if (src != dst) std::memmove(dst, src, count * sizeof(uint32_t));
        return;
    }
    // Index = red5 | green5 << 5 | blue5 << 10 from the top five bits of each
    // channel of a (A << 24 | R << 16 | G << 8 | B) pixel.
    auto one = [table](uint32_t s) {
        // For 0xFFFF8000, red gives 31, green 16 << 5 = 512 and blue 0, so the index is 543.
        uint32_t index = ((s >> 19) & 0x1Fu) | ((s >> 6) & 0x3E0u) | ((s << 7) & 0x7C00u);
        // Table entries have a zero top byte, so the source alpha passes through unchanged.
        return (s & 0xFF000000u) | table[index];
    };
    size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        // All four pixels are read before any is written, so src and dst may be the same buffer.
        uint32_t a = src[i], b = src[i + 1], c = src[i + 2], d = src[i + 3];
        dst[i] = one(a);
        dst[i + 1] = one(b);
        dst[i + 2] = one(c);
        dst[i + 3] = one(d);
    }
    for (; i < count; i++) dst[i] = one(src[i]);
}

// An unset, empty, unknown or raw value returns 0 without touching the current selection.
int screen_filter_init_from_env() {
    const char* name = env_value("KESTRUN_SCREEN");
    if (!name || !name[0]) return 0;
    int kind = 0;
    if (!screen_filter_parse(name, &kind) || kind == kScreenFilterRaw) return 0;
    return screen_filter_select(kind) == 1 ? 1 : 0;
}

// Clearing the pointer with the flag makes the next build allocate a new table.
void screen_filter_globals_reset() {
    std::free(g_filter.table);
    g_filter = {0, nullptr};
}
