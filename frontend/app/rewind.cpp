// Rewind and quick save/load. Every third game frame (assists on) a snapshot of
// the machine and the picture go into a ring in memory; holding the rewind key
// pops one record per host frame. Quick save and load use the selected state
// slot file. Every jump in game state is followed by the same reset of the
// time-dependent services.
#include "app/rewind.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/host_session.h"
#include "audio/host_audio.h"
#include "flight_recorder.h"
#include "input/controls_config.h"
#include "input/haptics.h"
#include "input/stomp.h"
#include "input_playback.h"
#include "util/le_bytes.h"
#include "util/runtime_util.h"
#include "music/msu1_pack.h"
#include "present/framegen.h"
#include "savestate.h"
#include "settings/host_settings.h"

namespace {

struct RewindModule {
    RewindRing ring;
    uint8_t* scratch;          // one record, zero-filled when allocated
    size_t space;              // S: snapshot space of the record layout, 0 = no ring
    unsigned long steps;       // rewind steps taken since start
    StompProbe* probe;
    PlaybackTable* pad_table;
};

RewindModule g_rewind;

const char* const kSlotFiles[5] = {"quicksave.state", "slot2.state", "slot3.state", "slot4.state",
                                   "slot5.state"};

uint8_t* record_picture(uint8_t* record) { return record + 8 + g_rewind.space; }

} // namespace

// ---- ring --------------------------------------------------------------------

int rewind_ring_create(RewindRing* ring, uint64_t record_size, uint64_t capacity) {
    if (!ring) return 0;
    std::memset(ring, 0, sizeof *ring);
    if (record_size == 0 || capacity == 0) return 0;
    if (capacity > UINT64_MAX / record_size) return 0;
    const uint64_t total = record_size * capacity;
    if (total > SIZE_MAX) return 0;
    uint8_t* slots = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(total)));
    if (!slots) return 0;
    ring->slots = slots;
    ring->record_size = record_size;
    ring->capacity = capacity;
    return 1;
}

void rewind_ring_destroy(RewindRing* ring) {
    if (!ring) return;
    std::free(ring->slots);
    std::memset(ring, 0, sizeof *ring);
}

int rewind_ring_push(RewindRing* ring, const uint8_t* record) {
    if (!ring || !ring->slots || !record) return 0;
    std::memcpy(ring->slots + ring->head * ring->record_size, record, ring->record_size);
    ring->head = (ring->head + 1) % ring->capacity;
    if (ring->count < ring->capacity) ++ring->count;
    return 1;
}

int rewind_ring_pop(RewindRing* ring, uint8_t* record_out) {
    if (!ring || !ring->slots || !record_out || ring->count == 0) return 0;
    ring->head = (ring->head + ring->capacity - 1) % ring->capacity;
    std::memcpy(record_out, ring->slots + ring->head * ring->record_size, ring->record_size);
    --ring->count;
    return 1;
}

void rewind_ring_free() {
    rewind_ring_destroy(&g_rewind.ring);
    std::free(g_rewind.scratch);
    g_rewind.scratch = nullptr;
    g_rewind.space = 0;
}

size_t rewind_ring_count() { return static_cast<size_t>(g_rewind.ring.count); }
unsigned long rewind_steps_taken() { return g_rewind.steps; }
size_t rewind_space() { return g_rewind.space; }
const RewindRing* rewind_ring() { return &g_rewind.ring; }

size_t rewind_snapshot_space(size_t snapshot_bytes) {
    size_t space = kRewindSpaceMin;
    while (space < snapshot_bytes && space < kRewindMemoryBytes) space *= 2;
    return space < snapshot_bytes ? 0 : space;
}

uint64_t rewind_capacity_for(size_t record_bytes) {
    if (record_bytes == 0) return 0;
    const uint64_t capacity = kRewindMemoryBytes / record_bytes;
    return capacity > kRewindMaxRecords ? kRewindMaxRecords : capacity;
}

void rewind_bind_frame_state(StompProbe* probe, PlaybackTable* pad_table) {
    g_rewind.probe = probe;
    g_rewind.pad_table = pad_table;
}

void rewind_reset_for_test() {
    rewind_ring_free();
    g_rewind.steps = 0;
    g_rewind.probe = nullptr;
    g_rewind.pad_table = nullptr;
}

// ---- recording and stepping --------------------------------------------------

void rewind_record() {
    if (!g_controls.assist_enabled || g_host.host_frame % 3 != 0) return;
    const size_t length = savestate_write_mem(nullptr, 0);
    if (length == 0) return;

    if (length > g_rewind.space) {
        rewind_ring_free();
        const size_t space = rewind_snapshot_space(length);
        if (space == 0) return;
        const size_t record_size = space + kRewindRecordOverhead;
        const uint64_t capacity = rewind_capacity_for(record_size);
        if (capacity == 0 || !rewind_ring_create(&g_rewind.ring, record_size, capacity)) return;
        g_rewind.scratch = static_cast<uint8_t*>(std::calloc(1, record_size));
        if (!g_rewind.scratch) {
            rewind_ring_free();
            return;
        }
        g_rewind.space = space;
        std::fprintf(stderr, "[rewind] state=%zu record=%zu capacity=%zu seconds=%.2f\n", length, record_size,
                     static_cast<size_t>(capacity), static_cast<double>(capacity) / 20.0);
    }

    uint8_t* record = g_rewind.scratch;
    put_u64(record, length);
    if (savestate_write_mem(record + 8, g_rewind.space) != length) {
        rewind_ring_free();
        return;
    }
    std::memcpy(record_picture(record), g_frame_buffer, kRewindPictureBytes);
    rewind_ring_push(&g_rewind.ring, record);
}

void rewind_step() {
    uint8_t* record = g_rewind.scratch;
    if (!record || !rewind_ring_pop(&g_rewind.ring, record)) return;
    const uint64_t length = get_u64(record);
    if (length > g_rewind.space || !savestate_read_mem(record + 8, static_cast<size_t>(length))) {
        rewind_ring_free();
        g_host.paused = 1;
        host_status("rewind load failed; paused");
        return;
    }
    std::memcpy(g_frame_buffer, record_picture(record), kRewindPictureBytes);
    after_state_jump();
    ++g_rewind.steps;
}

void after_state_jump() {
    framegen_reset();
    host_audio_reset();
    if (g_host.music_pack) msu1_pack_reset_cue(g_host.music_pack);
    music_cue_update();
    if (g_rewind.probe) std::memset(g_rewind.probe, 0, sizeof *g_rewind.probe);
    rumble_stop();
    if (g_rewind.pad_table) playback_free(g_rewind.pad_table);
    g_host.resync_request = 1;
}

void recorder_reanchor_report() {
    char error[kHostBoxTextBytes] = {0};
    if (!flight_recorder_reanchor(static_cast<int32_t>(g_host.host_frame), error, sizeof error))
        std::fprintf(stderr, "recorder reanchor failed: %s\n", error);
}

// ---- quick slots and repro export ---------------------------------------------

const char* quick_slot_file() {
    const int slot = g_host_settings.state_slot;
    return kSlotFiles[slot >= 0 && slot < 5 ? slot : 0];
}

void quick_save() {
    const char* file = quick_slot_file();
    if (savestate_write_file(file)) host_status("saved %s", file);
    else host_status("quick save FAILED");
    g_host.resync_request = 1;
    host_ui_refresh();
}

void quick_load() {
    const char* file = quick_slot_file();
    if (savestate_read_file(file)) {
        // The history belongs to the abandoned timeline.
        rewind_ring_free();
        after_state_jump();
        char error[kHostBoxTextBytes] = {0};
        if (flight_recorder_reanchor(static_cast<int32_t>(g_host.host_frame), error, sizeof error))
            host_status("loaded %s", file);
        else
            host_status("loaded; recorder reanchor failed: %.160s", error);
        host_render_frame();
        host_show_frame();
    } else {
        host_status("quick load FAILED");
    }
    g_host.resync_request = 1;
    host_ui_refresh();
}

void repro_export() {
    if (g_host.rewinding) recorder_reanchor_report();
    char path[4096] = {0};
    char error[kHostBoxTextBytes] = {0};
    TextNames error_names = {};
    if (flight_recorder_export(static_cast<int32_t>(g_host.host_frame), path, sizeof path, error, sizeof error,
                               &error_names)) {
        // The bundle by its whole path on standard error; on the status line
        // the recorder's folder is cut to fit, the bundle's own name stays.
        const std::string line = std::string("repro: ") + path;
        std::fprintf(stderr, "%s\n", line.c_str());
        // The bundle is made in the recorder's folder: its path begins with it.
        const char* folder = flight_recorder_folder();
        const size_t n = folder ? std::strlen(folder) : 0;
        const bool inside = n > 0 && std::strncmp(path, folder, n) == 0;
        const std::string head = inside ? std::string(path, n) : path;
        const TextPart parts[] = {{"repro: ", kTextWords, false}, {head.c_str(), 0, !inside},
                                  {inside ? path + n : "", kTextWords, false}};
        host_status_parts(parts, 3);
    } else {
        // Standard error keeps the whole message; the status line cuts the
        // names at the places the recorder gave them (the folder a relative
        // name was looked for in first), never its words.
        host_status_failure("repro failed: ", error, &error_names);
    }
    g_host.resync_request = 1;
    host_ui_refresh();
}
