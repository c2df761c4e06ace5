// Script switch reached only through a script's or a slot's routine address
// (cartridge data): the object in X gets the x speed $FE00, then script
// $E1BC starts on the current object (`CODE_81D8CB`), whose first step
// may still replace the speed.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs.
//
// precision: effect
//
//   $81:EAAF  A9 00 FE     LDA #$FE00
//   $81:EAB2  9D 89 0E     STA $0E89,X
//   $81:EAB5  A9 BC E1     LDA #$E1BC
//   $81:EAB8  22 CB D8 81  JSL $81:D8CB
//   $81:EABC  6B           RTL
#include "recomp_labels.h"
#include "wram/sprite_tables.h"

namespace CODE_81EAAF_ns {

KIT_EFFECT_BODY(switch_script) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16(cpu, 0xFE00);
    kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteXSpeed), cpu->a);
    kit_lda16(cpu, 0xE1BC);
    KIT_EFFECT_JSL(lbl::CODE_81D8CB);
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(kf_.entry_addr);
}

} // namespace CODE_81EAAF_ns

int CODE_81EAAF_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_81EAAF_M0X0", 0x81EAAF, CODE_81EAAF_ns::switch_script); }
