// Spawn and link into ChildLink3 ($B6:D261, JSR): spawns the sprite of the init script in Y
// (CODE_B5804C); on success the parent (CurrentSpriteSlot) records the child in its $145D and the
// child's $1375 names the parent; carry clear, X = A = the parent, Y = the child. On failure
// nothing is written: carry set, X = the parent, A = 0, Y = the script. RTS. It copies the child
// to Y before storing the parent word.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D274) fixes their
// length.
//
// precision: effect
//
//   $B6:D261  22 4C 80 B5  JSL $B5:804C
//   $B6:D265  A6 82        LDX $82
//   $B6:D267  B0 0A        BCS $D273
//   $B6:D269  A5 86        LDA $86
//   $B6:D26B  A8           TAY
//   $B6:D26C  9D 5D 14     STA $145D,X
//   $B6:D26F  8A           TXA
//   $B6:D270  99 75 13     STA $1375,Y
//   $B6:D273  60           RTS
#include "recomp_labels.h"
#include "spawn_link_steps.h"

int CODE_B6D261_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6D261_M0X0", 0xB6D261, spawn_link::body<wram::minigame::ChildLink3, false>);
}
