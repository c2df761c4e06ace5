// Fuzzes the widescreen decision's use of outside data: an arbitrary
// cartridge image, VRAM and the level's WRAM words go through the level-map
// reads, the frame decision (calibration, origins, cache configuration) and
// the margin prefill with its wall repairs. Every read must stay inside the
// image, VRAM and WRAM; the sanitizers watch.
//
// Input: 40 bytes of level words and registers, then 4096 bytes of VRAM
// (placed at the tilemap base and at the characters), then the image.
#include <cstdint>
#include <cstring>
#include <vector>

#include "util/env.h"
#include "frame_decision.h"
#include "level_map.h"
#include "margin_prefill.h"
#include "recomp_cpu.h"
#include "snes/ppu/ppu.h"
#include "stream_hooks.h"
#include "ws_geometry.h"
#include "snes/ppu/ws_cache/ws_layer_cache.h"
#include "ws_trace.h"

namespace {

constexpr size_t kHeader = 40;
constexpr size_t kVramChunk = 4096;

uint16_t u16(const uint8_t* p) { return (uint16_t)(p[0] | p[1] << 8); }

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    env_set("QVR1_WS_WALL_ADJACENCY", "1");
    env_set("QVR1_WS_WALL_SEAMS", "1");
    env_set("QVR1_WS_SCROLL_REBASE", "1");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<uint8_t> wram(0x20000);
    static PpuState* ppu = nullptr;
    if (!ppu) ppu = ppu_create();
    if (size < kHeader) return 0;
    std::memset(wram.data(), 0, wram.size());
    ppu_reset(ppu);
    const uint8_t* h = data;
    wram[0x00D5] = h[0];
    wram[0x00D6] = h[1];
    const uint16_t words[][2] = {{0x00D3, u16(h + 2)},  {0x1B11, u16(h + 4)},  {0x1B13, u16(h + 6)},
                                 {0x1B23, u16(h + 8)},  {0x1B25, u16(h + 10)}, {0x088B, u16(h + 12)},
                                 {0x0895, u16(h + 14)}, {0x0032, u16(h + 16)}, {0x0030, u16(h + 18)},
                                 {0x003E, u16(h + 20)}};
    for (const auto& w : words) {
        wram[w[0]] = (uint8_t)w[1];
        wram[w[0] + 1] = (uint8_t)(w[1] >> 8);
    }
    ppu->bgmode = h[22];
    ppu->bgsc[0] = h[23];
    ppu->bgsc[1] = h[24];
    ppu->tm = h[25];
    ppu->ts = h[26];
    ppu->hofs[0] = u16(h + 27);
    ppu->hofs[1] = u16(h + 29);
    ppu->vofs[0] = u16(h + 31);
    ppu->vofs[1] = u16(h + 33);
    ppu->tile_bases = u16(h + 35);
    const int32_t bias = (int8_t)h[37];
    const uint8_t stream_ready = h[38] & 1;
    const int32_t aspect = 1 + (h[39] & 1);
    const uint8_t* rest = data + kHeader;
    size_t rest_size = size - kHeader;
    const size_t vram_bytes = rest_size < kVramChunk ? rest_size : kVramChunk;
    const uint16_t map_base = (uint16_t)((ppu->bgsc[0] & 0xFC) << 8);
    const uint16_t char_base = (uint16_t)((ppu->tile_bases & 0xF) * 4096);
    for (size_t i = 0; i + 1 < vram_bytes; i += 2) {
        const uint16_t w = u16(rest + i);
        ppu->mem.vram[(map_base + i / 2) & 0x7FFF] = w;
        ppu->mem.vram[(char_base + i / 2) & 0x7FFF] = w;
    }
    rest += vram_bytes;
    rest_size -= vram_bytes;
    stream_set_rom(rest_size ? rest : nullptr, rest_size);

    g_cpu.wram = wram.data();
    ws_set_aspect(aspect);
    const uint8_t mask = ws_layer_main_mask(ppu->bgmode, ppu->bgsc, ppu->tm, ppu->ts) | (h[39] >> 6);
    WsTraceRecord trace{};
    uint8_t request = 0, rebased = 0;
    for (int frame = 0; frame < 2; ++frame) ws_render_margins_on(ppu, mask, bias, stream_ready, &request, &rebased, &trace);

    // The reads on their own, at the words' coordinates.
    uint16_t out = 0;
    stream_map_tile_at(h[39] & 3, h[0], h[1], u16(h + 2), u16(h + 4), u16(h + 12), u16(h + 14), &out);
    stream_metatile_tile(h[1], u16(h + 4), u16(h + 6), h[8] & 7, h[9] & 7, &out);
    uint32_t offset = 0;
    stream_rom_offset(h[10], u16(h + 12), &offset);

    stream_set_rom(nullptr, 0);
    g_cpu.wram = nullptr;
    ws_frame_decision_reset();
    return 0;
}
