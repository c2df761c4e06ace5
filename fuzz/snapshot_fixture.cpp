/*
 * Saves the machine to memory as a baseline, then re-saves and compares bytes on every check, so
 * snapshot_fixture_up must run before the other two calls.
 */
#include "snapshot_fixture.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "runtime.h"
#include "savestate.h"
#include "synthetic_machine.h"
#include "tests/support/scratch_folder.h"

namespace {

struct SnapshotFixture {
    std::vector<uint8_t> baseline;
    std::vector<uint8_t> scratch;
};
SnapshotFixture g;

void save_into(std::vector<uint8_t>* out) {
    // The null call yields the size to allocate; the second must write exactly that many bytes.
    out->resize(savestate_write_mem(nullptr, 0));
    if (out->empty() || savestate_write_mem(out->data(), out->size()) != out->size()) std::abort();
}

} // namespace

void snapshot_fixture_up() {
    // The loaders report refused files on stdout.
    const int quiet = ::open("/dev/null", O_WRONLY);
    if (quiet >= 0) ::dup2(quiet, 1);
    if (!synthetic_machine_up(scratch_base().c_str(), 3)) std::abort();
    save_into(&g.baseline); // the first save settles the E flag as saves keep it
    // Saved again because the first image may hold the unsettled flag, and later saves would then
    // differ from it.
    save_into(&g.baseline);
}

void snapshot_fixture_expect_baseline() {
    save_into(&g.scratch);
    if (g.scratch != g.baseline) std::abort();
}

void snapshot_fixture_restore() {
    if (!savestate_read_mem(g.baseline.data(), g.baseline.size())) std::abort();
    snapshot_fixture_expect_baseline();
}
