// Horizontal follow step of the item display (JSR; X = the item, Y = the active hero): the item is
// carried by the hero's x movement since the last step (its x + hero x - DisplayHeroSeenX),
// DisplayHeroSeenX = the hero's x, and the X speed = (hero x - item x) x 16 within 16 bits. RTS
// with A = the speed.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D6FC) fixes their
// length.
//
// precision: effect
//
//   $B6:D6DC  B9 19 0B     LDA $0B19,Y
//   $B6:D6DF  38           SEC
//   $B6:D6E0  FD C1 0F     SBC $0FC1,X
//   $B6:D6E3  18           CLC
//   $B6:D6E4  7D 19 0B     ADC $0B19,X
//   $B6:D6E7  9D 19 0B     STA $0B19,X
//   $B6:D6EA  B9 19 0B     LDA $0B19,Y
//   $B6:D6ED  9D C1 0F     STA $0FC1,X
//   $B6:D6F0  38           SEC
//   $B6:D6F1  FD 19 0B     SBC $0B19,X
//   $B6:D6F4  0A           ASL A
//   $B6:D6F5  0A           ASL A
//   $B6:D6F6  0A           ASL A
//   $B6:D6F7  0A           ASL A
//   $B6:D6F8  9D 89 0E     STA $0E89,X
//   $B6:D6FB  60           RTS
#include "recomp_labels.h"
#include "item_display_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D6DC_ns {

using namespace item_display;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) { return follow<wram::SpriteXPos, DisplayHeroSeenX, wram::SpriteXSpeed>(cpu, kf_); }

} // namespace CODE_B6D6DC_ns

int CODE_B6D6DC_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D6DC_M0X0", 0xB6D6DC, CODE_B6D6DC_ns::body); }
