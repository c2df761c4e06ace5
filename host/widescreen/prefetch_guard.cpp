#include "prefetch_guard.h"

// The guard and the actor bookkeeping are not built yet: no actor is ever held,
// so no transaction is opened and every main routine runs as in the stock game.

void stream_frame_begin(uint8_t*) {}

bool prefetch_transaction_begin(RecompCpu*) { return false; }

void prefetch_transaction_end(RecompCpu*) {}
