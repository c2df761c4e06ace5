// Shared end of the two BG2 scroll-split handlers: HDMA channel 1 writes
// BG2HOFS twice from the table at $0687 ($7F, word 0, $01, word 0, end),
// DmaEnableShadow = $0201 (general DMA channel 0, HDMA channel 1), the
// entrance's colour math. Returns for the handler that reached it.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: none
// stated at: $B9:8EE7 JSL CODE_B9AD17
// stated at: $B9:8EEB RTL
//
// precision: reconstructed
//
//   $B9:8EB6  E2 20        SEP #$20
//   $B9:8EB8  A2 02 0F     LDX #$0F02
//   $B9:8EBB  8E 10 43     STX $4310
//   $B9:8EBE  A2 87 06     LDX #$0687
//   $B9:8EC1  8E 12 43     STX $4312
//   $B9:8EC4  9C 14 43     STZ $4314
//   $B9:8EC7  9C 17 43     STZ $4317
//   $B9:8ECA  C2 20        REP #$20
//   $B9:8ECC  A9 7F 00     LDA #$007F
//   $B9:8ECF  8D 87 06     STA $0687
//   $B9:8ED2  9C 88 06     STZ $0688
//   $B9:8ED5  A9 01 00     LDA #$0001
//   $B9:8ED8  8D 8A 06     STA $068A
//   $B9:8EDB  9C 8B 06     STZ $068B
//   $B9:8EDE  9C 8D 06     STZ $068D
//   $B9:8EE1  A9 01 02     LDA #$0201
//   $B9:8EE4  8D 03 1B     STA $1B03
//   $B9:8EE7  22 17 AD B9  JSL $B9:AD17
//   $B9:8EEB  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98EB6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98EB6_M0X0", 0xB98EB6);

    KIT_BLOCK(0xB98EB6, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA2, 0x8E, 0xA2, 0x8E, 0x9C, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x9C, 0xA9, 0x8D, 0x9C, 0x9C, 0xA9, 0x8D, 0x22}));
    kit_sep(cpu, 0x20);                          // $B9:8EB6  SEP #$20
    kit_ldx16<kNoFlags>(cpu, 0x0F02);            // $B9:8EB8  LDX #$0F02
    kit_wr16(cpu, kit_abs(cpu, 0x4310), cpu->x); // $B9:8EBB  STX $4310
    kit_ldx16(cpu, 0x0687);                      // $B9:8EBE  LDX #$0687
    kit_wr16(cpu, kit_abs(cpu, 0x4312), cpu->x); // $B9:8EC1  STX $4312
    kit_wr8(cpu, kit_abs(cpu, 0x4314), 0);       // $B9:8EC4  STZ $4314
    kit_wr8(cpu, kit_abs(cpu, 0x4317), 0);       // $B9:8EC7  STZ $4317
    kit_rep(cpu, 0x20);                          // $B9:8ECA  REP #$20
    kit_lda16<kNoFlags>(cpu, 0x007F);            // $B9:8ECC  LDA #$007F
    kit_wr16(cpu, kit_abs(cpu, 0x0687), cpu->a); // $B9:8ECF  STA $0687
    kit_wr16(cpu, kit_abs(cpu, 0x0688), 0);      // $B9:8ED2  STZ $0688
    kit_lda16<kNoFlags>(cpu, 0x0001);            // $B9:8ED5  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x068A), cpu->a); // $B9:8ED8  STA $068A
    kit_wr16(cpu, kit_abs(cpu, 0x068B), 0);      // $B9:8EDB  STZ $068B
    kit_wr16(cpu, kit_abs(cpu, 0x068D), 0);      // $B9:8EDE  STZ $068D
    kit_lda16(cpu, 0x0201);                      // $B9:8EE1  LDA #$0201
    kit_wr16(cpu, kit_abs(cpu, 0x1B03), cpu->a); // $B9:8EE4  STA $1B03
    KIT_JSL(lbl::CODE_B9AD17, 0xB98EE7);         // $B9:8EE7  JSL $B9:AD17

    KIT_BLOCK(0xB98EEB, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB98EEB);                           // $B9:8EEB  RTL
}
