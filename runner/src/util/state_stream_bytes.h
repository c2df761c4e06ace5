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

// The count of bytes the save transfers; nothing is stored.
template <typename Save>
uint64_t state_stream_count(Save&& save) {
    StateStreamMem count;
    state_stream_mem_init(&count, nullptr, 0, true);
    save(&count.base);
    return count.position;
}

// The bytes the save writes, counted first; empty when the write fails or
// transfers another count than the first pass. The save runs twice, so a
// save that changes what it saves (the console's clears E) gives the bytes of
// its second run.
template <typename Save>
std::vector<uint8_t> state_stream_bytes(Save&& save) {
    std::vector<uint8_t> out(static_cast<size_t>(state_stream_count(save)));
    StateStreamMem w;
    state_stream_mem_init(&w, out.data(), out.size(), true);
    save(&w.base);
    if (state_stream_failed(&w.base) || w.position != out.size()) out.clear();
    return out;
}
