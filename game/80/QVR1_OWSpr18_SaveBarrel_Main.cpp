// World-map type $18, the save barrel: runs the slot's animation script
// (CODE_BCEF9A), moves vertically (CODE_80D0ED, whose A is the new y), then
// bobs about the band y 376-379: at 380 or more (unsigned) the Y speed loses
// $0080, below 376 it gains $0080, inside the band it is kept. No damping.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form; its calls
// push the kit's rule return addresses). The bytes below are reconstructed
// from the steps for the interpreter's runs (the compare takes the new y
// from the vertical step's A); the two bytes before the next label are not
// fixed by the steps and are left unlisted.
//
// precision: effect
//
//   $80:CFBE  22 9A EF BC  JSL $BC:EF9A
//   $80:CFC2  20 ED D0     JSR $D0ED
//   $80:CFC5  C9 7C 01     CMP #$017C
//   $80:CFC8  90 0B        BCC $CFD5
//   $80:CFCA  BD F1 0E     LDA $0EF1,X
//   $80:CFCD  38           SEC
//   $80:CFCE  E9 80 00     SBC #$0080
//   $80:CFD1  9D F1 0E     STA $0EF1,X
//   $80:CFD4  60           RTS
//   $80:CFD5  C9 78 01     CMP #$0178
//   $80:CFD8  B0 0A        BCS $CFE4
//   $80:CFDA  BD F1 0E     LDA $0EF1,X
//   $80:CFDD  18           CLC
//   $80:CFDE  69 80 00     ADC #$0080
//   $80:CFE1  9D F1 0E     STA $0EF1,X
//   $80:CFE4  60           RTS
#include "recomp_labels.h"
#include "80/world_map_bobbing.h"

namespace QVR1_OWSpr18_SaveBarrel_Main_ns {

KIT_EFFECT_BODY(save_barrel) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_BCEF9A);                                 // JSL $BC:EF9A
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_80D0ED);                                 // JSR $D0ED: A = the new y
    KIT_RTS(world_map_bobbing::bob(cpu, at, 0x017C, 0x0178));
}

} // namespace QVR1_OWSpr18_SaveBarrel_Main_ns

int QVR1_OWSpr18_SaveBarrel_Main_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "QVR1_OWSpr18_SaveBarrel_Main_M0X0", 0x80CFBE, QVR1_OWSpr18_SaveBarrel_Main_ns::save_barrel); }
