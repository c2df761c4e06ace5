// Fuzzes the snapshot loader, through memory and through a state file,
// without running the loaded machine: any input either loads or is refused
// with the machine unchanged, byte for byte of its saved image; memory and
// file give the same answer. After every accepted input the baseline is put
// back.
#include <cstdlib>

#include "fuzz_file.h"
#include "savestate.h"
#include "snapshot_fixture.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    snapshot_fixture_up();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const bool valid = savestate_validate(data, size, nullptr);
    const bool loaded = savestate_read_mem(data, size);
    if (loaded && !valid) std::abort();
    if (loaded)
        snapshot_fixture_restore();
    else
        snapshot_fixture_expect_baseline();

    const bool loaded_file = savestate_read_file(fuzz_file_with(data, size));
    if (loaded_file != loaded) std::abort();
    if (loaded_file)
        snapshot_fixture_restore();
    else
        snapshot_fixture_expect_baseline();
    return 0;
}
