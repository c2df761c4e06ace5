// Lives display drawing, once per frame from the OAM pass: DB = $B8 (PHK,
// PLB; not restored). With LivesDisplaySlot ($1E25) 0 or negative nothing
// is drawn. Otherwise the display sprite and its companion ($14F9 of the
// display slot, 0 for none) are queued at their own positions
// (CODE_BBA772 with X = $0B19, A = $0B8D). When the display's $0B8D is at
// least $0920 and LivesShown ($0577) is not negative, the number (limited
// to 99) is split by the hardware divider (dividend $4204, divisor 10 at
// $4206, quotient $4214, remainder $4216) and drawn as one digit at x 220
// or two at x 215 and 225 (CODE_B88789), with DP $4C = ((($0B8D >> 4) -
// 162) AND $FF) << 8 (the top line) and DP $4E = (HudSpriteAttr AND $FE00)
// OR $3000 (the attribute byte, priority 3).
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return addresses, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/sprite_tables.h"
#include "wram/vblank_hud.h"

namespace CODE_B88708_ns {

using namespace wram;

constexpr uint16_t kScreenY = 0x0B8D;       // slot word: vertical screen position, 16ths of a pixel
constexpr uint16_t kCompanion = 0x14F9;     // display slot: the companion sprite's slot, 0 none
constexpr uint16_t kLivesShown = 0x0577;
constexpr uint16_t kScratchAttr = 0x4E;

KIT_EFFECT_BODY(lives_display) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xAC, 0xF0, 0x30}));
    kit_phk(cpu);                                                         // PHK
    kit_plb(cpu);                                                         // PLB
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs(cpu, LivesDisplaySlot)));        // LDY $1E25
    if (cpu->flag_z || cpu->flag_n) {                                     // BEQ / BMI to the RTL
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);                                                      // RTL
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBE, 0xB9, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteXPos)));     // LDX $0B19,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, kScreenY)));       // LDA $0B8D,Y
    KIT_EFFECT_JSL(lbl::CODE_BBA772);                                     // JSL $BB:A772
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAE, 0xBC, 0xF0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs(cpu, LivesDisplaySlot)));        // LDX $1E25
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, kCompanion)));     // LDY $14F9,X
    if (!cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBE, 0xB9, 0x22}));
        kit_ldx16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteXPos))); // LDX $0B19,Y
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, kScreenY)));   // LDA $0B8D,Y
        KIT_EFFECT_JSL(lbl::CODE_BBA772);                                 // JSL $BB:A772
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAE, 0xBD, 0xC9, 0x90}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs(cpu, LivesDisplaySlot)));        // LDX $1E25
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, kScreenY)));       // LDA $0B8D,X
    kit_cmp16(cpu, 0x0920);                                               // CMP #$0920
    if (!cpu->flag_c) {                                                   // BCC to the RTL
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);                                                      // RTL
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAC, 0x30}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs(cpu, kLivesShown)));             // LDY $0577
    if (cpu->flag_n) {                                                    // BMI to the RTL
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);                                                      // RTL
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC0, 0x90}));
    kit_cpy16(cpu, 0x0063);                                               // CPY #$0063
    if (cpu->flag_c) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0}));
        kit_ldy16(cpu, 0x0063);                                           // LDY #$0063
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x8C, 0xE2}) + kit_cycles(kW16, kW8, {0xA2, 0x8E, 0xC2}));
    kit_wr16(cpu, kit_abs(cpu, 0x4204), cpu->y);                          // STY $4204
    kit_sep(cpu, 0x10);                                                   // SEP #$10
    kit_ldx8(cpu, 0x0A);                                                  // LDX #$0A
    kit_wr8(cpu, kit_abs(cpu, 0x4206), cpu->x);                           // STX $4206
    kit_rep(cpu, 0x10);                                                   // REP #$10
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x4A, 0x4A, 0x38, 0xE9, 0x29, 0xEB, 0x85, 0xAD,
                                                0x29, 0x09, 0x85, 0xAD, 0xF0}));
    kit_lsr_a16(cpu);                                                     // LSR A
    kit_lsr_a16(cpu);                                                     // LSR A
    kit_lsr_a16(cpu);                                                     // LSR A
    kit_lsr_a16(cpu);                                                     // LSR A
    kit_sec(cpu);                                                         // SEC
    kit_sbc16(cpu, 0x00A2);                                               // SBC #$00A2
    kit_and16(cpu, 0x00FF);                                               // AND #$00FF
    kit_xba(cpu);                                                         // XBA
    kit_wr16(cpu, kit_dp_c(cpu, at, ScratchPointer), cpu->a);             // STA $4C
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, HudCounterAttr)));          // LDA $0531
    kit_and16(cpu, 0xFE00);                                               // AND #$FE00
    kit_ora16(cpu, 0x3000);                                               // ORA #$3000
    kit_wr16(cpu, kit_dp_c(cpu, at, kScratchAttr), cpu->a);               // STA $4E
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4214)));                  // LDA $4214
    if (!cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA2, 0x20}));
        kit_ldx16(cpu, 0x00D7);                                           // LDX #$00D7
        KIT_EFFECT_JSR(lbl::CODE_B88789);                                 // JSR $8789
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0xA2, 0x20}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4216)));              // LDA $4216
        kit_ldx16(cpu, 0x00E1);                                           // LDX #$00E1
        KIT_EFFECT_JSR(lbl::CODE_B88789);                                 // JSR $8789
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);                                                      // RTL
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0xA2, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4216)));                  // LDA $4216
    kit_ldx16(cpu, 0x00DC);                                               // LDX #$00DC
    KIT_EFFECT_JSR(lbl::CODE_B88789);                                     // JSR $8789
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                                          // RTL
}

} // namespace CODE_B88708_ns

int CODE_B88708_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B88708_M0X0", 0xB88708, CODE_B88708_ns::lives_display);
}
