// Far entry of the sine lookup CODE_BCBCD8. The bytes are reconstructed from
// the routine's steps.
//
// precision: instruction
//
//   $BC:BCD0  20 D8 BC     JSR $BCD8
//   $BC:BCD3  6B           RTL
#include "recomp_labels.h"

int CODE_BCBCD0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCBCD0_M0X0", 0xBCBCD0);

    KIT_BLOCK(0xBCBCD0, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCBCD8, 0xBCBCD0);  // JSR $BCD8

    KIT_BLOCK(0xBCBCD3, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBCBCD3);                    // RTL
}
