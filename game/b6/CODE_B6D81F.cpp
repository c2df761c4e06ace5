// Item display command 4, reverse: when addressed the turning speed is negated. RTS.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D836) fixes their
// length.
//
// precision: effect
//
//   $B6:D81F  A6 82        LDX $82
//   $B6:D821  B0 05        BCS $D828
//   $B6:D823  DD 09 12     CMP $1209,X
//   $B6:D826  D0 0D        BNE $D835
//   $B6:D828  BC D5 11     LDY $11D5,X
//   $B6:D82B  BD 89 0E     LDA $0E89,X
//   $B6:D82E  49 FF FF     EOR #$FFFF
//   $B6:D831  1A           INC A
//   $B6:D832  9D 89 0E     STA $0E89,X
//   $B6:D835  60           RTS
#include "recomp_labels.h"
#include "item_display_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D81F_ns {

using namespace item_display;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    if (!addressed<true>(cpu, e)) MG_RTS();
    ldy_x(cpu, e, ItemOwner);
    negate_x(cpu, e, wram::SpriteXSpeed);
    sta_x(cpu, e, wram::SpriteXSpeed);
    MG_RTS();
}

} // namespace CODE_B6D81F_ns

int CODE_B6D81F_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D81F_M0X0", 0xB6D81F, CODE_B6D81F_ns::body); }
