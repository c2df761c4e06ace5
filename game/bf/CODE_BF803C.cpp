// End of every walking sprite pass: SpritePassCountdown 2 becomes 1 (any
// other value stays), then the active hero's per-frame routine, then the RTL
// to the level frame routine.
//
// Bytes assembled from the routine's steps; they fit its block and call-site
// addresses.
//
// free bytes: none
// stated at: $BF:803C block
// stated at: $BF:8044 block
// stated at: $BF:8047 block
// stated at: $BF:8047 JSR CODE_BFC341
// stated at: $BF:804A block
// stated at: $BF:804A RTL
//
// precision: reconstructed
//
//   $BF:803C  AD 35 05     LDA $0535
//   $BF:803F  C9 02 00     CMP #$0002
//   $BF:8042  D0 03        BNE $8047
//   $BF:8044  CE 35 05     DEC $0535
//   $BF:8047  20 41 C3     JSR $C341
//   $BF:804A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF803C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF803C_M0X0", 0xBF803C);

    KIT_BLOCK(0xBF803C, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0535))); // $BF:803C  LDA $0535
    kit_cmp16(cpu, 0x0002);                                        // $BF:803F  CMP #$0002
    if (kit_branch(cpu, 0xBF803C, !cpu->flag_z)) goto block_8047;  // $BF:8042  BNE $8047

    KIT_BLOCK(0xBF8044, kit_cycles(kW16, kW16, {0xCE}));
    kit_dec16(cpu, kit_abs(cpu, 0x0535));                          // $BF:8044  DEC $0535

block_8047:
    KIT_BLOCK(0xBF8047, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC341, 0xBF8047);                           // $BF:8047  JSR $C341

    KIT_BLOCK(0xBF804A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF804A);                                             // $BF:804A  RTL
}
