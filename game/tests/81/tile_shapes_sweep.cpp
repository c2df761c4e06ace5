// Sweep rules of bank $81: tile-shape height routines. Each row says why its
// routine cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep.h"

namespace routine_sweep {
namespace {

// The lookups hand a curve shape the x offset within its tile, 0-15, in A
// (high byte 0), and no caller enters one otherwise: TAX; LDA $81:86E5,X
// reads the curve's 16 heights there.
void tile_shape_offset(RoutineSweep& t, Entry& e) { e.a = static_cast<uint16_t>(t.rng_() % 16); }

const RuleFile kRules{
    {.label = "CODE_818601",
     .why = "curve shape: A is the x offset within the tile, 0-15, as the shape lookup hands it over (no "
            "caller gives another; the curve's load reads its 16 heights at $81:86E5 + A)",
     .fix = tile_shape_offset},
    {.label = "CODE_81860E",
     .why = "curve shape: A is the x offset within the tile, 0-15, as the shape lookup hands it over (no "
            "caller gives another; the curve's load reads its 16 heights at $81:86E5 + A)",
     .fix = tile_shape_offset},
    {.label = "CODE_81861B",
     .why = "curve shape: A is the x offset within the tile, 0-15, as the shape lookup hands it over (no "
            "caller gives another; the curve's load reads its 16 heights at $81:86E5 + A)",
     .fix = tile_shape_offset},
    {.label = "CODE_818628",
     .why = "curve shape: A is the x offset within the tile, 0-15, as the shape lookup hands it over (no "
            "caller gives another; the curve's load reads its 16 heights at $81:86E5 + A)",
     .fix = tile_shape_offset},
    {.label = "CODE_818635",
     .why = "curve shape: A is the x offset within the tile, 0-15, as the shape lookup hands it over (no "
            "caller gives another; the curve's load reads its 16 heights at $81:86E5 + A)",
     .fix = tile_shape_offset},
    {.label = "CODE_818642",
     .why = "curve shape: A is the x offset within the tile, 0-15, as the shape lookup hands it over (no "
            "caller gives another; the curve's load reads its 16 heights at $81:86E5 + A)",
     .fix = tile_shape_offset},
    {.label = "CODE_81864F",
     .why = "curve shape: A is the x offset within the tile, 0-15, as the shape lookup hands it over (no "
            "caller gives another; the curve's load reads its 16 heights at $81:86E5 + A)",
     .fix = tile_shape_offset},
    {.label = "CODE_81865C",
     .why = "curve shape: A is the x offset within the tile, 0-15, as the shape lookup hands it over (no "
            "caller gives another; the curve's load reads its 16 heights at $81:86E5 + A)",
     .fix = tile_shape_offset},
    {.label = "CODE_818665",
     .why = "curve shape: A is the x offset within the tile, 0-15, as the shape lookup hands it over (no "
            "caller gives another; the curve's load reads its 16 heights at $81:86E5 + A)",
     .fix = tile_shape_offset},
    {.label = "CODE_818672",
     .why = "curve shape: A is the x offset within the tile, 0-15, as the shape lookup hands it over (no "
            "caller gives another; the curve's load reads its 16 heights at $81:86E5 + A)",
     .fix = tile_shape_offset},
};

} // namespace
} // namespace routine_sweep
