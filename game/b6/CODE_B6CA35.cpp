// Releases one reference of the sprite palette slot that holds the id in A: X = 14 down to 0 in
// steps of 2 until $1AD3,X equals A; then A = X x 256 and CODE_BDF2D6 (which decrements the count
// and frees the slot at 0 or below); RTS. No slot holds it: RTS with X = $FFFE.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; they fill the space up to the next
// label ($B6:CA49) exactly, which fixes their length but not the choice of instructions.
//
// precision: effect
//
//   $B6:CA35  A2 0E 00     LDX #$000E
//   $B6:CA38  DD D3 1A     CMP $1AD3,X
//   $B6:CA3B  F0 05        BEQ $CA42
//   $B6:CA3D  CA           DEX
//   $B6:CA3E  CA           DEX
//   $B6:CA3F  10 F7        BPL $CA38
//   $B6:CA41  60           RTS
//   $B6:CA42  8A           TXA
//   $B6:CA43  EB           XBA
//   $B6:CA44  22 D6 F2 BD  JSL $BD:F2D6
//   $B6:CA48  60           RTS
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"
#include "wram/sprite_slots.h"

namespace CODE_B6CA35_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldx_imm(cpu, e, 0x000E);
    for (;;) {
        KIT_BLOCK(e, 0);
        cmp_x(cpu, e, wram::sprite_slots::PaletteIds);
        if (branch(cpu, e, cpu->flag_z)) break;
        dex(cpu, e);
        dex(cpu, e);
        if (!branch(cpu, e, !cpu->flag_n)) MG_RTS();
    }
    txa(cpu, e);
    xba(cpu, e);
    MG_JSL(lbl::CODE_BDF2D6);
    MG_RTS();
}

} // namespace CODE_B6CA35_ns

int CODE_B6CA35_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CA35_M0X0", 0xB6CA35, CODE_B6CA35_ns::body); }
