// Walk of the overlap search: from the slot before $88 down to 2, the first
// used slot other than $B6 whose class bits share a bit with $B8 and whose box
// (from its frame's hitbox record) overlaps the caller box $A6-$AC. Carry set,
// $88 = X = the slot and its box in $AE-$B4 on a hit; carry clear and $88 = 0
// otherwise. A cursor that is odd or 0 on entry walks on through the bus until
// the frame watchdog ends it, as the console code never stops either.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BB:A594  8B           PHB
//   $BB:A595  4B           PHK
//   $BB:A596  AB           PLB
//   $BB:A597  80 03        BRA $A59C
//   $BB:A599  AB           PLB
//   $BB:A59A  18           CLC
//   $BB:A59B  6B           RTL
//   $BB:A59C  C6 88        DEC $88
//   $BB:A59E  C6 88        DEC $88
//   $BB:A5A0  F0 F7        BEQ $A599
//   $BB:A5A2  A6 88        LDX $88
//   $BB:A5A4  BD 45 0D     LDA $0D45,X
//   $BB:A5A7  F0 F3        BEQ $A59C
//   $BB:A5A9  E4 B6        CPX $B6
//   $BB:A5AB  F0 EF        BEQ $A59C
//   $BB:A5AD  A5 B8        LDA $B8
//   $BB:A5AF  3D A1 11     AND $11A1,X
//   $BB:A5B2  F0 E8        BEQ $A59C
//   $BB:A5B4  BD 11 0D     LDA $0D11,X
//   $BB:A5B7  4A           LSR A
//   $BB:A5B8  AA           TAX
//   $BB:A5B9  BF 00 80 BB  LDA $BB:8000,X
//   $BB:A5BD  A8           TAY
//   $BB:A5BE  A6 88        LDX $88
//   $BB:A5C0  3C 69 0C     BIT $0C69,X
//   $BB:A5C3  70 11        BVS $A5D6
//   $BB:A5C5  BD 19 0B     LDA $0B19,X
//   $BB:A5C8  18           CLC
//   $BB:A5C9  79 00 00     ADC $0000,Y
//   $BB:A5CC  85 AE        STA $AE
//   $BB:A5CE  18           CLC
//   $BB:A5CF  79 04 00     ADC $0004,Y
//   $BB:A5D2  85 B2        STA $B2
//   $BB:A5D4  80 0F        BRA $A5E5
//   $BB:A5D6  BD 19 0B     LDA $0B19,X
//   $BB:A5D9  38           SEC
//   $BB:A5DA  F9 00 00     SBC $0000,Y
//   $BB:A5DD  85 B2        STA $B2
//   $BB:A5DF  38           SEC
//   $BB:A5E0  F9 04 00     SBC $0004,Y
//   $BB:A5E3  85 AE        STA $AE
//   $BB:A5E5  A5 B2        LDA $B2
//   $BB:A5E7  C5 A6        CMP $A6
//   $BB:A5E9  30 B1        BMI $A59C
//   $BB:A5EB  A5 AA        LDA $AA
//   $BB:A5ED  C5 AE        CMP $AE
//   $BB:A5EF  30 AB        BMI $A59C
//   $BB:A5F1  3C 69 0C     BIT $0C69,X
//   $BB:A5F4  30 11        BMI $A607
//   $BB:A5F6  BD C1 0B     LDA $0BC1,X
//   $BB:A5F9  38           SEC
//   $BB:A5FA  F9 02 00     SBC $0002,Y
//   $BB:A5FD  85 B0        STA $B0
//   $BB:A5FF  38           SEC
//   $BB:A600  F9 06 00     SBC $0006,Y
//   $BB:A603  85 B4        STA $B4
//   $BB:A605  80 0F        BRA $A616
//   $BB:A607  BD C1 0B     LDA $0BC1,X
//   $BB:A60A  18           CLC
//   $BB:A60B  79 02 00     ADC $0002,Y
//   $BB:A60E  85 B4        STA $B4
//   $BB:A610  18           CLC
//   $BB:A611  79 06 00     ADC $0006,Y
//   $BB:A614  85 B0        STA $B0
//   $BB:A616  A5 B0        LDA $B0
//   $BB:A618  C5 AC        CMP $AC
//   $BB:A61A  30 80        BMI $A59C
//   $BB:A61C  A5 A8        LDA $A8
//   $BB:A61E  C5 B4        CMP $B4
//   $BB:A620  30 CD        BMI $A5EF
//   $BB:A622  AB           PLB
//   $BB:A623  38           SEC
//   $BB:A624  6B           RTL
#include "recomp_labels.h"
#include "hitbox_steps.h"

namespace CODE_BBA594_ns {

KIT_EFFECT_BODY(body) {
    return hitbox_steps::walk(cpu, kf_, true);
}

} // namespace CODE_BBA594_ns

int CODE_BBA594_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BBA594_M0X0", 0xBBA594, CODE_BBA594_ns::body);
}
