// A fixed pool of worker threads for the HD scene's bands and layers and for
// frame generation's background re-composition: started on first
// use, kept for the process (stopped by the module reset), with no
// allocation per run. The caller takes bands too, so a run finishes even
// when no worker gets a processor, and runs serially when no thread starts.
#pragma once

#include <cstdint>

using HdBandJob = void (*)(void* context, int32_t index);

// Runs job (context, i) for i = 0 .. count - 1, each exactly once, spread
// over the workers and the calling thread; returns when all have finished.
// Everything the caller wrote before is visible to the jobs and everything
// the jobs wrote is visible to the caller afterwards. Any thread may call
// it: two runs share the workers; a third caller meanwhile runs its jobs
// itself. A job must not start a run of its own.
void hd_band_pool_run(HdBandJob job, void* context, int32_t count);
// Worker threads running (0 before the first run or when none could start).
int32_t hd_band_pool_workers();
// Stops and joins the workers; the next run starts them again. Only while no
// run is going on.
void hd_band_pool_stop();
