// Fuzzes the snapshot loader, through memory and through a state file: any
// input either loads (the machine then runs a frame) or is refused with the
// machine unchanged, byte for byte of its saved image. The machine is the
// synthetic cartridge under the game's hooks, brought up once per process;
// after every accepted input it is put back.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz_file.h"
#include "runtime.h"
#include "savestate.h"
#include "snes/ppu.h"
#include "synthetic_machine.h"

namespace {

struct FuzzSnapshot {
    std::vector<uint8_t> baseline; // the machine every input starts from
    std::vector<uint8_t> scratch;
    std::vector<uint32_t> pixels;
};
FuzzSnapshot g;

void save_into(std::vector<uint8_t>* out) {
    out->resize(savestate_write_mem(nullptr, 0));
    if (out->empty() || savestate_write_mem(out->data(), out->size()) != out->size()) std::abort();
}

// The machine must be the baseline again.
void expect_baseline() {
    save_into(&g.scratch);
    if (g.scratch != g.baseline) std::abort();
}

// Runs the loaded machine for a frame (and renders it for one input in four,
// picked by content so that a run repeats: rendering costs most of the time)
// before putting the baseline back.
void restore(bool run_frame, const uint8_t* data, size_t size) {
    if (run_frame) {
        runtime_run_frame(0);
        if ((data[size / 2] & 3) == 0) runtime_render_frame(g.pixels.data(), 256 * 4, kPpuOutWholeLine);
    }
    if (!savestate_read_mem(g.baseline.data(), g.baseline.size())) std::abort();
    expect_baseline();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The loaders report refused files on stdout.
    const int quiet = ::open("/dev/null", O_WRONLY);
    if (quiet >= 0) ::dup2(quiet, 1);
    const char* tmp = std::getenv("TMPDIR");
    if (!synthetic_machine_up(tmp && *tmp ? tmp : "/tmp", 3)) std::abort();
    g.pixels.assign(256 * 224, 0);
    save_into(&g.baseline); // the first save settles the E flag as saves keep it
    save_into(&g.baseline);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const bool valid = savestate_validate(data, size, nullptr);
    const bool loaded = savestate_read_mem(data, size);
    if (loaded && !valid) std::abort();
    if (loaded)
        restore(true, data, size);
    else
        expect_baseline();

    const bool loaded_file = savestate_read_file(fuzz_file_with(data, size));
    if (loaded_file != loaded) std::abort();
    // The file path reads the same bytes: the same answer, and the loaded
    // machine was already run above.
    if (loaded_file)
        restore(false, data, size);
    else
        expect_baseline();
    return 0;
}
