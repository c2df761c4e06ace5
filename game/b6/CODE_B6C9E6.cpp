// Set-up state of MinigameKind 8: the span $0DB9 = x - ChildLink2 and $0FC1 = x + ChildLink2
// (16-bit, wrapping); spawns the child of the init script in ChildLink1 through CODE_B58041,
// ChildLink1 = SpawnedSpriteSlot and the child's $0DED = the controller; MinigameState 0,
// MinigameKind 8, MinigamePhase 0, MinigameItemSwap 0; releases one reference of the palettes
// $8CCE, $8F80 and $829E (CODE_B6CA35) and runs CODE_B6CA49; RTL.
//
// A failed spawn (carry set) leaves the $0DED store out, so nothing is written in the name of a
// slot without a sprite; ChildLink1 keeps what the state stored. The console's bytes make the
// store whatever the carry says (a deliberate departure of the translation).
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; they fill the space up to the next
// label ($B6:CA35) exactly, which fixes their length but not the choice of instructions.
//
// Kept in effect form: the departure above is a test that the cartridge's bytes do not make,
// which neither a listing of those bytes nor a host annotation can say.
//
// precision: effect
//
//   $B6:C9E6  BB           TYX
//   $B6:C9E7  BD 19 0B     LDA $0B19,X
//   $B6:C9EA  38           SEC
//   $B6:C9EB  FD E9 13     SBC $13E9,X
//   $B6:C9EE  9D B9 0D     STA $0DB9,X
//   $B6:C9F1  BD 19 0B     LDA $0B19,X
//   $B6:C9F4  18           CLC
//   $B6:C9F5  7D E9 13     ADC $13E9,X
//   $B6:C9F8  9D C1 0F     STA $0FC1,X
//   $B6:C9FB  BC 75 13     LDY $1375,X
//   $B6:C9FE  22 41 80 B5  JSL $B5:8041
//   $B6:CA02  A6 82        LDX $82
//   $B6:CA04  A5 86        LDA $86
//   $B6:CA06  9D 75 13     STA $1375,X
//   $B6:CA09  A8           TAY
//   $B6:CA0A  8A           TXA
//   $B6:CA0B  99 ED 0D     STA $0DED,Y
//   $B6:CA0E  A6 82        LDX $82
//   $B6:CA10  9E 29 10     STZ $1029,X
//   $B6:CA13  A9 08 00     LDA #$0008
//   $B6:CA16  9D 2D 15     STA $152D,X
//   $B6:CA19  9E 61 15     STZ $1561,X
//   $B6:CA1C  9E 35 0C     STZ $0C35,X
//   $B6:CA1F  A9 CE 8C     LDA #$8CCE
//   $B6:CA22  20 35 CA     JSR $CA35
//   $B6:CA25  A9 80 8F     LDA #$8F80
//   $B6:CA28  20 35 CA     JSR $CA35
//   $B6:CA2B  A9 9E 82     LDA #$829E
//   $B6:CA2E  20 35 CA     JSR $CA35
//   $B6:CA31  20 49 CA     JSR $CA49
//   $B6:CA34  6B           RTL
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"
#include "wram/sprite_physics.h"

namespace CODE_B6C9E6_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    tyx(cpu, e);
    lda_x(cpu, e, wram::SpriteXPos);
    sec(cpu, e);
    sbc_x(cpu, e, ChildLink2);
    sta_x(cpu, e, wram::SpriteXFraction);
    lda_x(cpu, e, wram::SpriteXPos);
    clc(cpu, e);
    adc_x(cpu, e, ChildLink2);
    sta_x(cpu, e, MinigamePick);
    ldy_x(cpu, e, ChildLink1);
    MG_JSL(lbl::CODE_B58041);
    const bool made = !cpu->flag_c;
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    lda_dp(cpu, e, wram::SpawnedSpriteSlot);
    sta_x(cpu, e, ChildLink1);
    tay(cpu, e);
    txa(cpu, e);
    if (made) sta_y(cpu, e, wram::SpritePartnerSlot);
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    stz_x(cpu, e, MinigameState);
    lda_imm(cpu, e, 0x0008);
    sta_x(cpu, e, MinigameKind);
    stz_x(cpu, e, MinigamePhase);
    stz_x(cpu, e, MinigameItemSwap);
    lda_imm(cpu, e, 0x8CCE);
    MG_JSR(lbl::CODE_B6CA35);
    lda_imm(cpu, e, 0x8F80);
    MG_JSR(lbl::CODE_B6CA35);
    lda_imm(cpu, e, 0x829E);
    MG_JSR(lbl::CODE_B6CA35);
    MG_JSR(lbl::CODE_B6CA49);
    MG_RTL();
}

} // namespace CODE_B6C9E6_ns

int CODE_B6C9E6_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6C9E6_M0X0", 0xB6C9E6, CODE_B6C9E6_ns::body); }
