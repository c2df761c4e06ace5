// Spawns one of five objects by the current sprite's selector word $1375,X
// (0: $B5:87E1, 1: $B5:8805, 2: $B5:87F3, 3: $B5:87C7, else $B5:8817 and
// sound effect $66 after the spawn), first making room with CODE_BF8148,
// which may remove the least important sprite, the current one included.
// A failed spawn is not looked at.
//
// precision: effect
#include "anim_switch_callback.h"
#include "wram/effects_records.h"

namespace bank_BE_D058_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    static constexpr uint16_t kScripts[5] = {0x87E1, 0x8805, 0x87F3, 0x87C7, 0x8817};
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteCountdown)));  // LDA $1375,X (the selector)
    unsigned sel = 0;
    while (!cpu->flag_z) {                                                    // BEQ, then DEC A; BEQ up to three times
        if (sel == 3) {
            sel = 4;
            break;
        }
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x3A, 0xF0}));
        kit_dec_a16(cpu);
        ++sel;
    }
    if (sel < 4) kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22, 0xA0, 0x22}));
    KIT_EFFECT_JSL(lbl::CODE_BF8148);                                         // JSL $BF:8148
    kit_ldy16(cpu, kScripts[sel]);                                            // LDY #script
    KIT_EFFECT_JSL(lbl::CODE_B5804C);                                         // JSL $B5:804C
    if (sel == 4) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22}));
        kit_lda16(cpu, 0x0066);                                               // LDA #$0066
        KIT_EFFECT_JSL(lbl::Sound_QueueSFX_Alt_Far);                          // JSL
    }
    return anim_switch::done(cpu, kf_);
}

} // namespace bank_BE_D058_ns

int bank_BE_D058_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_D058_M0X0", 0xBED058, bank_BE_D058_ns::body);
}
