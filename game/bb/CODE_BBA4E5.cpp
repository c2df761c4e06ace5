// Box body of the hitbox entries (X = slot offset, Y = record address in bank
// $BB): with the data bank $BB, the x edges into $A6/$AA and the y edges into
// $A8/$AC from the slot's position, the record words and the flip bits 14 and
// 15 of the attribute word; the caller's data bank is restored.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BB:A4E5  8B           PHB
//   $BB:A4E6  4B           PHK
//   $BB:A4E7  AB           PLB
//   $BB:A4E8  3C 69 0C     BIT $0C69,X
//   $BB:A4EB  70 11        BVS $A4FE
//   $BB:A4ED  BD 19 0B     LDA $0B19,X
//   $BB:A4F0  18           CLC
//   $BB:A4F1  79 00 00     ADC $0000,Y
//   $BB:A4F4  85 A6        STA $A6
//   $BB:A4F6  18           CLC
//   $BB:A4F7  79 04 00     ADC $0004,Y
//   $BB:A4FA  85 AA        STA $AA
//   $BB:A4FC  80 0F        BRA $A50D
//   $BB:A4FE  BD 19 0B     LDA $0B19,X
//   $BB:A501  38           SEC
//   $BB:A502  F9 00 00     SBC $0000,Y
//   $BB:A505  85 AA        STA $AA
//   $BB:A507  38           SEC
//   $BB:A508  F9 04 00     SBC $0004,Y
//   $BB:A50B  85 A6        STA $A6
//   $BB:A50D  3C 69 0C     BIT $0C69,X
//   $BB:A510  30 11        BMI $A523
//   $BB:A512  BD C1 0B     LDA $0BC1,X
//   $BB:A515  38           SEC
//   $BB:A516  F9 02 00     SBC $0002,Y
//   $BB:A519  85 A8        STA $A8
//   $BB:A51B  38           SEC
//   $BB:A51C  F9 06 00     SBC $0006,Y
//   $BB:A51F  85 AC        STA $AC
//   $BB:A521  AB           PLB
//   $BB:A522  6B           RTL
//   $BB:A523  BD C1 0B     LDA $0BC1,X
//   $BB:A526  18           CLC
//   $BB:A527  79 02 00     ADC $0002,Y
//   $BB:A52A  85 AC        STA $AC
//   $BB:A52C  18           CLC
//   $BB:A52D  79 06 00     ADC $0006,Y
//   $BB:A530  85 A8        STA $A8
//   $BB:A532  AB           PLB
//   $BB:A533  6B           RTL
#include "recomp_labels.h"
#include "hitbox_steps.h"

namespace CODE_BBA4E5_ns {

KIT_EFFECT_BODY(body) {
    using namespace hitbox_steps;
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x8B, 0x4B, 0xAB}));
    kit_phb(cpu);  // PHB
    kit_phk(cpu);  // PHK
    kit_plb(cpu);  // PLB
    x_extent(cpu, kf_, 0xA6, 0xAA);
    y_extent(cpu, kf_, 0xA8, 0xAC, false);
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xAB, 0x6B}));
    kit_plb(cpu);  // PLB
    KIT_RTL(kf_.entry_addr);
}

} // namespace CODE_BBA4E5_ns

int CODE_BBA4E5_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BBA4E5_M0X0", 0xBBA4E5, CODE_BBA4E5_ns::body);
}
