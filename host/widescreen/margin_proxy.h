// Margin proxies: stand-ins for actors in the wide view's side margins.
#pragma once

#include <cstddef>
#include <cstdint>

struct RecompCpu;

// Proxies are switched on by QVR1_MARGIN_PROXIES = "1" and need widescreen on.
bool margin_proxies_enabled();
// Drawing them is on unless QVR1_MARGIN_PROXY_RENDER is "0".
bool margin_proxy_render_enabled();

// Around the game's sprite-to-OAM drawing pass: inject copies proxy actors into
// free sprite slots, restore puts every slot it changed back.
void margin_proxies_inject(RecompCpu* cpu);
void margin_proxies_restore(RecompCpu* cpu);

// The "MPX1" block of the proxy state inside the stream snapshot block.
constexpr size_t kMarginProxyBlockSize = 920;
size_t margin_proxy_block_size();
// False for a null buffer, a length below 920 or while proxies are injected.
bool margin_proxy_block_save(uint8_t* buffer, size_t length);
// False unless the block is exactly 920 bytes with magic, version 1, size,
// kind count 8 and a valid word of 0 or 1.
bool margin_proxy_block_load(const uint8_t* buffer, size_t length);

// Clears the proxy records, any injection and the proxy scene (stream-state
// reset, version-1 state loads).
void margin_proxies_reset();
// A new scene (mode, level, entrance) resets the proxy state and becomes the
// proxy scene.
void margin_proxy_scene_check(const uint8_t* wram);

// Whether proxy kind (0..7) is to be shown this frame: it belongs to the
// proxy scene, the stock game has not placed it, and its level x lies in the
// widened activation window but outside the stock one (32 pixels left of the
// camera to 288 right of it).
bool proxy_kind_eligible(const uint8_t* wram, int kind);
// (a - b) as 16 bits, 0 from $FC00 up (a position just left of 0).
uint16_t proxy_window_left(uint16_t a, uint16_t b);
// start < x <= start + length, 16-bit.
bool proxy_window_contains(uint16_t x, uint16_t start, uint16_t length);
