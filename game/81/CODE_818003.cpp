// Terrain surface query at the x in A for slot offset X: the x to DP $4C,
// data bank $81 (not restored: the query leaves it), the slot offset to $08AB
// for the handler to reload, then a tail jump through the current layout's
// terrain-handler pointer $1B0F. The three handlers take over this frame and
// return by RTL to the query's caller; any other pointer value is continued
// by the interpreter at $81:value.
//
// stated at: $81:800A JMP
//
// precision: instruction
//
//   $81:8003  85 4C        STA $4C
//   $81:8005  4B           PHK
//   $81:8006  AB           PLB
//   $81:8007  8E AB 08     STX $08AB
//   $81:800A  6C 0F 1B     JMP ($1B0F)
//                          // targets CODE_81800D CODE_818168 CODE_81831B
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_818003_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_818003_M0X0", 0x818003);

    KIT_BLOCK(0x818003, kit_cycles(kW16, kW16, {0x85, 0x4B, 0xAB, 0x8E, 0x6C}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x818003, 0x4C), cpu->a); // $81:8003  STA $4C
    kit_phk(cpu);                                         // $81:8005  PHK
    kit_plb(cpu);                                         // $81:8006  PLB
    kit_wr16(cpu, kit_abs(cpu, 0x08AB), cpu->x);          // $81:8007  STX $08AB
    {                                                     // $81:800A  JMP ($1B0F)
        uint32_t t_ = static_cast<uint32_t>(cpu->pb) << 16 | kit_pointer_word<0x1B0F>(cpu);
        switch (t_ & 0xFFFF) {
        case 0x800D: KIT_JMP(lbl::CODE_81800D, 0x81800A);
        case 0x8168: KIT_JMP(lbl::CODE_818168, 0x81800A);
        case 0x831B: KIT_JMP(lbl::CODE_81831B, 0x81800A);
        default: break;
        }
        KIT_JMP_OTHER(t_, 0x81800A);
    }
}
