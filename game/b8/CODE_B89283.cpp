// The switch to the other player in the two-player mode with turns
// (PlayerModeFlag 2; otherwise nothing): the live state goes into the
// current player's record, CurrentPlayer flips and the other record's direct
// page and WRAM parts become live, the map-screen buffers are rebuilt and
// the record's 256 map bytes read over them through the WRAM port, then the
// map progress step runs.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instructions.
//
// free bytes: $B8:9283 $42 direct page, not absolute $0042 (shortest)
// free bytes: $B8:928E $B8:9293 $44 direct page, not absolute $0044 (shortest)
// stated at: $B8:928A RTL
// stated at: $B8:928B block
// stated at: $B8:928E block
// stated at: $B8:9298 block
// stated at: $B8:929C block
// stated at: $B8:929F block
// stated at: $B8:92A2 block
//
// precision: reconstructed
//
//   $B8:9283  A5 42        LDA $42
//   $B8:9285  C9 02 00     CMP #$0002
//   $B8:9288  F0 01        BEQ $928B
//   $B8:928A  6B           RTL
//   $B8:928B  20 FE 92     JSR $92FE
//   $B8:928E  A5 44        LDA $44
//   $B8:9290  49 01 00     EOR #$0001
//   $B8:9293  85 44        STA $44
//   $B8:9295  20 BA 92     JSR $92BA
//   $B8:9298  22 DE 97 B8  JSL $B8:97DE
//   $B8:929C  20 E9 92     JSR $92E9
//   $B8:929F  20 A3 92     JSR $92A3
//   $B8:92A2  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B89283_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B89283_M0X0", 0xB89283);

    KIT_BLOCK(0xB89283, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89283, 0x42))); // $B8:9283  LDA $42
    kit_cmp16(cpu, 0x0002);                                              // $B8:9285  CMP #$0002
    if (kit_branch(cpu, 0xB89283, cpu->flag_z)) goto block_928B;         // $B8:9288  BEQ $928B

    KIT_BLOCK(0xB8928A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB8928A);                                                   // $B8:928A  RTL

block_928B:
    KIT_BLOCK(0xB8928B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B892FE, 0xB8928B);                                 // $B8:928B  JSR $92FE

    KIT_BLOCK(0xB8928E, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x85, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8928E, 0x44))); // $B8:928E  LDA $44
    kit_eor16(cpu, 0x0001);                                              // $B8:9290  EOR #$0001
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8928E, 0x44), cpu->a);                // $B8:9293  STA $44
    KIT_JSR(lbl::CODE_B892BA, 0xB89295);                                 // $B8:9295  JSR $92BA

    KIT_BLOCK(0xB89298, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B897DE, 0xB89298);                                 // $B8:9298  JSL $B8:97DE

    KIT_BLOCK(0xB8929C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B892E9, 0xB8929C);                                 // $B8:929C  JSR $92E9

    KIT_BLOCK(0xB8929F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B892A3, 0xB8929F);                                 // $B8:929F  JSR $92A3

    KIT_BLOCK(0xB892A2, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB892A2);                                                   // $B8:92A2  RTL
}
