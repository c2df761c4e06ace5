// Fuzzes the HD preload list: the list's textures come from a loader that
// serves keys whose first digit is a decimal digit and refuses the others.
// A list either builds a table in strictly ascending key order or leaves the
// table empty.
#include <cstdlib>
#include <cstring>

#include "hd_pack.h"

namespace {

uint32_t* load(void*, const char* key, int32_t* w, int32_t* h) {
    if (key[0] > '9') return nullptr;
    *w = 1 + (key[1] & 3);
    *h = 1 + (key[2] & 3);
    return static_cast<uint32_t*>(std::calloc((size_t)*w * *h * 16, 4));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const bool ok = hd_preload_parse(data, size, load, nullptr);
    const HdPack* pack = hd_pack();
    if (!ok) {
        if (pack->material_count != 0 || pack->resident_bytes != 0 || pack->materials) std::abort();
        return 0;
    }
    if (pack->material_count < 1 || pack->material_count > kHdMaxListCount) std::abort();
    for (uint32_t i = 0; i < pack->material_count; ++i) {
        if (i > 0 && std::strcmp(pack->materials[i - 1].key, pack->materials[i].key) >= 0) std::abort();
        if (hd_material_find(pack->materials[i].key) != &pack->materials[i]) std::abort();
    }
    hd_pack_free();
    return 0;
}
