// Fall with a lowered speed limit: sets bit 1 of GameStateFlags, adds the
// default gravity $FF90 to the hero's Y speed and raises a negative sum below
// $FA00 (unsigned) to $FA00, then jumps to CODE_BF865B (X acceleration index
// 2, the X approach and the motion step with terrain collision), which takes
// over this state's frame and ends it with RTL. Entered by the hero state
// dispatcher's tail jump.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, and the cycles are those of the instructions the steps
// name (CLC/ADC abs,X, BPL, CMP #$FA00 with BCS).
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"

namespace CODE_BF9E09_ns {

using namespace wram;

KIT_EFFECT_BODY(limited_fall) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x09, 0x8D, 0xA6, 0xA9, 0x18, 0x7D, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, GameStateFlags)));          // LDA $0579
    kit_ora16(cpu, 0x0002);                                               // ORA #$0002
    kit_wr16(cpu, kit_abs(cpu, GameStateFlags), cpu->a);                  // STA $0579
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDX $82
    kit_lda16(cpu, 0xFF90);                                               // LDA #$FF90
    kit_clc(cpu);                                                         // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteYSpeed)));   // ADC $0EF1,X
    if (cpu->flag_n) {                                                    // BPL not taken: falling
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
        kit_cmp16(cpu, 0xFA00);                                           // CMP #$FA00
        if (!cpu->flag_c) {                                               // BCS not taken: too fast
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9}));
            kit_lda16(cpu, 0xFA00);                                       // LDA #$FA00
        } else {
            kit_charge_branch(cpu, at);
        }
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9D, 0x4C}));
    kit_wr16(cpu, kit_abs_x(cpu, SpriteYSpeed), cpu->a);                  // STA $0EF1,X
    KIT_JMP(lbl::CODE_BF865B, at);                                        // JMP $865B
}

} // namespace CODE_BF9E09_ns

int CODE_BF9E09_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BF9E09_M0X0", 0xBF9E09, CODE_BF9E09_ns::limited_fall);
}
