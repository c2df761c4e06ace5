// Barrel cannon, the launched hero's animation (dp $82 = the hero's slot,
// dp $84 its HeroIndex): on foot ($0512 of its record 0) animation $17
// (Player_SetAnimation) at rate $0200 with the timing word cleared; riding,
// the shared hero set-up CODE_B6F3F3 with the hero's $1029, $1375, $13E9
// and dp $84, dp $82 pushed and pulled around it, then (when $0512 still
// names a buddy) the riding animation with base $22 (CODE_BE8092). X = the
// hero's slot. A call that returns non-zero leaves the five words pushed.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "barrel_cannon.h"

namespace CODE_BFE82F_ns {

using namespace barrel_cannon;

KIT_EFFECT_BODY(flight_animation) {
    const uint32_t at = kf_.entry_addr;
    charge<0xA4, 0xB9, 0xD0>(cpu, kf_);
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::HeroIndex)));        // LDY $84
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::HeroInputWords)));      // LDA $0512,Y
    if (cpu->flag_z) {
        charge<0xA9, 0x22>(cpu, kf_);
        kit_lda16(cpu, 0x0017);                                               // LDA #$0017
        KIT_EFFECT_JSL(lbl::Player_SetAnimation);                             // JSL Player_SetAnimation
        charge<0xA6, 0xA9, 0x9D, 0x9E, 0x60>(cpu, kf_);
        kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
        kit_lda16(cpu, 0x0200);                                               // LDA #$0200
        kit_wr16(cpu, kit_abs_x(cpu, wram::AnimRate), cpu->a);                // STA $1139,X
        kit_wr16(cpu, kit_abs_x(cpu, wram::AnimTimer), 0);                    // STZ $1105,X
        KIT_RTS(at);                                                          // RTS
    }
    kit_charge_branch(cpu, at);
    charge<0xA6, 0xBD, 0x48, 0xBD, 0x48, 0xBD, 0x48, 0xA5, 0x48, 0xA5, 0x48, 0x22>(cpu, kf_);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
    for (uint16_t w : {kState, kHome, kExtents}) {
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, w)));                     // LDA w,X
        kit_pha16(cpu);                                                       // PHA
    }
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::HeroIndex)));        // LDA $84
    kit_pha16(cpu);                                                           // PHA
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDA $82
    kit_pha16(cpu);                                                           // PHA
    KIT_EFFECT_JSL(lbl::CODE_B6F3F3);                                         // JSL $B6:F3F3
    charge<0x68, 0x85, 0x68, 0x85, 0xA6, 0xBC, 0xF0>(cpu, kf_);
    kit_pla16(cpu);                                                           // PLA
    kit_wr16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot), cpu->a);        // STA $82
    kit_pla16(cpu);                                                           // PLA
    kit_wr16(cpu, kit_dp_c(cpu, at, wram::HeroIndex), cpu->a);                // STA $84
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::HeroIndex)));        // LDX $84
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::HeroInputWords)));      // LDY $0512,X
    if (!cpu->flag_z) {
        charge<0xA9, 0x22>(cpu, kf_);
        kit_lda16(cpu, 0x0022);                                               // LDA #$0022
        KIT_EFFECT_JSL(lbl::CODE_BE8092);                                     // JSL $BE:8092
    }
    charge<0xA6, 0x68, 0x9D, 0x68, 0x9D, 0x68, 0x9D, 0x60>(cpu, kf_);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
    for (uint16_t w : {kExtents, kHome, kState}) {
        kit_pla16(cpu);                                                       // PLA
        kit_wr16(cpu, kit_abs_x(cpu, w), cpu->a);                             // STA w,X
    }
    KIT_RTS(at);                                                              // RTS
}

} // namespace CODE_BFE82F_ns

int CODE_BFE82F_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFE82F_M0X0", 0xBFE82F, CODE_BFE82F_ns::flight_animation);
}
