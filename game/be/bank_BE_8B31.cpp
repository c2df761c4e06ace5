// Hero script callback, loss handling; nothing in state $55. In SceneMode
// $0C or $0D, or with bit 5 of LevelFlags set, the fade path: state $44 and
// the word $820F at $051A (InidispShadow $0F, BrightnessFadeControl $82:
// darken one step every second frame). Otherwise the life path: X =
// CurrentSpriteSlot, state $45, $1375,X = $60, SpritePassFlags = 1 (the
// camera stops following), then CODE_B6A856 (the lives display takes a
// life). RTL either way; the script goes on.
//
// precision: effect
#include "callbacks_iv_steps.h"
#include "wram/effects_records.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace bank_BE_8B31_ns {

using namespace callbacks_iv;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    load_x(cpu, at, wram::SpriteState);  // LDA $1029,X
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9}));
    kit_cmp16(cpu, 0x0055);              // CMP #$0055
    branch(cpu, at, cpu->flag_z);        // BEQ: nothing
    if (cpu->flag_z) return done(cpu, kf_);

    bool fade = false;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0xC9}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::SceneMode)));  // LDA $32
    kit_cmp16(cpu, 0x000C);                                             // CMP #$000C
    branch(cpu, at, cpu->flag_z);                                       // BEQ fade
    fade = cpu->flag_z;
    if (!fade) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9}));
        kit_cmp16(cpu, 0x000D);        // CMP #$000D
        branch(cpu, at, cpu->flag_z);  // BEQ fade
        fade = cpu->flag_z;
    }
    if (!fade) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x29}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::LevelFlags)));  // LDA $1E15
        kit_and16(cpu, 0x0020);                                         // AND #$0020
        branch(cpu, at, !cpu->flag_z);                                  // BNE fade
        fade = !cpu->flag_z;
    }
    if (fade) {
        store_x(cpu, at, wram::SpriteState, 0x0044);      // state $44
        store_abs(cpu, at, wram::InidispShadow, 0x820F);  // $051A/$051B = $0F, $82
        return done(cpu, kf_);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot)));  // LDX $82
    store_x(cpu, at, wram::SpriteState, 0x0045);                                // state $45
    store_x(cpu, at, wram::SpriteCountdown, 0x0060);                            // $1375,X = $60
    store_abs(cpu, at, wram::SpritePassFlags, 0x0001);                          // SpritePassFlags = 1
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_B6A856);                                           // JSL $B6:A856
    return done(cpu, kf_);
}

} // namespace bank_BE_8B31_ns

int bank_BE_8B31_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_8B31_M0X0", 0xBE8B31, bank_BE_8B31_ns::body);
}
