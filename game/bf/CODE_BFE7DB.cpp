// Barrel cannon aim approach step (Y = the slot): T = A AND $FF00 goes to
// dp $76; the aim $1491 turns up by the turning step $1139 when
// $1491 - T - 1 is negative (the target lies 0 to $7FFF ahead, or equals
// the aim), else down. Still short of T (up: V - T negative; down: V - T not
// negative) it returns A = V with the carry clear; past or at it the aim is
// set to T and it returns A = T with the carry set. X and Y unchanged.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "barrel_cannon.h"

namespace CODE_BFE7DB_ns {

using namespace barrel_cannon;

KIT_EFFECT_BODY(approach_step) {
    const uint32_t at = kf_.entry_addr;
    const uint32_t scratch = kit_dp_c(cpu, at, wram::ScratchPosition);
    charge<0x29, 0x85, 0xB9, 0x18, 0xE5, 0x30>(cpu, kf_);
    kit_and16(cpu, 0xFF00);                                                   // AND #$FF00
    kit_wr16(cpu, scratch, cpu->a);                                           // STA $76
    const uint16_t target = cpu->a;
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, kAim)));                      // LDA $1491,Y
    kit_clc(cpu);                                                             // CLC
    kit_sbc16(cpu, kit_rd16(cpu, scratch));                                   // SBC $76
    bool short_of;
    if (cpu->flag_n) {
        kit_charge_branch(cpu, at);
        charge<0xB9, 0x18, 0x79, 0x99, 0x38, 0xE5, 0x10>(cpu, kf_);
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, kTurnStep)));             // LDA $1139,Y
        kit_clc(cpu);                                                         // CLC
        kit_adc16(cpu, kit_rd16(cpu, kit_abs_y(cpu, kAim)));                  // ADC $1491,Y
        kit_wr16(cpu, kit_abs_y(cpu, kAim), cpu->a);                          // STA $1491,Y
        kit_sec(cpu);                                                         // SEC
        kit_sbc16(cpu, kit_rd16(cpu, scratch));                               // SBC $76
        short_of = cpu->flag_n;
    } else {
        charge<0xB9, 0x49, 0x1A, 0x18, 0x79, 0x99, 0x38, 0xE5, 0x30>(cpu, kf_);
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, kTurnStep)));             // LDA $1139,Y
        kit_eor16(cpu, 0xFFFF);                                               // EOR #$FFFF
        kit_inc_a16(cpu);                                                     // INC A
        kit_clc(cpu);                                                         // CLC
        kit_adc16(cpu, kit_rd16(cpu, kit_abs_y(cpu, kAim)));                  // ADC $1491,Y
        kit_wr16(cpu, kit_abs_y(cpu, kAim), cpu->a);                          // STA $1491,Y
        kit_sec(cpu);                                                         // SEC
        kit_sbc16(cpu, kit_rd16(cpu, scratch));                               // SBC $76
        short_of = !cpu->flag_n;
    }
    if (short_of) {
        charge<0xB9, 0x18, 0x60>(cpu, kf_);
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, kAim)));                  // LDA $1491,Y
        kit_clc(cpu);                                                         // CLC
        KIT_RTS(at);                                                          // RTS
    }
    charge<0xA5, 0x99, 0x38, 0x60>(cpu, kf_);
    kit_lda16(cpu, target);                                                   // LDA $76
    kit_wr16(cpu, kit_abs_y(cpu, kAim), cpu->a);                              // STA $1491,Y
    kit_sec(cpu);                                                             // SEC
    KIT_RTS(at);                                                              // RTS
}

} // namespace CODE_BFE7DB_ns

int CODE_BFE7DB_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFE7DB_M0X0", 0xBFE7DB, CODE_BFE7DB_ns::approach_step);
}
