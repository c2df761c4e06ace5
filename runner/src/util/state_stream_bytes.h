// A section's bytes from one save function in two passes: a stream without a
// buffer counts what the save transfers, then the save writes into a buffer
// of that size. The save is called with the stream as its only argument (a
// lambda around a component's save, e.g. [cart](StateStream* s) {
// cart_save_state(cart, s); }).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "util/state_stream.h"

// What a save transfers, counted without storing anything: the bytes, and
// whether the save marked the stream failed (which need not move it).
struct StateStreamTally {
    uint64_t bytes;
    bool failed;
};

template <typename Save>
StateStreamTally state_stream_tally(Save&& save) {
    StateStreamMem count;
    state_stream_mem_init(&count, nullptr, 0, true);
    save(&count.base);
    return StateStreamTally{count.position, state_stream_failed(&count.base)};
}

// The count of bytes the save transfers; nothing is stored.
template <typename Save>
uint64_t state_stream_count(Save&& save) {
    return state_stream_tally(save).bytes;
}

// The bytes the save writes, counted first; empty when the count or the
// write fails or the write transfers another count than the first pass. The
// save runs twice, so a save that changes what it saves (the console's clears
// E) gives the bytes of its second run.
template <typename Save>
std::vector<uint8_t> state_stream_bytes(Save&& save) {
    const StateStreamTally tally = state_stream_tally(save);
    if (tally.failed) return {};
    std::vector<uint8_t> out(static_cast<size_t>(tally.bytes));
    StateStreamMem w;
    state_stream_mem_init(&w, out.data(), out.size(), true);
    save(&w.base);
    if (state_stream_failed(&w.base) || w.position != out.size()) out.clear();
    return out;
}
