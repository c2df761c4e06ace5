// The heroes' sprite palettes: the offset $3C (kept at DP $4C) selects the
// second player's set in the two-player mode with turns; the active hero
// (ActiveHeroSelector 1: the first, else the second) gets its active palette
// in the slot that carries it (CODE_B88128) first, then the other hero its
// inactive palette in its own slot, each through CODE_BDF254. Described by
// its effect: it yields only at its entry.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"

namespace CODE_B880D2_ns {

constexpr uint16_t kOffset = 0x4C; // DP scratch word: the palette set offset

// LDX #slot; [JSR $8128;] LDA #palette; CLC; ADC $4C; JSL $BD:F254
#define B880D2_LOAD(slot, palette, carrier)                                                                 \
    do {                                                                                                    \
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA2, 0xA9, 0x18, 0x65, 0x22}));             \
        kit_ldx16(cpu, (slot));                                                                             \
        if (carrier) {                                                                                      \
            kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x20}));                                \
            KIT_EFFECT_JSR(lbl::CODE_B88128);                                                               \
        }                                                                                                   \
        kit_lda16(cpu, (palette));                                                                          \
        kit_clc(cpu);                                                                                       \
        kit_charge_dp(cpu, kf_.entry_addr);                                                                 \
        kit_adc16(cpu, kit_rd16(cpu, kit_dp(cpu, kOffset)));                                                \
        KIT_EFFECT_JSL(lbl::CODE_BDF254);                                                                   \
    } while (0)

KIT_EFFECT_BODY(palettes) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x64, 0xA5, 0xC9, 0xD0}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_wr16(cpu, kit_dp(cpu, kOffset), 0);                                       // STZ $4C
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::PlayerModeFlag)));             // LDA $42
    kit_cmp16(cpu, 0x0002);                                                       // CMP #$0002
    if (cpu->flag_z) {                                                            // BNE past
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA5, 0xF0}));
        kit_charge_dp(cpu, kf_.entry_addr);
        kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ActivePlayer)));           // LDA $44
        if (!cpu->flag_z) {                                                       // BEQ past
            kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA9, 0x85}));
            kit_lda16(cpu, 0x003C);                                               // LDA #$003C
            kit_charge_dp(cpu, kf_.entry_addr);
            kit_wr16(cpu, kit_dp(cpu, kOffset), cpu->a);                          // STA $4C
        }
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::ActiveHeroSelector)));        // LDA $056F
    kit_cmp16(cpu, 0x0001);                                                       // CMP #$0001
    if (cpu->flag_z) {
        B880D2_LOAD(2, 0x849A, true); // the first hero, active, in its carrier
        B880D2_LOAD(4, 0x8440, false); // the second hero, not active
    } else {
        B880D2_LOAD(4, 0x8422, true); // the second hero, active, in its carrier
        B880D2_LOAD(2, 0x84B8, false); // the first hero, not active
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(kf_.entry_addr); // RTS
}

#undef B880D2_LOAD

} // namespace CODE_B880D2_ns

int CODE_B880D2_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B880D2_M0X0", 0xB880D2, CODE_B880D2_ns::palettes);
}
