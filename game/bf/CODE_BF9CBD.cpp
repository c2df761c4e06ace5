// Life-loss countdown hero state: decrements the slot word $1375; a
// negative result hands over to the game flow after a lost life
// (CODE_808131, which in the game does not come back; the RTL after it is
// kept); a count of exactly $40 after the decrement plays the lives
// display's animation and sound (CODE_B6A868, X = the hero's slot); then the
// hero's animation advances. Entered by the hero state dispatcher's tail
// jump; its RTL returns into the sprite pass.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return addresses, and the
// cycles are those of the instructions the steps name (DEC abs,X with BPL,
// LDA/CMP #$0040 with BNE).
//
// precision: effect
#include "recomp_labels.h"
#include "wram/effects_records.h"
#include "wram/shared.h"

namespace CODE_BF9CBD_ns {

using namespace wram;

KIT_EFFECT_BODY(life_loss) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x10}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));     // LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, SpriteCountdown));                         // DEC $1375,X
    if (cpu->flag_n) {                                                       // BPL not taken
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
        KIT_EFFECT_JSL(lbl::CODE_808131);                                    // JSL $80:8131
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);                                                         // RTL
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteCountdown)));   // LDA $1375,X
    kit_cmp16(cpu, 0x0040);                                                  // CMP #$0040
    if (cpu->flag_z) {                                                       // BNE not taken
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
        KIT_EFFECT_JSL(lbl::CODE_B6A868);                                    // JSL $B6:A868
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Anim_Advance);                                       // JSL $BE:80E1
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                                             // RTL
}

} // namespace CODE_BF9CBD_ns

int CODE_BF9CBD_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BF9CBD_M0X0", 0xBF9CBD, CODE_BF9CBD_ns::life_loss);
}
