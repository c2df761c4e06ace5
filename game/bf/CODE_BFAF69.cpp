// The weak gravity of the swimming hero: nothing while SpritePassCountdown is
// non-zero (exit through CODE_BFAF68); otherwise adds $FFF4 to the Y speed of
// the sprite in CurrentSpriteSlot and floors a fall at $FEC0, or at $FE00
// while the hero's pad holds Down (bit 10 of HeroHeldButtons); the floor is
// left in DP $4C (sprite_gravity.h).
//
// Bytes reconstructed from the routine's steps.
//
// precision: effect
//
//   $BF:AF69  AD 35 05     LDA $0535
//   $BF:AF6C  D0 FA        BNE $AF68
//   $BF:AF6E  A9 C0 FE     LDA #$FEC0
//   $BF:AF71  85 4C        STA $4C
//   $BF:AF73  A6 82        LDX $82
//   $BF:AF75  A4 84        LDY $84
//   $BF:AF77  B9 ED 16     LDA $16ED,Y
//   $BF:AF7A  29 00 04     AND #$0400
//   $BF:AF7D  F0 05        BEQ $AF84
//   $BF:AF7F  A9 00 FE     LDA #$FE00
//   $BF:AF82  85 4C        STA $4C
//   $BF:AF84  A9 F4 FF     LDA #$FFF4
//   $BF:AF87  18           CLC
//   $BF:AF88  7D F1 0E     ADC $0EF1,X
//   $BF:AF8B  10 06        BPL $AF93
//   $BF:AF8D  C5 4C        CMP $4C
//   $BF:AF8F  B0 02        BCS $AF93
//   $BF:AF91  A5 4C        LDA $4C
//   $BF:AF93  9D F1 0E     STA $0EF1,X
//   $BF:AF96  60           RTS
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "sprite_gravity.h"

namespace CODE_BFAF69_ns {

KIT_EFFECT_BODY(weak_gravity) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::SpritePassCountdown)));  // LDA $0535
    if (!cpu->flag_z) {                                                      // BNE $AF68
        kit_charge_branch(cpu, kf_.entry_addr);
        KIT_JMP(lbl::CODE_BFAF68, 0xBFAF6C);
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA6, 0xA4, 0xB9, 0x29, 0xF0, 0xA9, 0x60}));
    kit_lda16(cpu, 0xFEC0);                                                   // LDA #$FEC0
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_wr16(cpu, kit_dp(cpu, wram::ScratchPointer), cpu->a);                 // STA $4C
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));      // LDX $82
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::HeroIndex)));              // LDY $84
    kit_charge_page_cross(cpu, kf_.entry_addr, wram::HeroHeldButtons, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::HeroHeldButtons)));     // LDA $16ED,Y
    kit_and16(cpu, 0x0400);                                                   // AND #$0400
    if (!cpu->flag_z) {                                                       // BEQ $AF84 not taken
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA9, 0x85}));
        kit_lda16(cpu, 0xFE00);                                               // LDA #$FE00
        kit_charge_dp(cpu, kf_.entry_addr);
        kit_wr16(cpu, kit_dp(cpu, wram::ScratchPointer), cpu->a);             // STA $4C
    } else {
        kit_charge_branch(cpu, kf_.entry_addr);
    }
    kit_lda16(cpu, 0xFFF4);                                                   // LDA #$FFF4
    uint16_t floor = kit_rd16(cpu, kit_dp(cpu, wram::ScratchPointer));
    sprite_gravity::add_and_floor(cpu, kf_.entry_addr, floor, true);
    KIT_RTS(kf_.entry_addr);
}

} // namespace CODE_BFAF69_ns

int CODE_BFAF69_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFAF69_M0X0", 0xBFAF69, CODE_BFAF69_ns::weak_gravity);
}
