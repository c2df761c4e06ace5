#include "anim_cadence_log.h"

// The log writer is not built yet; no file is opened and nothing is written.
void anim_cadence_log_frame(const uint8_t*, uint32_t) {}
