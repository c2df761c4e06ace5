// Lets the current placed sprite go as CODE_BDF6A9 does, freeing the slot
// through CODE_BDF488 (type word and PlacementIndex cleared, palette slot and
// VRAM block kept). The bytes are reconstructed from the routine's steps.
//
// precision: instruction
//
//   $BD:F6D4  A6 82        LDX $82
//   $BD:F6D6  8B           PHB
//   $BD:F6D7  4B           PHK
//   $BD:F6D8  AB           PLB
//   $BD:F6D9  A5 3E        LDA $3E
//   $BD:F6DB  0A           ASL A
//   $BD:F6DC  A8           TAY
//   $BD:F6DD  B9 00 80     LDA $8000,Y
//   $BD:F6E0  85 76        STA $76
//   $BD:F6E2  BD FD 15     LDA $15FD,X
//   $BD:F6E5  0A           ASL A
//   $BD:F6E6  0A           ASL A
//   $BD:F6E7  0A           ASL A
//   $BD:F6E8  18           CLC
//   $BD:F6E9  65 76        ADC $76
//   $BD:F6EB  A8           TAY
//   $BD:F6EC  AB           PLB
//   $BD:F6ED  BD FD 15     LDA $15FD,X
//   $BD:F6F0  A8           TAY
//   $BD:F6F1  A9 00 00     LDA #$0000
//   $BD:F6F4  E2 20        SEP #$20
//   $BD:F6F6  99 2B 19     STA $192B,Y
//   $BD:F6F9  C2 20        REP #$20
//   $BD:F6FB  5C 88 F4 BD  JML $BD:F488
#include "recomp_labels.h"
#include "placement_release.h"

int CODE_BDF6D4_M0X0(RecompCpu* cpu) {
    return placement_release::body<lbl::CODE_BDF488>(cpu, "CODE_BDF6D4_M0X0", 0xBDF6D4);
}
