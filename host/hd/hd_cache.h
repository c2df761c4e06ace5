// The HD scene's texture cache: 4,096 native images keyed by the SHA-256 of
// their identifying bytes, each with its HD replacement when the pack has
// one, and the export and missing-image files written for new entries.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr uint32_t kHdCacheCapacity = 4096;

struct HdCacheEntry {
    char key[65];
    int32_t native_width, native_height;
    uint32_t* native_pixels; // owned
    uint32_t* hd_pixels;     // owned unless hd_shared
    uint32_t* object_base;   // owned or null
    uint64_t last_use;
    uint8_t used_this_frame;
    uint8_t hd_shared;
    int32_t material_index;
};

struct HdCache {
    HdCacheEntry entries[kHdCacheCapacity];
    uint32_t count;
    uint64_t use_counter;
    uint64_t evictions;
    uint64_t failures;
};

HdCache* hd_cache();

// Marks the entry used in this frame and stamps it with the next use count.
void hd_cache_touch(HdCacheEntry* entry);
// Clears every entry's used-this-frame flag (the start of a scene frame).
void hd_cache_clear_frame_marks();

// The entry of this image, created if needed, or null. kind is "background"
// or "object".
HdCacheEntry* hd_cache_acquire(const uint32_t* native, int32_t width, int32_t height, const char* kind,
                               const void* key_data, size_t key_length);
HdCacheEntry* hd_cache_acquire_pixels(const uint32_t* native, int32_t width, int32_t height, const char* kind);

// Frees every entry and zeroes the cache and its counters.
void hd_cache_reset();
