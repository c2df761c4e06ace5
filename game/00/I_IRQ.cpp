// IRQ vector entry: the game's IRQ handler does nothing. SEI, then RTI, which
// pulls P and the native four-byte interrupt frame in either mode (the frame
// the interrupt entries push), so no mode can unbalance the stack.
//
// precision: instruction
//
//   $00:A990  78           SEI  // cycles 9
//   $00:A991  40           RTI
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int I_IRQ_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("I_IRQ_M0X0", 0x00A990);

    KIT_BLOCK(0x00A990, kit_cycles(kW16, kW16, {0x78, 0x40}));
    kit_sei(cpu); // $00:A990  SEI
    KIT_RTI();    // $00:A991  RTI
}

int I_IRQ_M0X1(RecompCpu* cpu) {
    KIT_PROLOGUE("I_IRQ_M0X1", 0x00A990);

    KIT_BLOCK(0x00A990, kit_cycles(kW16, kW8, {0x78, 0x40}));
    kit_sei(cpu); // $00:A990  SEI
    KIT_RTI();    // $00:A991  RTI
}

int I_IRQ_M1X0(RecompCpu* cpu) {
    KIT_PROLOGUE("I_IRQ_M1X0", 0x00A990);

    KIT_BLOCK(0x00A990, kit_cycles(kW8, kW16, {0x78, 0x40}));
    kit_sei(cpu); // $00:A990  SEI
    KIT_RTI();    // $00:A991  RTI
}

int I_IRQ_M1X1(RecompCpu* cpu) {
    KIT_PROLOGUE("I_IRQ_M1X1", 0x00A990);

    KIT_BLOCK(0x00A990, kit_cycles(kW8, kW8, {0x78, 0x40}));
    kit_sei(cpu); // $00:A990  SEI
    KIT_RTI();    // $00:A991  RTI
}
