// Renders a synthetic test picture through every presenter mode (the flat
// upscalers, each CRT preset and each phosphor mask) with the OpenGL back end
// on a hidden window, writes each result as a PNG file and prints its SHA-256.
//
//   qvr1_present_modes <output dir> [--check <sha256 list>]
//
// With --check the printed hashes are compared with the list ("<hash>  <file>"
// lines); the run is skipped (exit 77) when the renderer is not llvmpipe, as
// the pinned hashes only hold for that rasteriser.
#include <SDL.h>

#include <cstdint>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include "util/digest.h"
#include "present/gl_presenter.h"
#include "settings/settings_model.h"

namespace {

constexpr int kPw = 256;
constexpr int kPh = 224;
constexpr int kSkip = 77;

uint32_t rgb(int r, int g, int b) { return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

// 3 x 5 glyphs for a line of text-like detail.
struct Glyph {
    char c;
    uint16_t rows;  // 15 bits, row-major from the top-left
};
constexpr Glyph kGlyphs[] = {
    {'0', 0x7B6F}, {'1', 0x2C97}, {'2', 0x73E7}, {'3', 0x73CF}, {'4', 0x5BC9},
    {'5', 0x79CF}, {'6', 0x79EF}, {'7', 0x7292}, {'8', 0x7BEF}, {'9', 0x7BCF},
    {'A', 0x2BED}, {'C', 0x7927}, {'E', 0x79E7}, {'M', 0x5FED}, {'Q', 0x2B75},
    {'R', 0x6BAD}, {'S', 0x79CF}, {'T', 0x7492}, {'V', 0x5B6A}, {' ', 0x0000},
};

void draw_text(std::vector<uint32_t>& p, int x, int y, const char* text, uint32_t colour) {
    for (; *text; ++text, x += 4) {
        uint16_t bits = 0;
        for (const Glyph& g : kGlyphs)
            if (g.c == *text) bits = g.rows;
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c)
                if (bits & (1u << (14 - (r * 3 + c)))) {
                    int px = x + c, py = y + r;
                    if (px >= 0 && px < kPw && py >= 0 && py < kPh) p[py * kPw + px] = colour;
                }
    }
}

// Colour bars, a grey ramp, a checkerboard, one-pixel lines, diagonals, a
// dithered patch and small text: the kinds of detail each pass treats apart.
std::vector<uint32_t> test_picture() {
    std::vector<uint32_t> p(kPw * kPh, rgb(16, 16, 24));
    static const uint32_t bars[8] = {rgb(235, 235, 235), rgb(235, 235, 16), rgb(16, 235, 235),
                                     rgb(16, 235, 16),   rgb(235, 16, 235), rgb(235, 16, 16),
                                     rgb(16, 16, 235),   rgb(16, 16, 16)};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < kPw; ++x) p[y * kPw + x] = bars[x / 32];
    for (int y = 64; y < 80; ++y)
        for (int x = 0; x < kPw; ++x) p[y * kPw + x] = rgb(x, x, x);
    // Checkerboards of 1, 2 and 4 pixels.
    for (int y = 84; y < 148; ++y)
        for (int x = 0; x < 96; ++x) {
            int cell = x < 32 ? 1 : x < 64 ? 2 : 4;
            bool on = ((x / cell) + (y / cell)) & 1;
            p[y * kPw + x] = on ? rgb(240, 240, 240) : rgb(20, 20, 20);
        }
    // One-pixel lines, horizontal and vertical, in three colours.
    for (int i = 0; i < 8; ++i) {
        uint32_t c = i % 3 == 0 ? rgb(255, 255, 255) : i % 3 == 1 ? rgb(255, 64, 64) : rgb(64, 255, 64);
        for (int x = 100; x < 160; ++x) p[(86 + i * 4) * kPw + x] = c;
        for (int y = 120; y < 148; ++y) p[y * kPw + 100 + i * 4] = c;
    }
    // Diagonals of slope 1, 1/2 and 1/3 (what the edge reconstruction looks for).
    for (int t = 0; t < 60; ++t) {
        if (t < 30) p[(86 + t) * kPw + 166 + t] = rgb(255, 200, 40);
        p[(86 + t / 2) * kPw + 190 + t] = rgb(40, 200, 255);
        p[(120 + t / 3) * kPw + 170 + t] = rgb(255, 255, 255);
    }
    // A two-colour dither of alternating columns and a filled disc.
    for (int y = 152; y < 184; ++y)
        for (int x = 0; x < 64; ++x) p[y * kPw + x] = (x & 1) ? rgb(200, 40, 40) : rgb(40, 40, 200);
    for (int y = 150; y < 196; ++y)
        for (int x = 80; x < 126; ++x) {
            int dx = x - 103, dy = y - 173;
            if (dx * dx + dy * dy <= 22 * 22) p[y * kPw + x] = rgb(250, 180, 60);
        }
    draw_text(p, 140, 156, "QVR1 TEST", rgb(255, 255, 255));
    draw_text(p, 140, 164, "0123456789", rgb(255, 255, 120));
    draw_text(p, 140, 172, "SMART CAT 7", rgb(120, 255, 255));
    // Bottom strip: pure primaries for the phosphor mask.
    for (int y = 200; y < kPh; ++y)
        for (int x = 0; x < kPw; ++x)
            p[y * kPw + x] = x < 85 ? rgb(255, 0, 0) : x < 170 ? rgb(0, 255, 0) : rgb(0, 0, 255);
    return p;
}

struct Mode {
    const char* name;
    int width, height;
    int display, upscaler, preset, mask;  // preset / mask -1: keep the defaults
};

// Presets at 4x; the masks at 7x, where the mask reaches full strength (below
// a horizontal scale of 5 the CRT recipe turns it off).
constexpr Mode kModes[] = {
    {"flat-nearest", 1024, 896, 0, 0, -1, -1},
    {"flat-bilinear", 1024, 896, 0, 1, -1, -1},
    {"flat-reconstruct", 1024, 896, 0, 2, -1, -1},
    {"flat-sharp-bilinear", 1024, 896, 0, 3, -1, -1},
    // At 4x sharp bilinear equals nearest; a fractional size shows it apart.
    {"flat-sharp-bilinear-913x701", 913, 701, 0, 3, -1, -1},
    {"flat-nearest-913x701", 913, 701, 0, 0, -1, -1},
    {"crt-living-room", 1024, 896, 1, 2, 0, -1},
    {"crt-studio", 1024, 896, 1, 2, 1, -1},
    {"crt-soft", 1024, 896, 1, 2, 2, -1},
    {"crt-mask-none-7x", 1792, 1568, 1, 2, 0, 0},
    {"crt-mask-grille-7x", 1792, 1568, 1, 2, 0, 1},
    {"crt-mask-grille-coarse-7x", 1792, 1568, 1, 2, 0, 2},
    {"crt-mask-slot-7x", 1792, 1568, 1, 2, 0, 3},
};

void png_append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

bool write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

std::string read_text(const char* path) {
    std::string text;
    FILE* f = std::fopen(path, "rb");
    if (!f) return text;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    std::fclose(f);
    return text;
}

// Renders one mode into a PNG (rows top-down); empty on failure.
std::vector<uint8_t> render_mode(SDL_Window** window, const Mode& m,
                                 const std::vector<uint32_t>& picture) {
    int w = 0, h = 0;
    gl_presenter_drawable_size(&w, &h);
    if (w != m.width || h != m.height) {
        // A fresh window of the size: a headless surface keeps its creation size.
        SDL_Window* next = SDL_CreateWindow("present modes", 0, 0, m.width, m.height,
                                            SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!next || !gl_presenter_retarget(next)) return {};
        SDL_DestroyWindow(*window);
        *window = next;
        gl_presenter_drawable_size(&w, &h);
    }
    HostSettings s;
    settings_defaults(&s);
    s.display = m.display;
    s.upscaler = m.upscaler;
    if (m.preset >= 0) crt_preset_apply(&s.crt, m.preset);
    if (m.mask >= 0) {
        s.crt.mask = m.mask;
        s.crt.mask_strength = 100;
        s.crt.preset = 3;
    }
    if (!gl_presenter_render(picture.data(), kPw, kPh, kPw, &s)) return {};
    std::vector<uint8_t> rgba(size_t(w) * h * 4), rows(size_t(w) * h * 3);
    if (!gl_read_pixels(w, h, 4, rgba.data())) return {};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            std::memcpy(&rows[(size_t(y) * w + x) * 3], &rgba[(size_t(h - 1 - y) * w + x) * 4], 3);
    std::vector<uint8_t> png;
    if (!stbi_write_png_to_func(png_append, &png, w, h, 3, rows.data(), w * 3)) return {};
    return png;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output dir> [--check <sha256 list>]\n", argv[0]);
        return 2;
    }
    std::string dir = argv[1];
    const char* check = argc >= 4 && std::strcmp(argv[2], "--check") == 0 ? argv[3] : nullptr;
    struct stat dir_stat;
    if (::stat(dir.c_str(), &dir_stat) != 0 || !S_ISDIR(dir_stat.st_mode)) {
        std::fprintf(stderr, "%s: the output folder %s does not exist (make it first)\n", argv[0], dir.c_str());
        return 2;
    }

    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return check ? kSkip : 1;
    }
    gl_request_core_context();
    SDL_Window* window = SDL_CreateWindow("present modes", 0, 0, kModes[0].width, kModes[0].height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window || !gl_presenter_create(window)) {
        std::fprintf(stderr, "OpenGL: %s\n", SDL_GetError());
        SDL_Quit();
        return check ? kSkip : 1;
    }
    std::string renderer = gl_renderer_string();
    std::printf("renderer: %s\n", renderer.c_str());
    int result = 0;
    if (check && renderer.find("llvmpipe") == std::string::npos) {
        std::printf("skipped: the pinned hashes are for llvmpipe\n");
        result = kSkip;
    }
    std::string expected = check && result == 0 ? read_text(check) : std::string();
    if (check && result == 0 && expected.empty()) {
        std::fprintf(stderr, "cannot read %s\n", check);
        result = 1;
    }
    const std::vector<uint32_t> picture = test_picture();
    for (const Mode& m : kModes) {
        if (result == kSkip) break;
        std::vector<uint8_t> png = render_mode(&window, m, picture);
        std::string file = std::string(m.name) + ".png";
        if (png.empty() || !write_file(dir + "/" + file, png)) {
            std::fprintf(stderr, "%s: render or write failed\n", file.c_str());
            result = 1;
            continue;
        }
        uint8_t digest[32];
        char hex[65];
        sha256(png.data(), png.size(), digest);
        sha256_hex(digest, hex);
        std::string line = std::string(hex) + "  " + file;
        std::printf("%s\n", line.c_str());
        if (check && expected.find(line + "\n") == std::string::npos) {
            std::fprintf(stderr, "hash differs from the pinned list: %s\n", file.c_str());
            result = 1;
        }
    }
    gl_presenter_destroy();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return result;
}
