// Common after-level step. In the two-player mode with a game per player
// (PlayerModeFlag 2) the players' states are exchanged (CODE_B89256), the
// other player's LivesCounter is pushed, the states are exchanged back and
// the pulled word tested: not negative sets bit 6 of LevelExitFlags ($057D).
// Then on into CODE_80817B, which chooses the next screen; it does not
// return.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return addresses, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/effects_records.h"
#include "wram/shared.h"
#include "wram/sprite_support.h"

namespace CODE_808159_ns {

using namespace wram;

KIT_EFFECT_BODY(after_level) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, PlayerModeFlag)));   // LDA $42
    kit_cmp16(cpu, 0x0002);                                             // CMP #$0002
    if (cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
        KIT_EFFECT_JSL(lbl::CODE_B89256);                               // JSL $B8:9256
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x48, 0x22}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, LivesCounter)));      // LDA $0575
        kit_pha16(cpu);                                                 // PHA
        KIT_EFFECT_JSL(lbl::CODE_B89256);                               // JSL $B8:9256
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x68, 0x30}));
        kit_pla16(cpu);                                                 // PLA
        if (!cpu->flag_n) {                                             // BMI over the flag
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x09, 0x8D}));
            kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, ProgressEventWord))); // LDA $057D
            kit_ora16(cpu, 0x0040);                                     // ORA #$0040
            kit_wr16(cpu, kit_abs(cpu, ProgressEventWord), cpu->a);     // STA $057D
        } else {
            kit_charge_branch(cpu, at);
        }
    } else {
        kit_charge_branch(cpu, at);
    }
    KIT_JMP(lbl::CODE_80817B, at);                                      // runs on into CODE_80817B
}

} // namespace CODE_808159_ns

int CODE_808159_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_808159_M0X0", 0x808159, CODE_808159_ns::after_level);
}
