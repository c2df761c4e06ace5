// Entry points of the interpreter bridge that translated code and the
// dispatch transfers call when a target has no translated body for the
// current widths. The interpreter bridge implements these.
#pragma once

#include "recomp_cpu.h"

#include <cstdint>

int interp_bounce(RecompCpu* cpu, uint32_t pc24);
int interp_bounce_nested(RecompCpu* cpu, uint32_t pc24);
// After the caller pushed a return address of `kind` bytes (2 JSR, 3 JSL).
int interp_call(RecompCpu* cpu, uint32_t pc24, uint32_t site, uint8_t kind, uint32_t* out);
int interp_call_checked(RecompCpu* cpu, uint32_t pc24, uint32_t site, uint16_t entry_s, uint8_t hrv);
// Interpreter hand-off by a jump from translated code.
int interp_call_auto(RecompCpu* cpu, uint32_t pc24, uint32_t site, uint16_t entry_s, uint8_t hrv);
int interp_goto(RecompCpu* cpu, uint32_t pc24, uint32_t site, uint16_t s_after);
// Continues at a return address that is not the one expected.
int interp_return_to(RecompCpu* cpu, uint32_t pc24, uint32_t site);
int interp_run_from_host(RecompCpu* cpu, uint32_t pc24);
