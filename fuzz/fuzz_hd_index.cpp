// Fuzzes the HD centre index reader (HD_FUZZ_SILHOUETTES unset) or the
// silhouette index reader against a fixed material table. An index is
// installed whole, with ascending keys and materials of the kind's sizes, or
// not at all.
#include <cstdlib>
#include <cstring>

#define HD_FUZZ_WITH_PACK
#include "hd_fuzz_pack.h"
#include "hd_index.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hd_fuzz_materials_ready();
#ifdef HD_FUZZ_SILHOUETTES
    const HdAliasKind kind = kHdAliasSilhouettes;
#else
    const HdAliasKind kind = kHdAliasCenters;
#endif
    HdPack* pack = hd_pack();
    const bool ok = hd_alias_parse(data, size, kind);
    HdAliasEntry*& entries = kind == kHdAliasCenters ? pack->centers : pack->silhouettes;
    uint32_t& count = kind == kHdAliasCenters ? pack->center_count : pack->silhouette_count;
    if (!ok) {
        if (entries || count) std::abort();
        return 0;
    }
    for (uint32_t i = 0; i < count; ++i) {
        if (i > 0 && std::strcmp(entries[i - 1].key, entries[i].key) >= 0) std::abort();
        const HdMaterial& m = pack->materials[entries[i].material_index];
        if (kind == kHdAliasCenters && (m.native_width != 32 || m.native_height != 32)) std::abort();
        if (m.native_width > 128 || m.native_height > 128) std::abort();
    }
    std::free(entries);
    entries = nullptr;
    count = 0;
    return 0;
}
