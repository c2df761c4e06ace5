// Common exit of the sprite drawing pass and of the frame drawers that run
// out of OAM room: data bank $80, the SpriteGfxDmaQueue offset $170D back
// to 0, RTL through the three bytes on top of the stack.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BB:AA37-$AA3F the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BB:AA37  F4 80 80     PEA $8080
//   $BB:AA3A  AB           PLB
//   $BB:AA3B  AB           PLB
//   $BB:AA3C  9C 0D 17     STZ $170D
//   $BB:AA3F  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BBAA37_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BBAA37_M0X0", 0xBBAA37);

    KIT_BLOCK(0xBBAA37, kit_cycles(kW16, kW16, {0xF4, 0xAB, 0xAB, 0x9C, 0x6B}));
    kit_pea(cpu, 0x8080);                   // $BB:AA37  PEA $8080
    kit_plb<kNoFlags>(cpu);                 // $BB:AA3A  PLB
    kit_plb(cpu);                           // $BB:AA3B  PLB
    kit_wr16(cpu, kit_abs(cpu, 0x170D), 0); // $BB:AA3C  STZ $170D
    KIT_RTL(0xBBAA3F);                      // $BB:AA3F  RTL
}
