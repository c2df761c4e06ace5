// Level-stream, prefetch and margin-proxy state that travels with snapshots.
#pragma once

// Clears the stream, prefetch and proxy state. Called when the widescreen
// margin changes, after a state bundle import and after a cold state load.
void stream_state_reset();
