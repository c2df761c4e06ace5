#include "game_fixture.h"

#include "util/digest.h"
#include "util/env.h"
#include "frame_compose.h"
#include "frame_decision.h"
#include "generic_hooks.h"
#include "game_hooks.h"
#include "runtime.h"
#include "snes/system/console.h"
#include "snes/ppu/ppu.h"
#include "ws_geometry.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace {

// Backdrop red at full brightness, then an HDMA channel that writes INIDISP:
// $0F for 100 lines, then $00 (black) for the rest of the frame; WAI loop.
std::vector<uint8_t> hdma_image() {
    const std::vector<uint8_t> reset = {
        0x18, 0xFB, 0xE2, 0x30,       // CLC XCE SEP #$30
        0x9C, 0x21, 0x21,             // STZ $2121
        0xA9, 0x1F, 0x8D, 0x22, 0x21, // LDA #$1F STA $2122
        0x9C, 0x22, 0x21,             // STZ $2122
        0xA9, 0x0F, 0x8D, 0x00, 0x21, // LDA #$0F STA $2100
        0x9C, 0x00, 0x43,             // STZ $4300  mode 0
        0x9C, 0x01, 0x43,             // STZ $4301  -> $2100
        0x9C, 0x02, 0x43,             // STZ $4302
        0xA9, 0x90, 0x8D, 0x03, 0x43, // LDA #$90 STA $4303
        0x9C, 0x04, 0x43,             // STZ $4304  table at $00:9000
        0xA9, 0x01, 0x8D, 0x0C, 0x42, // LDA #$01 STA $420C
        0xCB, 0x80, 0xFD,             // WAI BRA
    };
    return game_test_image({{0x8000, reset}, {0x9000, {100, 0x0F, 1, 0x00, 0}}});
}

constexpr int kWidth = 448;
constexpr uint32_t kPitch = kWidth * 4;

struct FrameComposeTest : GameHostTest {
    std::vector<uint32_t> fb = std::vector<uint32_t>(kWidth * 224, 0xDEADBEEF);
    void SetUp() override {
        GameHostTest::SetUp();
        boot(hdma_image());
        runtime_run_frame(0);
        runtime_run_frame(0);
        ws_bind_framebuffer(fb.data(), kPitch);
    }
    uint32_t at(int x, int y) const { return fb[y * kWidth + x]; }
};

TEST_F(FrameComposeTest, NarrowPictureWithTheHdmaReplay) {
    ws_compose_frame();
    const PpuState* ppu = runtime_console()->ppu;
    EXPECT_EQ(ppu->margin_left, 0);
    EXPECT_EQ(ppu->margin_right, 0);
    EXPECT_EQ(ppu->x_offset, 0);
    const uint32_t red = at(10, 50);
    EXPECT_NE(red & 0xFF0000, 0u);
    EXPECT_EQ(red & 0x00FFFF, 0u);
    EXPECT_EQ(at(255, 0), red);
    EXPECT_EQ(at(10, 150) & 0xFFFFFF, 0u) << "the replayed HDMA blacked the lower lines";
    EXPECT_EQ(at(256, 50), 0xDEADBEEFu) << "nothing drawn beyond 256 pixels";

    // The same as the runtime's own render of the end-of-frame state.
    std::vector<uint32_t> plain(256 * 224, 0);
    runtime_render_frame(plain.data(), 256 * 4, kPpuOutWholeLine | kPpuOutWideSpriteLimits);
    for (int y = 0; y < 224; ++y)
        for (int x = 0; x < 256; x += 15) ASSERT_EQ(plain[y * 256 + x], at(x, y)) << x << "," << y;
}

TEST_F(FrameComposeTest, NarrowFrameWithWidescreenOnClearsTheMargins) {
    ws_set_widescreen(true);
    ws_compose_frame();
    const PpuState* ppu = runtime_console()->ppu;
    EXPECT_EQ(ppu->margin_capacity, 43);
    EXPECT_EQ(ppu->x_offset, 0);
    for (int y : {0, 50, 223}) {
        EXPECT_EQ(at(0, y), 0u) << y;
        EXPECT_EQ(at(341, y), 0u) << y;
    }
    EXPECT_NE(at(43 + 128, 50) & 0xFF0000, 0u);
    EXPECT_EQ(at(342, 50), 0xDEADBEEFu) << "nothing past the frame width";
}

TEST_F(FrameComposeTest, AMarginChangeResetsTheCachesFully) {
    ws_set_aspect(1);
    ws_compose_frame();
    ws_frame_state()->signature_valid = 1;
    ws_compose_frame();
    EXPECT_EQ(ws_frame_state()->signature_valid, 1) << "a narrow frame keeps the scene signature";
    ws_set_aspect(2);
    ws_compose_frame();
    EXPECT_EQ(ws_frame_state()->signature_valid, 0);
    EXPECT_EQ(frame_compose_state()->last_margin, 43);
}

TEST_F(FrameComposeTest, WidescreenFlagsNeedExactlyOneAndAreReadOnce) {
    const struct {
        const char* name;
        int bit;
    } vars[] = {
        {"QVR1_WS_PIXEL_BOUNDARIES", 1}, {"QVR1_WS_LIVE_SCROLL", 2}, {"QVR1_WS_WALL_ADJACENCY", 4},
        {"QVR1_WS_SCROLL_REBASE", 8},    {"QVR1_WS_WALL_SEAMS", 16},
    };
    for (const auto& v : vars) {
        for (const char* value : {"1", "true", "2", "01", ""}) {
            env_set(v.name, value);
            frame_compose_reset();
            ws_bind_framebuffer(fb.data(), kPitch);
            ws_compose_frame();
            const bool on = value[0] == '1' && value[1] == 0;
            EXPECT_EQ((frame_compose_state()->flags & v.bit) != 0, on) << v.name << "=" << value;
            // A later change reaches the composition only after a reset.
            env_set(v.name, on ? "0" : "1");
            ws_compose_frame();
            EXPECT_EQ((frame_compose_state()->flags & v.bit) != 0, on) << v.name << "=" << value;
        }
        env_set(v.name, nullptr);
    }
}

TEST_F(FrameComposeTest, TheMirrorSceneIsWidenedThroughLayerProxies) {
    uint8_t* w = runtime_wram();
    auto put16 = [&](uint32_t at, uint16_t v) {
        w[at] = static_cast<uint8_t>(v);
        w[at + 1] = static_cast<uint8_t>(v >> 8);
    };
    put16(0x3E, 0x47);
    put16(0x30, 0x2D);
    put16(0x32, 1);
    put16(0xD3, 0);
    w[0xD5] = 0xDA;
    put16(0x1B11, 0xBF00);
    put16(0x1B23, 0xB000);
    put16(0x1B25, 0xB000);
    PpuState* ppu = runtime_console()->ppu;
    ppu->tm = 0x01; // BG1 on the main screen
    ppu->ts = 0x04; // BG3 on the sub screen

    // Widescreen off: no proxies.
    ws_compose_frame();
    EXPECT_FALSE(frame_compose_state()->wide);
    EXPECT_EQ(ppu->extend_mask, 0);

    ws_set_widescreen(true);
    ws_compose_frame();
    EXPECT_TRUE(frame_compose_state()->wide);
    EXPECT_EQ(ppu->margin_left, 43);
    EXPECT_EQ(ppu->margin_right, 43);
    EXPECT_EQ(ppu->extend_mask, 0x05);
    EXPECT_EQ(ppu->bg3_extend_line, 1);
    EXPECT_EQ(ppu->wrap_mask, 0);
    EXPECT_EQ(ppu->edge_fill_mask, 0x05);
    EXPECT_EQ(ppu->mirror_x0[0], ws_layer_clip_left());
    EXPECT_FALSE(ws_active()) << "a proxy-only frame is not a wide scene";
}

// A scene over the HDMA image: BG1 of mode 1 with a four-colour tile pattern
// over the whole tilemap, scrolled, and two sprites, one of them half off
// the left edge; colour math adds the backdrop to BG1 on the lower lines.
void paint_scene(PpuState* ppu) {
    ppu_write(ppu, 0x05, 0x01);                    // BGMODE 1
    ppu_write(ppu, 0x07, 0x00);                    // BG1 tilemap at word 0, 32 x 32
    ppu_write(ppu, 0x0B, 0x01);                    // BG1 tiles at word $1000
    ppu_write(ppu, 0x01, 0x02);                    // sprites: 8/16, tiles at word $4000
    ppu_write(ppu, 0x15, 0x80);                    // VRAM word increments after the high byte
    auto vram_at = [&](uint16_t word) {
        ppu_write(ppu, 0x16, static_cast<uint8_t>(word));
        ppu_write(ppu, 0x17, static_cast<uint8_t>(word >> 8));
    };
    auto vram_put = [&](uint16_t value) {
        ppu_write(ppu, 0x18, static_cast<uint8_t>(value));
        ppu_write(ppu, 0x19, static_cast<uint8_t>(value >> 8));
    };
    vram_at(0x0000);
    for (int i = 0; i < 32 * 32; ++i) vram_put(static_cast<uint16_t>((i * 7) % 3 | (i % 5 == 0 ? 0x4000 : 0)));
    vram_at(0x1000);
    for (int tile = 0; tile < 3; ++tile)
        for (int row = 0; row < 8; ++row) vram_put(static_cast<uint16_t>((0x5A >> (row & 1)) * (tile + 1) * 0x0101));
    vram_at(0x4000);
    for (int row = 0; row < 16; ++row) vram_put(static_cast<uint16_t>(row % 3 ? 0x3CFF : 0xFF3C));
    ppu_write(ppu, 0x21, 0x00);
    for (int i = 0; i < 256; ++i) {
        const uint16_t colour = static_cast<uint16_t>((i * 0x0421 + 0x1234 * (i & 3)) & 0x7FFF);
        ppu_write(ppu, 0x22, static_cast<uint8_t>(colour));
        ppu_write(ppu, 0x22, static_cast<uint8_t>(colour >> 8));
    }
    ppu_write(ppu, 0x0D, 0x13);                    // BG1 scroll x 275, y 9
    ppu_write(ppu, 0x0D, 0x01);
    ppu_write(ppu, 0x0E, 0x09);
    ppu_write(ppu, 0x0E, 0x00);
    ppu_write(ppu, 0x02, 0x00);                    // OAM: two sprites, the rest off screen
    ppu_write(ppu, 0x03, 0x00);
    const uint8_t sprites[2][4] = {{40, 60, 0, 0x30}, {0xFC, 120, 0, 0x32}};
    for (const auto& sprite : sprites)
        for (uint8_t b : sprite) ppu_write(ppu, 0x04, b);
    for (int i = 2; i < 128; ++i)
        for (uint8_t b : {uint8_t{0}, uint8_t{0xF0}, uint8_t{0}, uint8_t{0}}) ppu_write(ppu, 0x04, b);
    ppu_write(ppu, 0x04, 0x04);                    // high table: sprite 1 x bit 8 set
    for (int i = 1; i < 32; ++i) ppu_write(ppu, 0x04, 0x00);
    ppu_write(ppu, 0x2C, 0x11);                    // BG1 and sprites on the main screen
    ppu_write(ppu, 0x31, 0x01);                    // add the backdrop to BG1
}

// The program's composition (through the hooks table, into the bound wide
// buffer) and the runner's call of the same render give the same picture of
// one scene, with widescreen off and on; the picture sits at the margin.
TEST_F(FrameComposeTest, TheProgramsCompositionAndTheRunnersRenderAgree) {
    PpuState* ppu = runtime_console()->ppu;
    paint_scene(ppu);
    const auto start = std::make_unique<PpuState>(*ppu);
    for (const bool widescreen : {false, true}) {
        SCOPED_TRACE(widescreen ? "widescreen" : "narrow");
        *ppu = *start;
        ws_set_widescreen(widescreen);
        ws_bind_framebuffer(fb.data(), kPitch);
        runtime_game_hooks()->post_frame();
        const int left = ppu->margin_capacity;
        EXPECT_EQ(left, widescreen ? 43 : 0);
        std::vector<uint32_t> composed(256 * 224);
        for (int y = 0; y < 224; ++y)
            for (int x = 0; x < 256; ++x) composed[y * 256 + x] = at(left + x, y);

        *ppu = *start;
        runtime_set_render_steps(nullptr);
        std::vector<uint32_t> plain(256 * 224, 0);
        runtime_render_frame(plain.data(), 256 * 4, kPpuOutWholeLine);
        EXPECT_EQ(crc32(composed.data(), composed.size() * 4), crc32(plain.data(), plain.size() * 4));
        EXPECT_EQ(ppu->output, fb.data()) << "the bound buffer stays the PPU's output";
        ASSERT_NE(plain[60 * 256 + 44] & 0xFFFFFF, plain[60 * 256 + 120] & 0xFFFFFF) << "a scene, not a fill";
    }
}

// The runner's busy cartridge under the generic hooks, composed by the
// program's path every frame into its 256-pixel frame buffer: after 300
// frames the picture and WRAM hashes are the ones the runner's test pins
// (tools/CMakeLists.txt, runner_busy_cart_300_frames).
TEST_F(GameHostTest, TheBusyCartridgeComposesToTheRunnersPinnedHashes) {
    std::ifstream in(QVR1_RUNNER_BUSY_CART, std::ios::binary);
    ASSERT_TRUE(in) << QVR1_RUNNER_BUSY_CART;
    image.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    runtime_set_game_hooks(generic_hooks_get());
    ASSERT_NE(recomp_runtime_init(image.data(), static_cast<uint32_t>(image.size())), nullptr);
    std::vector<uint32_t> frame(256 * 224, 0);
    ws_bind_framebuffer(frame.data(), 256 * 4);
    for (int i = 0; i < 300; ++i) {
        runtime_run_frame(0);
        ws_compose_frame();
    }
    EXPECT_EQ(crc32(frame.data(), frame.size() * 4), 0x067b9b4au);
    EXPECT_EQ(crc32(runtime_wram(), kRuntimeWramSize), 0xbbcf552fu);
}

} // namespace
