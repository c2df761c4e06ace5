// Script switch reached only through a script's or a slot's routine address
// (cartridge data): script $EBAC, which follows the routine, starts on the
// current object by a long jump into `CODE_81D8CB`, whose return is this
// routine's.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs.
//
// precision: effect
//
//   $81:EBA5  A9 AC EB     LDA #$EBAC
//   $81:EBA8  5C CB D8 81  JML $81:D8CB
#include "recomp_labels.h"

namespace CODE_81EBA5_ns {

KIT_EFFECT_BODY(switch_script) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0xEBAC);
    KIT_JML(lbl::CODE_81D8CB, kf_.entry_addr);
}

} // namespace CODE_81EBA5_ns

int CODE_81EBA5_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_81EBA5_M0X0", 0x81EBA5, CODE_81EBA5_ns::switch_script); }
