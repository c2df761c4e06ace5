// Fuzzes the HD connected-world reader against a fixed material table: a
// world loads with every cell naming a 32 x 32 material, or holds no cells.
#include <cstdlib>

#define HD_FUZZ_WITH_PACK
#include "hd_fuzz_pack.h"
#include "hd_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hd_fuzz_materials_ready();
    static HdWorld world;
    const bool ok = hd_world_parse(data, size, &world);
    for (const HdWorldLayer& l : world.layers) {
        if (!ok && (l.cells || l.columns || l.rows)) std::abort();
        if (!ok) continue;
        if (l.columns < 1 || l.columns > 168 || l.rows < 1 || l.rows > 16) std::abort();
        for (size_t i = 0; i < (size_t)l.columns * l.rows; ++i) {
            if (l.cells[i].native_width != 32 || l.cells[i].native_height != 32 || !l.cells[i].hd_pixels) std::abort();
            volatile uint32_t last = l.cells[i].native_pixels[1023];
            (void)last;
        }
    }
    hd_world_free(&world);
    return 0;
}
