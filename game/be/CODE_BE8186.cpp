// Jump-to-routine command (3 bytes: the command byte, then a routine address
// in bank $BE): X = CurrentSpriteSlot, the slot's script pointer $116D,X =
// this command's address (so every later step of the slot enters the
// routine again until something moves the pointer), RoutinePointer ($7A) =
// the routine address, Y = the address after the operand, then JMP ($007A)
// at $BE:8194. The routine comes from the script, so the jump runs in the
// interpreter (interp_call_checked from $BE:8194) with this frame's entry S
// and kind: the routine's RTL returns to the engine's caller.
//
// Described by its steps; only the jump site $BE:8194 is given. It yields
// only at its entry and holds the yield barrier while it runs. The bytes
// below are reconstructed from the steps (the jump site and the next label
// fix their length); the cycles are those of these instructions, the
// jump's own counted by the interpreter that runs it.
//
// precision: effect
//
//   $BE:8186  A6 82        LDX $82
//   $BE:8188  98           TYA
//   $BE:8189  9D 6D 11     STA $116D,X
//   $BE:818C  B9 01 00     LDA $0001,Y
//   $BE:818F  85 7A        STA $7A
//   $BE:8191  C8           INY
//   $BE:8192  C8           INY
//   $BE:8193  C8           INY
//   $BE:8194  6C 7A 00     JMP ($007A)
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/shared.h"

namespace CODE_BE8186_ns {

inline constexpr uint32_t kJumpSite = 0xBE8194;

KIT_EFFECT_BODY(jump_to_routine) {
    using namespace wram;
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0x98, 0x9D, 0xB9, 0x85, 0xC8, 0xC8, 0xC8}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));      // LDX $82
    kit_tya16(cpu);                                                           // TYA
    kit_wr16(cpu, kit_abs_x(cpu, AnimScriptPointer), cpu->a);                 // STA $116D,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, 0x0001)));            // LDA $0001,Y
    kit_wr16(cpu, kit_dp_c(cpu, at, RoutinePointer), cpu->a);                 // STA $7A
    kit_iny16(cpu);                                                           // INY
    kit_iny16(cpu);                                                           // INY
    kit_iny16(cpu);                                                           // INY
    KIT_JMP_OTHER(kJumpSite, kJumpSite);                                      // JMP ($007A)
}

} // namespace CODE_BE8186_ns

int CODE_BE8186_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BE8186_M0X0", 0xBE8186, CODE_BE8186_ns::jump_to_routine);
}
