// Barrel cannon timed hold: every frame the travel step, the display frame
// and the carried hero's position, then the frame timer $14F9 goes down by
// one; in the frame it turns negative the next state is chosen by
// $145D AND $0424: $0024 gives state 8 (and bit $0040 set when bit $0002
// is), bit $0400 gives state $000A, anything else the next state. RTL.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "barrel_cannon.h"

namespace CODE_BFE48E_ns {

using namespace barrel_cannon;

KIT_EFFECT_BODY(timed_hold) {
    const uint32_t at = kf_.entry_addr;
    charge<0x20>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE8F1);                                         // JSR $E8F1
    charge<0x20>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE770);                                         // JSR $E770
    charge<0x20>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE75B);                                         // JSR $E75B
    charge<0xA6, 0xDE, 0x30>(cpu, kf_);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, kTimer));                                   // DEC $14F9,X
    if (!cpu->flag_n) {
        charge<0x6B>(cpu, kf_);
        KIT_RTL(at);                                                          // RTL
    }
    kit_charge_branch(cpu, at);
    charge<0xBD, 0x29, 0xC9, 0xD0>(cpu, kf_);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kBits)));                     // LDA $145D,X
    kit_and16(cpu, 0x0424);                                                   // AND #$0424
    kit_cmp16(cpu, 0x0024);                                                   // CMP #$0024
    if (cpu->flag_z) {
        charge<0xA9, 0x9D, 0xBD, 0x29, 0xEB, 0x4A, 0x4A, 0x4A, 0x1D, 0x9D, 0x6B>(cpu, kf_);
        kit_lda16(cpu, 0x0008);                                               // LDA #$0008
        kit_wr16(cpu, kit_abs_x(cpu, kState), cpu->a);                        // STA $1029,X
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kBits)));                 // LDA $145D,X
        kit_and16(cpu, kTravelLater);                                         // AND #$0002
        kit_xba(cpu);                                                         // XBA
        kit_lsr_a16(cpu);                                                     // LSR A
        kit_lsr_a16(cpu);                                                     // LSR A
        kit_lsr_a16(cpu);                                                     // LSR A
        kit_ora16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kBits)));                 // ORA $145D,X
        kit_wr16(cpu, kit_abs_x(cpu, kBits), cpu->a);                         // STA $145D,X
        KIT_RTL(at);                                                          // RTL
    }
    charge<0x29, 0xF0>(cpu, kf_);
    kit_and16(cpu, kFixedCamera);                                             // AND #$0400
    if (!cpu->flag_z) {
        charge<0xA9, 0x9D, 0x6B>(cpu, kf_);
        kit_lda16(cpu, 0x000A);                                               // LDA #$000A
        kit_wr16(cpu, kit_abs_x(cpu, kState), cpu->a);                        // STA $1029,X
        KIT_RTL(at);                                                          // RTL
    }
    charge<0xFE, 0x6B>(cpu, kf_);
    kit_inc16(cpu, kit_abs_x(cpu, kState));                                   // INC $1029,X
    KIT_RTL(at);                                                              // RTL
}

} // namespace CODE_BFE48E_ns

int CODE_BFE48E_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BFE48E_M0X0", 0xBFE48E, CODE_BFE48E_ns::timed_hold); }
