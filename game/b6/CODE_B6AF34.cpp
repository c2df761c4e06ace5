// Line-guided platform: pause check. While bit 0 of GameStateFlags is set,
// or bit 0 of the copy $0DED,X is clear, it re-arms (copy := the flags, or
// kept; countdown $0F59,X := 120) and returns carry set: the platform moves.
// The first call after the flag drops while the copy still holds it pauses
// the platform: rider bit 15 and the hero lock-out cleared, the platform
// step with the speeds held at 0 (CODE_B6AF71, JSR from $B6:AF52); a rider
// on it, or the countdown going below 0, re-arms (carry set), else carry
// clear: the caller skips the rest of its frame. X = CurrentSpriteSlot.
//
// Described by its steps without block addresses (its call site is
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/line_platform.h"
#include "wram/shared.h"

namespace CODE_B6AF34_ns {

using namespace wram;
using namespace wram::line_platform;

KIT_EFFECT_BODY(pause_check) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xAD, 0x29, 0xD0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, GameStateFlags)));           // LDA $0579
    kit_and16(cpu, 0x0001);                                                // AND #1
    bool rearm = !cpu->flag_z;                                             // BNE re-arm
    if (rearm) {
        kit_charge_branch(cpu, at);
    } else {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x89, 0xF0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, FlagsCopy)));          // LDA $0DED,X
        kit_bit_imm16(cpu, 0x0001);                                        // BIT #1
        if (cpu->flag_z) {                                                 // BEQ store (A = copy)
            kit_charge_branch(cpu, at);
            goto store;
        }
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x9D, 0x9E, 0x20}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, RiderHistory)));       // LDA $1271,X
        kit_and16(cpu, 0x7FFF);                                            // AND #$7FFF
        kit_wr16(cpu, kit_abs_x(cpu, RiderHistory), cpu->a);               // STA $1271,X
        kit_wr16(cpu, kit_abs_x(cpu, HeroLockout), 0);                     // STZ $11D5,X
        KIT_JSR(lbl::CODE_B6AF71, 0xB6AF52);                               // JSR CODE_B6AF71
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x30}));
        kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot))); // LDX $82
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, RiderHistory)));       // LDA $1271,X
        if (cpu->flag_n) {                                                 // BMI re-arm
            kit_charge_branch(cpu, at);
        } else {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xDE, 0x30}));
            kit_dec16(cpu, kit_abs_x(cpu, PauseCountdown));                // DEC $0F59,X
            if (!cpu->flag_n) {                                            // BMI re-arm
                kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x18, 0x60}));
                kit_clc(cpu);                                              // CLC
                KIT_RTS(0xB6AF70);
            }
            kit_charge_branch(cpu, at);
        }
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, GameStateFlags)));           // LDA $0579
store:
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9D, 0xA9, 0x9D, 0x38, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, FlagsCopy), cpu->a);                      // STA $0DED,X
    kit_lda16(cpu, 0x0078);                                                // LDA #$0078
    kit_wr16(cpu, kit_abs_x(cpu, PauseCountdown), cpu->a);                 // STA $0F59,X
    kit_sec(cpu);                                                          // SEC
    KIT_RTS(0xB6AF70);
}

} // namespace CODE_B6AF34_ns

int CODE_B6AF34_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6AF34_M0X0", 0xB6AF34, CODE_B6AF34_ns::pause_check);
}
