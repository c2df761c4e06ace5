// Sprite palette change ($B6:D1FA, JSR, also entered by jumps): moves the sprite in X to the
// palette id in A. Y = X, DP $8C = the id; e = (high byte of the attribute word) AND $0E, the
// sprite's present entry. An entry holding the shared palette $86F2 only loses one count (it is
// never freed); any other is released (CODE_BDF2D6). Then an entry for the id is obtained
// (CODE_BDF1F0) and its palette bits (bits 9-11 of the result) are merged into the attribute word.
// RTS with X = Y = the slot, A = the new attribute word.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D22D) fixes their
// length.
//
// precision: effect
//
//   $B6:D1FA  9B           TXY
//   $B6:D1FB  85 8C        STA $8C
//   $B6:D1FD  BD 69 0C     LDA $0C69,X
//   $B6:D200  EB           XBA
//   $B6:D201  29 0E 00     AND #$000E
//   $B6:D204  AA           TAX
//   $B6:D205  BD D3 1A     LDA $1AD3,X
//   $B6:D208  C9 F2 86     CMP #$86F2
//   $B6:D20B  D0 05        BNE $D212
//   $B6:D20D  DE E3 1A     DEC $1AE3,X
//   $B6:D210  80 07        BRA $D219
//   $B6:D212  B9 69 0C     LDA $0C69,Y
//   $B6:D215  22 D6 F2 BD  JSL $BD:F2D6
//   $B6:D219  A5 8C        LDA $8C
//   $B6:D21B  22 F0 F1 BD  JSL $BD:F1F0
//   $B6:D21F  BB           TYX
//   $B6:D220  5D 69 0C     EOR $0C69,X
//   $B6:D223  29 00 0E     AND #$0E00
//   $B6:D226  5D 69 0C     EOR $0C69,X
//   $B6:D229  9D 69 0C     STA $0C69,X
//   $B6:D22C  60           RTS
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D1FA_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    constexpr uint16_t kSharedPalette = 0x86F2;  // the level's shared palette: never freed here
    txy(cpu, e);
    sta_dp(cpu, e, PaletteRequestId);
    lda_x(cpu, e, wram::SpriteAttributes);
    xba(cpu, e);
    and_imm(cpu, e, 0x000E);
    tax(cpu, e);
    lda_x(cpu, e, wram::sprite_slots::PaletteIds);
    cmp_imm(cpu, e, kSharedPalette);
    if (branch(cpu, e, !cpu->flag_z)) goto release;
    dec_x(cpu, e, wram::sprite_slots::PaletteCounts);  // the shared entry keeps its palette
    branch(cpu, e, true);
    goto obtain;
release:
    lda_y(cpu, e, wram::SpriteAttributes);
    MG_JSL(lbl::CODE_BDF2D6);
obtain:
    lda_dp(cpu, e, PaletteRequestId);
    MG_JSL(lbl::CODE_BDF1F0);
    tyx(cpu, e);
    eor_x(cpu, e, wram::SpriteAttributes);  // merge bits 9-11: ((new ^ old) & $0E00) ^ old
    and_imm(cpu, e, 0x0E00);
    eor_x(cpu, e, wram::SpriteAttributes);
    sta_x(cpu, e, wram::SpriteAttributes);
    MG_RTS();
}

} // namespace CODE_B6D1FA_ns

int CODE_B6D1FA_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D1FA_M0X0", 0xB6D1FA, CODE_B6D1FA_ns::body); }
