// Walk of the overlap search with the caller's record (Y): from the slot
// before $88 down to 2, the first used slot other than $B6 whose class bits
// share a bit with $B8 and whose box, built with the record at Y, overlaps the
// caller box $A6-$AC. Carry set, $88 = X = the slot and its box in $AE-$B4 on a
// hit; carry clear and $88 = 0 otherwise. Entered again after a hit it resumes
// below the slot found. A cursor that is odd or 0 on entry walks on through
// the bus until the frame watchdog ends it, as the console code never stops.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BB:A66A  8B           PHB
//   $BB:A66B  4B           PHK
//   $BB:A66C  AB           PLB
//   $BB:A66D  80 03        BRA $A672
//   $BB:A66F  AB           PLB
//   $BB:A670  18           CLC
//   $BB:A671  6B           RTL
//   $BB:A672  C6 88        DEC $88
//   $BB:A674  C6 88        DEC $88
//   $BB:A676  F0 F7        BEQ $A66F
//   $BB:A678  A6 88        LDX $88
//   $BB:A67A  BD 45 0D     LDA $0D45,X
//   $BB:A67D  F0 F3        BEQ $A672
//   $BB:A67F  E4 B6        CPX $B6
//   $BB:A681  F0 EF        BEQ $A672
//   $BB:A683  A5 B8        LDA $B8
//   $BB:A685  3D A1 11     AND $11A1,X
//   $BB:A688  F0 E8        BEQ $A672
//   $BB:A68A  3C 69 0C     BIT $0C69,X
//   $BB:A68D  70 11        BVS $A6A0
//   $BB:A68F  BD 19 0B     LDA $0B19,X
//   $BB:A692  18           CLC
//   $BB:A693  79 00 00     ADC $0000,Y
//   $BB:A696  85 AE        STA $AE
//   $BB:A698  18           CLC
//   $BB:A699  79 04 00     ADC $0004,Y
//   $BB:A69C  85 B2        STA $B2
//   $BB:A69E  80 0F        BRA $A6AF
//   $BB:A6A0  BD 19 0B     LDA $0B19,X
//   $BB:A6A3  38           SEC
//   $BB:A6A4  F9 00 00     SBC $0000,Y
//   $BB:A6A7  85 B2        STA $B2
//   $BB:A6A9  38           SEC
//   $BB:A6AA  F9 04 00     SBC $0004,Y
//   $BB:A6AD  85 AE        STA $AE
//   $BB:A6AF  A5 B2        LDA $B2
//   $BB:A6B1  C5 A6        CMP $A6
//   $BB:A6B3  30 BD        BMI $A672
//   $BB:A6B5  A5 AA        LDA $AA
//   $BB:A6B7  C5 AE        CMP $AE
//   $BB:A6B9  30 B7        BMI $A672
//   $BB:A6BB  3C 69 0C     BIT $0C69,X
//   $BB:A6BE  30 11        BMI $A6D1
//   $BB:A6C0  BD C1 0B     LDA $0BC1,X
//   $BB:A6C3  38           SEC
//   $BB:A6C4  F9 02 00     SBC $0002,Y
//   $BB:A6C7  85 B0        STA $B0
//   $BB:A6C9  38           SEC
//   $BB:A6CA  F9 06 00     SBC $0006,Y
//   $BB:A6CD  85 B4        STA $B4
//   $BB:A6CF  80 0F        BRA $A6E0
//   $BB:A6D1  BD C1 0B     LDA $0BC1,X
//   $BB:A6D4  18           CLC
//   $BB:A6D5  79 02 00     ADC $0002,Y
//   $BB:A6D8  85 B4        STA $B4
//   $BB:A6DA  18           CLC
//   $BB:A6DB  79 06 00     ADC $0006,Y
//   $BB:A6DE  85 B0        STA $B0
//   $BB:A6E0  A5 B0        LDA $B0
//   $BB:A6E2  C5 AC        CMP $AC
//   $BB:A6E4  30 8C        BMI $A672
//   $BB:A6E6  A5 A8        LDA $A8
//   $BB:A6E8  C5 B4        CMP $B4
//   $BB:A6EA  30 CD        BMI $A6B9
//   $BB:A6EC  AB           PLB
//   $BB:A6ED  38           SEC
//   $BB:A6EE  6B           RTL
#include "recomp_labels.h"
#include "hitbox_steps.h"

namespace CODE_BBA66A_ns {

KIT_EFFECT_BODY(body) {
    return hitbox_steps::walk(cpu, kf_, false);
}

} // namespace CODE_BBA66A_ns

int CODE_BBA66A_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BBA66A_M0X0", 0xBBA66A, CODE_BBA66A_ns::body);
}
