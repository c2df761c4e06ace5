// Init-script command: call the routine at $B5:W1 (JSR through the command's
// operand, A = 0, D = 0, X = Y = the command address). The script goes on past
// the command whatever the routine did with Y, D or DB.
//
// Bytes assembled from the command's steps; they fit its block addresses.
//
// free bytes: $B5:83D3 $86 direct page, not absolute $0086 (shortest)
// stated at: $B5:83C7 block
// stated at: $B5:83CD JSR $0002
// stated at: $B5:83D0 block
//
// precision: reconstructed
//
//   $B5:83C7  A9 00 00     LDA #$0000
//   $B5:83CA  5B           TCD
//   $B5:83CB  5A           PHY
//   $B5:83CC  BB           TYX
//   $B5:83CD  FC 02 00     JSR ($0002,X)
//   $B5:83D0  7A           PLY
//   $B5:83D1  4B           PHK
//   $B5:83D2  AB           PLB
//   $B5:83D3  A6 86        LDX $86
//   $B5:83D5  4C 6A 80     JMP $806A
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B583C7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B583C7_M0X0", 0xB583C7);

    KIT_BLOCK(0xB583C7, kit_cycles(kW16, kW16, {0xA9, 0x5B, 0x5A, 0xBB, 0xFC}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B5:83C7  LDA #$0000
    kit_tcd<kNoFlags>(cpu);                                              // $B5:83CA  TCD
    kit_phy16(cpu);                                                      // $B5:83CB  PHY
    kit_tyx16(cpu);                                                      // $B5:83CC  TYX
    KIT_JSR_DISPATCH(static_cast<uint32_t>(cpu->pb) << 16 | kit_table_word<0x0002>(cpu), 0xB583CD); // $B5:83CD  JSR ($0002,X)

    KIT_BLOCK(0xB583D0, kit_cycles(kW16, kW16, {0x7A, 0x4B, 0xAB, 0xA6, 0x4C}));
    kit_ply16<kNoFlags>(cpu);                                            // $B5:83D0  PLY
    kit_phk(cpu);                                                        // $B5:83D1  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B5:83D2  PLB
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB583D0, 0x86)));        // $B5:83D3  LDX $86
    KIT_JMP(lbl::CODE_B5806A, 0xB583D5);                                 // $B5:83D5  JMP $806A
}
