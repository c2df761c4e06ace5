/*
 * Builds small LoROM images, boots them with the game's hook table, and after each test puts the
 * process-wide runtime, hook and geometry state back for the next boot.
 */
#include "game_fixture.h"

#include "util/env.h"
#include "frame_compose.h"
#include "frame_decision.h"
#include "game_hooks.h"
#include "host_calls.h"
#include "interp/interp65816.h"
#include "interp/interp_bridge.h"
#include "interp/interp_hooks.h"
#include "runtime.h"
#include "snapshot_hooks.h"
#include "synthetic_image.h"
#include "ws_geometry.h"

std::vector<uint8_t> game_test_image(const std::vector<CodeBlock>& blocks) {
    SyntheticImage spec;
    spec.title = "HOST GAME TEST CART";
    spec.nmi = static_cast<uint16_t>(kGameNmiEntry);
    // Bank-$00 addresses become image offsets: $A968 lands at 0x2968. An address below $8000 would
    // wrap to a huge offset.
    for (const CodeBlock& b : blocks) spec.bytes.push_back({static_cast<uint32_t>(b.address - 0x8000), b.bytes});
    return synthetic_image(spec);
}

void GameHostTest::boot(const std::vector<uint8_t>& rom) {
    image = rom;
    runtime_set_game_hooks(game_hooks_get());
    // A failed assertion returns from boot only; the calling test carries on.
    ASSERT_NE(recomp_runtime_init(image.data(), static_cast<uint32_t>(image.size())), nullptr);
}

namespace {
void tier2_dir() { env_set("KESTRUN_TIER2_DIR", QVR1_BINARY_DIR "/tier2"); }
} // namespace

void GameHostTest::SetUp() { tier2_dir(); }

// Tests also call this mid-test, followed by SetUp, to boot a second image.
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
    kit_host_hook_set(host_call::margin_proxies_inject, nullptr);
    kit_host_hook_set(host_call::margin_proxies_restore, nullptr);
    env_cache_reset();
    tier2_dir();
}
