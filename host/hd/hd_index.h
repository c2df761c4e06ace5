// The pack's optional indexes: background centres ("QVHCv001"), object
// silhouettes ("QVHOs001") and the object bases ("QVHDb001"). Parsers work on
// memory buffers; the loaders read the pack folder's files, bounded.
#pragma once

#include <cstddef>
#include <cstdint>

#include "hd_pack.h"

// Index kinds: what a listed material must measure.
enum HdAliasKind : int { kHdAliasCenters = 0, kHdAliasSilhouettes = 1 };

// Parses a centre or silhouette list against the material table and installs
// it (freeing the previous index of that kind). On failure nothing changes.
bool hd_alias_parse(const uint8_t* data, size_t size, HdAliasKind kind);

bool hd_centers_load();
const HdMaterial* hd_center_find(const uint32_t* pixels32x32);

void hd_silhouette_key(const uint32_t* pixels, int32_t width, int32_t height, char key[65]);
// Reads the silhouette index, then the optional object bases.
bool hd_silhouettes_load();
const HdMaterial* hd_silhouette_find(const uint32_t* pixels, int32_t width, int32_t height);

// Attaches the object bases of a bases file image. All or nothing: on failure
// every object base and the silhouette index are dropped and false returned.
bool hd_bases_parse(const uint8_t* data, size_t size);
// The largest bases file the current material table can accept.
size_t hd_bases_max_bytes();
