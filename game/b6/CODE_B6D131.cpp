// Delay and ramp-up of the colour ramp: the controller's delay ChildLink3 - 1, nothing more while
// it is not negative. Then MinigamePhase = 1 and the ramp counter $1A69 (CameraOffsetX) + 1:
// below $B0 COLDATA follows it (CODE_B6D1E0, carry clear); at $B0 or more the ramp state word
// (CameraZoneOffset, $1E0F) + 1, the sequencer's effect is requested ($7F:36B5 = 1), bit 14 of the
// y words of the linked sprite and the heroes at 4 and 2 is toggled (hidden) and a palette entry
// for $9034 is obtained (CODE_BDF1F0, result not used). RTL.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D17F) fixes their
// length; reloading Y from CurrentSpriteSlot for the link is a guess that fills it.
//
// precision: effect
//
//   $B6:D131  A6 82        LDX $82
//   $B6:D133  DE 5D 14     DEC $145D,X
//   $B6:D136  10 14        BPL $D14C
//   $B6:D138  A9 01 00     LDA #$0001
//   $B6:D13B  9D 61 15     STA $1561,X
//   $B6:D13E  EE 69 1A     INC $1A69
//   $B6:D141  AD 69 1A     LDA $1A69
//   $B6:D144  C9 B0 00     CMP #$00B0
//   $B6:D147  B0 04        BCS $D14D
//   $B6:D149  20 E0 D1     JSR $D1E0
//   $B6:D14C  6B           RTL
//   $B6:D14D  EE 0F 1E     INC $1E0F
//   $B6:D150  A9 01 00     LDA #$0001
//   $B6:D153  8F B5 36 7F  STA $7F:36B5
//   $B6:D157  A4 82        LDY $82
//   $B6:D159  BE 75 13     LDX $1375,Y
//   $B6:D15C  BD C1 0B     LDA $0BC1,X
//   $B6:D15F  49 00 40     EOR #$4000
//   $B6:D162  9D C1 0B     STA $0BC1,X
//   $B6:D165  AD C5 0B     LDA $0BC5
//   $B6:D168  49 00 40     EOR #$4000
//   $B6:D16B  8D C5 0B     STA $0BC5
//   $B6:D16E  AD C3 0B     LDA $0BC3
//   $B6:D171  49 00 40     EOR #$4000
//   $B6:D174  8D C3 0B     STA $0BC3
//   $B6:D177  A9 34 90     LDA #$9034
//   $B6:D17A  22 F0 F1 BD  JSL $BD:F1F0
//   $B6:D17E  6B           RTL
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"
#include "wram/camera_zones.h"
#include "wram/hero.h"

namespace CODE_B6D131_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    dec_x(cpu, e, ChildLink3);
    if (branch(cpu, e, !cpu->flag_n)) MG_RTL();
    lda_imm(cpu, e, 0x0001);
    sta_x(cpu, e, MinigamePhase);
    inc_abs(cpu, e, wram::CameraOffsetX);
    lda_abs(cpu, e, wram::CameraOffsetX);
    cmp_imm(cpu, e, 0x00B0);
    if (!branch(cpu, e, cpu->flag_c)) {
        MG_JSR(lbl::CODE_B6D1E0);
        MG_RTL();
    }
    inc_abs(cpu, e, wram::CameraZoneOffset);
    lda_imm(cpu, e, 0x0001);
    sta_long(cpu, e, wram::ColourArrays);  // request the sequencer's effect
    ldy_dp(cpu, e, wram::CurrentSpriteSlot);
    ldx_y(cpu, e, ChildLink1);
    toggle_bit14_x(cpu, e, wram::SpriteYPos);  // the linked sprite, then the heroes at 4 and 2
    toggle_bit14(cpu, e, wram::SpriteYPos + 4);
    toggle_bit14(cpu, e, wram::SpriteYPos + 2);
    lda_imm(cpu, e, 0x9034);
    MG_JSL(lbl::CODE_BDF1F0);
    MG_RTL();
}

} // namespace CODE_B6D131_ns

int CODE_B6D131_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D131_M0X0", 0xB6D131, CODE_B6D131_ns::body); }
