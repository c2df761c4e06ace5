// Fuzzes the input playback file loader: any file either loads into a table
// whose entries are all 24-bit masks, or fails with an empty table.
#include <cstdlib>

#include "fuzz_file.h"
#include "input_playback.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 16384) return 0; // keeps repeat counts from filling memory with long inputs
    PlaybackTable table{};
    char error[256];
    bool ok = playback_load(fuzz_file_with(data, size), &table, error, sizeof error);
    if (!ok && (table.count != 0 || table.masks)) std::abort();
    for (uint64_t i = 0; i < table.count; ++i)
        if (playback_mask_at(&table, i) > 0xFFFFFF) std::abort();
    playback_free(&table);
    return 0;
}
