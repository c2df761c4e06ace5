// Main routine of sprite type $2C, the item cache: Y = the slot in
// CurrentSpriteSlot, X = twice its state word $1029, then a jump through
// the three-word state table at $BF:E129 to the plain-release waiting state
// (CODE_BFE12F), the piece-release waiting state (CODE_BFE141) or the
// off-screen wait (CODE_BFE159), which takes over the sprite pass's
// long-call frame. Any other table word runs in the interpreter.
//
// Described by its steps without block addresses: it yields only at its
// entry; the cycles are those of LDY $82, LDA $1029,Y, ASL A, TAX and
// JMP ($E129,X), which lies at $BF:E126 right before its table.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace QVR1_NorSpr2C_ItemCache_Main_ns {

using namespace wram;

KIT_EFFECT_BODY(dispatch) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x0A, 0xAA, 0x7C}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDY $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteState)));    // LDA $1029,Y
    kit_asl_a16(cpu);                                                     // ASL A
    kit_tax16(cpu);                                                       // TAX
    KIT_JMP_TABLE(0xBFE126, 0xE129, lbl::CODE_BFE12F, lbl::CODE_BFE141, lbl::CODE_BFE159); // JMP ($E129,X)
}

} // namespace QVR1_NorSpr2C_ItemCache_Main_ns

int QVR1_NorSpr2C_ItemCache_Main_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "QVR1_NorSpr2C_ItemCache_Main_M0X0", 0xBFE11F,
                          QVR1_NorSpr2C_ItemCache_Main_ns::dispatch);
}
