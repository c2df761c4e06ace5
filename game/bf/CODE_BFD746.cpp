// Banana bunch state: waiting. Animation, then the touch test; touched,
// the collection in CODE_BFD754 in the same frame, otherwise the wide
// off-screen check and RTL.
//
// free bytes: none
// stated at: $BF:D746 block
// stated at: $BF:D746 JSL Anim_Advance
// stated at: $BF:D74A block
// stated at: $BF:D74A JSR CODE_BFD814
// stated at: $BF:D74D block
// stated at: $BF:D74F block
// stated at: $BF:D74F JSL CODE_BDF4EE
// stated at: $BF:D753 block
// stated at: $BF:D753 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its blocks, call sites
// and return ($D753) fix every instruction length.
//
//   $BF:D746  22 E1 80 BE  JSL $BE:80E1
//   $BF:D74A  20 14 D8     JSR $D814
//   $BF:D74D  B0 05        BCS $D754
//   $BF:D74F  22 EE F4 BD  JSL $BD:F4EE
//   $BF:D753  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD746_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD746_M0X0", 0xBFD746);

    KIT_BLOCK(0xBFD746, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFD746);                                // $BF:D746  JSL $BE:80E1

    KIT_BLOCK(0xBFD74A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFD814, 0xBFD74A);                                 // $BF:D74A  JSR $D814

    KIT_BLOCK(0xBFD74D, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFD74D, cpu->flag_c)) KIT_JMP(lbl::CODE_BFD754, 0xBFD74D); // $BF:D74D  BCS $D754

    KIT_BLOCK(0xBFD74F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4EE, 0xBFD74F);                                 // $BF:D74F  JSL $BD:F4EE

    KIT_BLOCK(0xBFD753, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD753);                                                   // $BF:D753  RTL
}
