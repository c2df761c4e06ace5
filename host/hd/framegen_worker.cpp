#include "framegen_background.h"

void bg_layer_resample_start(const PoseHistoryEntry* entry, const PoseHistoryEntry* other, int32_t half,
                             uint32_t* out) {
    bg_layer_resample(entry, other, half, out);
}

void bg_layer_resample_wait() {}

void framegen_bg_worker_stop() {}

bool framegen_bg_worker_running() { return false; }
