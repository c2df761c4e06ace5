// Script switch reached only through a script's or a slot's routine address
// (cartridge data): starts script $E1BC on the current object
// (`CODE_81D8CB`, which runs its first step), then gives it the x speed
// $0200, or $FE00 when its horizontal flip (bit 14 of $0C69,X, by BIT
// into V) is set, with X as the script start leaves it.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs.
//
// precision: effect
//
//   $81:E889  A9 BC E1     LDA #$E1BC
//   $81:E88C  22 CB D8 81  JSL $81:D8CB
//   $81:E890  A9 00 02     LDA #$0200
//   $81:E893  3C 69 0C     BIT $0C69,X
//   $81:E896  50 03        BVC $E89B
//   $81:E898  A9 00 FE     LDA #$FE00
//   $81:E89B  9D 89 0E     STA $0E89,X
//   $81:E89E  6B           RTL
#include "recomp_labels.h"
#include "wram/sprite_tables.h"

namespace CODE_81E889_ns {

KIT_EFFECT_BODY(switch_script) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0xE1BC);
    KIT_EFFECT_JSL(lbl::CODE_81D8CB);
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA9, 0x3C, 0x50, 0x9D, 0x6B}));
    kit_lda16(cpu, 0x0200);
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::SpriteAttributes)));
    if (cpu->flag_v) {
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA9}));
        kit_lda16(cpu, 0xFE00);
    } else {
        kit_extra_cycle(cpu, kf_.entry_addr);
    }
    kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteXSpeed), cpu->a);
    KIT_RTL(kf_.entry_addr);
}

} // namespace CODE_81E889_ns

int CODE_81E889_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_81E889_M0X0", 0x81E889, CODE_81E889_ns::switch_script); }
