// NMI vector entry: JML $80:A96C into the NMI body of the same widths, which
// takes over this frame (an interrupt can arrive with any widths, so every
// width combination has its variant; they differ only in their names).
//
// precision: instruction
//
//   $00:A968  5C 6C A9 80  JML $80:A96C  // cycles 4
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int I_NMI_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("I_NMI_M0X0", 0x00A968);

    KIT_BLOCK(0x00A968, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::bank_80_A96C, 0x00A968); // $00:A968  JML $80:A96C
}

int I_NMI_M0X1(RecompCpu* cpu) {
    KIT_PROLOGUE("I_NMI_M0X1", 0x00A968);

    KIT_BLOCK(0x00A968, kit_cycles(kW16, kW8, {0x5C}));
    KIT_JML(lbl::bank_80_A96C, 0x00A968); // $00:A968  JML $80:A96C
}

int I_NMI_M1X0(RecompCpu* cpu) {
    KIT_PROLOGUE("I_NMI_M1X0", 0x00A968);

    KIT_BLOCK(0x00A968, kit_cycles(kW8, kW16, {0x5C}));
    KIT_JML(lbl::bank_80_A96C, 0x00A968); // $00:A968  JML $80:A96C
}

int I_NMI_M1X1(RecompCpu* cpu) {
    KIT_PROLOGUE("I_NMI_M1X1", 0x00A968);

    KIT_BLOCK(0x00A968, kit_cycles(kW8, kW8, {0x5C}));
    KIT_JML(lbl::bank_80_A96C, 0x00A968); // $00:A968  JML $80:A96C
}
