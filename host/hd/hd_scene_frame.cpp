#include "hd_scene_frame.h"

#include <cstdlib>
#include <cstring>

#include "placement_hooks.h"

namespace {

HdSceneFrame* g_scene = nullptr;

uint16_t wram_word(const uint8_t* wram, uint32_t at) { return (uint16_t)(wram[at] | (wram[at + 1] << 8)); }

bool scene_signature(const uint8_t* wram) {
    return wram[0x00D5] == 0xD9 && wram_word(wram, 0x00D3) == 0 && wram_word(wram, 0x1B11) == 0xA3C0 &&
           wram_word(wram, 0x1B23) == 0 && wram_word(wram, 0x1B25) == 0x1400;
}

} // namespace

HdSceneFrame* hd_scene() {
    if (!g_scene) {
        g_scene = static_cast<HdSceneFrame*>(std::calloc(1, sizeof(HdSceneFrame)));
        if (g_scene) g_scene->current_world = -1;
    }
    return g_scene;
}

HdSceneFrame* hd_scene_if_allocated() { return g_scene; }

void hd_scene_frame_clear() {
    if (g_scene) {
        std::memset(g_scene, 0, sizeof *g_scene);
        g_scene->current_world = -1;
    }
}

bool hd_is_cave_scene(const uint8_t* wram) {
    if (!wram) return false;
    return wram_word(wram, 0x003E) == 6 && wram_word(wram, 0x0030) == 9 && wram_word(wram, 0x0032) == 1 &&
           wram[0x00D5] == 0xDA && wram_word(wram, 0x00D3) == 0 && wram_word(wram, 0x1B11) == 0xBF00 &&
           wram_word(wram, 0x1B23) == 0x6900 && wram_word(wram, 0x1B25) == 0x6C00;
}

bool hd_is_cave_or_hoard_scene(const uint8_t* wram) {
    return wram && (hd_is_cave_scene(wram) || hd_is_fixed_scene_hoard(wram));
}

bool hd_connected_signature(const uint8_t* wram) { return wram && scene_signature(wram); }

bool hd_scene_eligible(const uint8_t* wram) {
    if (!wram) return false;
    if (wram_word(wram, 0x003E) == 22) return true;
    if (scene_signature(wram) && wram_word(wram, 0x0030) == 0 && wram_word(wram, 0x0032) == 0) return true;
    return hd_is_cave_scene(wram) || hd_is_fixed_scene_hoard(wram) || hd_is_fixed_scene_treehouse(wram);
}
