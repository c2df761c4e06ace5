// Fuzzes what a loaded snapshot does to the machine: every input the loader
// accepts runs a frame (and is rendered for one input in four, picked by
// content so that a run repeats: rendering costs most of the time), then the
// baseline is put back. Refused inputs must leave the machine unchanged.
#include <cstdlib>
#include <vector>

#include "runtime.h"
#include "savestate.h"
#include "snapshot_fixture.h"
#include "snes/ppu/ppu.h"

namespace {
std::vector<uint32_t> g_pixels;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    snapshot_fixture_up();
    g_pixels.assign(256 * 224, 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!savestate_read_mem(data, size)) {
        snapshot_fixture_expect_baseline();
        return 0;
    }
    runtime_run_frame(0);
    if ((data[size / 2] & 3) == 0) runtime_render_frame(g_pixels.data(), 256 * 4, kPpuOutWholeLine);
    snapshot_fixture_restore();
    return 0;
}
