// Direction test of the breakable wall's opening (X = the hero's slot):
// Y = CurrentSpriteSlot. Passage to the left (bit 0 of the wall's $145D,Y
// set): the carry is clear when bit 15 of the hero's x speed - 1 is set
// (speeds 0 and $8001-$FFFF pass). Passage to the right: the carry is set
// when bit 15 of the speed is set (0 to $7FFF pass). RTS with X unchanged.
//
// Described by its steps without block addresses: it yields only at its
// entry.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6C614_ns {

using namespace wram;

KIT_EFFECT_BODY(direction) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x4A, 0x90}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));      // LDY $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteWorkWord)));     // LDA $145D,Y
    kit_lsr_a16(cpu);                                                         // LSR A
    bool fails;
    if (kit_branch(cpu, at, !cpu->flag_c)) {                                  // BCC: passage to the right
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x30}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXSpeed)));   // LDA $0E89,X
        fails = kit_branch(cpu, at, cpu->flag_n);                             // BMI: moving left
    } else {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xE9, 0x10}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXSpeed)));   // LDA $0E89,X
        kit_sec(cpu);
        kit_sbc16(cpu, 0x0001);                                               // SBC #$0001
        fails = kit_branch(cpu, at, !cpu->flag_n);                            // BPL: 1 to $8000
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x18, 0x60}));
    if (fails) kit_sec(cpu);
    else kit_clc(cpu);
    KIT_RTS(at);
}

} // namespace CODE_B6C614_ns

int CODE_B6C614_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6C614_M0X0", 0xB6C614, CODE_B6C614_ns::direction);
}
