#include "level_map.h"

namespace {

// The level-map decoder reads 16-bit words of this image at console
// addresses; the view is never owned or freed here.
struct RomView {
    const uint8_t* image;
    size_t size;
};

RomView g_rom = {nullptr, 0};

} // namespace

void stream_set_rom(const uint8_t* image, size_t size) {
    g_rom.image = image;
    g_rom.size = image ? size : 0;
}

uint8_t ws_layer_main_mask(uint8_t bg_mode, const uint8_t* bgsc, uint8_t main_screen, uint8_t sub_screen) {
    if (!bgsc || (bg_mode & 7) != 1) return 0;
    const uint8_t screens = (uint8_t)((main_screen | sub_screen) & 15);
    uint8_t mask = 0;
    for (int i = 0; i < 2; ++i) {
        if ((screens >> i & 1) && (bgsc[i] & 1)) mask |= (uint8_t)(1u << i);
    }
    return mask;
}

int32_t ws_layer_for_tilemap(uint8_t mask, const uint8_t* bgsc, uint16_t vram_address) {
    if (!bgsc) return -1;
    for (int i = 0; i < 2; ++i) {
        if ((mask >> i & 1) && ((bgsc[i] & 0xFC) << 8) == (vram_address & 0xFC00)) return i;
    }
    return -1;
}
