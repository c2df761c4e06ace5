// The machine the snapshot targets load into: the synthetic cartridge under
// the game's hooks, brought up once per process, and its saved image (the
// baseline every input starts from).
#pragma once

#include <cstddef>
#include <cstdint>

// Brings the machine up and takes the baseline; aborts when it cannot.
void snapshot_fixture_up();
// Aborts unless the machine is the baseline again, byte for byte of its
// saved image.
void snapshot_fixture_expect_baseline();
// Loads the baseline back (after an accepted input) and checks it.
void snapshot_fixture_restore();
