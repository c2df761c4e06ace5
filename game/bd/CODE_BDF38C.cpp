// Frees the sprite VRAM block that bits 5-8 of slot X's attribute word name
// (no owner check). Returns A = 0, Y = the block offset.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F38C  BD 69 0C     LDA $0C69,X
//   $BD:F38F  29 E0 01     AND #$01E0
//   $BD:F392  4A           LSR A
//   $BD:F393  4A           LSR A
//   $BD:F394  4A           LSR A
//   $BD:F395  4A           LSR A
//   $BD:F396  A8           TAY
//   $BD:F397  A9 00 00     LDA #$0000
//   $BD:F39A  99 6F 1A     STA $1A6F,Y
//   $BD:F39D  60           RTS
#include "recomp_labels.h"

namespace CODE_BDF38C_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr,
        kit_cycles(kW16, kW16, {0xBD, 0x29, 0x4A, 0x4A, 0x4A, 0x4A, 0xA8, 0xA9, 0x99, 0x60}));
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x0C69, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x0C69)));  // LDA $0C69,X
    kit_and16(cpu, 0x01E0);  // AND #$01E0
    kit_lsr_a16(cpu);  // LSR A
    kit_lsr_a16(cpu);  // LSR A
    kit_lsr_a16(cpu);  // LSR A
    kit_lsr_a16(cpu);  // LSR A
    kit_tay16(cpu);  // TAY
    kit_lda16(cpu, 0x0000);  // LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x1A6F), cpu->a);  // STA $1A6F,Y
    KIT_RTS(kf_.entry_addr);  // RTS
}

} // namespace CODE_BDF38C_ns

int CODE_BDF38C_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF38C_M0X0", 0xBDF38C, CODE_BDF38C_ns::body);
}
