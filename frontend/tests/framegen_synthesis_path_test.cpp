// The front end's frame-generation path with the synthesis: with frame
// generation on and forced (QVR1_FRAMEGEN=force), framegen_prepare_frames
// runs the tween and pair drivers on a machine's composed frames, and the
// first-half frame of the synthesis is what the presenter is handed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "../../host/game/tests/framegen_synthesis_scene.h"
#include "app/host_session.h"
#include "util/env.h"
#include "frame_compose.h"
#include "framegen_capture.h"
#include "framegen_classify.h"
#include "game_hooks.h"
#include "pacing_test_support.h"
#include "runtime.h"
#include "snes/system/console.h"
#include "snes/ppu/ppu.h"
#include "ws_geometry.h"

namespace {

using namespace framegen_scene;

// A 32 KiB LoROM whose reset code idles (CLC XCE, WAI BRA), with a valid
// header and checksum and the game's NMI entry as vector.
std::vector<uint8_t> idle_image() {
    std::vector<uint8_t> image(0x8000, 0);
    const uint8_t code[] = {0x18, 0xFB, 0xCB, 0x80, 0xFD};
    std::memcpy(image.data(), code, sizeof code);
    uint8_t* h = image.data() + 0x7FC0;
    std::memset(h, ' ', 21);
    std::memcpy(h, "FRAMEGEN PATH TEST", 18);
    h[0x15] = 0x20;
    h[0x17] = 5;  // 32 KiB
    h[0x19] = 1;
    h[0x1A] = 1;
    const uint16_t nmi = static_cast<uint16_t>(kGameNmiEntry);
    for (int at : {0x2A, 0x3A}) {
        h[at] = static_cast<uint8_t>(nmi);
        h[at + 1] = static_cast<uint8_t>(nmi >> 8);
    }
    h[0x3C] = 0x00;
    h[0x3D] = 0x80;
    h[0x1C] = h[0x1D] = 0xFF;
    h[0x1E] = h[0x1F] = 0x00;
    uint16_t sum = 0;
    for (uint8_t b : image) sum = static_cast<uint16_t>(sum + b);
    h[0x1C] = static_cast<uint8_t>(~sum);
    h[0x1D] = static_cast<uint8_t>(~sum >> 8);
    h[0x1E] = static_cast<uint8_t>(sum);
    h[0x1F] = static_cast<uint8_t>(sum >> 8);
    return image;
}

class FramegenSynthesisPath : public PacingFixture {
protected:
    std::vector<uint8_t> image = idle_image();
    std::vector<uint32_t> picture = std::vector<uint32_t>(kWidth * kRows, 0);

    void SetUp() override {
        PacingFixture::SetUp();
        runtime_set_game_hooks(game_hooks_get());
        ASSERT_NE(recomp_runtime_init(image.data(), static_cast<uint32_t>(image.size())), nullptr);
        ws_set_widescreen(true);
        ASSERT_EQ(kWidth, ws_frame_width());
        ws_bind_framebuffer(picture.data(), kWidth * 4);
        env_set("QVR1_FRAMEGEN", "force");
        pacing_init();
        paint(runtime_console()->ppu);
    }
    void TearDown() override {
        framegen_set_capture(false);
        runtime_shutdown();
        runtime_set_game_hooks(nullptr);
        game_hooks_reset();
        frame_compose_reset();
        ws_geometry_reset();
        PacingFixture::TearDown();
        env_cache_reset();
    }
};

TEST_F(FramegenSynthesisPath, TheFirstHalfFrameReachesTheComposedOutput) {
    ASSERT_EQ(1, framegen_enabled());
    ASSERT_EQ(1, framegen_forced());
    ASSERT_TRUE(framegen_capture_on());
    std::vector<std::vector<uint32_t>> emulated;
    Sheet sheet(8);
    for (int f = 0; f < 8; ++f) {
        sequence_frame(runtime_console()->ppu, f);
        runtime_run_frame(0);
        ws_compose_frame();
        emulated.push_back(picture);
        framegen_prepare_frames(picture.data(), kWidth, kFrameHeight, 1);
        const uint32_t* real = framegen_real_frame(picture.data());
        ASSERT_NE(picture.data(), real);
        ASSERT_NE(nullptr, framegen_mid_frame());
        const FramegenStats* stats = framegen_statistics();
        const int shown = std::max(1, f + 1 - 4);
        EXPECT_EQ(static_cast<uint32_t>(shown), stats->pose_source_frame) << f;
        EXPECT_EQ(0u, stats->pose_mismatch) << f;
        // The presenter gets the shown entry's frame (BG1 rows at their
        // captured position), not the newest picture once the delay is full.
        EXPECT_TRUE(std::equal(real, real + kBg1Rows * kWidth, emulated[shown - 1].begin())) << f;
        if (f >= 4) {
            EXPECT_FALSE(std::equal(real, real + kBg1Rows * kWidth, picture.begin())) << f;
        }
        sheet.put(f, 0, picture.data());
        sheet.put(f, 1, real);
        sheet.put(f, 2, framegen_mid_frame());
    }
    write_png(std::string(QVR1_BINARY_DIR) + "/artefacts", "framegen_frontend_pairs", sheet.px, 3 * kWidth,
              kRows * 8);
}

} // namespace
