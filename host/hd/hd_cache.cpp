/*
 * Keeps one entry per image key and finds it again through a hash index, so that copying,
 * exporting and the HD lookup happen only when an entry is created. hd_cache_acquire hashes the
 * identifying bytes, asks the index, and on a miss takes a free slot or replaces the least
 * recently used entry not marked in this frame. The index holds entry numbers and reads the keys
 * from g_cache, so a key must be in place from insertion until removal. Returned pointers lead
 * into g_cache and hold until eviction or reset. Nothing here locks, so calls must not overlap.
 */
#include "hd_cache.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "hd_common.h"
#include "hd_index.h"
#include "hd_pack.h"

namespace {

HdCache g_cache;

// Key index: open addressing over the entries, twice their number of slots,
// linear probing with backward-shift deletion. -1 marks an empty slot.
constexpr uint32_t kIndexSlots = 2 * kHdCacheCapacity;
int16_t g_index[kIndexSlots];
bool g_index_ready = false;

uint32_t hex_nibble(char c) { return c <= '9' ? (uint32_t)(c - '0') : (uint32_t)(c - 'a' + 10); }

// The first eight hex digits as a number, cut to the table size, which must be a power of two:
// "0000201f" is 8223, and its low 13 bits give slot 31.
uint32_t key_slot(const char* key) {
    uint32_t h = 0;
    for (int i = 0; i < 8; ++i) h = (h << 4) | hex_nibble(key[i]);
    return h & (kIndexSlots - 1);
}

void index_ready() {
    if (g_index_ready) return;
    std::memset(g_index, 0xFF, sizeof g_index);
    g_index_ready = true;
}

int32_t index_find(const char* key) {
    index_ready();
    // Ends even for an absent key: at most 4,096 of the 8,192 slots are taken, so the probe meets
    // an empty one.
    for (uint32_t s = key_slot(key);; s = (s + 1) & (kIndexSlots - 1)) {
        const int16_t e = g_index[s];
        if (e < 0) return -1;
        if (std::memcmp(g_cache.entries[e].key, key, 64) == 0) return e;
    }
}

// Does not look for duplicates; the caller has already found the key absent.
void index_insert(const char* key, int32_t entry) {
    index_ready();
    uint32_t s = key_slot(key);
    while (g_index[s] >= 0) s = (s + 1) & (kIndexSlots - 1);
    g_index[s] = (int16_t)entry;
}

void index_remove(const char* key) {
    index_ready();
    uint32_t s = key_slot(key);
    while (g_index[s] >= 0 && std::memcmp(g_cache.entries[g_index[s]].key, key, 64) != 0)
        s = (s + 1) & (kIndexSlots - 1);
    if (g_index[s] < 0) return;
    // Shift later members of the probe run back over the hole.
    uint32_t hole = s;
    for (uint32_t j = (hole + 1) & (kIndexSlots - 1); g_index[j] >= 0; j = (j + 1) & (kIndexSlots - 1)) {
        const uint32_t home = key_slot(g_cache.entries[g_index[j]].key);
        // A member may move back only if the hole is not before its home slot, or a probe from
        // home would miss it. With the hole at 6, a member at 7 with home 5 moves (2 >= 1), one
        // with home 7 stays (0 >= 1 fails). The mask keeps the distances right across the table's
        // end.
        const bool movable = ((j - home) & (kIndexSlots - 1)) >= ((j - hole) & (kIndexSlots - 1));
        if (movable) {
            g_index[hole] = g_index[j];
            hole = j;
        }
    }
    g_index[hole] = -1;
}

// Leaves the pointers dangling, so both callers zero the entry afterwards. Shared HD pixels belong
// to the material and are not freed here.
void release(HdCacheEntry& e) {
    std::free(e.native_pixels);
    std::free(e.object_base);
    if (!e.hd_shared) std::free(e.hd_pixels);
}

std::string export_json(const HdCacheEntry& e, const char* kind) {
    char line[256];
    std::snprintf(line, sizeof line, "{\"key\":\"%s\",\"width\":%d,\"height\":%d,\"kind\":\"%s\"}\n", e.key,
                  e.native_width, e.native_height, kind);
    return line;
}

std::string missing_json(const HdCacheEntry& e, const char* kind) {
    char line[256];
    std::snprintf(line, sizeof line, "{\"key\":\"%s\",\"kind\":\"%s\",\"width\":%d,\"height\":%d}\n", e.key, kind,
                  e.native_width, e.native_height);
    return line;
}

} // namespace

HdCache* hd_cache() { return &g_cache; }

void hd_cache_touch(HdCacheEntry* entry) {
    if (!entry) return;
    entry->used_this_frame = 1;
    entry->last_use = ++g_cache.use_counter;
}

void hd_cache_clear_frame_marks() {
    for (uint32_t i = 0; i < g_cache.count; ++i) g_cache.entries[i].used_this_frame = 0;
}

HdCacheEntry* hd_cache_acquire(const uint32_t* native, int32_t width, int32_t height, const char* kind,
                               const void* key_data, size_t key_length) {
    hd_scene_settings_init();
    if (!native || width < 1 || height < 1 || !kind || (!key_data && key_length)) {
        ++g_cache.failures;
        return nullptr;
    }
    char key[65];
    static const uint8_t kNoBytes[1] = {0};
    hd_key_of(key_length ? key_data : kNoBytes, key_length, key);
    const int32_t hit = index_find(key);
    if (hit >= 0) {
        HdCacheEntry& e = g_cache.entries[hit];
        // The key need not cover the size: 32 x 32 and 16 x 64 images of the same 4,096 bytes
        // share one. Such a clash counts as a failure and leaves the entry alone.
        if (e.native_width == width && e.native_height == height) {
            hd_cache_touch(&e);
            return &e;
        }
        ++g_cache.failures;
        return nullptr;
    }
    const bool full = g_cache.count >= kHdCacheCapacity;
    int32_t slot = (int32_t)g_cache.count;
    if (full) {
        slot = -1;
        for (uint32_t i = 0; i < kHdCacheCapacity; ++i) {
            const HdCacheEntry& c = g_cache.entries[i];
            // Entries used in this frame may still be referenced by it, so a cache full of them
            // refuses the new image.
            if (c.used_this_frame) continue;
            if (slot < 0 || c.last_use < g_cache.entries[slot].last_use) slot = (int32_t)i;
        }
        if (slot < 0) {
            ++g_cache.failures;
            return nullptr;
        }
    }
    const size_t pixel_bytes = (size_t)width * (size_t)height * 4;
    // Copied before anything is evicted, so a failed allocation leaves the cache and its index as
    // they were.
    uint32_t* copy = static_cast<uint32_t*>(std::malloc(pixel_bytes));
    if (!copy) {
        ++g_cache.failures;
        return nullptr;
    }
    std::memcpy(copy, native, pixel_bytes);
    HdCacheEntry& e = g_cache.entries[slot];
    if (full) {
        // Must come before the entry is cleared, since the removal compares the key stored in it.
        index_remove(e.key);
        release(e);
        ++g_cache.evictions;
    } else {
        ++g_cache.count;
    }
    std::memset(&e, 0, sizeof e);
    std::memcpy(e.key, key, 65);
    e.native_width = width;
    e.native_height = height;
    e.native_pixels = copy;
    hd_cache_touch(&e);
    index_insert(e.key, slot);

    const HdSettings* s = hd_settings();
    if (s->has_scene_export) {
        // The sidecar describes an image that was written.
        if (hd_write_pam(hd_path(s->scene_export, std::string(key) + ".pam"), copy, width, height))
            hd_write_text(hd_path(s->scene_export, std::string(key) + ".json"), export_json(e, kind));
    }

    if (s->preload) {
        const HdMaterial* m = hd_material_find(key);
        // Without a material under the key, the pixels themselves are tried: 32 x 32 backgrounds
        // and objects each have their own lookup.
        if (!m && width == 32 && height == 32 && std::strcmp(kind, "background") == 0) m = hd_center_find(copy);
        if (!m && std::strcmp(kind, "object") == 0) m = hd_silhouette_find(copy, width, height);
        if (m && m->native_width == width && m->native_height == height) {
            e.hd_pixels = m->hd_pixels;
            e.hd_shared = 1;
            e.material_index = hd_material_index(m);
            if (m->object_base) {
                // Unlike the HD pixels this is the entry's own copy; if the allocation fails, the
                // entry keeps its HD pixels without it.
                e.object_base = static_cast<uint32_t*>(std::malloc(pixel_bytes));
                if (e.object_base) std::memcpy(e.object_base, m->object_base, pixel_bytes);
            }
        }
    } else if (s->has_scene_pack) {
        // Read once per entry: a null result stays until the entry is evicted or the cache reset.
        e.hd_pixels = hd_texture_read(hd_path(s->scene_pack, std::string(key) + ".qvhd"), width, height, nullptr,
                                      nullptr);
    }

    if (e.hd_pixels || !s->has_missing_export) return &e;
    if (!hd_write_pam(hd_path(s->missing_export, std::string(key) + ".pam"), copy, width, height)) return &e;
    // 9,216 bytes are 48 x 48 pixels of 4 bytes, so here the key data is itself an image and is
    // written beside the native one.
    if (key_length == 9216 && std::strcmp(kind, "background") == 0) {
        std::vector<uint32_t> context(48 * 48);
        const uint8_t* b = static_cast<const uint8_t*>(key_data);
        for (size_t i = 0; i < context.size(); ++i) context[i] = hd_le32(b + i * 4);
        hd_write_pam(hd_path(s->missing_export, std::string(key) + "-context.pam"), context.data(), 48, 48);
    }
    hd_write_text(hd_path(s->missing_export, std::string(key) + ".json"), missing_json(e, kind));
    return &e;
}

HdCacheEntry* hd_cache_acquire_pixels(const uint32_t* native, int32_t width, int32_t height, const char* kind) {
    // A negative size would turn into a huge length in the cast below; this way the call is
    // counted as a failure instead.
    if (width < 1 || height < 1) return hd_cache_acquire(native, width, height, kind, nullptr, 0);
    // Pixels are stored little-endian (B, G, R, A), which is their memory
    // order on this little-endian host.
    return hd_cache_acquire(native, width, height, kind, native, (size_t)width * (size_t)height * 4);
}

void hd_cache_reset() {
    for (uint32_t i = 0; i < g_cache.count; ++i) release(g_cache.entries[i]);
    std::memset(&g_cache, 0, sizeof g_cache);
    // The index still names the freed entries, so it is marked unready to make index_ready fill it
    // with -1 again.
    g_index_ready = false;
    index_ready();
}
