// Rewind ring and quick save/load slots.
#pragma once

#include <cstddef>
#include <cstdint>

struct StompProbe;
struct PlaybackTable;

void rewind_record();
void rewind_step();
void rewind_ring_free();
size_t rewind_ring_count();
unsigned long rewind_steps_taken();
void after_state_jump();
void recorder_reanchor_report();
void quick_save();
void quick_load();
void repro_export();

// A ring of fixed-size records; the newest comes out first.
struct RewindRing {
    uint8_t* slots;          // capacity x record_size bytes, owned
    uint64_t record_size;
    uint64_t capacity;
    uint64_t count;          // 0..capacity
    uint64_t head;           // slot the next push writes
};

// 1 with an empty ring; 0 for a zero size or capacity, a product that does
// not fit in 64 bits, or a failed allocation.
int rewind_ring_create(RewindRing* ring, uint64_t record_size, uint64_t capacity);
void rewind_ring_destroy(RewindRing* ring);
int rewind_ring_push(RewindRing* ring, const uint8_t* record);
int rewind_ring_pop(RewindRing* ring, uint8_t* record_out);

// Record layout: 8-byte snapshot length, the snapshot space, the picture.
constexpr size_t kRewindPictureBytes = 342u * 224u * 4u;    // 306,432
constexpr size_t kRewindRecordOverhead = 8 + kRewindPictureBytes;
constexpr size_t kRewindSpaceMin = 524288;                  // 512 KiB
constexpr size_t kRewindMemoryBytes = 134217728;            // 128 MiB
constexpr uint64_t kRewindMaxRecords = 300;

// Snapshot space for a snapshot of this many bytes: a power of two from
// 512 KiB up to 128 MiB, or 0 when the snapshot does not fit.
size_t rewind_snapshot_space(size_t snapshot_bytes);
// Records that fit in 128 MiB for this record size, at most 300.
uint64_t rewind_capacity_for(size_t record_bytes);
// The current snapshot space (0 while no ring exists) and the ring itself.
size_t rewind_space();
const RewindRing* rewind_ring();

// The frame loop's own state that every jump in game state clears: its stomp
// probe and the KESTRUN_INPUT_PLAY pad table (freeing it ends any input
// playback). Either may be null.
void rewind_bind_frame_state(StompProbe* probe, PlaybackTable* pad_table);

// Slot file for state_slot 0..4: "quicksave.state", "slot2.state" ... "slot5.state".
const char* quick_slot_file();

// Frees the ring and forgets the step count and bound state. For tests.
void rewind_reset_for_test();
