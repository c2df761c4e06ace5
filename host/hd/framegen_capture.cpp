#include "framegen_capture.h"

// The capture buffers and the pose history are not built yet: capture cannot
// be switched on, so every capture step has nothing to record.

void framegen_set_capture(bool) {}

bool framegen_capture_on() { return false; }

void framegen_reset_history() {}

void framegen_begin_frame() {}

void framegen_record_line_scroll(const PpuState*, int32_t) {}

void framegen_capture_line(const PpuState*, int32_t, int32_t) {}

void framegen_store_frame_record(const PpuState*, const uint8_t*, uint32_t, int32_t, int32_t) {}
