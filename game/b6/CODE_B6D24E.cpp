// Spawn and link into ChildLink2 ($B6:D24E, JSR): spawns the sprite of the init script in Y
// (CODE_B5804C); on success the parent (CurrentSpriteSlot) records the child in its $13E9 and the
// child's $1375 names the parent; carry clear, X = A = the parent, Y = the child. On failure
// nothing is written: carry set, X = the parent, A = 0, Y = the script. RTS. It copies the child
// to Y before storing the parent word.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D261) fixes their
// length.
//
// precision: effect
//
//   $B6:D24E  22 4C 80 B5  JSL $B5:804C
//   $B6:D252  A6 82        LDX $82
//   $B6:D254  B0 0A        BCS $D260
//   $B6:D256  A5 86        LDA $86
//   $B6:D258  A8           TAY
//   $B6:D259  9D E9 13     STA $13E9,X
//   $B6:D25C  8A           TXA
//   $B6:D25D  99 75 13     STA $1375,Y
//   $B6:D260  60           RTS
#include "recomp_labels.h"
#include "spawn_link_steps.h"

int CODE_B6D24E_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6D24E_M0X0", 0xB6D24E, spawn_link::body<wram::minigame::ChildLink2, false>);
}
