// The small material table the HD pack fuzz targets parse their index files
// against, and the keys their seeds name. Materials: key 0 is 32 x 32, key 1
// 32 x 16, key 2 3 x 2, key 3 129 x 1 (keys in ascending order).
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "util/digest.h"

inline std::vector<std::string> hd_fuzz_material_keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < 4; ++i) {
        const std::string name = "fuzz-material-" + std::to_string(i);
        uint8_t d[32];
        char k[65];
        sha256(name.data(), name.size(), d);
        sha256_hex(d, k);
        keys.push_back(k);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

inline const int (&hd_fuzz_material_size(int i))[2] {
    static const int kSizes[4][2] = {{32, 32}, {32, 16}, {3, 2}, {129, 1}};
    return kSizes[i & 3];
}

#ifdef HD_FUZZ_WITH_PACK
#include "hd_pack.h"

// Builds the material table once through the preload parser.
inline void hd_fuzz_materials_ready() {
    static bool ready = false;
    if (ready) return;
    ready = true;
    const std::vector<std::string> keys = hd_fuzz_material_keys();
    std::string list = "QVHPv001 4\n";
    for (const std::string& k : keys) list += k + "\n";
    struct Loader {
        static uint32_t* load(void* ctx, const char* key, int32_t* w, int32_t* h) {
            const auto* ks = static_cast<const std::vector<std::string>*>(ctx);
            for (size_t i = 0; i < ks->size(); ++i) {
                if ((*ks)[i] != key) continue;
                *w = hd_fuzz_material_size((int)i)[0];
                *h = hd_fuzz_material_size((int)i)[1];
                return static_cast<uint32_t*>(std::calloc((size_t)*w * *h * 16, 4));
            }
            return nullptr;
        }
    };
    if (!hd_preload_parse(reinterpret_cast<const uint8_t*>(list.data()), list.size(), Loader::load,
                          const_cast<std::vector<std::string>*>(&keys)))
        std::abort();
}
#endif
