// Song start: NMI off, stop the current song, the sample set of song A unless
// loaded, then CODE_B990CE makes it current, sends its data set and starts it.
// The song number waits on the stack between the calls.
//
// Bytes reconstructed from the routine's steps and call sites.
//
// free bytes: none
// stated at: $B9:9037 JSR CODE_B99061
// stated at: $B9:903A JSL CODE_B990E7
// stated at: $B9:903E block
// stated at: $B9:9040 JSR CODE_B99027
// stated at: $B9:9043 block
// stated at: $B9:9044 JSL CODE_B990CE
// stated at: $B9:9048 RTL
//
// precision: reconstructed
//
//   $B9:9036  48           PHA
//   $B9:9037  20 61 90     JSR $9061
//   $B9:903A  22 E7 90 B9  JSL $B9:90E7
//   $B9:903E  68           PLA
//   $B9:903F  48           PHA
//   $B9:9040  20 27 90     JSR $9027
//   $B9:9043  68           PLA
//   $B9:9044  22 CE 90 B9  JSL $B9:90CE
//   $B9:9048  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B99036_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B99036_M0X0", 0xB99036);

    KIT_BLOCK(0xB99036, kit_cycles(kW16, kW16, {0x48, 0x20}));
    kit_pha16(cpu);                      // $B9:9036  PHA
    KIT_JSR(lbl::CODE_B99061, 0xB99037); // $B9:9037  JSR $9061

    KIT_BLOCK(0xB9903A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B990E7, 0xB9903A); // $B9:903A  JSL $B9:90E7

    KIT_BLOCK(0xB9903E, kit_cycles(kW16, kW16, {0x68, 0x48, 0x20}));
    kit_pla16(cpu);                      // $B9:903E  PLA
    kit_pha16(cpu);                      // $B9:903F  PHA
    KIT_JSR(lbl::CODE_B99027, 0xB99040); // $B9:9040  JSR $9027

    KIT_BLOCK(0xB99043, kit_cycles(kW16, kW16, {0x68, 0x22}));
    kit_pla16(cpu);                      // $B9:9043  PLA
    KIT_JSL(lbl::CODE_B990CE, 0xB99044); // $B9:9044  JSL $B9:90CE

    KIT_BLOCK(0xB99048, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB99048);                   // $B9:9048  RTL
}
