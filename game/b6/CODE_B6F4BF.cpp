// Millstone Toothrat, contact and position: the contact test on the fixed
// box of hitbox record $11 (CODE_BFC707, its carry not looked at), then the
// sprite's position published in dp $DD (x) and $DF (y) for the level's
// display code. Returns X = the slot, A = y.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/fades.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6F4BF_ns {

using namespace wram;

KIT_EFFECT_BODY(millstone_contact_and_position) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0011);                                               // LDA #$0011
    KIT_EFFECT_JSL(lbl::CODE_BFC707);                                     // JSL CODE_BFC707
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x85, 0xBD, 0x85, 0x60}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXPos)));     // LDA $0B19,X
    kit_wr16(cpu, kit_dp_c(cpu, at, RasterAnchorX), cpu->a);              // STA $DD
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteYPos)));     // LDA $0BC1,X
    kit_wr16(cpu, kit_dp_c(cpu, at, RasterAnchorY), cpu->a);              // STA $DF
    KIT_RTS(at);                                                          // RTS
}

} // namespace CODE_B6F4BF_ns

int CODE_B6F4BF_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6F4BF_M0X0", 0xB6F4BF, CODE_B6F4BF_ns::millstone_contact_and_position);
}
