// Draw-order placement of a new sprite (JSR after a spawn): the new sprite
// (SpawnedSpriteSlot, Y) takes its key $0A7D = its $0B8D. When the keys of it
// and the spawner (CurrentSpriteSlot, X) differ, the comparison's carry goes
// into bit 15 of dp $76, both slots are found in the draw-order list $0AB1
// (the spawner's position kept in dp $78) and their two entries are
// exchanged unless the larger key already stands at the lower position.
//
// The scans look at the list positions $30 down to 0, as the game's do.
// The game's scans have no bound of their own; here an offset that does not
// stand there (at position $32, or nowhere) ends the routine with the list
// unchanged (mend spawner_unlisted_E775 at $B6:E789 and mend
// spawned_unlisted_E775 at $B6:E797: a scan whose index has reached 0 at its
// head has looked at every position, and the flow goes on at the RTS), so no
// scan reads or writes outside the list's 26 entries; the per-frame sort then
// orders the pair.
//
// Bytes reconstructed from the routine's steps; they end before $B6:E7D9
// (the rest up to it stays unlisted).
// free bytes: $B6:E775-$E7B5 the forms of the steps: direct page for $82, $86, $76 and $78 (shortest)
//
// precision: reconstructed
//
//   $B6:E775  A6 82        LDX $82
//   $B6:E777  A4 86        LDY $86
//   $B6:E779  B9 8D 0B     LDA $0B8D,Y
//   $B6:E77C  99 7D 0A     STA $0A7D,Y
//   $B6:E77F  DD 7D 0A     CMP $0A7D,X
//   $B6:E782  F0 31        BEQ $E7B5
//   $B6:E784  66 76        ROR $76
//   $B6:E786  A2 32 00     LDX #$0032
//   $B6:E789  CA           DEX  // mend spawner_unlisted_E775 $E7B5
//   $B6:E78A  CA           DEX
//   $B6:E78B  BD B1 0A     LDA $0AB1,X
//   $B6:E78E  C5 82        CMP $82
//   $B6:E790  D0 F7        BNE $E789
//   $B6:E792  86 78        STX $78
//   $B6:E794  A0 32 00     LDY #$0032
//   $B6:E797  88           DEY  // mend spawned_unlisted_E775 $E7B5
//   $B6:E798  88           DEY
//   $B6:E799  B9 B1 0A     LDA $0AB1,Y
//   $B6:E79C  C5 86        CMP $86
//   $B6:E79E  D0 F7        BNE $E797
//   $B6:E7A0  C4 78        CPY $78
//   $B6:E7A2  6A           ROR A
//   $B6:E7A3  45 76        EOR $76
//   $B6:E7A5  30 0E        BMI $E7B5
//   $B6:E7A7  BD B1 0A     LDA $0AB1,X
//   $B6:E7AA  48           PHA
//   $B6:E7AB  B9 B1 0A     LDA $0AB1,Y
//   $B6:E7AE  9D B1 0A     STA $0AB1,X
//   $B6:E7B1  68           PLA
//   $B6:E7B2  99 B1 0A     STA $0AB1,Y
//   $B6:E7B5  60           RTS
#include "recomp_labels.h"
#include "mends.h"

// The spawner's scan has looked at position 0 without finding it.
GAME_MEND(spawner_unlisted_E775) { return cpu->x == 0; }
// The new sprite's scan has looked at position 0 without finding it.
GAME_MEND(spawned_unlisted_E775) { return cpu->y == 0; }

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E775_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E775_M0X0", 0xB6E775);

    KIT_BLOCK(0xB6E775, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xB9, 0x99, 0xDD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E775, 0x82))); // $B6:E775  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E775, 0x86))); // $B6:E777  LDY $86
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E775, 0x0B8D))); // $B6:E779  LDA $0B8D,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0A7D), cpu->a);                       // $B6:E77C  STA $0A7D,Y
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E775, 0x0A7D)));  // $B6:E77F  CMP $0A7D,X
    if (kit_branch(cpu, 0xB6E775, cpu->flag_z)) goto block_E7B5;         // $B6:E782  BEQ $E7B5

    KIT_BLOCK(0xB6E784, kit_cycles(kW16, kW16, {0x66, 0xA2}));
    kit_ror16<kFlagC>(cpu, kit_dp_c(cpu, 0xB6E784, 0x76));               // $B6:E784  ROR $76
    kit_ldx16(cpu, 0x0032);                                              // $B6:E786  LDX #$0032

block_E789:
    if (mend::spawner_unlisted_E775(cpu)) goto block_E7B5;               // mend spawner_unlisted_E775
    KIT_BLOCK(0xB6E789, kit_cycles(kW16, kW16, {0xCA, 0xCA, 0xBD, 0xC5, 0xD0}));
    kit_dex16<kNoFlags>(cpu);                                            // $B6:E789  DEX
    kit_dex16<kNoFlags>(cpu);                                            // $B6:E78A  DEX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E789, 0x0AB1))); // $B6:E78B  LDA $0AB1,X
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E789, 0x82)));        // $B6:E78E  CMP $82
    if (kit_branch(cpu, 0xB6E789, !cpu->flag_z)) goto block_E789;        // $B6:E790  BNE $E789

    KIT_BLOCK(0xB6E792, kit_cycles(kW16, kW16, {0x86, 0xA0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6E792, 0x78), cpu->x);                // $B6:E792  STX $78
    kit_ldy16(cpu, 0x0032);                                              // $B6:E794  LDY #$0032

block_E797:
    if (mend::spawned_unlisted_E775(cpu)) goto block_E7B5;               // mend spawned_unlisted_E775
    KIT_BLOCK(0xB6E797, kit_cycles(kW16, kW16, {0x88, 0x88, 0xB9, 0xC5, 0xD0}));
    kit_dey16<kNoFlags>(cpu);                                            // $B6:E797  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $B6:E798  DEY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E797, 0x0AB1))); // $B6:E799  LDA $0AB1,Y
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E797, 0x86)));        // $B6:E79C  CMP $86
    if (kit_branch(cpu, 0xB6E797, !cpu->flag_z)) goto block_E797;        // $B6:E79E  BNE $E797

    KIT_BLOCK(0xB6E7A0, kit_cycles(kW16, kW16, {0xC4, 0x6A, 0x45, 0x30}));
    kit_cpy16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E7A0, 0x78))); // $B6:E7A0  CPY $78
    kit_ror_a16<kFlagC>(cpu);                                            // $B6:E7A2  ROR A
    kit_eor16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E7A0, 0x76)));        // $B6:E7A3  EOR $76
    if (kit_branch(cpu, 0xB6E7A0, cpu->flag_n)) goto block_E7B5;         // $B6:E7A5  BMI $E7B5

    KIT_BLOCK(0xB6E7A7, kit_cycles(kW16, kW16, {0xBD, 0x48, 0xB9, 0x9D, 0x68, 0x99}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E7A7, 0x0AB1))); // $B6:E7A7  LDA $0AB1,X
    kit_pha16(cpu);                                                      // $B6:E7AA  PHA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E7A7, 0x0AB1))); // $B6:E7AB  LDA $0AB1,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AB1), cpu->a);                       // $B6:E7AE  STA $0AB1,X
    kit_pla16(cpu);                                                      // $B6:E7B1  PLA
    kit_wr16(cpu, kit_abs_y(cpu, 0x0AB1), cpu->a);                       // $B6:E7B2  STA $0AB1,Y

block_E7B5:
    KIT_BLOCK(0xB6E7B5, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6E7B5);                                                   // $B6:E7B5  RTS
}
