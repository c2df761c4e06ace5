// Jump-to-routine command (3 bytes: the command byte, then a routine address
// in bank $BE): X = CurrentSpriteSlot, the slot's script pointer $116D,X =
// this command's address (so every later step of the slot enters the routine
// again until something moves the pointer), RoutinePointer ($7A) = the
// routine address, Y = the address after the operand, then JMP ($007A) at
// $BE:8194. The routine comes from the script, so the jump runs in the
// interpreter (interp_call_checked from $BE:8194) with this frame's entry S
// and kind: the routine's RTL returns to the engine's caller.
//
// Bytes reconstructed from the routine's steps. The jump site $BE:8194 fixes
// the lengths before it.
//
// free bytes: $BE:8186-$8187 LDX $82 direct page (shortest)
// free bytes: $BE:8191-$8193 INY x3 for Y = the command's address + 3 (shortest)
// free bytes: $BE:818F-$8190 STA $7A direct page (shortest)
//
// stated at: $BE:8194 JMP
//
// precision: reconstructed
//
//   $BE:8186  A6 82        LDX $82
//   $BE:8188  98           TYA
//   $BE:8189  9D 6D 11     STA $116D,X
//   $BE:818C  B9 01 00     LDA $0001,Y
//   $BE:818F  85 7A        STA $7A
//   $BE:8191  C8           INY
//   $BE:8192  C8           INY
//   $BE:8193  C8           INY
//   $BE:8194  6C 7A 00     JMP ($007A)
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE8186_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE8186_M0X0", 0xBE8186);

    KIT_BLOCK(0xBE8186, kit_cycles(kW16, kW16, {0xA6, 0x98, 0x9D, 0xB9, 0x85, 0xC8, 0xC8, 0xC8, 0x6C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE8186, 0x82))); // $BE:8186  LDX $82
    kit_tya16<kNoFlags>(cpu);                                            // $BE:8188  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x116D), cpu->a);                       // $BE:8189  STA $116D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE8186, 0x0001))); // $BE:818C  LDA $0001,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBE8186, 0x7A), cpu->a);                // $BE:818F  STA $7A
    kit_iny16<kNoFlags>(cpu);                                            // $BE:8191  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BE:8192  INY
    kit_iny16(cpu);                                                      // $BE:8193  INY
    {                                                                    // $BE:8194  JMP ($007A)
        uint32_t t_ = static_cast<uint32_t>(cpu->pb) << 16 | kit_pointer_word<0x007A>(cpu);
        KIT_JMP_OTHER(t_, 0xBE8194);
    }
}
