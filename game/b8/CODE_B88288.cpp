// Game-state reset before a new or restored game (JSL, from CODE_8083B1
// and CODE_B894EC): CODE_B899DA clears the entrance flags and the map
// buffers; then $0512-$0518 = 0, ActiveHeroSelector = 1, BananaCount, the
// HUD digits $0529-$052D, $0571, dp $46, dp $48 and GameStateFlags = 0;
// the lives $0575 and the shown lives $0577 = 5, or 50 with bit 2 of
// $056B; $0683 = 0; EntranceNumber = $EB, ReturnEntranceNumber = $EC.
// Returns A = $00EC, X = the lives value; Y and DB are kept.
//
// Bytes reconstructed from the routine's steps; they end with the RTL, three
// bytes before CODE_B882D9.
// free bytes: $B8:828C-$82B3 STZ for every word stored as 0, direct page for DP $46 and $48 (shortest)
// free bytes: $B8:82B4-$82C7 the lives value chosen into X (LDX #$0005, LDX #$0032) and stored by STX, which leaves X = the lives value (shortest)
// free bytes: $B8:82BA AND #$0004 for "bit 2 of the word $056B is set" (mnemonic)
// gap: $B8:82D6-$82D8 after the RTL at $B8:82D5, before the next label: bytes the
//      steps' forms leave over, not known
//
// precision: reconstructed
//
//   $B8:8288  22 DA 99 B8  JSL $B8:99DA
//   $B8:828C  9C 12 05     STZ $0512
//   $B8:828F  9C 14 05     STZ $0514
//   $B8:8292  9C 16 05     STZ $0516
//   $B8:8295  9C 18 05     STZ $0518
//   $B8:8298  A9 01 00     LDA #$0001
//   $B8:829B  8D 6F 05     STA $056F
//   $B8:829E  9C 7B 05     STZ $057B
//   $B8:82A1  9C 29 05     STZ $0529
//   $B8:82A4  9C 2B 05     STZ $052B
//   $B8:82A7  9C 2D 05     STZ $052D
//   $B8:82AA  9C 71 05     STZ $0571
//   $B8:82AD  64 46        STZ $46
//   $B8:82AF  64 48        STZ $48
//   $B8:82B1  9C 79 05     STZ $0579
//   $B8:82B4  A2 05 00     LDX #$0005
//   $B8:82B7  AD 6B 05     LDA $056B
//   $B8:82BA  29 04 00     AND #$0004
//   $B8:82BD  F0 03        BEQ $82C2
//   $B8:82BF  A2 32 00     LDX #$0032
//   $B8:82C2  8E 75 05     STX $0575
//   $B8:82C5  8E 77 05     STX $0577
//   $B8:82C8  9C 83 06     STZ $0683
//   $B8:82CB  A9 EB 00     LDA #$00EB
//   $B8:82CE  85 3E        STA $3E
//   $B8:82D0  A9 EC 00     LDA #$00EC
//   $B8:82D3  85 40        STA $40
//   $B8:82D5  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B88288_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B88288_M0X0", 0xB88288);

    KIT_BLOCK(0xB88288, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B899DA, 0xB88288);                           // $B8:8288  JSL $B8:99DA

    KIT_BLOCK(0xB8828C, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0x9C, 0x9C, 0xA9, 0x8D, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x64, 0x64, 0x9C, 0xA2, 0xAD, 0x29, 0xF0}));
    kit_wr16(cpu, kit_abs(cpu, 0x0512), 0);                        // $B8:828C  STZ $0512
    kit_wr16(cpu, kit_abs(cpu, 0x0514), 0);                        // $B8:828F  STZ $0514
    kit_wr16(cpu, kit_abs(cpu, 0x0516), 0);                        // $B8:8292  STZ $0516
    kit_wr16(cpu, kit_abs(cpu, 0x0518), 0);                        // $B8:8295  STZ $0518
    kit_lda16<kNoFlags>(cpu, 0x0001);                              // $B8:8298  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x056F), cpu->a);                   // $B8:829B  STA $056F
    kit_wr16(cpu, kit_abs(cpu, 0x057B), 0);                        // $B8:829E  STZ $057B
    kit_wr16(cpu, kit_abs(cpu, 0x0529), 0);                        // $B8:82A1  STZ $0529
    kit_wr16(cpu, kit_abs(cpu, 0x052B), 0);                        // $B8:82A4  STZ $052B
    kit_wr16(cpu, kit_abs(cpu, 0x052D), 0);                        // $B8:82A7  STZ $052D
    kit_wr16(cpu, kit_abs(cpu, 0x0571), 0);                        // $B8:82AA  STZ $0571
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8828C, 0x46), 0);               // $B8:82AD  STZ $46
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8828C, 0x48), 0);               // $B8:82AF  STZ $48
    kit_wr16(cpu, kit_abs(cpu, 0x0579), 0);                        // $B8:82B1  STZ $0579
    kit_ldx16<kNoFlags>(cpu, 0x0005);                              // $B8:82B4  LDX #$0005
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056B))); // $B8:82B7  LDA $056B
    kit_and16<kFlagZ>(cpu, 0x0004);                                // $B8:82BA  AND #$0004
    if (kit_branch(cpu, 0xB8828C, cpu->flag_z)) goto block_82C2;   // $B8:82BD  BEQ $82C2

    KIT_BLOCK(0xB882BF, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0032);                              // $B8:82BF  LDX #$0032

block_82C2:
    KIT_BLOCK(0xB882C2, kit_cycles(kW16, kW16, {0x8E, 0x8E, 0x9C, 0xA9, 0x85, 0xA9, 0x85, 0x6B}));
    kit_wr16(cpu, kit_abs(cpu, 0x0575), cpu->x);                   // $B8:82C2  STX $0575
    kit_wr16(cpu, kit_abs(cpu, 0x0577), cpu->x);                   // $B8:82C5  STX $0577
    kit_wr16(cpu, kit_abs(cpu, 0x0683), 0);                        // $B8:82C8  STZ $0683
    kit_lda16<kNoFlags>(cpu, 0x00EB);                              // $B8:82CB  LDA #$00EB
    kit_wr16(cpu, kit_dp_c(cpu, 0xB882C2, 0x3E), cpu->a);          // $B8:82CE  STA $3E
    kit_lda16(cpu, 0x00EC);                                        // $B8:82D0  LDA #$00EC
    kit_wr16(cpu, kit_dp_c(cpu, 0xB882C2, 0x40), cpu->a);          // $B8:82D3  STA $40
    KIT_RTL(0xB882D5);                                             // $B8:82D5  RTL
}
