// Starts the scripted sequence whose step table is at A (bank $00): the
// table address to $050A, the step index $050C to 0, then the step fetch
// CODE_8081D4 with this routine's entry frame.//
// stated at: $80:81CC STZ
// stated at: $80:81CF BRA
//
// precision: instruction
//
//   $80:81C9  8D 0A 05     STA $050A
//   $80:81CC  9C 0C 05     STZ $050C
//   $80:81CF  80 03        BRA $81D4
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8081C9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8081C9_M0X0", 0x8081C9);

    KIT_BLOCK(0x8081C9, kit_cycles(kW16, kW16, {0x8D, 0x9C, 0x80}));
    kit_wr16(cpu, kit_abs(cpu, 0x050A), cpu->a); // $80:81C9  STA $050A
    kit_wr16(cpu, kit_abs(cpu, 0x050C), 0);      // $80:81CC  STZ $050C
    KIT_JMP(lbl::CODE_8081D4, 0x8081CF);         // $80:81CF  BRA $81D4
}
