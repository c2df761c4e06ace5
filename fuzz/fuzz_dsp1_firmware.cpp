// An arbitrary 8,192-byte firmware image (an outside file) loaded through the
// firmware search, as the "dsp1b.rom" beside a ROM path in the target's own
// folder, and run with port traffic. Nothing is kept from one input to the
// next, so libFuzzer's leak check after every input stays on.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "util/env.h"
#include "fuzz_dsp1_traffic.h"
#include "fuzz_file.h"

namespace {
struct Dsp1Fuzz {
    std::string rom_path; // the search looks for the firmware beside it
};
Dsp1Fuzz g;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The search tries the environment's path and these names in the working
    // folder before the ROM's folder: none may stand in for the input.
    fuzz_require_absent("fuzz_dsp1_firmware", {"dsp1b.rom", "dsp1.rom", "dsp1.bin", "firmware/dsp1b.rom",
                                               "firmware/dsp1.rom", "firmware/dsp1.bin"});
    env_set("KESTRUN_DSP1_ROM", nullptr);
    g.rom_path = std::string(fuzz_folder()) + "/game.sfc";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 8192) return 0;
    fuzz_folder_file("dsp1b.rom", data, 8192);
    Dsp1State* d = dsp1_create();
    if (!d) return 0;
    if (!dsp1_load_firmware(d, g.rom_path.c_str())) {
        std::fprintf(stderr, "fuzz_dsp1_firmware: the search did not load the image beside %s\n", g.rom_path.c_str());
        std::abort();
    }
    fuzz_dsp1_traffic(d, data + 8192, size - 8192);
    dsp1_free(d);
    return 0;
}
