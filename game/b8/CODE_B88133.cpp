// Power-on clear of the effect words $1DF5-$1E00, direct page $E1-$EE and
// $4C-$51, and the mode-7 matrix and origin registers (16-bit stores of
// zero; the last one also writes CGADD).
//
// Bytes assembled from the routine's steps.
//
// free bytes: $B8:8145 $E1 direct page, not absolute $00E1 (shortest)
// free bytes: $B8:8147 $E3 direct page, not absolute $00E3 (shortest)
// free bytes: $B8:8149 $E5 direct page, not absolute $00E5 (shortest)
// free bytes: $B8:814B $E7 direct page, not absolute $00E7 (shortest)
// free bytes: $B8:814D $E9 direct page, not absolute $00E9 (shortest)
// free bytes: $B8:814F $EB direct page, not absolute $00EB (shortest)
// free bytes: $B8:8151 $ED direct page, not absolute $00ED (shortest)
// free bytes: $B8:8153 $4C direct page, not absolute $004C (shortest)
// free bytes: $B8:8155 $4E direct page, not absolute $004E (shortest)
// free bytes: $B8:8157 $50 direct page, not absolute $0050 (shortest)
//
// precision: reconstructed
//
//   $B8:8133  9C F5 1D     STZ $1DF5
//   $B8:8136  9C F7 1D     STZ $1DF7
//   $B8:8139  9C F9 1D     STZ $1DF9
//   $B8:813C  9C FB 1D     STZ $1DFB
//   $B8:813F  9C FD 1D     STZ $1DFD
//   $B8:8142  9C FF 1D     STZ $1DFF
//   $B8:8145  64 E1        STZ $E1
//   $B8:8147  64 E3        STZ $E3
//   $B8:8149  64 E5        STZ $E5
//   $B8:814B  64 E7        STZ $E7
//   $B8:814D  64 E9        STZ $E9
//   $B8:814F  64 EB        STZ $EB
//   $B8:8151  64 ED        STZ $ED
//   $B8:8153  64 4C        STZ $4C
//   $B8:8155  64 4E        STZ $4E
//   $B8:8157  64 50        STZ $50
//   $B8:8159  9C 1B 21     STZ $211B
//   $B8:815C  9C 1D 21     STZ $211D
//   $B8:815F  9C 1F 21     STZ $211F
//   $B8:8162  9C 20 21     STZ $2120
//   $B8:8165  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B88133_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B88133_M0X0", 0xB88133);

    KIT_BLOCK(0xB88133, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x64, 0x64, 0x64, 0x64, 0x64, 0x64, 0x64, 0x64, 0x64, 0x64, 0x9C, 0x9C, 0x9C, 0x9C, 0x6B}));
    kit_wr16(cpu, kit_abs(cpu, 0x1DF5), 0);          // $B8:8133  STZ $1DF5
    kit_wr16(cpu, kit_abs(cpu, 0x1DF7), 0);          // $B8:8136  STZ $1DF7
    kit_wr16(cpu, kit_abs(cpu, 0x1DF9), 0);          // $B8:8139  STZ $1DF9
    kit_wr16(cpu, kit_abs(cpu, 0x1DFB), 0);          // $B8:813C  STZ $1DFB
    kit_wr16(cpu, kit_abs(cpu, 0x1DFD), 0);          // $B8:813F  STZ $1DFD
    kit_wr16(cpu, kit_abs(cpu, 0x1DFF), 0);          // $B8:8142  STZ $1DFF
    kit_wr16(cpu, kit_dp_c(cpu, 0xB88133, 0xE1), 0); // $B8:8145  STZ $E1
    kit_wr16(cpu, kit_dp_c(cpu, 0xB88133, 0xE3), 0); // $B8:8147  STZ $E3
    kit_wr16(cpu, kit_dp_c(cpu, 0xB88133, 0xE5), 0); // $B8:8149  STZ $E5
    kit_wr16(cpu, kit_dp_c(cpu, 0xB88133, 0xE7), 0); // $B8:814B  STZ $E7
    kit_wr16(cpu, kit_dp_c(cpu, 0xB88133, 0xE9), 0); // $B8:814D  STZ $E9
    kit_wr16(cpu, kit_dp_c(cpu, 0xB88133, 0xEB), 0); // $B8:814F  STZ $EB
    kit_wr16(cpu, kit_dp_c(cpu, 0xB88133, 0xED), 0); // $B8:8151  STZ $ED
    kit_wr16(cpu, kit_dp_c(cpu, 0xB88133, 0x4C), 0); // $B8:8153  STZ $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0xB88133, 0x4E), 0); // $B8:8155  STZ $4E
    kit_wr16(cpu, kit_dp_c(cpu, 0xB88133, 0x50), 0); // $B8:8157  STZ $50
    kit_wr16(cpu, kit_abs(cpu, 0x211B), 0);          // $B8:8159  STZ $211B
    kit_wr16(cpu, kit_abs(cpu, 0x211D), 0);          // $B8:815C  STZ $211D
    kit_wr16(cpu, kit_abs(cpu, 0x211F), 0);          // $B8:815F  STZ $211F
    kit_wr16(cpu, kit_abs(cpu, 0x2120), 0);          // $B8:8162  STZ $2120
    KIT_RTL(0xB88165);                               // $B8:8165  RTL
}
