// Margin proxies: stand-ins for actors in the wide view's side margins.
#pragma once

#include <cstddef>
#include <cstdint>

struct RecompCpu;

// Proxies are switched on by QVR1_MARGIN_PROXIES = "1" and need widescreen on.
bool margin_proxies_enabled();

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

// Clears the proxy records and any injection (stream-state reset, version-1
// state loads).
void margin_proxies_reset();
