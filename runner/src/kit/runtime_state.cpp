/*
 * Defines the single frame state, zeroed at start-up, which reads as boot.
 */
#include "runtime_state.h"

RuntimeFrameState g_runtime_frame;
