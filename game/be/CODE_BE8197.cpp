// Per-frame routine command (4 bytes: the command byte, the routine address
// word, the routine bank byte): X = CurrentSpriteSlot, $1341,X = the
// address, $130D,X = the bank byte zero-extended (0 switches the per-frame
// routine off, the address word stays), Y = the address after the
// operands, and stepping goes on (CODE_BE80F6) in the same step.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry and holds the yield barrier while it runs. The bytes
// below are reconstructed from the steps (the next label, $BE:81AF, fixes
// their length); the cycles are those of these instructions.
//
// precision: effect
//
//   $BE:8197  A6 82        LDX $82
//   $BE:8199  B9 01 00     LDA $0001,Y
//   $BE:819C  9D 41 13     STA $1341,X
//   $BE:819F  B9 03 00     LDA $0003,Y
//   $BE:81A2  29 FF 00     AND #$00FF
//   $BE:81A5  9D 0D 13     STA $130D,X
//   $BE:81A8  C8           INY
//   $BE:81A9  C8           INY
//   $BE:81AA  C8           INY
//   $BE:81AB  C8           INY
//   $BE:81AC  4C F6 80     JMP $80F6
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/shared.h"

namespace CODE_BE8197_ns {

KIT_EFFECT_BODY(set_frame_routine) {
    using namespace wram;
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at,
               kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x9D, 0xB9, 0x29, 0x9D, 0xC8, 0xC8, 0xC8, 0xC8, 0x4C}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));      // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, 0x0001)));            // LDA $0001,Y
    kit_wr16(cpu, kit_abs_x(cpu, AnimRoutineAddress), cpu->a);                // STA $1341,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, 0x0003)));            // LDA $0003,Y
    kit_and16(cpu, 0x00FF);                                                   // AND #$00FF
    kit_wr16(cpu, kit_abs_x(cpu, AnimRoutineBank), cpu->a);                   // STA $130D,X
    for (int i = 0; i < 4; ++i) kit_iny16(cpu);                               // INY x4
    KIT_JMP(lbl::CODE_BE80F6, at);                                            // JMP $80F6
}

} // namespace CODE_BE8197_ns

int CODE_BE8197_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BE8197_M0X0", 0xBE8197, CODE_BE8197_ns::set_frame_routine);
}
