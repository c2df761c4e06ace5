// Item display state 2, the second fall: as the first (CODE_B6D4CA) with the bounce speed $0300.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D4EC) fixes their length.
// free bytes: $B6:D4EA-$D4EB BRA $D4F7 over JMP (shortest)
//
// precision: reconstructed
//
//   $B6:D4DB  22 CD D8 BF  JSL $BF:D8CD
//   $B6:D4DF  90 16        BCC $D4F7
//   $B6:D4E1  A9 00 03     LDA #$0300
//   $B6:D4E4  9D F1 0E     STA $0EF1,X
//   $B6:D4E7  FE 29 10     INC $1029,X
//   $B6:D4EA  80 0B        BRA $D4F7
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D4DB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D4DB_M0X0", 0xB6D4DB);

    KIT_BLOCK(0xB6D4DB, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFD8CD, 0xB6D4DB);                                 // $B6:D4DB  JSL $BF:D8CD

    KIT_BLOCK(0xB6D4DF, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6D4DF, !cpu->flag_c)) KIT_JMP(lbl::CODE_B6D4F7, 0xB6D4DF); // $B6:D4DF  BCC $D4F7

    KIT_BLOCK(0xB6D4E1, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xFE, 0x80}));
    kit_lda16<kNoFlags>(cpu, 0x0300);                                    // $B6:D4E1  LDA #$0300
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:D4E4  STA $0EF1,X
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:D4E7  INC $1029,X
    KIT_JMP(lbl::CODE_B6D4F7, 0xB6D4EA);                                 // $B6:D4EA  BRA $D4F7
}
