// World-map table defaults: clears the mark table, the new-link list and the
// link table ($7E:FAFC-$7E:FFFF), makes the progress table the identity and
// writes the preset marks and links. Returns A = $04F5, X = $FFFF.
//
// Bytes assembled from the routine's steps; they fit its block addresses and
// block cycle counts.
//
// free bytes: none
// stated at: $B8:99E4 block
// stated at: $B8:99ED block
// stated at: $B8:99F5 block
// stated at: $B8:99FA block
// stated at: $B8:9A02 block
// stated at: $B8:9A5F RTL
//
// precision: reconstructed
//
//   $B8:99E4  8B           PHB  // cycles 16
//   $B8:99E5  4B           PHK
//   $B8:99E6  AB           PLB
//   $B8:99E7  A2 02 05     LDX #$0502
//   $B8:99EA  A9 00 00     LDA #$0000
//   $B8:99ED  9F FC FA 7E  STA $7E:FAFC,X  // cycles 12
//   $B8:99F1  CA           DEX
//   $B8:99F2  CA           DEX
//   $B8:99F3  10 F8        BPL $99ED
//   $B8:99F5  E2 20        SEP #$20  // cycles 6
//   $B8:99F7  A2 FF 00     LDX #$00FF
//   $B8:99FA  8A           TXA  // cycles 11
//   $B8:99FB  9F FC F9 7E  STA $7E:F9FC,X
//   $B8:99FF  CA           DEX
//   $B8:9A00  10 F8        BPL $99FA
//   $B8:9A02  C2 20        REP #$20  // cycles 132
//   $B8:9A04  AB           PLB
//   $B8:9A05  A9 01 00     LDA #$0001
//   $B8:9A08  8F E7 FB 7E  STA $7E:FBE7
//   $B8:9A0C  A9 03 03     LDA #$0303
//   $B8:9A0F  8F EA FB 7E  STA $7E:FBEA
//   $B8:9A13  8F EC FB 7E  STA $7E:FBEC
//   $B8:9A17  8F EE FB 7E  STA $7E:FBEE
//   $B8:9A1B  A9 05 05     LDA #$0505
//   $B8:9A1E  8F F0 FB 7E  STA $7E:FBF0
//   $B8:9A22  8F F2 FB 7E  STA $7E:FBF2
//   $B8:9A26  8F F4 FB 7E  STA $7E:FBF4
//   $B8:9A2A  A9 04 04     LDA #$0404
//   $B8:9A2D  8F F6 FB 7E  STA $7E:FBF6
//   $B8:9A31  8F F8 FB 7E  STA $7E:FBF8
//   $B8:9A35  8F FA FB 7E  STA $7E:FBFA
//   $B8:9A39  E2 20        SEP #$20
//   $B8:9A3B  A9 EC        LDA #$EC
//   $B8:9A3D  8F AC FF 7E  STA $7E:FFAC
//   $B8:9A41  C2 20        REP #$20
//   $B8:9A43  E2 20        SEP #$20
//   $B8:9A45  A9 14        LDA #$14
//   $B8:9A47  8F C0 FF 7E  STA $7E:FFC0
//   $B8:9A4B  A9 F0        LDA #$F0
//   $B8:9A4D  8F 50 FC 7E  STA $7E:FC50
//   $B8:9A51  A9 42        LDA #$42
//   $B8:9A53  8F D4 FF 7E  STA $7E:FFD4
//   $B8:9A57  A9 F5        LDA #$F5
//   $B8:9A59  8F 08 FD 7E  STA $7E:FD08
//   $B8:9A5D  C2 20        REP #$20
//   $B8:9A5F  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B899E4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B899E4_M0X0", 0xB899E4);

    KIT_BLOCK(0xB899E4, kit_cycles(kW16, kW16, {0x8B, 0x4B, 0xAB, 0xA2, 0xA9}));
    kit_phb(cpu);                                                 // $B8:99E4  PHB
    kit_phk(cpu);                                                 // $B8:99E5  PHK
    kit_plb<kNoFlags>(cpu);                                       // $B8:99E6  PLB
    kit_ldx16<kNoFlags>(cpu, 0x0502);                             // $B8:99E7  LDX #$0502
    kit_lda16<kNoFlags>(cpu, 0x0000);                             // $B8:99EA  LDA #$0000

block_99ED:
    KIT_BLOCK(0xB899ED, kit_cycles(kW16, kW16, {0x9F, 0xCA, 0xCA, 0x10}));
    kit_wr16(cpu, kit_long_x(cpu, 0x7EFAFC), cpu->a);             // $B8:99ED  STA $7E:FAFC,X
    kit_dex16<kNoFlags>(cpu);                                     // $B8:99F1  DEX
    kit_dex16(cpu);                                               // $B8:99F2  DEX
    if (kit_branch(cpu, 0xB899ED, !cpu->flag_n)) goto block_99ED; // $B8:99F3  BPL $99ED

    KIT_BLOCK(0xB899F5, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA2}));
    kit_sep(cpu, 0x20);                                           // $B8:99F5  SEP #$20
    kit_ldx16<kNoFlags>(cpu, 0x00FF);                             // $B8:99F7  LDX #$00FF

block_99FA:
    KIT_BLOCK(0xB899FA, kit_cycles(kW8, kW16, {0x8A, 0x9F, 0xCA, 0x10}));
    kit_txa8<kNoFlags>(cpu);                                      // $B8:99FA  TXA
    kit_wr8(cpu, kit_long_x(cpu, 0x7EF9FC), cpu->a);              // $B8:99FB  STA $7E:F9FC,X
    kit_dex16(cpu);                                               // $B8:99FF  DEX
    if (kit_branch(cpu, 0xB899FA, !cpu->flag_n)) goto block_99FA; // $B8:9A00  BPL $99FA

    KIT_BLOCK(0xB89A02, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0xAB, 0xA9, 0x8F, 0xA9, 0x8F, 0x8F, 0x8F, 0xA9, 0x8F, 0x8F, 0x8F, 0xA9, 0x8F, 0x8F, 0x8F, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8F, 0xC2}) + kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8F, 0xA9, 0x8F, 0xA9, 0x8F, 0xA9, 0x8F, 0xC2}) + kit_cycles(kW16, kW16, {0x6B}));
    kit_rep(cpu, 0x20);                                           // $B8:9A02  REP #$20
    kit_plb<kNoFlags>(cpu);                                       // $B8:9A04  PLB
    kit_lda16<kNoFlags>(cpu, 0x0001);                             // $B8:9A05  LDA #$0001
    kit_wr16(cpu, kit_long(cpu, 0x7EFBE7), cpu->a);               // $B8:9A08  STA $7E:FBE7
    kit_lda16<kNoFlags>(cpu, 0x0303);                             // $B8:9A0C  LDA #$0303
    kit_wr16(cpu, kit_long(cpu, 0x7EFBEA), cpu->a);               // $B8:9A0F  STA $7E:FBEA
    kit_wr16(cpu, kit_long(cpu, 0x7EFBEC), cpu->a);               // $B8:9A13  STA $7E:FBEC
    kit_wr16(cpu, kit_long(cpu, 0x7EFBEE), cpu->a);               // $B8:9A17  STA $7E:FBEE
    kit_lda16<kNoFlags>(cpu, 0x0505);                             // $B8:9A1B  LDA #$0505
    kit_wr16(cpu, kit_long(cpu, 0x7EFBF0), cpu->a);               // $B8:9A1E  STA $7E:FBF0
    kit_wr16(cpu, kit_long(cpu, 0x7EFBF2), cpu->a);               // $B8:9A22  STA $7E:FBF2
    kit_wr16(cpu, kit_long(cpu, 0x7EFBF4), cpu->a);               // $B8:9A26  STA $7E:FBF4
    kit_lda16(cpu, 0x0404);                                       // $B8:9A2A  LDA #$0404
    kit_wr16(cpu, kit_long(cpu, 0x7EFBF6), cpu->a);               // $B8:9A2D  STA $7E:FBF6
    kit_wr16(cpu, kit_long(cpu, 0x7EFBF8), cpu->a);               // $B8:9A31  STA $7E:FBF8
    kit_wr16(cpu, kit_long(cpu, 0x7EFBFA), cpu->a);               // $B8:9A35  STA $7E:FBFA
    kit_sep(cpu, 0x20);                                           // $B8:9A39  SEP #$20
    kit_lda8(cpu, 0xEC);                                          // $B8:9A3B  LDA #$EC
    kit_wr8(cpu, kit_long(cpu, 0x7EFFAC), cpu->a);                // $B8:9A3D  STA $7E:FFAC
    kit_rep(cpu, 0x20);                                           // $B8:9A41  REP #$20
    kit_sep(cpu, 0x20);                                           // $B8:9A43  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0x14);                                // $B8:9A45  LDA #$14
    kit_wr8(cpu, kit_long(cpu, 0x7EFFC0), cpu->a);                // $B8:9A47  STA $7E:FFC0
    kit_lda8<kNoFlags>(cpu, 0xF0);                                // $B8:9A4B  LDA #$F0
    kit_wr8(cpu, kit_long(cpu, 0x7EFC50), cpu->a);                // $B8:9A4D  STA $7E:FC50
    kit_lda8<kNoFlags>(cpu, 0x42);                                // $B8:9A51  LDA #$42
    kit_wr8(cpu, kit_long(cpu, 0x7EFFD4), cpu->a);                // $B8:9A53  STA $7E:FFD4
    kit_lda8(cpu, 0xF5);                                          // $B8:9A57  LDA #$F5
    kit_wr8(cpu, kit_long(cpu, 0x7EFD08), cpu->a);                // $B8:9A59  STA $7E:FD08
    kit_rep(cpu, 0x20);                                           // $B8:9A5D  REP #$20
    KIT_RTL(0xB89A5F);                                            // $B8:9A5F  RTL
}
