// Fuzzes the HD object-base reader against a fixed material table: the file
// is taken whole (every base the size of its material) or not at all (no
// base and no silhouette index left).
#include <cstdlib>

#define HD_FUZZ_WITH_PACK
#include "hd_fuzz_pack.h"
#include "hd_index.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hd_fuzz_materials_ready();
    HdPack* pack = hd_pack();
    const bool ok = hd_bases_parse(data, size);
    if (!ok && pack->silhouette_count) std::abort();
    for (uint32_t i = 0; i < pack->material_count; ++i) {
        HdMaterial& m = pack->materials[i];
        if (!ok && m.object_base) std::abort();
        if (m.object_base) {
            volatile uint32_t last = m.object_base[(size_t)m.native_width * m.native_height - 1];
            (void)last;
            std::free(m.object_base);
            m.object_base = nullptr;
        }
    }
    return 0;
}
