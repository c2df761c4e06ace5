// Walk-in hero entry with entry kind 1 (see walk_in_entry.h).
//
// precision: effect
#include "walk_in_entry.h"

int CODE_808818_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_808818_M0X0", 0x808818, walk_in_entry::walk_in<1>);
}
