// The output colours of CGRAM kept between rows (cgram_pixels): after any
// sequence of single colour writes, whole-palette changes, brightness
// changes and switches between two PPUs, every one of the 256 output pixels
// equals its colour converted afresh at the current brightness.
#include <gtest/gtest.h>

#include "snes/ppu/ppu.h"
#include "snes/ppu/ppu_internal.h"
#include "ppu_test_support.h"

using namespace ppu_detail;

namespace {

uint32_t fresh(const PpuState* ppu, int i) {
    uint16_t c = ppu->mem.cgram[i];
    const uint8_t* add = ppu->bright_add;
    return ((uint32_t)add[c & 31] << 16) | ((uint32_t)add[(c >> 5) & 31] << 8) | add[(c >> 10) & 31];
}

TEST(PpuComposeColours, KeptColoursFollowEveryChangeOfCgramAndBrightness) {
    PpuTestRng rng{4949};
    PpuTestFrame f[2] = {ppu_test_frame(kPpuOutWholeLine), ppu_test_frame(kPpuOutWholeLine)};
    for (auto& t : f)
        for (int i = 0; i < 256; i++) ppu_test_cgram(t.ppu, (uint8_t)i, (uint16_t)rng.next());
    for (int step = 0; step < 3000; step++) {
        PpuState* ppu = f[rng.below(8) == 0 ? 1 : 0].ppu;
        switch (rng.below(6)) {
        case 0:  // a whole new palette, written past the port
            for (auto& c : ppu->mem.cgram) c = (uint16_t)rng.next();
            break;
        case 1:  // a brightness level
            ppu->inidisp = (uint8_t)rng.below(16);
            ppu_rebuild_brightness(ppu);
            break;
        case 2:  // nothing changed
            break;
        default:  // one to three colours through the port, the last or first of a group among them
            for (int n = 1 + (int)rng.below(3); n > 0; n--) {
                uint32_t k = rng.below(4);
                int i = k == 0 ? 255 : k == 1 ? 8 * (int)rng.below(32) : (int)rng.below(256);
                ppu_test_cgram(ppu, (uint8_t)i, (uint16_t)rng.next());
            }
            break;
        }
        const uint32_t* rgb = cgram_pixels(ppu);
        for (int i = 0; i < 256; i++) ASSERT_EQ(rgb[i], fresh(ppu, i)) << "step " << step << " colour " << i;
    }
    for (auto& t : f) ppu_test_frame_free(&t);
}

}  // namespace
