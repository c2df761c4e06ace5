// Flash start of the level display set-up CODE_B9862E (after the colour-table
// loader CODE_80AC8B): the shared body of flash_start.h with the mode value $0007.
//
// precision: effect
#include "recomp_labels.h"
#include "flash_start.h"

namespace CODE_80AF53_ns {

KIT_EFFECT_BODY(start) { FLASH_START_BODY(0x0007); }

} // namespace CODE_80AF53_ns

int CODE_80AF53_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80AF53_M0X0", 0x80AF53, CODE_80AF53_ns::start); }
