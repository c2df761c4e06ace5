// End of a life. With LivesCounter negative the game is over: on into the
// game-over screen CODE_80812B. Otherwise EntranceNumber becomes the
// entrance of its level (LevelEntranceTable through CODE_BCBAAD), in the
// two-player mode that shares one game (PlayerModeFlag 1) a non-zero
// ActiveHeroSelector is XORed with 3 (the other hero plays), bit 3 of
// LevelExitFlags ($057D) is set, and it runs on into CODE_808159. Neither
// path returns: each ends in a screen change whose wait yields.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its call pushes the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/effects_records.h"
#include "wram/shared.h"
#include "wram/sprite_support.h"

namespace CODE_808131_ns {

using namespace wram;

KIT_EFFECT_BODY(life_lost) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, LivesCounter)));          // LDA $0575
    if (cpu->flag_n) {                                                  // BPL over the game over
        KIT_JMP(lbl::CODE_80812B, at);                                  // game over
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, EntranceNumber)));   // LDA $3E
    KIT_EFFECT_JSL(lbl::CODE_BCBAAD);                                   // JSL $BC:BAAD
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x85, 0xA5, 0xC9, 0xD0}));
    kit_wr16(cpu, kit_dp_c(cpu, at, EntranceNumber), cpu->a);           // STA $3E
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, PlayerModeFlag)));   // LDA $42
    kit_cmp16(cpu, 0x0001);                                             // CMP #$0001
    if (cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, ActiveHeroSelector))); // LDA $056F
        if (!cpu->flag_z) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x49, 0x8D}));
            kit_eor16(cpu, 0x0003);                                     // EOR #$0003
            kit_wr16(cpu, kit_abs(cpu, ActiveHeroSelector), cpu->a);    // STA $056F
        } else {
            kit_charge_branch(cpu, at);
        }
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x09, 0x8D}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, ProgressEventWord)));     // LDA $057D
    kit_ora16(cpu, 0x0008);                                             // ORA #$0008
    kit_wr16(cpu, kit_abs(cpu, ProgressEventWord), cpu->a);             // STA $057D
    KIT_JMP(lbl::CODE_808159, at);                                      // runs on into CODE_808159
}

} // namespace CODE_808131_ns

int CODE_808131_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_808131_M0X0", 0x808131, CODE_808131_ns::life_lost);
}
