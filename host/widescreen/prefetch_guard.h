// Prefetch phase guard: actors that the widened activation window spawns
// while they are still in a side margin are held in the stock game's phase by
// undoing the WRAM effects of their main routine until they enter the stock
// window. Also the per-frame bookkeeping of the level stream.
#pragma once

#include <cstdint>

struct RecompCpu;

// Start of every game frame, before any game code runs (the game host's
// frame hook), with the WRAM array.
void stream_frame_begin(uint8_t* wram);

// Around each actor's main routine in the per-frame sprite pass: begin after
// CurrentSpriteSlot is stored (true when a transaction was opened), end after
// the main routine returned normally.
bool prefetch_transaction_begin(RecompCpu* cpu);
void prefetch_transaction_end(RecompCpu* cpu);
