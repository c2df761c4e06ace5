// Landing test and bounce of the falling nut: carry clear unless this is the
// first frame of ground contact (CODE_BFD357); then the nut's vertical speed
// becomes $0500, sound effect 8 is requested and the carry is set.
//
// Described by its steps with the no-landing RTS's address ($BF:DA84) only:
// it yields only at its entry, and its calls push the kit's rule return
// addresses.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"

namespace CODE_BFDA6F_ns {

KIT_EFFECT_BODY(landing_bounce) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BFD357);                                           // JSR $D357
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, at, !cpu->flag_c)) {                                    // BCC $DA84
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(at);                                                            // RTS
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA9, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot)));  // LDX $82
    kit_lda16(cpu, 0x0500);                                                     // LDA #$0500
    kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteYSpeed), cpu->a);                  // STA $0EF1,X
    kit_lda16(cpu, 0x0008);                                                     // LDA #$0008
    KIT_EFFECT_JSR(lbl::Sound_QueueSFX);                                        // JSR $FB0D
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                               // SEC
    KIT_RTS(at);                                                                // RTS
}

} // namespace CODE_BFDA6F_ns

int CODE_BFDA6F_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFDA6F_M0X0", 0xBFDA6F, CODE_BFDA6F_ns::landing_bounce);
}
