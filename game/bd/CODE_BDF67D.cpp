// Writes A to the x word of the current sprite's placement entry (bank $BD;
// the bus drops the store into cartridge ROM).
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F67D-$F687 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F67D  8B           PHB
//   $BD:F67E  4B           PHK
//   $BD:F67F  AB           PLB
//   $BD:F680  20 93 F6     JSR $F693
//   $BD:F683  99 02 00     STA $0002,Y
//   $BD:F686  AB           PLB
//   $BD:F687  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF67D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF67D_M0X0", 0xBDF67D);

    KIT_BLOCK(0xBDF67D, kit_cycles(kW16, kW16, {0x8B, 0x4B, 0xAB, 0x20}));
    kit_phb(cpu);                                  // $BD:F67D  PHB
    kit_phk(cpu);                                  // $BD:F67E  PHK
    kit_plb(cpu);                                  // $BD:F67F  PLB
    KIT_JSR(lbl::CODE_BDF693, 0xBDF680);           // $BD:F680  JSR $F693

    KIT_BLOCK(0xBDF683, kit_cycles(kW16, kW16, {0x99, 0xAB, 0x6B}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x0002), cpu->a); // $BD:F683  STA $0002,Y
    kit_plb(cpu);                                  // $BD:F686  PLB
    KIT_RTL(0xBDF687);                             // $BD:F687  RTL
}
