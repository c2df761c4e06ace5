#include "ws_trace.h"

// The trace writer and the overlay are not built yet: tracing stays off, so no
// file is opened, and the overlay leaves the frame as rendered.

uint8_t ws_trace_enabled() { return 0; }

void ws_trace_frame(const WsTraceRecord*) {}

void ws_provenance_tint(uint8_t) {}
