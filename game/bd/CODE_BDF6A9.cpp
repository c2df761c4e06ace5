// Lets the current placed sprite go: its PlacementFlags byte (DB:$192B +
// PlacementIndex, one byte, in the caller's data bank) is cleared, then the
// slot is freed by Sprite_Despawn, which returns to this routine's caller.
// The record address computed on the way (as CODE_BDF693) is not used; dp
// $76 keeps the entrance's list address. The bytes are reconstructed from the
// routine's steps.
//
// precision: instruction
//
//   $BD:F6A9  A6 82        LDX $82
//   $BD:F6AB  8B           PHB
//   $BD:F6AC  4B           PHK
//   $BD:F6AD  AB           PLB
//   $BD:F6AE  A5 3E        LDA $3E
//   $BD:F6B0  0A           ASL A
//   $BD:F6B1  A8           TAY
//   $BD:F6B2  B9 00 80     LDA $8000,Y
//   $BD:F6B5  85 76        STA $76
//   $BD:F6B7  BD FD 15     LDA $15FD,X
//   $BD:F6BA  0A           ASL A
//   $BD:F6BB  0A           ASL A
//   $BD:F6BC  0A           ASL A
//   $BD:F6BD  18           CLC
//   $BD:F6BE  65 76        ADC $76
//   $BD:F6C0  A8           TAY
//   $BD:F6C1  AB           PLB
//   $BD:F6C2  BD FD 15     LDA $15FD,X
//   $BD:F6C5  A8           TAY
//   $BD:F6C6  A9 00 00     LDA #$0000
//   $BD:F6C9  E2 20        SEP #$20
//   $BD:F6CB  99 2B 19     STA $192B,Y
//   $BD:F6CE  C2 20        REP #$20
//   $BD:F6D0  5C 76 F4 BD  JML $BD:F476
#include "recomp_labels.h"
#include "placement_release.h"

int CODE_BDF6A9_M0X0(RecompCpu* cpu) {
    return placement_release::body<lbl::Sprite_Despawn>(cpu, "CODE_BDF6A9_M0X0", 0xBDF6A9);
}
