// Entrance override, the first step of the full level load chain: entrance
// $0047 becomes $004C when bit 0 of WRAM $05EB is set. The whole word is
// compared, so only $0047 itself is replaced.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: $B9:8766 $B9:8778 $3E direct page, not absolute $003E (shortest)
// stated at: $B9:876D block
// stated at: $B9:8775 block
// stated at: $B9:877A RTL
//
// precision: reconstructed
//
//   $B9:8766  A5 3E        LDA $3E
//   $B9:8768  C9 47 00     CMP #$0047
//   $B9:876B  D0 0D        BNE $877A
//   $B9:876D  AD EB 05     LDA $05EB
//   $B9:8770  29 01 00     AND #$0001
//   $B9:8773  F0 05        BEQ $877A
//   $B9:8775  A9 4C 00     LDA #$004C
//   $B9:8778  85 3E        STA $3E
//   $B9:877A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98766_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98766_M0X0", 0xB98766);

    KIT_BLOCK(0xB98766, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB98766, 0x3E))); // $B9:8766  LDA $3E
    kit_cmp16(cpu, 0x0047);                                              // $B9:8768  CMP #$0047
    if (kit_branch(cpu, 0xB98766, !cpu->flag_z)) goto block_877A;        // $B9:876B  BNE $877A

    KIT_BLOCK(0xB9876D, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x05EB)));       // $B9:876D  LDA $05EB
    kit_and16(cpu, 0x0001);                                              // $B9:8770  AND #$0001
    if (kit_branch(cpu, 0xB9876D, cpu->flag_z)) goto block_877A;         // $B9:8773  BEQ $877A

    KIT_BLOCK(0xB98775, kit_cycles(kW16, kW16, {0xA9, 0x85}));
    kit_lda16(cpu, 0x004C);                                              // $B9:8775  LDA #$004C
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98775, 0x3E), cpu->a);                // $B9:8778  STA $3E

block_877A:
    KIT_BLOCK(0xB9877A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB9877A);                                                   // $B9:877A  RTL
}
