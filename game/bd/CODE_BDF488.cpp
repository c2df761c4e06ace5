// Clears the current sprite's type word and placement index word (the store
// is made for extra slots too, as the console code does), then returns through
// the shared RTL.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F488-$F48F the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F488  A6 82        LDX $82
//   $BD:F48A  9E 45 0D     STZ $0D45,X
//   $BD:F48D  9E FD 15     STZ $15FD,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF488_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF488_M0X0", 0xBDF488);

    KIT_BLOCK(0xBDF488, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x9E}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF488, 0x82))); // $BD:F488  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D45), 0);                     // $BD:F48A  STZ $0D45,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x15FD), 0);                     // $BD:F48D  STZ $15FD,X
    KIT_JMP(lbl::CODE_BDF490, 0xBDF48D);                          // falls into $BD:F490
}
