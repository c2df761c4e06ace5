#include "stream_state.h"

void stream_state_reset() {
    // The stream, prefetch and proxy records live here once the level-stream
    // widening exists; until then there is no state to clear.
}
