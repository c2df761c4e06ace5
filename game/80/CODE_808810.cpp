// Walk-in hero entry with entry kind 2 (see walk_in_entry.h).
//
// precision: effect
#include "walk_in_entry.h"

int CODE_808810_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_808810_M0X0", 0x808810, walk_in_entry::walk_in<2>);
}
