// Script command "jump to routine" (three bytes: command, address word):
// the script parks on this command (script pointer = its address),
// RoutinePointer = the routine in bank $81, Y = the address after the
// command, and the jump through it: no compiled targets, the interpreter
// runs it from $81:D98F to the step's return. The routine goes on with the
// script (a jump to the stepper) or stops the step by its RTL.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs; the
// labels and the addresses the description gives fix their lengths.
//
// precision: effect
//
//   $81:D981  A6 82        LDX $82
//   $81:D983  98           TYA
//   $81:D984  9D 6D 11     STA $116D,X
//   $81:D987  C8           INY
//   $81:D988  B9 00 00     LDA $0000,Y
//   $81:D98B  85 7A        STA $7A
//   $81:D98D  C8           INY
//   $81:D98E  C8           INY
//   $81:D98F  6C 7A 00     JMP ($007A)
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/shared.h"

namespace CODE_81D981_ns {

KIT_EFFECT_BODY(jump_to_routine) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA6, 0x98, 0x9D, 0xC8, 0xB9, 0x85, 0xC8, 0xC8}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));
    kit_tya16(cpu);
    kit_wr16(cpu, kit_abs_x(cpu, wram::AnimScriptPointer), cpu->a);
    kit_iny16(cpu);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0000)));
    kit_wr16(cpu, kit_dp(cpu, wram::RoutinePointer), cpu->a);
    kit_iny16(cpu);
    kit_iny16(cpu);
    KIT_JMP_OTHER(0x81D98F, 0x81D98F); // JMP ($007A), run by the interpreter
}

} // namespace CODE_81D981_ns

int CODE_81D981_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_81D981_M0X0", 0x81D981, CODE_81D981_ns::jump_to_routine); }
