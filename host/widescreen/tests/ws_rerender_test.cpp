// Re-render of a saved PPU state: per-line scroll offsets, the VRAM, CGRAM
// and OAM substitutions, the blank fills, the layer-capture passes with their
// BG-alone planes, and the box blend.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "../hd/framegen_classify.h"
#include "runtime.h"
#include "snes/system/console.h"
#include "snes/ppu/ppu.h"
#include "synthetic_image.h"
#include "ws_geometry.h"
#include "ws_rerender.h"

namespace {

constexpr int kRows = 224;
const GameHooks kHooks = {"rerendertest", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, {}};

// Mode 1: BG1 shows horizontal stripes (a colour per tile row) on the left
// half of its map, BG2 vertical stripes everywhere behind it.
void paint_scene(PpuState* p) {
    p->inidisp = 0x0F;
    p->bgmode = 1;
    p->bgsc[0] = 0x00;       // BG1 map at word 0
    p->bgsc[1] = 0x08;       // BG2 map at word $0800
    p->tile_bases = 0x0011;  // both layers' characters at word $1000
    p->tm = 0x03;
    uint16_t* vram = p->mem.vram;
    for (int r = 0; r < 8; ++r) {
        const int v = r % 7 + 1;  // tile 1: row colour
        vram[0x1000 + 16 + r] = static_cast<uint16_t>(((v & 1) ? 0x00FF : 0) | ((v & 2) ? 0xFF00 : 0));
        vram[0x1000 + 16 + 8 + r] = static_cast<uint16_t>(((v & 4) ? 0x00FF : 0) | ((v & 8) ? 0xFF00 : 0));
        uint8_t planes[4] = {};
        for (int c = 0; c < 8; ++c) {
            const int w = c % 7 + 1;  // tile 2: column colour
            for (int b = 0; b < 4; ++b)
                if ((w >> b) & 1) planes[b] = static_cast<uint8_t>(planes[b] | (0x80 >> c));
        }
        vram[0x1000 + 32 + r] = static_cast<uint16_t>(planes[0] | planes[1] << 8);
        vram[0x1000 + 32 + 8 + r] = static_cast<uint16_t>(planes[2] | planes[3] << 8);
    }
    for (int row = 0; row < 32; ++row)
        for (int col = 0; col < 32; ++col) {
            vram[row * 32 + col] = col < 16 ? 1 : 0;
            vram[0x0800 + row * 32 + col] = 2 | (1 << 10);  // palette 1
        }
    for (int i = 0; i < 256; ++i) p->mem.cgram[i] = static_cast<uint16_t>((i * 0x0421 + i * 37) & 0x7FFF);
    p->vofs[0] = 3;
    p->hofs[1] = 5;
}

struct WsRerenderTest : ::testing::Test {
    std::vector<uint8_t> rom;
    PpuState* live = nullptr;
    std::unique_ptr<PpuState> saved = std::make_unique<PpuState>();
    std::unique_ptr<FramegenCapture> capture = std::make_unique<FramegenCapture>();
    int width = 342;

    void SetUp() override {
        SyntheticImage spec;
        spec.title = "RERENDER TEST";
        spec.bytes.push_back({0, {0xCB, 0x80, 0xFD}});  // WAI BRA
        rom = synthetic_image(spec);
        runtime_set_game_hooks(&kHooks);
        ASSERT_NE(nullptr, recomp_runtime_init(rom.data(), static_cast<uint32_t>(rom.size())));
        live = runtime_console()->ppu;
        ws_geometry_reset();
        ws_rerender_reset();
        set_width(342);
    }
    void TearDown() override {
        ws_rerender_set_line_capture(nullptr);
        ws_rerender_reset();
        ws_geometry_reset();
        runtime_shutdown();
        runtime_set_game_hooks(nullptr);
    }
    void set_width(int w) {
        width = w;
        ASSERT_TRUE(ws_set_frame_width(w));
        *live = PpuState{};
        ppu_reset(live);
        paint_scene(live);
        ppu_set_margins(live, (w - 256) / 2);
        *saved = *live;
    }
    std::vector<uint32_t> frame(uint32_t fill = 0xDEADBEEF) const {
        return std::vector<uint32_t>(static_cast<size_t>(width) * kRows, fill);
    }
    // The plain frame render of a state, without any steps.
    std::vector<uint32_t> direct(const PpuState& state) {
        auto out = frame();
        *live = state;
        runtime_set_render_steps(nullptr);
        runtime_render_frame(out.data(), static_cast<uint32_t>(width) * 4, kPpuOutWholeLine | kPpuOutWideSpriteLimits);
        return out;
    }
    std::vector<uint32_t> rerender(const PpuState* other, const uint8_t* oam, const uint8_t* high,
                                   const uint8_t* mask, const FramegenCapture* c, uint32_t fill = 0xDEADBEEF) {
        auto out = frame(fill);
        ws_rerender_ppu(saved.get(), other, oam, high, mask, c, out.data(), width * 4);
        return out;
    }
    const uint8_t* oam_of(const PpuState& s) { return reinterpret_cast<const uint8_t*>(s.mem.oam); }
};

TEST_F(WsRerenderTest, VerticalOffsetMovesBg1DownOnly) {
    std::memset(capture.get(), 0, sizeof *capture);
    for (int j = 0; j < kFramegenScrollLines; ++j) capture->voffset[0][j] = -1;
    const auto shifted = rerender(nullptr, oam_of(*saved), saved->mem.oam_high, nullptr, capture.get());
    PpuState moved = *saved;
    moved.vofs[0] = static_cast<uint16_t>(moved.vofs[0] - 1);
    EXPECT_EQ(direct(moved), shifted);
    const auto plain = direct(*saved);
    EXPECT_NE(plain, shifted);
    // BG1 content one row lower; right of BG1's half only BG2 shows, unmoved.
    int bg1_rows = 0;
    for (int y = 1; y < kRows; ++y) {
        EXPECT_EQ(plain[(y - 1) * width + 43 + 10], shifted[y * width + 43 + 10]) << y;
        EXPECT_EQ(plain[y * width + 43 + 200], shifted[y * width + 43 + 200]) << y;
        bg1_rows += plain[y * width + 53] != plain[(y - 1) * width + 53];
    }
    EXPECT_GT(bg1_rows, 20);
    // The live record is left with the saved state's scrolls.
    EXPECT_EQ(saved->vofs[0], live->vofs[0]);
}

TEST_F(WsRerenderTest, SubstitutionsAndANullCapture) {
    // A null capture adds nothing: the frame of the saved state.
    EXPECT_EQ(direct(*saved), rerender(nullptr, oam_of(*saved), saved->mem.oam_high, nullptr, nullptr));

    // VRAM and CGRAM from another state.
    auto other = std::make_unique<PpuState>(*saved);
    for (int i = 0; i < 256; ++i) other->mem.cgram[i] = static_cast<uint16_t>(0x7FFF - i * 3);
    for (int row = 0; row < 32; ++row) other->mem.vram[row * 32 + 20] = 1;
    other->vofs[0] = 77;  // registers stay the saved state's
    PpuState expect = *saved;
    std::memcpy(expect.mem.cgram, other->mem.cgram, sizeof expect.mem.cgram);
    std::memcpy(expect.mem.vram, other->mem.vram, sizeof expect.mem.vram);
    EXPECT_EQ(direct(expect), rerender(other.get(), oam_of(*saved), saved->mem.oam_high, nullptr, nullptr));

    // OAM: one 8 x 8 sprite of tile 1, in front, and its margin mask.
    uint8_t oam[512], high[32] = {}, mask[16] = {};
    std::memcpy(oam, oam_of(*saved), sizeof oam);
    for (int i = 0; i < 128; ++i) oam[4 * i + 1] = 240;
    oam[0] = 120;
    oam[1] = 100;
    oam[2] = 0x01;  // tile 1 of the sprite characters at word $2000
    oam[3] = 0x30;
    saved->obsel = 0x01;
    std::memcpy(saved->mem.vram + 0x2000 + 16, saved->mem.vram + 0x1000 + 16, 32);
    saved->tm = 0x13;
    mask[0] = 1;
    PpuState with_oam = *saved;
    std::memcpy(with_oam.mem.oam, oam, sizeof oam);
    std::memcpy(with_oam.mem.oam_high, high, sizeof high);
    std::memcpy(with_oam.sprite_keep_mask, mask, sizeof mask);
    const auto got = rerender(nullptr, oam, high, mask, nullptr);
    EXPECT_NE(direct(*saved), got);
    EXPECT_EQ(direct(with_oam), got);
    EXPECT_EQ(0, std::memcmp(live->sprite_keep_mask, mask, sizeof mask));
    EXPECT_EQ(0, std::memcmp(live->mem.oam, oam, sizeof oam));
}

TEST_F(WsRerenderTest, BlankFirstAndBlankWidths) {
    ppu_set_margin_capacity(saved.get(), 43);  // the centred picture: margins not drawn
    auto kept = rerender(nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(0xDEADBEEFu, kept[5 * width + 10]);
    ws_rerender_state()->blank_first = 1;
    auto blank = rerender(nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(0u, blank[5 * width + 10]);
    EXPECT_EQ(0u, blank[223 * width + 341]);
    EXPECT_EQ(kept[5 * width + 100], blank[5 * width + 100]);

    set_width(342);
    ws_rerender_state()->blank_first = 0;
    ws_rerender_state()->left_blank_bytes = 10 * 4;
    ws_rerender_state()->right_blank_bytes = 5 * 4;
    ws_rerender_state()->right_blank_start = (342 - 5) * 4;
    const auto plain = direct(*saved);
    const auto bars = rerender(nullptr, nullptr, nullptr, nullptr, nullptr);
    for (int y : {0, 100, 223}) {
        for (int x = 0; x < 10; ++x) EXPECT_EQ(0u, bars[y * width + x]);
        for (int x = 337; x < 342; ++x) EXPECT_EQ(0u, bars[y * width + x]);
        EXPECT_EQ(plain[y * width + 10], bars[y * width + 10]);
        EXPECT_EQ(plain[y * width + 336], bars[y * width + 336]);
    }
}

// The layer-capture passes: what reaches the line capture, per line.
struct Seen {
    int lines;
    int passes;
    bool bg1_alone_clean;  // no BG2 code in BG1's plane
    bool bg2_alone_clean;
    int bg1_codes;
    int bg2_codes;
    int bg3_codes;  // BG3 is not drawn: its plane stays empty
    int width;
};
Seen g_seen;

void note_line(const PpuState* ppu, int32_t line, int32_t pass) {
    if (line < 1) return;
    ++g_seen.lines;
    g_seen.passes |= 1 << pass;
    const int m = ppu->margin_capacity;
    for (int x = -m; x < 256 + m; ++x) {
        const uint16_t a = ppu->line_buf[kPpuBufExtra0][kPpuLineOrigin + x];
        const uint16_t b = ppu->line_buf[kPpuBufExtra0 + 1][kPpuLineOrigin + x];
        if (ppu->line_buf[kPpuBufExtra0 + 2][kPpuLineOrigin + x]) ++g_seen.bg3_codes;
        if (a & 0xFF) {
            ++g_seen.bg1_codes;
            if (((a >> 8) & 0xF) != 0) g_seen.bg1_alone_clean = false;
        }
        if (b & 0xFF) {
            ++g_seen.bg2_codes;
            if (((b >> 8) & 0xF) != 1) g_seen.bg2_alone_clean = false;
        }
    }
}

TEST_F(WsRerenderTest, LayerCapturePassesFillTheBgAlonePlanes) {
    ws_rerender_set_line_capture(note_line);
    // 446 is the widest frame whose planes come without the colour
    // scratch being written; 448 writes it as well.
    for (int w : {256, 308, 342, 446, 448}) {
        set_width(w);
        for (int pass : {1, 3, -1}) {
            g_seen = Seen{0, 0, true, true, 0, 0, 0, w};
            for (uint16_t& v : saved->line_buf[kPpuBufExtra0 + 2]) v = 0x0255;  // stale words
            ws_rerender_state()->pass_id = pass;
            const auto out = rerender(nullptr, nullptr, nullptr, nullptr, nullptr);
            if (pass < 0) {
                EXPECT_EQ(0, g_seen.lines);
                continue;
            }
            EXPECT_EQ(224, g_seen.lines) << w;
            EXPECT_EQ(1 << pass, g_seen.passes);
            EXPECT_TRUE(g_seen.bg1_alone_clean);
            EXPECT_TRUE(g_seen.bg2_alone_clean);
            EXPECT_EQ(0, g_seen.bg3_codes);
            // BG1 covers its half of the map, BG2 every pixel.
            EXPECT_GE(g_seen.bg2_codes, 224 * 256) << w;
            EXPECT_GT(g_seen.bg1_codes, 224 * 100) << w;
            // The planes feed the picture as before.
            EXPECT_EQ(direct(*saved), out) << w;
        }
    }
    ws_rerender_state()->pass_id = -1;
}

TEST_F(WsRerenderTest, BoxBlendClipsAndBlendsOnce) {
    const int w = 342;
    std::vector<uint32_t> a(w * kRows, 0x7F102030), b(w * kRows, 0x00305041);
    std::memset(capture.get(), 0, sizeof *capture);
    capture->boxes[0] = FramegenBox{-60, -4, 20, 10};  // wide column -17: clipped left and above
    capture->boxes[1] = FramegenBox{-50, 2, 10, 10};   // overlaps the first
    capture->boxes[2] = FramegenBox{290, 220, 20, 20}; // column 333: clipped right and below
    capture->box_count = 3;
    const int32_t n = framegen_blend_boxes(a.data(), w * 4, b.data(), w * 4, capture.get(), w, 0, 43);
    // Box 0: columns 0..2, rows 0..5; box 1: columns 0..2 rows 2..11 (rows
    // 2..5 already done); box 2: columns 333..341, rows 220..223.
    EXPECT_EQ(3 * 6 + 3 * 6 + 9 * 4, n);
    EXPECT_EQ(0x7F203839u, a[0]);  // rounded up, the fourth byte kept
    EXPECT_EQ(0x7F203839u, a[11 * w + 2]);
    EXPECT_EQ(0x7F102030u, a[11 * w + 3]);
    EXPECT_EQ(0x7F102030u, a[12 * w + 0]);
    EXPECT_EQ(0x7F203839u, a[223 * w + 341]);
    EXPECT_EQ(0x7F102030u, a[219 * w + 341]);
    // The x offset moves the boxes the other way.
    std::vector<uint32_t> c(w * kRows, 0);
    capture->boxes[0] = FramegenBox{10, 10, 4, 4};
    capture->box_count = 1;
    EXPECT_EQ(16, framegen_blend_boxes(c.data(), w * 4, b.data(), w * 4, capture.get(), w, 5, 43));
    EXPECT_NE(0u, c[10 * w + 48]);
    EXPECT_EQ(0u, c[10 * w + 47]);
    EXPECT_EQ(0, framegen_blend_boxes(c.data(), w * 4, b.data(), w * 4, nullptr, w, 0, 43));
}

} // namespace
