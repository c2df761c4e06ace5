// Far entry of the X-speed approach for the hero motion steps: the rate index
// is 3, or 8 while the hero's run flag (bit 2 of HeroFlags) is set, when
// SceneMode is 4 or 9 and the sprite touches the ground this frame (bit 0 of
// its collision flags), else 0; continues in CODE_BFB191 with Y = the slot,
// whose RTL ends the long call.
//
// Bytes reconstructed from the routine's steps.
//
// precision: effect
//
//   $BF:B159  A4 82        LDY $82
//   $BF:B15B  A5 32        LDA $32
//   $BF:B15D  C9 04 00     CMP #$0004
//   $BF:B160  F0 05        BEQ $B167
//   $BF:B162  C9 09 00     CMP #$0009
//   $BF:B165  D0 20        BNE $B187
//   $BF:B167  B9 A5 12     LDA $12A5,Y
//   $BF:B16A  29 01 00     AND #$0001
//   $BF:B16D  F0 18        BEQ $B187
//   $BF:B16F  A4 84        LDY $84
//   $BF:B171  B9 99 16     LDA $1699,Y
//   $BF:B174  29 04 00     AND #$0004
//   $BF:B177  F0 07        BEQ $B180
//   $BF:B179  A9 08 00     LDA #$0008
//   $BF:B17C  A4 82        LDY $82
//   $BF:B17E  80 11        BRA $B191
//   $BF:B180  A9 03 00     LDA #$0003
//   $BF:B183  A4 82        LDY $82
//   $BF:B185  80 0A        BRA $B191
//   $BF:B187  A9 00 00     LDA #$0000
//   $BF:B18A  80 05        BRA $B191
#include "recomp_labels.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_BFB159_ns {

KIT_EFFECT_BODY(rate_by_mode) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA4, 0xA5, 0xC9, 0xF0}));
    kit_charge_dp(cpu, e);
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));     // LDY $82
    kit_charge_dp(cpu, e);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::SceneMode)));             // LDA $32
    kit_cmp16(cpu, 0x0004);                                                   // CMP #$0004
    bool ground_test = cpu->flag_z;                                           // BEQ $B167
    if (ground_test) {
        kit_charge_branch(cpu, e);
    } else {
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
        kit_cmp16(cpu, 0x0009);                                               // CMP #$0009
        if (!cpu->flag_z) kit_charge_branch(cpu, e);                          // BNE $B187
        ground_test = cpu->flag_z;
    }
    if (ground_test) {
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xF0}));
        kit_charge_page_cross(cpu, e, wram::SpriteCollisionFlags, cpu->y);
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::SpriteCollisionFlags))); // LDA $12A5,Y
        kit_and16(cpu, 0x0001);                                               // AND #$0001
        if (!cpu->flag_z) {                                                   // BEQ $B187 not taken
            kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x29, 0xF0, 0xA9, 0xA4, 0x80}));
            kit_charge_dp(cpu, e);
            kit_ldy16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::HeroIndex)));     // LDY $84
            kit_charge_page_cross(cpu, e, wram::HeroFlags, cpu->y);
            kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::HeroFlags)));  // LDA $1699,Y
            kit_and16(cpu, 0x0004);                                           // AND #$0004
            if (cpu->flag_z) kit_charge_branch(cpu, e);                       // BEQ $B180
            kit_lda16(cpu, cpu->flag_z ? 0x0003 : 0x0008);                    // LDA #$0003 / #$0008
            kit_charge_dp(cpu, e);
            kit_ldy16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot))); // LDY $82
            KIT_JMP(lbl::CODE_BFB191, cpu->a == 8 ? 0xBFB17E : 0xBFB185);     // BRA $B191
        }
        kit_charge_branch(cpu, e);
    }
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0000);                                                   // LDA #$0000
    KIT_JMP(lbl::CODE_BFB191, 0xBFB18A);                                      // BRA $B191
}

} // namespace CODE_BFB159_ns

int CODE_BFB159_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFB159_M0X0", 0xBFB159, CODE_BFB159_ns::rate_by_mode);
}
