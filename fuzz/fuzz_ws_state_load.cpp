// Fuzzes the widescreen tile cache's snapshot loader. Every input starts from
// one populated cache, built through the cache's setters. The input either
// loads, after which the cache saves a blob that loads back to the same
// state, or is refused with the cache left exactly as it was. Then the
// state's fields are changed through the setters, from values the input's
// last bytes give, and saved: that blob, loaded over a cache whose every one
// of those fields holds another value, must save back to its own bytes (a
// field the loader drops keeps the other value and shows).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "snes/ppu/ws_cache/ws_layer_cache.h"

namespace {

constexpr size_t kValueBytes = 48;

std::vector<uint8_t> save_cache() {
    std::vector<uint8_t> blob(ws_state_size());
    if (blob.empty() || !ws_state_save(blob.data(), blob.size())) std::abort();
    return blob;
}

void expect_same(const std::vector<uint8_t>& got, const std::vector<uint8_t>& expected, const char* step) {
    if (got == expected) return;
    size_t at = 0;
    while (at < got.size() && at < expected.size() && got[at] == expected[at]) ++at;
    std::fprintf(stderr, "fuzz_ws_state_load: %s saves %zu bytes that differ from the %zu expected at byte %zu\n",
                 step, got.size(), expected.size(), at);
    std::abort();
}

// A value in [0, range): the byte's own, or (other) the next one round, so
// that the two calls of set_fields with one v give every field two values.
int pick(uint32_t b, uint32_t range, bool other) { return (int)((b % range + (other ? 1 : 0)) % range); }

// Sets every field the setters reach on both layers, from 24 bytes a layer.
void set_fields(const uint8_t* v, bool other) {
    for (int layer = 0; layer < 2; ++layer) {
        const uint8_t* b = v + 24 * layer;
        const int x = 8 * pick(b[0] | (b[1] << 8), 8192, other), y = pick(b[2], 256, other);
        ws_set_layer_world(layer, x, y);
        ws_set_layer_fill_tile(layer, pick(b[3] | (b[4] << 8), 0x10000, other));
        if (pick(b[5], 2, other)) ws_enable_layer_fold(layer);
        ws_set_layer_continuation(layer, (uint8_t)pick(b[5] >> 1, 2, other));
        ws_set_layer_min_columns(layer, pick(b[6], 64, other));
        ws_set_layer_margin_left(layer, pick(b[7], 34, other));
        ws_set_layer_margin_right(layer, pick(b[8], 34, other));
        ws_set_layer_protect_frames(layer, pick(b[9], 251, other));
        ws_set_layer_deck_mode(layer, (uint8_t)pick(b[10], 2, other));
        ws_set_layer_repeat_guard(layer, (uint8_t)pick(b[11], 2, other));
        ws_set_layer_scroll(layer, x + pick(b[12], 256, other), y + pick(b[13], 256, other));
        for (int t = 0; t < 3; ++t) {
            const int tx = x / 8 + pick(b[14 + t], 64, other), ty = y / 8 + pick(b[17 + t], 32, other);
            const uint16_t entry = (uint16_t)(b[20 + t] | (b[23] << 8));
            switch (pick(b[14 + t] >> 6, 3, other)) {
            case 0: ws_cache_decode_force(layer, tx, ty, entry); break;
            case 1: ws_cache_prefill(layer, tx, ty, entry); break;
            default: ws_cache_west_fill(layer, tx, ty, entry); break;
            }
        }
    }
}

// The state every input starts from.
void start_state() {
    static const uint8_t kStart[kValueBytes] = {0x71, 0x02, 0x40, 0x77, 0x07, 0x01, 12, 5,  9,  30, 0, 1,
                                                16,   8,    3,    4,    5,    6,    7,  8,  9,  10, 11, 0x21,
                                                0x10, 0x00, 0x08, 0x00, 0x02, 0x02, 40, 33, 0,  250, 1, 0,
                                                0,    0,    1,    2,    3,    1,    2,  3,  4,  5,  6,  0x12};
    ws_reset();
    set_fields(kStart, false);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    start_state();
    const std::vector<uint8_t> before = save_cache();
    if (!ws_state_load(data, size)) {
        expect_same(save_cache(), before, "a refused input left a cache that");
    } else {
        const std::vector<uint8_t> loaded = save_cache();
        if (!ws_state_load(loaded.data(), loaded.size())) {
            std::fprintf(stderr, "fuzz_ws_state_load: the blob saved after an accepted input is refused\n");
            std::abort();
        }
        expect_same(save_cache(), loaded, "the blob saved after an accepted input, loaded back,");
    }

    uint8_t v[kValueBytes];
    for (size_t i = 0; i < kValueBytes; ++i) v[i] = size ? data[size - 1 - i % size] : 0;
    set_fields(v, false);
    const std::vector<uint8_t> written = save_cache();
    set_fields(v, true);
    if (!ws_state_load(written.data(), written.size())) {
        std::fprintf(stderr, "fuzz_ws_state_load: a blob the cache saved is refused\n");
        std::abort();
    }
    expect_same(save_cache(), written, "a blob the cache saved, loaded over other values,");
    return 0;
}
