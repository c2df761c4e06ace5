// Prefetch phase guard: actors that the widened activation window spawns
// while they are still in a side margin are held in the stock game's phase by
// undoing the WRAM effects of their main routine until they enter the stock
// window. Also the per-frame bookkeeping of the level stream.
#pragma once

#include <cstddef>
#include <cstdint>

struct RecompCpu;

// One main slot's actor (slots 2..50, entry (slot - 2) / 2; 26 entries).
struct PrefetchActorEntry {
    uint16_t id;                  // the type word the entry was made for
    uint16_t source;              // the placement index it was made for
    uint8_t identity;             // runs as in the stock game (stock or released)
    uint8_t suppressed_logged;
    uint8_t soft_fallback_logged;
    uint8_t reserved;
};

// Where the guard's lifecycle-trace lines go: the program installs the
// session logs' writers; null (the default) writes nothing.
struct PrefetchLogSink {
    void (*context_reset)(uint16_t scene_mode, uint16_t level, uint16_t entrance);
    void (*event)(const char* event, int actor_index, uint16_t id, uint16_t source, uint16_t source_x,
                  uint16_t current_start, uint16_t current_end, uint16_t stock_start, uint16_t stock_end,
                  bool terrain_ready);
    void (*write_set)(int actor_index, uint16_t id, uint16_t source, const uint8_t* before, const uint8_t* after,
                      size_t length);
};
void prefetch_set_log_sink(const PrefetchLogSink* sink);

// Start of every game frame, before any game code runs (the game host's
// frame hook), with the WRAM array.
void stream_frame_begin(uint8_t* wram);

// Around each actor's main routine in the per-frame sprite pass: begin after
// CurrentSpriteSlot is stored (true when a transaction was opened), end after
// the main routine returned normally.
bool prefetch_transaction_begin(RecompCpu* cpu);
void prefetch_transaction_end(RecompCpu* cpu);

// The guard's steps: the table follows the scene in WRAM (a change resets it
// and writes a context_reset line); the state of the actor in
// CurrentSpriteSlot (1 runs normally, 0 is rolled back); whether a 16-bit
// window, possibly wrapped through zero, holds x.
void prefetch_context_check(const uint8_t* wram);
uint8_t prefetch_actor_state(RecompCpu* cpu);
bool prefetch_window_contains(uint16_t x, uint16_t left, uint16_t right);
bool prefetch_transaction_open();
const PrefetchActorEntry* prefetch_actor_table();

// Clears the table, the primed flag and the transaction (not the context).
void prefetch_reset();
// The context words and their valid flag cleared.
void prefetch_context_clear();
// Everything back to start-up, the sink kept. For tests.
void prefetch_guard_reset();

// The guard's part of the "ZVS1" block, at the block's own offsets: primed
// (13), context valid (14), the 26 x 8-byte table (20) and the context (228).
void prefetch_state_pack(uint8_t* block);
void prefetch_state_unpack(const uint8_t* block);
