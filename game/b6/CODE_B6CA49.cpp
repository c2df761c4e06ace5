// Spawn beside the active hero, shared by the set-up states: unless bit 0 of GameStateFlags is
// set, spawns the sprite of init script $B5:9357 (CODE_B5804C), finds the active hero's slot
// (Player_GetIndexOffset_Far) and puts the new sprite 112 pixels to the hero's right, at the
// hero's height. RTS.
//
// When the spawn fails (carry set) the position is not written, so nothing is written in the name
// of a slot without a sprite. The console's bytes write it whatever the carry says (a deliberate
// departure of the translation).
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; they fill the space up to the next
// label ($B6:CA6F) exactly, which fixes their length but not the choice of instructions.
//
// Kept in effect form: the departure above is a test that the cartridge's bytes do not make,
// which neither a listing of those bytes nor a host annotation can say.
//
// precision: effect
//
//   $B6:CA49  AD 79 05     LDA $0579
//   $B6:CA4C  29 01 00     AND #$0001
//   $B6:CA4F  D0 1D        BNE $CA6E
//   $B6:CA51  A0 57 93     LDY #$9357
//   $B6:CA54  22 4C 80 B5  JSL $B5:804C
//   $B6:CA58  22 9C 9B 80  JSL $80:9B9C
//   $B6:CA5C  A6 86        LDX $86
//   $B6:CA5E  B9 19 0B     LDA $0B19,Y
//   $B6:CA61  18           CLC
//   $B6:CA62  69 70 00     ADC #$0070
//   $B6:CA65  9D 19 0B     STA $0B19,X
//   $B6:CA68  B9 C1 0B     LDA $0BC1,Y
//   $B6:CA6B  9D C1 0B     STA $0BC1,X
//   $B6:CA6E  60           RTS
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6CA49_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    lda_abs(cpu, e, wram::GameStateFlags);
    and_imm(cpu, e, 0x0001);
    if (branch(cpu, e, !cpu->flag_z)) MG_RTS();
    ldy_imm(cpu, e, 0x9357);
    MG_JSL(lbl::CODE_B5804C);
    const bool made = !cpu->flag_c;
    MG_JSL(lbl::Player_GetIndexOffset_Far);
    ldx_dp(cpu, e, wram::SpawnedSpriteSlot);
    lda_y(cpu, e, wram::SpriteXPos);
    clc(cpu, e);
    adc_imm(cpu, e, 0x0070);
    if (made) sta_x(cpu, e, wram::SpriteXPos);
    lda_y(cpu, e, wram::SpriteYPos);
    if (made) sta_x(cpu, e, wram::SpriteYPos);
    MG_RTS();
}

} // namespace CODE_B6CA49_ns

int CODE_B6CA49_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CA49_M0X0", 0xB6CA49, CODE_B6CA49_ns::body); }
