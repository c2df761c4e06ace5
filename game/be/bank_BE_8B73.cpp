// Hero script callback: song $19 starts (CODE_B99036, which turns the NMI
// off first) and the NMI is switched back on with an 8-bit store of $81 to
// NMITIMEN; RTL. No state test. The script goes on.
//
// precision: effect
#include "callbacks_iv_steps.h"

namespace bank_BE_8B73_ns {

KIT_EFFECT_BODY(body) {
    return callbacks_iv::start_song(cpu, kf_, 0x0019);
}

} // namespace bank_BE_8B73_ns

int bank_BE_8B73_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_8B73_M0X0", 0xBE8B73, bank_BE_8B73_ns::body);
}
