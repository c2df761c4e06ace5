// Line-guided platform: the fuel gauge step. Without fuel use ($14F9,X = 0)
// it branches to CODE_B6AF8C at $B6:AF9F. Else FuelCounter loses the fuel
// use (0 stays 0, a borrow gives 0); the target level is bits 13-15 of
// FuelCounter + $1FD8 (6 and 7 count as 5). The shown level $116D,X falls
// one step per call toward a lower target (sound $2C through CODE_BFFB3A,
// blink timer $27, rise delay 0) or rises one step toward a higher one
// while the rise delay $1105,X is 0 (delay $10, blink 0, its palette at
// once through CODE_B6B035). The rise delay then counts down; a running
// blink timer $1139,X counts down, reloading the palette in its last three
// calls (blink bit 0) and else giving bit 2 of its old value as the blink
// bit. At level 0 a blink bit of 1 sounds $2C again (flags kept over the
// call). Display frame $0D11,X := $2184 + 4 x (level + blink bit); on
// return carry = the blink timer is not 0, A = the level with Z and N.
//
// Described by its steps without block addresses (its call sites are
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/line_platform.h"
#include "wram/sprite_tables.h"

namespace CODE_B6AF9C_ns {

using namespace wram;
using namespace wram::line_platform;

KIT_EFFECT_BODY(gauge_step) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, FuelUse)));                // LDA $14F9,X
    if (cpu->flag_z) {
        kit_charge_branch(cpu, at);
        KIT_JMP(lbl::CODE_B6AF8C, 0xB6AF9F);                               // BEQ CODE_B6AF8C
    }
    // Burn fuel.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, FuelCounter)));              // LDA $1E1B
    if (!cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x38, 0xFD, 0xB0}));
        kit_sec(cpu);                                                      // SEC
        kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x(cpu, FuelUse)));            // SBC $14F9,X
        if (!cpu->flag_c) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9}));
            kit_lda16(cpu, 0x0000);                                        // LDA #0
        } else {
            kit_charge_branch(cpu, at);
        }
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x8D, 0x18, 0x69, 0x2A, 0x2A, 0x2A, 0x2A, 0x29, 0xC9, 0x90}));
    kit_wr16(cpu, kit_abs(cpu, FuelCounter), cpu->a);                      // STA $1E1B
    // Target level.
    kit_clc(cpu);                                                          // CLC
    kit_adc16(cpu, 0x1FD8);                                                // ADC #$1FD8
    kit_rol_a16(cpu);                                                      // ROL A x4
    kit_rol_a16(cpu);
    kit_rol_a16(cpu);
    kit_rol_a16(cpu);
    kit_and16(cpu, 0x0007);                                                // AND #7
    kit_cmp16(cpu, 0x0006);                                                // CMP #6
    if (cpu->flag_c) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9}));
        kit_lda16(cpu, 0x0005);                                            // LDA #5
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xDD, 0xF0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x(cpu, GaugeLevel)));             // CMP $116D,X
    if (cpu->flag_z) {
        kit_charge_branch(cpu, at);
    } else if (!cpu->flag_c) {                                             // falls
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB0, 0xDE, 0xA9, 0x22}));
        kit_dec16(cpu, kit_abs_x(cpu, GaugeLevel));                        // DEC $116D,X
        kit_lda16(cpu, 0x002C);                                            // LDA #$2C
        KIT_JSL(lbl::CODE_BFFB3A, 0xB6AFD2);                               // JSL CODE_BFFB3A
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x9E, 0x80}));
        kit_lda16(cpu, 0x0027);                                            // LDA #$27
        kit_wr16(cpu, kit_abs_x(cpu, GaugeBlink), cpu->a);                 // STA $1139,X
        kit_wr16(cpu, kit_abs_x(cpu, GaugeRiseDelay), 0);                  // STZ $1105,X
        kit_charge_branch(cpu, at);                                        // BRA at $B6:AFDF
    } else {                                                               // may rise
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB0, 0xBD, 0xD0}));
        kit_charge_branch(cpu, at);
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, GaugeRiseDelay)));     // LDA $1105,X
        if (!cpu->flag_z) {
            kit_charge_branch(cpu, at);
        } else {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xFE, 0xA9, 0x9D, 0x9E, 0x20}));
            kit_inc16(cpu, kit_abs_x(cpu, GaugeLevel));                    // INC $116D,X
            kit_lda16(cpu, 0x0010);                                        // LDA #$10
            kit_wr16(cpu, kit_abs_x(cpu, GaugeRiseDelay), cpu->a);         // STA $1105,X
            kit_wr16(cpu, kit_abs_x(cpu, GaugeBlink), 0);                  // STZ $1139,X
            KIT_JSR(lbl::CODE_B6B035, 0xB6AFF2);                           // JSR CODE_B6B035
        }
    }
    // Rise delay.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, GaugeRiseDelay)));         // LDA $1105,X
    if (!cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xDE}));
        kit_dec16(cpu, kit_abs_x(cpu, GaugeRiseDelay));                    // DEC $1105,X
    } else {
        kit_charge_branch(cpu, at);
    }
    // Blink.
    uint16_t blink = 0;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, GaugeBlink)));             // LDA $1139,X
    if (!cpu->flag_z) {
        const uint16_t t = cpu->a;
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xDE, 0x4A, 0x4A, 0xD0}));
        kit_dec16(cpu, kit_abs_x(cpu, GaugeBlink));                        // DEC $1139,X
        kit_lda16(cpu, t);
        kit_lsr_a16(cpu);                                                  // LSR A
        kit_lsr_a16(cpu);                                                  // LSR A
        if (cpu->flag_z) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
            KIT_JSR(lbl::CODE_B6B035, 0xB6B009);                           // JSR CODE_B6B035
        } else {
            kit_charge_branch(cpu, at);
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x29}));
            kit_and16(cpu, 0x0001);                                        // AND #1
            blink = cpu->a;
        }
    } else {
        kit_charge_branch(cpu, at);
    }
    // Alarm at level 0.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, GaugeLevel)));             // LDA $116D,X
    if (cpu->flag_z && blink != 0) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0xF0, 0x08, 0xA9, 0x22}));
        kit_php(cpu);                                                      // PHP
        kit_lda16(cpu, 0x002C);                                            // LDA #$2C
        KIT_JSL(lbl::CODE_BFFB3A, 0xB6B018);                               // JSL CODE_BFFB3A
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x28}));
        kit_plp(cpu);                                                      // PLP
    } else {
        kit_charge_branch(cpu, at);
    }
    // Display frame.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x65, 0x0A, 0x0A, 0x69, 0x9D}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, GaugeLevel)));             // LDA $116D,X
    kit_clc(cpu);                                                          // CLC
    kit_adc16(cpu, blink);                                                 // ADC blink
    kit_asl_a16(cpu);                                                      // ASL A
    kit_asl_a16(cpu);                                                      // ASL A
    kit_adc16(cpu, 0x2184);                                                // ADC #$2184
    kit_wr16(cpu, kit_abs_x(cpu, SpriteFrame), cpu->a);                    // STA $0D11,X
    // Results.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xBD, 0x60}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, GaugeBlink)));             // LDA $1139,X
    kit_cmp16(cpu, 0x0001);                                                // CMP #1
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, GaugeLevel)));             // LDA $116D,X
    KIT_RTS(0xB6B034);
}

} // namespace CODE_B6AF9C_ns

int CODE_B6AF9C_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6AF9C_M0X0", 0xB6AF9C, CODE_B6AF9C_ns::gauge_step);
}
