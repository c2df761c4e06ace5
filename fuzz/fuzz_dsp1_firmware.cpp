// An arbitrary 8,192-byte firmware image (an outside file) loaded through the
// firmware search and run with port traffic.
#include <cstdio>

#include "util/env.h"
#include "fuzz_dsp1_traffic.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 8192) return 0;
    env_set("KESTRUN_DSP1_ROM", fuzz_file_with(data, 8192));
    Dsp1State* d = dsp1_create();
    if (!d) return 0;
    dsp1_load_firmware(d, nullptr);
    fuzz_dsp1_traffic(d, data + 8192, size - 8192);
    dsp1_free(d);
    return 0;
}
