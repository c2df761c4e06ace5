// The frame statistics' stall switch, which lives in another part of the
// front end; the pacing reads it.
#include "app/frame_stats.h"

PacingStallTest g_pacing_stall;
