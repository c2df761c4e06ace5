// Script command "set counter" (two bytes: command, count): the slot's loop
// counter $14F9,X = the count (0-255), then stepping goes on after the
// command in this step.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs; the
// labels fix their lengths.
//
// precision: effect
//
//   $81:D9C5  A6 82        LDX $82
//   $81:D9C7  C8           INY
//   $81:D9C8  B9 00 00     LDA $0000,Y
//   $81:D9CB  29 FF 00     AND #$00FF
//   $81:D9CE  9D F9 14     STA $14F9,X
//   $81:D9D1  C8           INY
//   $81:D9D2  4C F9 D8     JMP $D8F9
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_81D9C5_ns {

KIT_EFFECT_BODY(set_counter) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA6, 0xC8, 0xB9, 0x29, 0x9D, 0xC8, 0x4C}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));
    kit_iny16(cpu);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0000)));
    kit_and16(cpu, 0x00FF);
    kit_wr16(cpu, kit_abs_x(cpu, wram::PosePhase), cpu->a);
    kit_iny16(cpu);
    KIT_JMP(lbl::CODE_81D8F9, kf_.entry_addr);
}

} // namespace CODE_81D9C5_ns

int CODE_81D9C5_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_81D9C5_M0X0", 0x81D9C5, CODE_81D9C5_ns::set_counter); }
