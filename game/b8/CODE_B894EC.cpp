// Save record install: loads record A into the load buffer and, when it is
// intact, resets the game state as for a new game and installs the record's
// fields: mode, the words $46 and $48, entrance numbers, the game-state
// flags and the progress bytes; clears $057F, $057D and $0571.
//
// Bytes assembled from the routine's steps.
//
// free bytes: $B8:9504 $42 direct page, not absolute $0042 (shortest)
// free bytes: $B8:950A $46 direct page, not absolute $0046 (shortest)
// free bytes: $B8:9510 $48 direct page, not absolute $0048 (shortest)
// free bytes: $B8:9519 $3E direct page, not absolute $003E (shortest)
// free bytes: $B8:951B $40 direct page, not absolute $0040 (shortest)
//
// precision: reconstructed
//
//   $B8:94EC  48           PHA
//   $B8:94ED  22 70 94 B8  JSL $B8:9470
//   $B8:94F1  68           PLA
//   $B8:94F2  B0 01        BCS $94F5
//   $B8:94F4  60           RTS
//   $B8:94F5  4A           LSR A
//   $B8:94F6  8D 81 05     STA $0581
//   $B8:94F9  22 88 82 B8  JSL $B8:8288
//   $B8:94FD  AF 91 20 7F  LDA $7F:2091
//   $B8:9501  29 FF 00     AND #$00FF
//   $B8:9504  85 42        STA $42
//   $B8:9506  AF 92 20 7F  LDA $7F:2092
//   $B8:950A  85 46        STA $46
//   $B8:950C  AF 94 20 7F  LDA $7F:2094
//   $B8:9510  85 48        STA $48
//   $B8:9512  AF 96 20 7F  LDA $7F:2096
//   $B8:9516  29 FF 00     AND #$00FF
//   $B8:9519  85 3E        STA $3E
//   $B8:951B  85 40        STA $40
//   $B8:951D  AF 9E 21 7F  LDA $7F:219E
//   $B8:9521  8D 79 05     STA $0579
//   $B8:9524  A2 FE 00     LDX #$00FE
//   $B8:9527  BF 99 20 7F  LDA $7F:2099,X
//   $B8:952B  9D 83 05     STA $0583,X
//   $B8:952E  CA           DEX
//   $B8:952F  CA           DEX
//   $B8:9530  10 F5        BPL $9527
//   $B8:9532  9C 7F 05     STZ $057F
//   $B8:9535  9C 7D 05     STZ $057D
//   $B8:9538  9C 71 05     STZ $0571
//   $B8:953B  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B894EC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B894EC_M0X0", 0xB894EC);

    KIT_BLOCK(0xB894EC, kit_cycles(kW16, kW16, {0x48, 0x22}));
    kit_pha16(cpu);                                                     // $B8:94EC  PHA
    KIT_JSL(lbl::CODE_B89470, 0xB894ED);                                // $B8:94ED  JSL $B8:9470

    KIT_BLOCK(0xB894F1, kit_cycles(kW16, kW16, {0x68, 0xB0}));
    kit_pla16(cpu);                                                     // $B8:94F1  PLA
    if (kit_branch(cpu, 0xB894F1, cpu->flag_c)) goto block_94F5;        // $B8:94F2  BCS $94F5

    KIT_BLOCK(0xB894F4, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB894F4);                                                  // $B8:94F4  RTS

block_94F5:
    KIT_BLOCK(0xB894F5, kit_cycles(kW16, kW16, {0x4A, 0x8D, 0x22}));
    kit_lsr_a16(cpu);                                                   // $B8:94F5  LSR A
    kit_wr16(cpu, kit_abs(cpu, 0x0581), cpu->a);                        // $B8:94F6  STA $0581
    KIT_JSL(lbl::CODE_B88288, 0xB894F9);                                // $B8:94F9  JSL $B8:8288

    KIT_BLOCK(0xB894FD, kit_cycles(kW16, kW16, {0xAF, 0x29, 0x85, 0xAF, 0x85, 0xAF, 0x85, 0xAF, 0x29, 0x85, 0x85, 0xAF, 0x8D, 0xA2}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F2091)));   // $B8:94FD  LDA $7F:2091
    kit_and16<kNoFlags>(cpu, 0x00FF);                                   // $B8:9501  AND #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, 0xB894FD, 0x42), cpu->a);               // $B8:9504  STA $42
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F2092)));   // $B8:9506  LDA $7F:2092
    kit_wr16(cpu, kit_dp_c(cpu, 0xB894FD, 0x46), cpu->a);               // $B8:950A  STA $46
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F2094)));   // $B8:950C  LDA $7F:2094
    kit_wr16(cpu, kit_dp_c(cpu, 0xB894FD, 0x48), cpu->a);               // $B8:9510  STA $48
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F2096)));   // $B8:9512  LDA $7F:2096
    kit_and16<kNoFlags>(cpu, 0x00FF);                                   // $B8:9516  AND #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, 0xB894FD, 0x3E), cpu->a);               // $B8:9519  STA $3E
    kit_wr16(cpu, kit_dp_c(cpu, 0xB894FD, 0x40), cpu->a);               // $B8:951B  STA $40
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F219E)));   // $B8:951D  LDA $7F:219E
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                        // $B8:9521  STA $0579
    kit_ldx16<kNoFlags>(cpu, 0x00FE);                                   // $B8:9524  LDX #$00FE

block_9527:
    KIT_BLOCK(0xB89527, kit_cycles(kW16, kW16, {0xBF, 0x9D, 0xCA, 0xCA, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F2099))); // $B8:9527  LDA $7F:2099,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0583), cpu->a);                      // $B8:952B  STA $0583,X
    kit_dex16<kNoFlags>(cpu);                                           // $B8:952E  DEX
    kit_dex16(cpu);                                                     // $B8:952F  DEX
    if (kit_branch(cpu, 0xB89527, !cpu->flag_n)) goto block_9527;       // $B8:9530  BPL $9527

    KIT_BLOCK(0xB89532, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0x9C, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x057F), 0);                             // $B8:9532  STZ $057F
    kit_wr16(cpu, kit_abs(cpu, 0x057D), 0);                             // $B8:9535  STZ $057D
    kit_wr16(cpu, kit_abs(cpu, 0x0571), 0);                             // $B8:9538  STZ $0571
    KIT_RTS(0xB8953B);                                                  // $B8:953B  RTS
}
