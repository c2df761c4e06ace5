// Script command "loop" (three bytes: command, address word): the slot's
// loop counter $14F9,X loses one (0 becomes $FFFF); while it is not zero
// stepping goes on at the address, else after the command, in this step.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs; the
// labels fix their lengths.
//
// precision: effect
//
//   $81:D9D5  A6 82        LDX $82
//   $81:D9D7  C8           INY
//   $81:D9D8  B9 00 00     LDA $0000,Y
//   $81:D9DB  C8           INY
//   $81:D9DC  C8           INY
//   $81:D9DD  DE F9 14     DEC $14F9,X
//   $81:D9E0  F0 01        BEQ $D9E3
//   $81:D9E2  A8           TAY
//   $81:D9E3  4C F9 D8     JMP $D8F9
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_81D9D5_ns {

KIT_EFFECT_BODY(loop) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA6, 0xC8, 0xB9, 0xC8, 0xC8, 0xDE, 0xF0, 0x4C}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));
    kit_iny16(cpu);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0000)));
    kit_iny16(cpu);
    kit_iny16(cpu);
    kit_dec16(cpu, kit_abs_x(cpu, wram::PosePhase));
    if (!cpu->flag_z) {
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA8}));
        kit_tay16(cpu);
    } else {
        kit_extra_cycle(cpu, kf_.entry_addr);
    }
    KIT_JMP(lbl::CODE_81D8F9, kf_.entry_addr);
}

} // namespace CODE_81D9D5_ns

int CODE_81D9D5_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_81D9D5_M0X0", 0x81D9D5, CODE_81D9D5_ns::loop); }
