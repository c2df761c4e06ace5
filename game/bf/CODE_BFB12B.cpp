// The ordinary gravity step of the sprite in CurrentSpriteSlot: adds $FF90 to
// its Y speed and floors a fall at $F800 (sprite_gravity.h).
//
// Bytes reconstructed from the routine's steps.
//
// precision: effect
//
//   $BF:B12B  A6 82        LDX $82
//   $BF:B12D  A9 90 FF     LDA #$FF90
//   $BF:B130  18           CLC
//   $BF:B131  7D F1 0E     ADC $0EF1,X
//   $BF:B134  10 08        BPL $B13E
//   $BF:B136  C9 00 F8     CMP #$F800
//   $BF:B139  B0 03        BCS $B13E
//   $BF:B13B  A9 00 F8     LDA #$F800
//   $BF:B13E  9D F1 0E     STA $0EF1,X
//   $BF:B141  60           RTS
#include "recomp_labels.h"
#include "wram/shared.h"
#include "sprite_gravity.h"

namespace CODE_BFB12B_ns {

KIT_EFFECT_BODY(gravity) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x60}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot))); // LDX $82
    kit_lda16(cpu, 0xFF90);                                                // LDA #$FF90
    sprite_gravity::add_and_floor(cpu, kf_.entry_addr, 0xF800, false);
    KIT_RTS(kf_.entry_addr);
}

} // namespace CODE_BFB12B_ns

int CODE_BFB12B_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFB12B_M0X0", 0xBFB12B, CODE_BFB12B_ns::gravity);
}
