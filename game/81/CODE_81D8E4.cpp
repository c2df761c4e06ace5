// Script tick, once per frame: the slot's timer loses its rate; while it
// stays positive only the per-frame call `CODE_81D931` runs (DB as the
// caller had it); at zero or below DB = $81 and the stepper
// `CODE_81D8F9` steps on from the script pointer.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs; the
// labels and the addresses the description gives fix their lengths.
//
// precision: effect
//
//   $81:D8E4  A6 82        LDX $82
//   $81:D8E6  BD 05 11     LDA $1105,X
//   $81:D8E9  38           SEC
//   $81:D8EA  FD 39 11     SBC $1139,X
//   $81:D8ED  9D 05 11     STA $1105,X
//   $81:D8F0  F0 02        BEQ $D8F4
//   $81:D8F2  10 3D        BPL $D931
//   $81:D8F4  4B           PHK
//   $81:D8F5  AB           PLB
//   $81:D8F6  BC 6D 11     LDY $116D,X
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/shared.h"

namespace CODE_81D8E4_ns {

KIT_EFFECT_BODY(tick) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x38, 0xFD, 0x9D, 0xF0, 0x10}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::AnimTimer)));
    kit_sec(cpu);
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::AnimRate)));
    kit_wr16(cpu, kit_abs_x(cpu, wram::AnimTimer), cpu->a);
    if (!cpu->flag_z && !cpu->flag_n) {
        kit_extra_cycle(cpu, kf_.entry_addr);
        KIT_JMP(lbl::CODE_81D931, kf_.entry_addr);
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xBC}) + 1);
    kit_phk(cpu);
    kit_plb(cpu);
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::AnimScriptPointer)));
    KIT_JMP(lbl::CODE_81D8F9, kf_.entry_addr);
}

} // namespace CODE_81D8E4_ns

int CODE_81D8E4_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_81D8E4_M0X0", 0x81D8E4, CODE_81D8E4_ns::tick); }
