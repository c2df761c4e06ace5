// The host section of a snapshot: the CPU record of translated code, the
// frame hook's scheduling state, the APU pacing counters, the runtime frame
// counter, two I/O shadows (the 120-byte block) and, from layout version 8
// on, the widescreen extension's scene state and its two blobs.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host_block.h"

struct StateStream;

constexpr size_t kHostTimingBlockBytes = kHostBlockBytes;
constexpr size_t kWsSnapshotHeaderBytes = 104;
constexpr uint32_t kWsSnapshotMagic = 0x38535744; // "ZWS8"
constexpr uint32_t kWsSnapshotVersion = 1;
constexpr uint32_t kWsTileBlobLimit = 0x4000000;  // 64 MiB
constexpr uint32_t kWsStreamBlobLimit = 0x100000; // 1 MiB
constexpr uint32_t kWsStreamBlobBytes = 2344;

// Snapshot-save hook: the 120-byte block, then the widescreen section.
void game_snapshot_save_hook(StateStream* stream);
// Snapshot-load hook: restores the block; for version 8 and later reads the
// widescreen section. Returns whether the widescreen state was restored.
bool game_snapshot_load_hook(StateStream* stream, uint32_t version);
// After every successful load: re-anchors the timing, fills in what older
// images lack and rebuilds the widescreen state when it was not restored.
void game_after_load_hook(uint32_t version);

void ws_snapshot_save(StateStream* stream);
// False, with nothing of the widescreen state changed, for a header it must
// refuse or blobs the extension rejects.
bool ws_snapshot_load(StateStream* stream);

// Widescreen caches and scene signature discarded.
void ws_reset_caches_full();

// Back to the start-up state. For tests.
void snapshot_hooks_reset();
