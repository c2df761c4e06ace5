// The leg mover's shake: the amplitude is the high byte of the shake
// counter $1491; it is added to the x position, negated while bit 1 of
// FrameCounter is set (two frames each way); the sprite then moves by its
// speeds (Sprite_ApplyVelocity). The counter plus $10 is stored while bit 15
// of (sum - $0480) is set; otherwise the sub-state $1561 goes one higher and
// the counter stays. From $0100 the shake lasts 56 frames. Leaves X = slot
// offset, Y = this frame's offset, A = the counter plus $10.
//
// Described by its steps without block addresses: it yields only at its
// entry, its call pushes the kit's rule return address, and the cycles are
// those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_BFF8C5_ns {

using namespace wram;
using namespace wram::sprite_states;

constexpr uint16_t ShakeCounter = TypeParam1491;

KIT_EFFECT_BODY(shake) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBB, 0xBD, 0xEB, 0x29, 0xA8, 0xA5, 0x4A, 0x4A, 0x90}));
    kit_tyx16(cpu);                                                        // TYX
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, ShakeCounter)));    // LDA $1491,X
    kit_xba(cpu);                                                          // XBA
    kit_and16(cpu, 0x00FF);                                                // AND #$00FF
    kit_tay16(cpu);                                                        // TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, FrameCounter)));        // LDA $28
    kit_lsr_a16(cpu);                                                      // LSR A
    kit_lsr_a16(cpu);                                                      // LSR A
    if (cpu->flag_c) {                                                     // BCC
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x98, 0x49, 0x1A, 0xA8}));
        kit_tya16(cpu);                                                    // TYA
        kit_eor16(cpu, 0xFFFF);                                            // EOR #$FFFF
        kit_inc_a16(cpu);                                                  // INC A
        kit_tay16(cpu);                                                    // TAY
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x98, 0x18, 0x7D, 0x9D, 0x20}));
    kit_tya16(cpu);                                                        // TYA
    kit_clc(cpu);                                                          // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXPos)));      // ADC $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXPos), cpu->a);                     // STA $0B19,X
    KIT_EFFECT_JSR(lbl::Sprite_ApplyVelocity);                             // JSR $B075
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x69, 0xC9, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, ShakeCounter)));    // LDA $1491,X
    kit_clc(cpu);                                                          // CLC
    kit_adc16(cpu, 0x0010);                                                // ADC #$0010
    kit_cmp16(cpu, 0x0480);                                                // CMP #$0480
    if (cpu->flag_n) {                                                     // BPL
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9D, 0x60}));
        kit_wr16(cpu, kit_abs_x(cpu, ShakeCounter), cpu->a);               // STA $1491,X
        KIT_RTS(0xBFF8F4);                                                 // RTS
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xFE, 0x60}));
    kit_inc16(cpu, kit_abs_x(cpu, SpriteSubState));                        // INC $1561,X
    KIT_RTS(0xBFF8F8);                                                     // RTS
}

} // namespace CODE_BFF8C5_ns

int CODE_BFF8C5_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF8C5_M0X0", 0xBFF8C5, CODE_BFF8C5_ns::shake);
}
