// Fuzzes the input script loader and runs a loaded script for a few frames
// against a WRAM image taken from the input.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz_file.h"
#include "input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<uint8_t> wram(0x20000);
    char error[256];
    bool ok = input_script_load(fuzz_file_with(data, size), error, sizeof error);
    if (!ok && input_script_active()) std::abort();
    if (ok) {
        std::memset(wram.data(), 0, wram.size());
        std::memcpy(wram.data(), data, size < wram.size() ? size : wram.size());
        char status[256];
        for (int frame = 0; frame < 64 && !input_script_done(); ++frame) {
            ScriptRequests requests;
            bool failed = false;
            input_script_next(wram.data(), &requests, &failed);
            input_script_status(status, sizeof status);
            wram[frame] ^= 0xFF;
        }
    }
    input_script_clear();
    return 0;
}
