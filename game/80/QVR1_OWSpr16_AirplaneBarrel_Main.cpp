// World-map type $16, the airplane barrel: no animation script; it moves
// vertically (CODE_80D0ED, whose A is the new y), then bobs about the band
// y 400-403: at 404 or more (unsigned) the Y speed loses $0080, below 400 it
// gains $0080, inside the band it is kept. No damping; never ends by itself.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form; its call
// pushes the kit's rule return address). The bytes below are reconstructed
// from the steps for the interpreter's runs (the compare takes the new y
// from the vertical step's A); the two bytes before the next label are not
// fixed by the steps and are left unlisted.
//
// precision: effect
//
//   $80:D05E  20 ED D0     JSR $D0ED
//   $80:D061  C9 94 01     CMP #$0194
//   $80:D064  90 0B        BCC $D071
//   $80:D066  BD F1 0E     LDA $0EF1,X
//   $80:D069  38           SEC
//   $80:D06A  E9 80 00     SBC #$0080
//   $80:D06D  9D F1 0E     STA $0EF1,X
//   $80:D070  60           RTS
//   $80:D071  C9 90 01     CMP #$0190
//   $80:D074  B0 0A        BCS $D080
//   $80:D076  BD F1 0E     LDA $0EF1,X
//   $80:D079  18           CLC
//   $80:D07A  69 80 00     ADC #$0080
//   $80:D07D  9D F1 0E     STA $0EF1,X
//   $80:D080  60           RTS
#include "recomp_labels.h"
#include "80/world_map_bobbing.h"

namespace QVR1_OWSpr16_AirplaneBarrel_Main_ns {

KIT_EFFECT_BODY(airplane_barrel) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_80D0ED);                                 // JSR $D0ED: A = the new y
    KIT_RTS(world_map_bobbing::bob(cpu, at, 0x0194, 0x0190));
}

} // namespace QVR1_OWSpr16_AirplaneBarrel_Main_ns

int QVR1_OWSpr16_AirplaneBarrel_Main_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "QVR1_OWSpr16_AirplaneBarrel_Main_M0X0", 0x80D05E, QVR1_OWSpr16_AirplaneBarrel_Main_ns::airplane_barrel); }
