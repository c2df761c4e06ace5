// Long entry of DMA_UploadToVRAM (A source address, X source bank, Y byte
// count; VMADD and VMAIN set by the caller).
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: none
// stated at: $B9:99AD JSR DMA_UploadToVRAM
// stated at: $B9:99B0 RTL
//
// precision: reconstructed
//
//   $B9:99AD  20 B1 99     JSR $99B1
//   $B9:99B0  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int DMA_UploadToVRAM_Far_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("DMA_UploadToVRAM_Far_M0X0", 0xB999AD);

    KIT_BLOCK(0xB999AD, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::DMA_UploadToVRAM, 0xB999AD); // $B9:99AD  JSR $99B1

    KIT_BLOCK(0xB999B0, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB999B0);                        // $B9:99B0  RTL
}
