// Item display command 5, collapse: when addressed, DisplaySavedRadius = DisplayTargetRadius, the
// target becomes 0 and the state word 10 (the collapse state). RTS.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D852) fixes their
// length.
//
// precision: effect
//
//   $B6:D836  A6 82        LDX $82
//   $B6:D838  B0 05        BCS $D83F
//   $B6:D83A  DD 09 12     CMP $1209,X
//   $B6:D83D  D0 12        BNE $D851
//   $B6:D83F  BC D5 11     LDY $11D5,X
//   $B6:D842  BD 8D 0F     LDA $0F8D,X
//   $B6:D845  9D 31 16     STA $1631,X
//   $B6:D848  9E 8D 0F     STZ $0F8D,X
//   $B6:D84B  A9 0A 00     LDA #$000A
//   $B6:D84E  9D 29 10     STA $1029,X
//   $B6:D851  60           RTS
#include "recomp_labels.h"
#include "item_display_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D836_ns {

using namespace item_display;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    if (!addressed<true>(cpu, e)) MG_RTS();
    ldy_x(cpu, e, ItemOwner);
    lda_x(cpu, e, DisplayTargetRadius);
    sta_x(cpu, e, DisplaySavedRadius);
    stz_x(cpu, e, DisplayTargetRadius);
    lda_imm(cpu, e, 0x000A);
    sta_x(cpu, e, wram::SpriteState);
    MG_RTS();
}

} // namespace CODE_B6D836_ns

int CODE_B6D836_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D836_M0X0", 0xB6D836, CODE_B6D836_ns::body); }
