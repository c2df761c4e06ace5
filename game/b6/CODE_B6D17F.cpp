// Wait for the sequencer's effect: nothing while $7F:36B5 is not 0; then the ramp state word
// (CameraZoneOffset, $1E0F) + 1 and bit 14 of the y words of the linked sprite and the heroes at 4
// and 2 is toggled back (shown). RTL. No time-out.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D1A9) fixes their
// length.
//
// precision: effect
//
//   $B6:D17F  AF B5 36 7F  LDA $7F:36B5
//   $B6:D183  D0 23        BNE $D1A8
//   $B6:D185  EE 0F 1E     INC $1E0F
//   $B6:D188  A4 82        LDY $82
//   $B6:D18A  BE 75 13     LDX $1375,Y
//   $B6:D18D  BD C1 0B     LDA $0BC1,X
//   $B6:D190  49 00 40     EOR #$4000
//   $B6:D193  9D C1 0B     STA $0BC1,X
//   $B6:D196  AD C5 0B     LDA $0BC5
//   $B6:D199  49 00 40     EOR #$4000
//   $B6:D19C  8D C5 0B     STA $0BC5
//   $B6:D19F  AD C3 0B     LDA $0BC3
//   $B6:D1A2  49 00 40     EOR #$4000
//   $B6:D1A5  8D C3 0B     STA $0BC3
//   $B6:D1A8  6B           RTL
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"
#include "wram/camera_zones.h"

namespace CODE_B6D17F_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    lda_long(cpu, e, wram::ColourArrays);
    if (branch(cpu, e, !cpu->flag_z)) MG_RTL();
    inc_abs(cpu, e, wram::CameraZoneOffset);
    ldy_dp(cpu, e, wram::CurrentSpriteSlot);
    ldx_y(cpu, e, ChildLink1);
    toggle_bit14_x(cpu, e, wram::SpriteYPos);  // the linked sprite, then the heroes at 4 and 2
    toggle_bit14(cpu, e, wram::SpriteYPos + 4);
    toggle_bit14(cpu, e, wram::SpriteYPos + 2);
    MG_RTL();
}

} // namespace CODE_B6D17F_ns

int CODE_B6D17F_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D17F_M0X0", 0xB6D17F, CODE_B6D17F_ns::body); }
