// Item display state 2, the second fall: as the first (CODE_B6D4CA) with the bounce speed $0300.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D4EC) fixes their
// length.
//
// precision: effect
//
//   $B6:D4DB  22 CD D8 BF  JSL $BF:D8CD
//   $B6:D4DF  90 16        BCC $D4F7
//   $B6:D4E1  A9 00 03     LDA #$0300
//   $B6:D4E4  9D F1 0E     STA $0EF1,X
//   $B6:D4E7  FE 29 10     INC $1029,X
//   $B6:D4EA  80 0B        BRA $D4F7
#include "recomp_labels.h"
#include "item_display_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D4DB_ns {

using namespace item_display;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) { return fall<0x0300>(cpu, kf_); }

} // namespace CODE_B6D4DB_ns

int CODE_B6D4DB_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D4DB_M0X0", 0xB6D4DB, CODE_B6D4DB_ns::body); }
