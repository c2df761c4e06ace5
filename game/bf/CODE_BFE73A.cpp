// Barrel cannon travel start: bit $0040 (travelling) of $145D is set when
// bit $0002 is (never cleared here); a barrel with bit $0200 then stores 1
// in SpritePassFlags, the whole word. X = the slot; A = 1 when the flags
// were written, else 0.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "barrel_cannon.h"

namespace CODE_BFE73A_ns {

using namespace barrel_cannon;

KIT_EFFECT_BODY(travel_start) {
    const uint32_t at = kf_.entry_addr;
    charge<0xA6, 0xBD, 0x29, 0xEB, 0x4A, 0x4A, 0x4A, 0x1D, 0x9D, 0xBD, 0x29, 0xF0>(cpu, kf_);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kBits)));                     // LDA $145D,X
    kit_and16(cpu, kTravelLater);                                             // AND #$0002
    kit_xba(cpu);                                                             // XBA
    kit_lsr_a16(cpu);                                                         // LSR A
    kit_lsr_a16(cpu);                                                         // LSR A
    kit_lsr_a16(cpu);                                                         // LSR A
    kit_ora16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kBits)));                     // ORA $145D,X
    kit_wr16(cpu, kit_abs_x(cpu, kBits), cpu->a);                             // STA $145D,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kBits)));                     // LDA $145D,X
    kit_and16(cpu, kSetsPassFlag);                                            // AND #$0200
    if (cpu->flag_z) {
        charge<0x60>(cpu, kf_);
        KIT_RTS(at);                                                          // RTS (A = 0)
    }
    charge<0xA9, 0x8D, 0x60>(cpu, kf_);
    kit_lda16(cpu, 0x0001);                                                   // LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, wram::SpritePassFlags), cpu->a);               // STA $1929
    KIT_RTS(at);                                                              // RTS
}

} // namespace CODE_BFE73A_ns

int CODE_BFE73A_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BFE73A_M0X0", 0xBFE73A, CODE_BFE73A_ns::travel_start); }
