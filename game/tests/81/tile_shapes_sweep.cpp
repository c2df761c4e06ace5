// Sweep rules of bank $81: tile-shape height routines. Each row says why its
// routine cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep.h"

namespace routine_sweep {
namespace {

// The lookups hand a curve shape the offset 0-15 in A (high byte 0): with a
// seeded A its TAX; LDA $81:86E5,X reaches bank $82's I/O registers and
// unmapped addresses ($82:2000-$82:7FFF), whose open-bus reads the two runs
// answer differently.
void tile_shape_offset(RoutineSweep& t, Entry& e) { e.a = static_cast<uint16_t>(t.rng_() % 16); }

const RuleFile kRules{
    {.label = "CODE_818601",
     .why = "curve shape: A is the offset 0-15 the lookup hands over (a seeded A makes the curve's "
            "load read I/O registers and open bus in bank $82)",
     .fix = tile_shape_offset},
    {.label = "CODE_81860E",
     .why = "curve shape: A is the offset 0-15 the lookup hands over (a seeded A makes the curve's "
            "load read I/O registers and open bus in bank $82)",
     .fix = tile_shape_offset},
    {.label = "CODE_81861B",
     .why = "curve shape: A is the offset 0-15 the lookup hands over (a seeded A makes the curve's "
            "load read I/O registers and open bus in bank $82)",
     .fix = tile_shape_offset},
    {.label = "CODE_818628",
     .why = "curve shape: A is the offset 0-15 the lookup hands over (a seeded A makes the curve's "
            "load read I/O registers and open bus in bank $82)",
     .fix = tile_shape_offset},
    {.label = "CODE_818635",
     .why = "curve shape: A is the offset 0-15 the lookup hands over (a seeded A makes the curve's "
            "load read I/O registers and open bus in bank $82)",
     .fix = tile_shape_offset},
    {.label = "CODE_818642",
     .why = "curve shape: A is the offset 0-15 the lookup hands over (a seeded A makes the curve's "
            "load read I/O registers and open bus in bank $82)",
     .fix = tile_shape_offset},
    {.label = "CODE_81864F",
     .why = "curve shape: A is the offset 0-15 the lookup hands over (a seeded A makes the curve's "
            "load read I/O registers and open bus in bank $82)",
     .fix = tile_shape_offset},
    {.label = "CODE_81865C",
     .why = "curve shape: A is the offset 0-15 the lookup hands over (a seeded A makes the curve's "
            "load read I/O registers and open bus in bank $82)",
     .fix = tile_shape_offset},
    {.label = "CODE_818665",
     .why = "curve shape: A is the offset 0-15 the lookup hands over (a seeded A makes the curve's "
            "load read I/O registers and open bus in bank $82)",
     .fix = tile_shape_offset},
    {.label = "CODE_818672",
     .why = "curve shape: A is the offset 0-15 the lookup hands over (a seeded A makes the curve's "
            "load read I/O registers and open bus in bank $82)",
     .fix = tile_shape_offset},
};

} // namespace
} // namespace routine_sweep
