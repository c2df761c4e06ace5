// Barrel cannon turning state: the fire-request test (CODE_BFE818) latches
// bit $4000 of $145D on a request and the turn goes on; the travel step,
// one turning step toward the high byte of $14C5 (CODE_BFE7D6), the display
// frame and the carried hero. On arrival CODE_BFE73A runs and the next
// state is chosen: $145D AND $0424 = $0004 gives state 9 with the wait time
// $1561 as timer; bit $0400 exchanges the two direction bytes and gives
// state 2 with a timer of $0010; any other barrel goes to the next state
// with a timer of 1 (bit $0080, a destination barrel) or $1561. RTL.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "barrel_cannon.h"

namespace CODE_BFE4D1_ns {

using namespace barrel_cannon;

KIT_EFFECT_BODY(turning) {
    const uint32_t at = kf_.entry_addr;
    charge<0x20, 0xF0>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE818);                                         // JSR $E818
    if (!cpu->flag_z) {
        charge<0xA6, 0xBD, 0x09, 0x9D>(cpu, kf_);
        kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kBits)));                 // LDA $145D,X
        kit_ora16(cpu, kFireRequest);                                         // ORA #$4000
        kit_wr16(cpu, kit_abs_x(cpu, kBits), cpu->a);                         // STA $145D,X
    } else {
        kit_charge_branch(cpu, at);
    }
    charge<0x20>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE8F1);                                         // JSR $E8F1
    charge<0x20, 0xB0>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE7D6);                                         // JSR $E7D6
    const bool arrived = cpu->flag_c;
    charge<0x20>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE770);                                         // JSR $E770
    charge<0x20>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE75B);                                         // JSR $E75B
    if (!arrived) {
        charge<0x6B>(cpu, kf_);
        KIT_RTL(at);                                                          // RTL
    }
    kit_charge_branch(cpu, at);
    charge<0x20>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE73A);                                         // JSR $E73A
    charge<0xBD, 0xA8, 0x29, 0xC9, 0xD0>(cpu, kf_);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kBits)));                     // LDA $145D,X
    kit_tay16(cpu);                                                           // TAY
    kit_and16(cpu, 0x0424);                                                   // AND #$0424
    kit_cmp16(cpu, 0x0004);                                                   // CMP #$0004
    if (cpu->flag_z) {
        charge<0xA9, 0x9D, 0xBD, 0x9D, 0x6B>(cpu, kf_);
        kit_lda16(cpu, 0x0009);                                               // LDA #$0009
        kit_wr16(cpu, kit_abs_x(cpu, kState), cpu->a);                        // STA $1029,X
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kWait)));                 // LDA $1561,X
        kit_wr16(cpu, kit_abs_x(cpu, kTimer), cpu->a);                        // STA $14F9,X
        KIT_RTL(at);                                                          // RTL
    }
    charge<0x98, 0x29, 0xF0>(cpu, kf_);
    kit_tya16(cpu);                                                           // TYA
    kit_and16(cpu, kFixedCamera);                                             // AND #$0400
    if (!cpu->flag_z) {
        charge<0xBD, 0xEB, 0x9D, 0xA9, 0x9D, 0xA9, 0x9D, 0x6B>(cpu, kf_);
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kDirections)));           // LDA $14C5,X
        kit_xba(cpu);                                                         // XBA
        kit_wr16(cpu, kit_abs_x(cpu, kDirections), cpu->a);                   // STA $14C5,X
        kit_lda16(cpu, 0x0002);                                               // LDA #$0002
        kit_wr16(cpu, kit_abs_x(cpu, kState), cpu->a);                        // STA $1029,X
        kit_lda16(cpu, 0x0010);                                               // LDA #$0010
        kit_wr16(cpu, kit_abs_x(cpu, kTimer), cpu->a);                        // STA $14F9,X
        KIT_RTL(at);                                                          // RTL
    }
    charge<0x98, 0x29, 0xF0, 0xA9, 0x9D, 0xFE, 0x6B>(cpu, kf_);
    kit_tya16(cpu);                                                           // TYA
    kit_and16(cpu, kDestination);                                             // AND #$0080
    if (!cpu->flag_z) kit_lda16(cpu, 0x0001);                                 // LDA #$0001
    else kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kWait)));                // LDA $1561,X
    kit_wr16(cpu, kit_abs_x(cpu, kTimer), cpu->a);                            // STA $14F9,X
    kit_inc16(cpu, kit_abs_x(cpu, kState));                                   // INC $1029,X
    KIT_RTL(at);                                                              // RTL
}

} // namespace CODE_BFE4D1_ns

int CODE_BFE4D1_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BFE4D1_M0X0", 0xBFE4D1, CODE_BFE4D1_ns::turning); }
