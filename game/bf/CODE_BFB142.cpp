// The lighter gravity step of the sprite in CurrentSpriteSlot: adds $FFD0 to
// its Y speed and floors a fall at $F800 (sprite_gravity.h).
//
// Bytes reconstructed from the routine's steps.
//
// precision: effect
//
//   $BF:B142  A6 82        LDX $82
//   $BF:B144  A9 D0 FF     LDA #$FFD0
//   $BF:B147  18           CLC
//   $BF:B148  7D F1 0E     ADC $0EF1,X
//   $BF:B14B  10 08        BPL $B155
//   $BF:B14D  C9 00 F8     CMP #$F800
//   $BF:B150  B0 03        BCS $B155
//   $BF:B152  A9 00 F8     LDA #$F800
//   $BF:B155  9D F1 0E     STA $0EF1,X
//   $BF:B158  60           RTS
#include "recomp_labels.h"
#include "wram/shared.h"
#include "sprite_gravity.h"

namespace CODE_BFB142_ns {

KIT_EFFECT_BODY(gravity) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x60}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot))); // LDX $82
    kit_lda16(cpu, 0xFFD0);                                                // LDA #$FFD0
    sprite_gravity::add_and_floor(cpu, kf_.entry_addr, 0xF800, false);
    KIT_RTS(kf_.entry_addr);
}

} // namespace CODE_BFB142_ns

int CODE_BFB142_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFB142_M0X0", 0xBFB142, CODE_BFB142_ns::gravity);
}
