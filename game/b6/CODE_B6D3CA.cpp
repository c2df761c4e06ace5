// State 4 of the minigame barrel, the blink: the display's countdown $1105 - 1; negative ends the
// phase (state + 1, the frame as it is); bit 3 set hides the item (frame 0); otherwise the saved
// frame is shown, with sound $21 (Sound_QueueSFX_Far) when the low four bits are 0. Without a
// display the barrel's own $1105 counts down and its end plays sound $26 (Sound_QueueSFX_Alt_Far)
// with the state + 1. RTL.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D409) fixes their
// length.
//
// precision: effect
//
//   $B6:D3CA  BE E9 13     LDX $13E9,Y
//   $B6:D3CD  F0 29        BEQ $D3F8
//   $B6:D3CF  DE 05 11     DEC $1105,X
//   $B6:D3D2  30 1F        BMI $D3F3
//   $B6:D3D4  BD 05 11     LDA $1105,X
//   $B6:D3D7  89 08 00     BIT #$0008
//   $B6:D3DA  F0 04        BEQ $D3E0
//   $B6:D3DC  9E 11 0D     STZ $0D11,X
//   $B6:D3DF  6B           RTL
//   $B6:D3E0  29 07 00     AND #$0007
//   $B6:D3E3  D0 07        BNE $D3EC
//   $B6:D3E5  A9 21 00     LDA #$0021
//   $B6:D3E8  22 09 FB BF  JSL $BF:FB09
//   $B6:D3EC  BD F9 14     LDA $14F9,X
//   $B6:D3EF  9D 11 0D     STA $0D11,X
//   $B6:D3F2  6B           RTL
//   $B6:D3F3  BB           TYX
//   $B6:D3F4  FE 29 10     INC $1029,X
//   $B6:D3F7  6B           RTL
//   $B6:D3F8  BB           TYX
//   $B6:D3F9  DE 05 11     DEC $1105,X
//   $B6:D3FC  10 0A        BPL $D408
//   $B6:D3FE  FE 29 10     INC $1029,X
//   $B6:D401  A9 26 00     LDA #$0026
//   $B6:D404  22 F6 FA BF  JSL $BF:FAF6
//   $B6:D408  6B           RTL
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D3CA_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldx_y(cpu, e, ItemDisplayLink);
    if (branch(cpu, e, cpu->flag_z)) goto none;
    dec_x(cpu, e, BarrelItemTimer);
    if (branch(cpu, e, cpu->flag_n)) {
        tyx(cpu, e);
        inc_x(cpu, e, wram::SpriteState);
        MG_RTL();
    }
    lda_x(cpu, e, BarrelItemTimer);
    bit_imm(cpu, e, 0x0008);
    if (!branch(cpu, e, cpu->flag_z)) {
        stz_x(cpu, e, wram::SpriteFrame);
        MG_RTL();
    }
    and_imm(cpu, e, 0x0007);
    if (!branch(cpu, e, !cpu->flag_z)) {
        lda_imm(cpu, e, 0x0021);
        MG_JSL(lbl::Sound_QueueSFX_Far);
    }
    lda_x(cpu, e, SavedItemFrame);
    sta_x(cpu, e, wram::SpriteFrame);
    MG_RTL();
none:
    tyx(cpu, e);
    dec_x(cpu, e, BarrelItemTimer);
    if (branch(cpu, e, !cpu->flag_n)) MG_RTL();
    inc_x(cpu, e, wram::SpriteState);
    lda_imm(cpu, e, 0x0026);
    MG_JSL(lbl::Sound_QueueSFX_Alt_Far);
    MG_RTL();
}

} // namespace CODE_B6D3CA_ns

int CODE_B6D3CA_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D3CA_M0X0", 0xB6D3CA, CODE_B6D3CA_ns::body); }
