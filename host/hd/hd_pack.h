// HD texture packs: the texture file format, the preload list and the
// resident material table built from it, the two fixed plates, and the
// release of everything loaded from a pack. Every format is parsed from a
// memory buffer; the file functions are a thin bounded reading layer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The largest HD image: four times the widest frame (342 x 224).
constexpr int32_t kHdMaxWidth = 1368;
constexpr int32_t kHdMaxHeight = 896;
constexpr size_t kHdTextureHeaderBytes = 12;
constexpr size_t kHdTextureMaxBytes = kHdTextureHeaderBytes + (size_t)kHdMaxWidth * kHdMaxHeight * 4;
constexpr size_t kHdPlateBytes = (size_t)kHdMaxWidth * kHdMaxHeight * 4; // 4,902,912
constexpr uint32_t kHdMaxListCount = 65536;

struct HdMaterial {
    char key[65];
    int32_t native_width, native_height;
    uint32_t* hd_pixels;   // (4 w) x (4 h), owned
    uint32_t* object_base; // w x h, owned, or null
};

struct HdAliasEntry {
    char key[65];
    int32_t material_index;
};

// Everything loaded from the pack, with its counters.
struct HdPack {
    HdMaterial* materials; // ascending key order
    uint32_t material_count;
    uint64_t resident_bytes;
    HdAliasEntry* centers;
    uint32_t center_count;
    HdAliasEntry* silhouettes;
    uint32_t silhouette_count;
    uint32_t* plate_hoard;
    uint32_t* plate_treehouse;
    uint64_t material_file_reads;
    uint64_t center_alias_hits;
    uint64_t object_silhouette_hits;
};

HdPack* hd_pack();

// Parses a texture file image. An expected native dimension of 0 skips that
// dimension's test. Returns malloc'ed HD pixels (free with std::free) or null.
uint32_t* hd_texture_parse(const uint8_t* data, size_t size, int32_t expect_w, int32_t expect_h, int32_t* out_w,
                           int32_t* out_h);
// Reads one texture file (counts a "material_file_reads" attempt).
uint32_t* hd_texture_read(const std::string& path, int32_t expect_w, int32_t expect_h, int32_t* out_w,
                          int32_t* out_h);

// The header line of a pack list, read as a 'buffer'-character line buffer
// reads it: up to buffer - 1 characters or through the first line feed.
// Parsed with "<magic> %u %c": exactly one value converted, 1 to 65536.
// On success *consumed is the length of the header line taken.
bool hd_list_header_parse(const uint8_t* data, size_t size, size_t buffer, const char* magic, uint32_t* count,
                          size_t* consumed);

// Reads the texture of a listed key for the preload (malloc'ed pixels, or
// null), so that the preload parser can be driven without files.
using HdTextureLoader = uint32_t* (*)(void* context, const char* key, int32_t* native_w, int32_t* native_h);

// The preload's limit on resident texture bytes: half of physical memory
// (2 GiB where that cannot be read). Reaching it ends the preload as a
// failure. A test can set another one (0 restores the default).
uint64_t hd_preload_budget();
void hd_preload_set_budget(uint64_t bytes);
// Which budget applies, in words for the message: "half of physical
// memory", the 2 GiB fallback, or "the budget set by the program".
const char* hd_preload_budget_source();

// Builds the material table from a preload list image. On failure the pack
// is freed (hd_pack_free) and false returned.
bool hd_preload_parse(const uint8_t* data, size_t size, HdTextureLoader loader, void* context);
// Reads "preload.txt" of the pack folder and its texture files.
bool hd_preload_load();

// The material with exactly this key, or null.
const HdMaterial* hd_material_find(const char* key);
int32_t hd_material_index(const HdMaterial* material);

// A fixed plate image must be exactly 1368 x 896 x 4 bytes.
uint32_t* hd_plate_parse(const uint8_t* data, size_t size);
uint32_t* hd_plate_read(const char* file_name);
void hd_plates_load();

// Frees the worlds, the materials, the indexes and both plates.
void hd_pack_free();
// Called first by hd_pack_free: what points into the pack's materials (the
// connected worlds' cells) lets go of it. Installed by whoever builds such
// pointers (hd_world_parse); null: nothing to release.
using HdPackReleaseFn = void (*)();
void hd_pack_set_release_hook(HdPackReleaseFn fn);
