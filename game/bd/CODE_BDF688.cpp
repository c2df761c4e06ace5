// Writes A to the y word of the current sprite's placement entry (bank $BD;
// the bus drops the store into cartridge ROM).
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F688-$F692 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F688  8B           PHB
//   $BD:F689  4B           PHK
//   $BD:F68A  AB           PLB
//   $BD:F68B  20 93 F6     JSR $F693
//   $BD:F68E  99 04 00     STA $0004,Y
//   $BD:F691  AB           PLB
//   $BD:F692  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF688_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF688_M0X0", 0xBDF688);

    KIT_BLOCK(0xBDF688, kit_cycles(kW16, kW16, {0x8B, 0x4B, 0xAB, 0x20}));
    kit_phb(cpu);                                  // $BD:F688  PHB
    kit_phk(cpu);                                  // $BD:F689  PHK
    kit_plb(cpu);                                  // $BD:F68A  PLB
    KIT_JSR(lbl::CODE_BDF693, 0xBDF68B);           // $BD:F68B  JSR $F693

    KIT_BLOCK(0xBDF68E, kit_cycles(kW16, kW16, {0x99, 0xAB, 0x6B}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x0004), cpu->a); // $BD:F68E  STA $0004,Y
    kit_plb(cpu);                                  // $BD:F691  PLB
    KIT_RTL(0xBDF692);                             // $BD:F692  RTL
}
