// Spawn and link into ChildLink1 ($B6:D23B, JSR): spawns the sprite of the init script in Y
// (CODE_B5804C); on success the parent (CurrentSpriteSlot) records the child in its $1375 and the
// child's $1375 names the parent; carry clear, X = A = the parent, Y = the child. On failure
// nothing is written: carry set, X = the parent, A = 0, Y = the script. RTS. It stores the parent
// word before copying the child to Y.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D24E) fixes their
// length.
//
// precision: effect
//
//   $B6:D23B  22 4C 80 B5  JSL $B5:804C
//   $B6:D23F  A6 82        LDX $82
//   $B6:D241  B0 0A        BCS $D24D
//   $B6:D243  A5 86        LDA $86
//   $B6:D245  9D 75 13     STA $1375,X
//   $B6:D248  A8           TAY
//   $B6:D249  8A           TXA
//   $B6:D24A  99 75 13     STA $1375,Y
//   $B6:D24D  60           RTS
#include "recomp_labels.h"
#include "spawn_link_steps.h"

int CODE_B6D23B_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6D23B_M0X0", 0xB6D23B, spawn_link::body<wram::minigame::ChildLink1, true>);
}
