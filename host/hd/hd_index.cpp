/*
 * Maps the key of a decoded picture to a pack material through two sorted alias tables, one for 32
 * x 32 centres and one for object silhouettes. Parsing demands strictly ascending keys, because
 * the lookups search by halving. Table entries hold indexes into the pack's material table, so the
 * materials must be loaded before either list. Silhouettes load before the object bases, as a bad
 * bases file takes both away again.
 */
#include "hd_index.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "hd_common.h"

namespace {

constexpr size_t kAliasLine = 130; // key, blank, key, line feed

bool hex64(const uint8_t* p) { return hd_key_valid(reinterpret_cast<const char*>(p)); }

// Halves the range [low, high), which works only on keys ascending in strcmp order. With three
// entries it looks at entry 1 first, and a smaller key leaves just entry 0. A count of zero
// returns null without touching entries.
const HdMaterial* find_alias(const HdAliasEntry* entries, uint32_t count, const char* key) {
    uint32_t low = 0, high = count;
    while (low < high) {
        const uint32_t mid = low + (high - low) / 2;
        const int c = std::strcmp(key, entries[mid].key);
        if (c == 0) return &hd_pack()->materials[entries[mid].material_index];
        if (c < 0)
            high = mid;
        else
            low = mid + 1;
    }
    return nullptr;
}

void drop_bases_and_silhouettes() {
    HdPack* pack = hd_pack();
    for (uint32_t i = 0; i < pack->material_count; ++i) {
        std::free(pack->materials[i].object_base);
        pack->materials[i].object_base = nullptr;
    }
    std::free(pack->silhouettes);
    pack->silhouettes = nullptr;
    pack->silhouette_count = 0;
}

bool load_list(const char* file_name, HdAliasKind kind) {
    const HdSettings* s = hd_settings();
    if (!s->has_scene_pack) return false;
    std::vector<uint8_t> bytes;
    if (!hd_read_file(hd_path(s->scene_pack, file_name), 159 + (size_t)kHdMaxListCount * kAliasLine, bytes))
        return false;
    return hd_alias_parse(bytes.data(), bytes.size(), kind);
}

} // namespace

bool hd_alias_parse(const uint8_t* data, size_t size, HdAliasKind kind) {
    HdPack* pack = hd_pack();
    if (pack->material_count == 0) return false;
    uint32_t count = 0;
    size_t pos = 0;
    const char* magic = kind == kHdAliasCenters ? "QVHCv001" : "QVHOs001";
    if (!hd_list_header_parse(data, size, 160, magic, &count, &pos)) return false;
    // The zero fill ends each key, since only its 64 characters are copied in below.
    HdAliasEntry* entries = static_cast<HdAliasEntry*>(std::calloc(count, sizeof(HdAliasEntry)));
    if (!entries) return false;
    bool ok = true;
    for (uint32_t i = 0; i < count && ok; ++i) {
        // The length test comes first so that the reads at offsets 64 and 129 and both key checks
        // stay inside the buffer.
        if (size - pos < kAliasLine || data[pos + 64] != ' ' || data[pos + 129] != '\n' || !hex64(data + pos) ||
            !hex64(data + pos + 65)) {
            ok = false;
            break;
        }
        HdAliasEntry& e = entries[i];
        std::memcpy(e.key, data + pos, 64);
        char material_key[65];
        std::memcpy(material_key, data + pos + 65, 64);
        material_key[64] = '\0';
        pos += kAliasLine;
        // Equal keys fail as well, so one picture key cannot name two materials.
        if (i > 0 && std::strcmp(e.key, entries[i - 1].key) <= 0) {
            ok = false;
            break;
        }
        const HdMaterial* m = hd_material_find(material_key);
        if (!m) {
            ok = false;
            break;
        }
        // A centre key covers exactly 1,024 pixels, so its material has to be 32 x 32.
        if (kind == kHdAliasCenters) {
            ok = m->native_width == 32 && m->native_height == 32;
        } else {
            ok = m->native_width >= 1 && m->native_width <= 128 && m->native_height >= 1 && m->native_height <= 128;
        }
        e.material_index = hd_material_index(m);
    }
    if (ok && pos != size) ok = false;
    if (!ok) {
        std::free(entries);
        return false;
    }
    // The pack takes ownership of the entries only here, after the last check, so a rejected list
    // leaves the old index in use.
    if (kind == kHdAliasCenters) {
        std::free(pack->centers);
        pack->centers = entries;
        pack->center_count = count;
    } else {
        std::free(pack->silhouettes);
        pack->silhouettes = entries;
        pack->silhouette_count = count;
    }
    return true;
}

bool hd_centers_load() {
    hd_scene_settings_init();
    if (!hd_settings()->exact_centers || hd_pack()->material_count == 0) return false;
    return load_list("background-centers.txt", kHdAliasCenters);
}

const HdMaterial* hd_center_find(const uint32_t* pixels32x32) {
    HdPack* pack = hd_pack();
    if (pack->center_count == 0 || !pixels32x32) return nullptr;
    uint8_t bytes[4096];
    for (int i = 0; i < 1024; ++i) {
        const uint32_t p = pixels32x32[i];
        // Byte order is fixed by hand so that keys agree on every host: 0xFF102030 is hashed as 30
        // 20 10 FF.
        bytes[i * 4 + 0] = (uint8_t)p;
        bytes[i * 4 + 1] = (uint8_t)(p >> 8);
        bytes[i * 4 + 2] = (uint8_t)(p >> 16);
        bytes[i * 4 + 3] = (uint8_t)(p >> 24);
    }
    char key[65];
    hd_key_of(bytes, sizeof bytes, key);
    const HdMaterial* m = find_alias(pack->centers, pack->center_count, key);
    if (m) ++pack->center_alias_hits;
    return m;
}

// The key covers the size and one bit per pixel, lowest bit first, so colours do not matter but
// the outline and the size do. A 10 x 3 picture gives 4 size bytes and 4 mask bytes, and its pixel
// 9 is bit 1 of byte 5. A width or height below one leaves just the size bytes.
void hd_silhouette_key(const uint32_t* pixels, int32_t width, int32_t height, char key[65]) {
    const size_t count = (width > 0 && height > 0) ? (size_t)width * (size_t)height : 0;
    std::vector<uint8_t> bytes(4 + (count + 7) / 8, 0);
    bytes[0] = (uint8_t)width;
    bytes[1] = (uint8_t)(width >> 8);
    bytes[2] = (uint8_t)height;
    bytes[3] = (uint8_t)(height >> 8);
    for (size_t i = 0; i < count; ++i)
        if (pixels[i] != 0) bytes[4 + i / 8] |= (uint8_t)(1u << (i % 8));
    hd_key_of(bytes.data(), bytes.size(), key);
}

const HdMaterial* hd_silhouette_find(const uint32_t* pixels, int32_t width, int32_t height) {
    HdPack* pack = hd_pack();
    if (pack->silhouette_count == 0 || width < 1 || width > 128 || height < 1 || height > 128 || !pixels)
        return nullptr;
    char key[65];
    hd_silhouette_key(pixels, width, height, key);
    const HdMaterial* m = find_alias(pack->silhouettes, pack->silhouette_count, key);
    if (m) ++pack->object_silhouette_hits;
    return m;
}

size_t hd_bases_max_bytes() {
    // Keys ascend, so each material takes at most one record.
    const HdPack* pack = hd_pack();
    // 12 bytes are the magic and the count, and 68 are a record's key and its two 16-bit sizes. A
    // 16 x 16 material thus adds 68 + 1,024 = 1,092 bytes.
    size_t total = 12;
    for (uint32_t i = 0; i < pack->material_count; ++i) {
        const HdMaterial& m = pack->materials[i];
        if (m.native_width >= 1 && m.native_width <= 128 && m.native_height >= 1 && m.native_height <= 128)
            total += 68 + (size_t)m.native_width * m.native_height * 4;
    }
    return total;
}

bool hd_bases_parse(const uint8_t* data, size_t size) {
    bool ok = data && size >= 12 && std::memcmp(data, "QVHDb001", 8) == 0;
    const uint32_t count = ok ? hd_le32(data + 8) : 0;
    if (count < 1 || count > kHdMaxListCount) ok = false;
    size_t pos = 12;
    char previous[65] = {0};
    for (uint32_t j = 0; ok && j < count; ++j) {
        if (size - pos < 68 || !hex64(data + pos)) {
            ok = false;
            break;
        }
        char key[65];
        std::memcpy(key, data + pos, 64);
        key[64] = '\0';
        const int32_t w = hd_le16(data + pos + 64), h = hd_le16(data + pos + 66);
        pos += 68;
        if ((j > 0 && std::strcmp(key, previous) <= 0) || w < 1 || w > 128 || h < 1 || h > 128) {
            ok = false;
            break;
        }
        const size_t bytes = (size_t)w * h * 4;
        const HdMaterial* found = hd_material_find(key);
        // The pixel count comes from the file, so it is compared with the material and the bytes
        // left before anything is allocated.
        if (!found || found->native_width != w || found->native_height != h || size - pos < bytes) {
            ok = false;
            break;
        }
        uint32_t* base = static_cast<uint32_t*>(std::malloc(bytes));
        if (!base) {
            ok = false;
            break;
        }
        for (size_t i = 0; i < (size_t)w * h; ++i) base[i] = hd_le32(data + pos + i * 4);
        pos += bytes;
        HdMaterial* m = &hd_pack()->materials[hd_material_index(found)];
        std::free(m->object_base);
        m->object_base = base;
        std::memcpy(previous, key, 65);
    }
    if (ok && pos != size) ok = false;
    // Records before the bad one have already put their bases into the materials, so a failure has
    // to clear the whole table.
    if (!ok) drop_bases_and_silhouettes();
    return ok;
}

bool hd_silhouettes_load() {
    hd_scene_settings_init();
    if (hd_pack()->material_count == 0) return false;
    if (!load_list("object-silhouettes.txt", kHdAliasSilhouettes)) return false;
    const std::string path = hd_path(hd_settings()->scene_pack, "object-bases.bin");
    if (!hd_file_present(path)) return true; // the bases are optional
    std::vector<uint8_t> bytes;
    // A missing file keeps the silhouettes, while one that is present but cannot be read counts as
    // damaged.
    if (!hd_read_file(path, hd_bases_max_bytes(), bytes)) {
        drop_bases_and_silhouettes();
        return false;
    }
    return hd_bases_parse(bytes.data(), bytes.size());
}
