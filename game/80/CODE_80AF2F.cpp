// Flash start of the level display set-up CODE_B985F0 (after the colour-table
// loader CODE_80ADA2): the shared body of flash_start.h with the mode value $0002.
//
// precision: effect
#include "recomp_labels.h"
#include "flash_start.h"

namespace CODE_80AF2F_ns {

KIT_EFFECT_BODY(start) { FLASH_START_BODY(0x0002); }

} // namespace CODE_80AF2F_ns

int CODE_80AF2F_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80AF2F_M0X0", 0x80AF2F, CODE_80AF2F_ns::start); }
