// The hero input step as the sweep rules of the hero states meet it: a stub.
// Its button handlers dispatch through the input-set tables of the
// cartridge image, which the fixture does not hold; its own sweep rule
// (input_step_sweep.cpp) stubs the handlers instead.
#pragma once

#include "sweep.h"

namespace routine_sweep {

inline void input_step_stub(RoutineSweep& t) { t.fix_stub(lbl::Player_ProcessInput, StubReturn::kRts); }

} // namespace routine_sweep
