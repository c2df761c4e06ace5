// Collected token stay and leave (X = Y = the slot): $1375 goes down by one
// per call; once negative, $0B8D, $0EBD and $0F59 each lose $40 per call,
// and when $0F59 drops below $0800 the token is removed (Sprite_Despawn),
// clearing BuddyTokenDisplaySlot when it names this token. RTL.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "buddy_token.h"

namespace CODE_B684E6_ns {

using namespace buddy_token;

KIT_EFFECT_BODY(stay_and_leave) {
    const uint32_t at = kf_.entry_addr;
    charge<0xBB, 0xDE, 0x10>(cpu, kf_);
    kit_tyx16(cpu);                                                         // TYX
    kit_dec16(cpu, kit_abs_x(cpu, kTimer));                                 // DEC $1375,X
    if (!cpu->flag_n) {
        kit_charge_branch(cpu, at);
        charge<0x6B>(cpu, kf_);
        KIT_RTL(at);                                                        // RTL
    }
    for (uint16_t w : {kY1, kY2, kY3}) {
        charge<0xBD, 0x38, 0xE9, 0x9D>(cpu, kf_);
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, w)));                   // LDA w,X
        kit_sec(cpu);                                                       // SEC
        kit_sbc16(cpu, 0x0040);                                             // SBC #$0040
        kit_wr16(cpu, kit_abs_x(cpu, w), cpu->a);                           // STA w,X
    }
    charge<0xC9, 0xB0>(cpu, kf_);
    kit_cmp16(cpu, 0x0800);                                                 // CMP #$0800
    if (cpu->flag_c) {
        kit_charge_branch(cpu, at);
        charge<0x6B>(cpu, kf_);
        KIT_RTL(at);                                                        // RTL
    }
    charge<0xEC, 0xD0>(cpu, kf_);
    kit_cpx16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::BuddyTokenDisplaySlot))); // CPX $1E27
    if (cpu->flag_z) {
        charge<0x9C>(cpu, kf_);
        kit_wr16(cpu, kit_abs(cpu, wram::BuddyTokenDisplaySlot), 0);        // STZ $1E27
    } else {
        kit_charge_branch(cpu, at);
    }
    charge<0x22>(cpu, kf_);
    KIT_EFFECT_JSL(lbl::Sprite_Despawn);                                    // JSL $BD:F476
    charge<0x6B>(cpu, kf_);
    KIT_RTL(at);                                                            // RTL
}

} // namespace CODE_B684E6_ns

int CODE_B684E6_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B684E6_M0X0", 0xB684E6, CODE_B684E6_ns::stay_and_leave); }
