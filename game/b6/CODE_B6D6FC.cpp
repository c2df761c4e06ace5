// Vertical follow step of the item display: CODE_B6D6DC on the y axis (y, DisplayHeroSeenY, the Y
// speed).
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D71C) fixes their
// length.
//
// precision: effect
//
//   $B6:D6FC  B9 C1 0B     LDA $0BC1,Y
//   $B6:D6FF  38           SEC
//   $B6:D700  FD F5 0F     SBC $0FF5,X
//   $B6:D703  18           CLC
//   $B6:D704  7D C1 0B     ADC $0BC1,X
//   $B6:D707  9D C1 0B     STA $0BC1,X
//   $B6:D70A  B9 C1 0B     LDA $0BC1,Y
//   $B6:D70D  9D F5 0F     STA $0FF5,X
//   $B6:D710  38           SEC
//   $B6:D711  FD C1 0B     SBC $0BC1,X
//   $B6:D714  0A           ASL A
//   $B6:D715  0A           ASL A
//   $B6:D716  0A           ASL A
//   $B6:D717  0A           ASL A
//   $B6:D718  9D F1 0E     STA $0EF1,X
//   $B6:D71B  60           RTS
#include "recomp_labels.h"
#include "item_display_steps.h"
#include "wram/minigame.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D6FC_ns {

using namespace item_display;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) { return follow<wram::SpriteYPos, DisplayHeroSeenY, wram::SpriteYSpeed>(cpu, kf_); }

} // namespace CODE_B6D6FC_ns

int CODE_B6D6FC_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D6FC_M0X0", 0xB6D6FC, CODE_B6D6FC_ns::body); }
