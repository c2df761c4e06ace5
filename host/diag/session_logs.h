// Diagnostic session logs, each switched on by naming its output in an
// environment variable (read once, on the first call of any logger):
//   QVR1_WRAM_HASH_LOG   "frame hash64" text lines of all WRAM per frame;
//   QVR1_INPUT_RECORD    each frame's input mask in the playback format;
//   QVR1_OAM_LOG         base path of "<base>.bin" (frame + sprite tables)
//                        and "<base>.jsonl" (their digests and PPU flags);
//   QVR1_LIFECYCLE_TRACE JSON Lines following the sprite slots, placement
//                        bookmarks, object scanner and camera, plus the
//                        widescreen prefetch records;
//   QVR1_LIFECYCLE_SAMPLE_EVERY_FRAME  an actor_sample for every occupied
//                        slot on every frame;
//   QVR1_SESSION_DIR     folder of checkpoints (default "session").
// Every JSON record is one compact object per line with its members in a
// fixed order; every text in it is escaped.
//
// The logs read the runtime's WRAM and PPU; session_logs_bind points them at
// other memory (tools and tests).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

struct PpuState;

constexpr int kLifecycleSlots = 25;
constexpr size_t kOamSnapshotBytes = 1088;

struct ActorTrack {
    uint16_t id, source, state, animation;
};

void session_logs_init();
void session_logs_frame(int32_t relative_frame);
void input_record_frame(uint32_t mask);
void prefetch_log_context_reset(uint16_t scene_mode, uint16_t level, uint16_t entrance);
void prefetch_log_event(const char* event, int actor_index, uint16_t id, uint16_t source, uint16_t source_x,
                        uint16_t current_start, uint16_t current_end, uint16_t stock_start, uint16_t stock_end,
                        bool terrain_ready);
void prefetch_log_write_set(int actor_index, uint16_t id, uint16_t source, const uint8_t* before,
                            const uint8_t* after, size_t length);
// Writes "<dir>/<name>.wram.bin" and an index line; the name must be a safe
// file name (it never leaves the checkpoint folder). An index line that
// cannot be written is taken back and stops the index, with one line on
// stderr ("[session] QVR1_SESSION_DIR stopped: cannot write ..."): every
// checkpoint after it is refused.
bool session_checkpoint_write(const char* name, int32_t frame);
void session_logs_close();

// Points the logs at this WRAM (131,072 bytes) and PPU instead of the
// runtime's; null for either restores the runtime's.
void session_logs_bind(const uint8_t* wram, const PpuState* ppu);
// The WRAM and PPU the diagnostics read (the bound ones, else the
// runtime's; null before the runtime exists).
const uint8_t* diag_wram();
const PpuState* diag_ppu();
// The PPU's sprite table as 256 words low byte first, then the high table
// (zeros without a PPU).
void ppu_oam_bytes(uint8_t out[544]);
// Closes everything and forgets the lifecycle tracker's state (tests).
void session_logs_reset();

bool gameplay_running();
uint64_t wram_hash64(const uint8_t* bytes, size_t length);
void sha256_hex_of(const uint8_t* bytes, size_t length, char out[65]);
void oam_snapshot_collect(uint8_t out[kOamSnapshotBytes]);
int wram_domain_of(uint32_t offset, int actor_index);
const char* wram_domain_name(int domain);
void lifecycle_actor_event(FILE* stream, const char* event, int32_t frame, int pool_ordinal);
void lifecycle_frame(int32_t relative_frame);
// The log at base followed by suffix; a name longer than 511 bytes leaves
// it off with "[session] QVR1_OAM_LOG is off: ..." on stderr.
FILE* open_suffixed(const char* base, const char* suffix, const char* mode);
