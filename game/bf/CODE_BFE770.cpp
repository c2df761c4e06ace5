// Barrel cannon display frame: hidden (frame 0) while the hero it is not
// meant for is active (bit $1000 of $145D: ActiveHeroSelector 1; else bit
// $2000: selector 2); otherwise the frame word for the aim's direction,
// 2 x the top four bits of ($1491 + $0AAA), from the table at $BE:D9AE
// (bit $0004 set) or $BE:D9CE. Y = the slot; X = 2 x direction when a frame
// was looked up; A = the frame stored.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "barrel_cannon.h"

namespace CODE_BFE770_ns {

using namespace barrel_cannon;

KIT_EFFECT_BODY(display_frame) {
    const uint32_t at = kf_.entry_addr;
    charge<0xA4, 0xB9, 0x29, 0xF0>(cpu, kf_);
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDY $82
    const uint16_t bits = kit_rd16(cpu, kit_abs_y(cpu, kBits));               // LDA $145D,Y
    kit_lda16(cpu, bits);
    kit_and16(cpu, 0x3000);                                                   // AND #$3000
    if (!cpu->flag_z) {
        charge<0x29, 0xF0, 0xAD, 0xC9, 0xD0>(cpu, kf_);
        const uint16_t hidden_for = (bits & 0x1000) ? 1 : 2;
        kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::ActiveHeroSelector))); // LDA $056F
        kit_cmp16(cpu, hidden_for);                                            // CMP #1 / #2
        if (cpu->flag_z) {
            charge<0xA9, 0x99, 0x60>(cpu, kf_);
            kit_lda16(cpu, 0);                                                 // LDA #$0000
            kit_wr16(cpu, kit_abs_y(cpu, kFrame), cpu->a);                     // STA $0D11,Y
            KIT_RTS(at);                                                       // RTS
        }
    }
    charge<0xB9, 0x29, 0x18, 0xB9, 0x69, 0x29, 0xEB, 0x4A, 0x4A, 0x4A, 0xAA, 0xBF, 0x99, 0x60>(cpu, kf_);
    const uint32_t table = (bits & kFirstFrameTable) ? 0xBED9AE : 0xBED9CE;
    kit_clc(cpu);                                                             // CLC
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, kAim)));                      // LDA $1491,Y
    kit_adc16(cpu, 0x0AAA);                                                   // ADC #$0AAA
    kit_and16(cpu, 0xF000);                                                   // AND #$F000
    kit_xba(cpu);                                                             // XBA
    kit_lsr_a16(cpu);                                                         // LSR A
    kit_lsr_a16(cpu);                                                         // LSR A
    kit_lsr_a16(cpu);                                                         // LSR A
    kit_tax16(cpu);                                                           // TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, table)));                    // LDA $BE:D9AE,X / $BE:D9CE,X
    kit_wr16(cpu, kit_abs_y(cpu, kFrame), cpu->a);                            // STA $0D11,Y
    KIT_RTS(at);                                                              // RTS
}

} // namespace CODE_BFE770_ns

int CODE_BFE770_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFE770_M0X0", 0xBFE770, CODE_BFE770_ns::display_frame);
}
