// Game-flow step: reset the play state and restart the sequence at $81E5.
// HDMA, NMI and the joypad auto-read off (CODE_8081F5); DB = $80; zero words
// at DP $28, $2A, $7E, $80, the pad words $0500-$0506, $1AF5, the rope and
// riding slot words $1AFD-$1B01, the fade words $1DF1-$1DF5 and $1E01,
// LevelFlags and $1E17; AreaReturnEntrance = $0016; the sequence started at
// $81E5 (CODE_8081C9); NMITIMEN = $81 as the last write; RTS with DB = $80.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return addresses, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/level_frame.h"

namespace CODE_80822E_ns {

using namespace wram;

KIT_EFFECT_BODY(play_state_reset) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_8081F5);                                    // JSR $81F5
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0x64, 0x64, 0x64, 0x64}));
    kit_phk(cpu);                                                        // PHK
    kit_plb(cpu);                                                        // PLB
    for (uint8_t dp : {0x28, 0x2A, 0x7E, 0x80})
        kit_wr16(cpu, kit_dp_c(cpu, at, dp), 0);                         // STZ dp
    static constexpr uint16_t kCleared[] = {0x0500, 0x0502, 0x0504, 0x0506, 0x1AF5, 0x1AFD, 0x1AFF,
                                            0x1B01, 0x1DF1, 0x1DF3, 0x1DF5, 0x1E01, 0x1E15, 0x1E17};
    for (uint16_t a : kCleared) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9C}));
        kit_wr16(cpu, kit_abs(cpu, a), 0);                               // STZ abs
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x20}));
    kit_lda16(cpu, 0x0016);                                              // LDA #$0016
    kit_wr16(cpu, kit_abs(cpu, AreaReturnEntrance), cpu->a);             // STA $0565
    kit_lda16(cpu, 0x81E5);                                              // LDA #$81E5
    KIT_EFFECT_JSR(lbl::CODE_8081C9);                                    // JSR $81C9
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) +
                            kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                                                  // SEP #$20
    kit_lda8(cpu, 0x81);                                                 // LDA #$81
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a);                          // STA $4200
    kit_rep(cpu, 0x20);                                                  // REP #$20
    KIT_RTS(at);                                                         // RTS
}

} // namespace CODE_80822E_ns

int CODE_80822E_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_80822E_M0X0", 0x80822E, CODE_80822E_ns::play_state_reset);
}
