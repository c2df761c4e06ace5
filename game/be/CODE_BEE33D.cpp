// Script callback: the window test CODE_BDF7D0; inside the window (carry
// clear) the deferred sound request dp $FC = $8033 (effect $33 pending).
// Long return.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:E341-$E342 BCS to the last RTL for "carry set: return" (shortest)
// free bytes: $BE:E346-$E347 STA $FC direct page (shortest)
//
// precision: reconstructed
//
//   $BE:E33D  22 D0 F7 BD  JSL $BD:F7D0
//   $BE:E341  B0 05        BCS $E348
//   $BE:E343  A9 33 80     LDA #$8033
//   $BE:E346  85 FC        STA $FC
//   $BE:E348  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEE33D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEE33D_M0X0", 0xBEE33D);

    KIT_BLOCK(0xBEE33D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF7D0, 0xBEE33D);                         // $BE:E33D  JSL $BD:F7D0

    KIT_BLOCK(0xBEE341, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBEE341, cpu->flag_c)) goto block_E348; // $BE:E341  BCS $E348

    KIT_BLOCK(0xBEE343, kit_cycles(kW16, kW16, {0xA9, 0x85}));
    kit_lda16(cpu, 0x8033);                                      // $BE:E343  LDA #$8033
    kit_wr16(cpu, kit_dp_c(cpu, 0xBEE343, 0xFC), cpu->a);        // $BE:E346  STA $FC

block_E348:
    KIT_BLOCK(0xBEE348, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEE348);                                           // $BE:E348  RTL
}
