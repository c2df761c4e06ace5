// Script jump command (3 bytes: the command byte, then the target address
// in the script bank): X = CurrentSpriteSlot, Y = the word after the
// command byte, and stepping goes on at the target (CODE_BE80F6) in the
// same step. The target is not checked.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry and holds the yield barrier while it runs. The bytes
// below are reconstructed from the steps (the next label, $BE:8186, fixes
// their length) for the interpreter's runs; the cycles are those of these
// instructions.
//
// precision: effect
//
//   $BE:817C  A6 82        LDX $82
//   $BE:817E  C8           INY
//   $BE:817F  B9 00 00     LDA $0000,Y
//   $BE:8182  A8           TAY
//   $BE:8183  4C F6 80     JMP $80F6
#include "recomp_labels.h"
#include "wram/shared.h"

namespace CODE_BE817C_ns {

KIT_EFFECT_BODY(script_jump) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xC8, 0xB9, 0xA8, 0x4C}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
    kit_iny16(cpu);                                                           // INY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, 0x0000)));            // LDA $0000,Y
    kit_tay16(cpu);                                                           // TAY
    KIT_JMP(lbl::CODE_BE80F6, at);                                            // JMP $80F6
}

} // namespace CODE_BE817C_ns

int CODE_BE817C_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BE817C_M0X0", 0xBE817C, CODE_BE817C_ns::script_jump);
}
