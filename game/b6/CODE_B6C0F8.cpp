// Screen-space conversion of the sprite in slot X, in sixteenths of a
// pixel: $0B19 = (x + $7F - camera x) << 4; $0B8D = (YReference - y + $90
// - camera y + $0887) << 4; then bit 15 of $0BC1 is flipped (every call).
// A = the new $0BC1; X and Y unchanged.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "buddy_token.h"
#include "wram/sprite_slots.h"

namespace CODE_B6C0F8_ns {

using namespace buddy_token;

KIT_EFFECT_BODY(to_screen) {
    const uint32_t at = kf_.entry_addr;
    charge<0xBD, 0x18, 0x69, 0x38, 0xED, 0x0A, 0x0A, 0x0A, 0x0A, 0x9D, 0xA5, 0x38, 0xFD, 0x18, 0x69, 0x38, 0xED,
           0x18, 0x6D, 0x0A, 0x0A, 0x0A, 0x0A, 0x9D, 0xBD, 0x49, 0x9D, 0x60>(cpu, kf_);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kX1)));                     // LDA $0B19,X
    kit_clc(cpu);                                                           // CLC
    kit_adc16(cpu, 0x007F);                                                 // ADC #$007F
    kit_sec(cpu);                                                           // SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::sprite_slots::CameraX))); // SBC $088B
    for (int i = 0; i < 4; ++i) kit_asl_a16(cpu);                           // ASL A x 4
    kit_wr16(cpu, kit_abs_x(cpu, kX1), cpu->a);                             // STA $0B19,X
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::sprite_slots::YReference))); // LDA $4A
    kit_sec(cpu);                                                           // SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::SpriteYPos)));        // SBC $0BC1,X
    kit_clc(cpu);                                                           // CLC
    kit_adc16(cpu, 0x0090);                                                 // ADC #$0090
    kit_sec(cpu);                                                           // SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::sprite_slots::CameraY))); // SBC $0895
    kit_clc(cpu);                                                           // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0887)));                    // ADC $0887
    for (int i = 0; i < 4; ++i) kit_asl_a16(cpu);                           // ASL A x 4
    kit_wr16(cpu, kit_abs_x(cpu, kY1), cpu->a);                             // STA $0B8D,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::SpriteYPos)));        // LDA $0BC1,X
    kit_eor16(cpu, 0x8000);                                                 // EOR #$8000
    kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteYPos), cpu->a);                // STA $0BC1,X
    KIT_RTS(at);                                                            // RTS
}

} // namespace CODE_B6C0F8_ns

int CODE_B6C0F8_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6C0F8_M0X0", 0xB6C0F8, CODE_B6C0F8_ns::to_screen); }
