// Barrel cannon camera offset: $1A69 = $0050 for a barrel with bit $0400
// (X unchanged); otherwise the word of the table at $BF:E46E for the top
// four bits of the direction the barrel turns to (X = 2 x those bits).
// A = the value stored.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "barrel_cannon.h"

namespace CODE_BFE44C_ns {

using namespace barrel_cannon;

KIT_EFFECT_BODY(camera_offset) {
    const uint32_t at = kf_.entry_addr;
    charge<0xBD, 0x29, 0xF0>(cpu, kf_);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kBits)));                     // LDA $145D,X
    kit_and16(cpu, kFixedCamera);                                             // AND #$0400
    if (!cpu->flag_z) {
        charge<0xA9, 0x8D, 0x60>(cpu, kf_);
        kit_lda16(cpu, 0x0050);                                               // LDA #$0050
        kit_wr16(cpu, kit_abs(cpu, wram::CameraOffsetX), cpu->a);             // STA $1A69
        KIT_RTS(at);                                                          // RTS
    }
    charge<0xBD, 0x29, 0xEB, 0x4A, 0x4A, 0x4A, 0xAA, 0xBF, 0x8D, 0x60>(cpu, kf_);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kDirections)));               // LDA $14C5,X
    kit_and16(cpu, 0xF000);                                                   // AND #$F000
    kit_xba(cpu);                                                             // XBA
    kit_lsr_a16(cpu);                                                         // LSR A
    kit_lsr_a16(cpu);                                                         // LSR A
    kit_lsr_a16(cpu);                                                         // LSR A
    kit_tax16(cpu);                                                           // TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBFE46E)));                 // LDA $BF:E46E,X
    kit_wr16(cpu, kit_abs(cpu, wram::CameraOffsetX), cpu->a);                 // STA $1A69
    KIT_RTS(at);                                                              // RTS
}

} // namespace CODE_BFE44C_ns

int CODE_BFE44C_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BFE44C_M0X0", 0xBFE44C, CODE_BFE44C_ns::camera_offset); }
