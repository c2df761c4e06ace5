// Attribute flip toggle reached only through a script's or a slot's routine
// address (cartridge data): bit 14 (horizontal flip) of the attribute word
// $0C69,X is inverted through DB; returns A = the new word, N and Z from it.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs.
//
// precision: effect
//
//   $81:EE8A  BD 69 0C     LDA $0C69,X
//   $81:EE8D  49 00 40     EOR #$4000
//   $81:EE90  9D 69 0C     STA $0C69,X
//   $81:EE93  6B           RTL
#include "recomp_labels.h"
#include "wram/sprite_tables.h"

namespace CODE_81EE8A_ns {

KIT_EFFECT_BODY(flip) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xBD, 0x49, 0x9D, 0x6B}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::SpriteAttributes)));
    kit_eor16(cpu, 0x4000);
    kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteAttributes), cpu->a);
    KIT_RTL(kf_.entry_addr);
}

} // namespace CODE_81EE8A_ns

int CODE_81EE8A_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_81EE8A_M0X0", 0x81EE8A, CODE_81EE8A_ns::flip); }
