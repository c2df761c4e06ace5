#include "framegen_interpolate.h"

// The block search is not built yet: the output keeps the in-between render
// it was given and the statistics stay as they are.
void framegen_interpolate_frame(uint32_t*, int32_t, const uint32_t*, int32_t, const uint32_t*, int32_t, int32_t,
                                int32_t, const FramegenCapture*, int32_t, int32_t, FramegenStats*) {}
