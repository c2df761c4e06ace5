// Fuzzes the IPS applier: any patch either applies within the image's bounds
// or fails with a message; the image is surrounded by guard bytes that must
// stay untouched.
#include <cstdlib>
#include <cstring>

#include "mod_edition.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t kImage = 4096, kGuard = 64;
    static uint8_t buffer[kImage + 2 * kGuard];
    std::memset(buffer, 0xA5, sizeof buffer);
    char message[96];
    bool ok = ips_apply_embedded(data, size, buffer + kGuard, kImage, message, sizeof message);
    if (!ok && message[0] == '\0') std::abort();
    for (size_t i = 0; i < kGuard; ++i)
        if (buffer[i] != 0xA5 || buffer[kGuard + kImage + i] != 0xA5) std::abort();
    return 0;
}
