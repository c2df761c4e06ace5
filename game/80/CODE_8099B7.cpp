// Level frame routine: the common frame steps unchanged; palette effects
// end the frame.
//
// precision: instruction
//
//   $80:99B7  20 57 A2     JSR $A257
//   $80:99BA  D0 D4        BNE $9990
//   $80:99BC  22 A2 F8 BD  JSL $BD:F8A2
//   $80:99C0  22 00 80 BF  JSL $BF:8000
//   $80:99C4  20 EC 9B     JSR $9BEC
//   $80:99C7  22 60 8B 81  JSL $81:8B60
//   $80:99CB  20 50 A1     JSR $A150
//   $80:99CE  20 BE A7     JSR $A7BE
//   $80:99D1  22 03 B5 B8  JSL $B8:B503
//   $80:99D5  20 03 A2     JSR $A203
//   $80:99D8  4C BA AF     JMP $AFBA
#include "recomp_labels.h"

int CODE_8099B7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8099B7_M0X0", 0x8099B7);

    KIT_BLOCK(0x8099B7, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A257, 0x8099B7); // JSR $A257

    KIT_BLOCK(0x8099BA, kit_cycles(kW16, kW16, {0xD0}));
    if (!cpu->flag_z) { // BNE $9990: paused
        kit_charge_branch(cpu, 0x8099BA);
        KIT_JMP(lbl::CODE_809990, 0x8099BA);
    }

    KIT_BLOCK(0x8099BC, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF8A2, 0x8099BC); // JSL $BD:F8A2

    KIT_BLOCK(0x8099C0, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8000, 0x8099C0); // JSL $BF:8000

    KIT_BLOCK(0x8099C4, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_809BEC, 0x8099C4); // JSR $9BEC

    KIT_BLOCK(0x8099C7, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818B60, 0x8099C7); // JSL $81:8B60

    KIT_BLOCK(0x8099CB, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::OAM_BeginFrameAndDrawHUD, 0x8099CB); // JSR $A150

    KIT_BLOCK(0x8099CE, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A7BE, 0x8099CE); // JSR $A7BE

    KIT_BLOCK(0x8099D1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B8B503, 0x8099D1); // JSL $B8:B503

    KIT_BLOCK(0x8099D5, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A203, 0x8099D5); // JSR $A203

    KIT_BLOCK(0x8099D8, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80AFBA, 0x8099D8); // JMP $AFBA
}
