#include "game_fixture.h"

#include "env.h"
#include "frame_compose.h"
#include "frame_decision.h"
#include "game_hooks.h"
#include "interp65816.h"
#include "interp_bridge.h"
#include "interp_hooks.h"
#include "kit_host_hooks.h"
#include "runtime.h"
#include "snapshot_hooks.h"
#include "ws_geometry.h"

#include <cstring>

std::vector<uint8_t> game_test_image(const std::vector<CodeBlock>& blocks) {
    std::vector<uint8_t> rom(0x8000, 0);
    for (const CodeBlock& b : blocks) std::memcpy(rom.data() + (b.address - 0x8000), b.bytes.data(), b.bytes.size());
    uint8_t* h = rom.data() + 0x7FC0;
    std::memcpy(h, "HOST GAME TEST CART  ", 21);
    h[0x15] = 0x20;
    h[0x19] = 0x01;
    h[0x1A] = 0x01;
    h[0x1C] = 0x34;
    h[0x1D] = 0x12;
    h[0x1E] = 0xCB;
    h[0x1F] = 0xED;
    auto vec = [&](uint16_t at, uint16_t v) {
        rom[at - 0x8000] = static_cast<uint8_t>(v);
        rom[at - 0x8000 + 1] = static_cast<uint8_t>(v >> 8);
    };
    vec(0xFFFC, 0x8000);
    vec(0xFFEA, 0xA968);
    vec(0xFFFA, 0xA968);
    return rom;
}

void GameHostTest::boot(const std::vector<uint8_t>& rom) {
    image = rom;
    runtime_set_game_hooks(game_hooks_get());
    ASSERT_NE(recomp_runtime_init(image.data(), static_cast<uint32_t>(image.size())), nullptr);
}

namespace {
void tier2_dir() { env_set("KESTRUN_TIER2_DIR", QVR1_BINARY_DIR "/tier2"); }
} // namespace

void GameHostTest::SetUp() { tier2_dir(); }

void GameHostTest::TearDown() {
    runtime_shutdown();
    runtime_set_game_hooks(nullptr);
    game_hooks_reset();
    snapshot_hooks_reset();
    frame_compose_reset();
    ws_frame_decision_reset();
    ws_geometry_reset();
    interp_hooks_reset();
    interp_set_pea_c2ae_clears_y(false);
    kit_host_hook_set(kHostMarginProxiesInject, nullptr);
    kit_host_hook_set(kHostMarginProxiesRestore, nullptr);
    env_cache_reset();
    tier2_dir();
}
