// Stops the hero in slot X horizontally and starts animation $60 on it:
// CurrentSpriteSlot and HeroIndex are pushed, pointed at that hero (slot X,
// hero index X - 2) for Player_SetAnimation, and pulled back afterwards. A
// non-zero count from Player_SetAnimation leaves the two words pushed and
// pointed at the hero (the unwind restores S).
//
// free bytes: $BF:9AFF $BF:9B05 $BF:9B17 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:9B02 $BF:9B0A $BF:9B14 $84 direct page, not absolute $0084 (shortest)
// stated at: $BF:9B0F JSL Player_SetAnimation
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; the call site $9B0F, the
// resume point $9B13 and the next label at $9B1A fix the lengths. The
// eleven bytes from $9AFF to $9B0A could also be two PEI and a
// TXA/SEC/SBC; the loads and pushes here match the X - 2 of CODE_BF9B1A.
//
//   $BF:9AFC  9E 89 0E     STZ $0E89,X
//   $BF:9AFF  A5 82        LDA $82
//   $BF:9B01  48           PHA
//   $BF:9B02  A5 84        LDA $84
//   $BF:9B04  48           PHA
//   $BF:9B05  86 82        STX $82
//   $BF:9B07  8A           TXA
//   $BF:9B08  3A           DEC A
//   $BF:9B09  3A           DEC A
//   $BF:9B0A  85 84        STA $84
//   $BF:9B0C  A9 60 00     LDA #$0060
//   $BF:9B0F  22 A4 80 BE  JSL $BE:80A4
//   $BF:9B13  68           PLA
//   $BF:9B14  85 84        STA $84
//   $BF:9B16  68           PLA
//   $BF:9B17  85 82        STA $82
//   $BF:9B19  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9AFC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9AFC_M0X0", 0xBF9AFC);

    KIT_BLOCK(0xBF9AFC, kit_cycles(kW16, kW16, {0x9E, 0xA5, 0x48, 0xA5, 0x48, 0x86, 0x8A, 0x3A, 0x3A, 0x85, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $BF:9AFC  STZ $0E89,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9AFC, 0x82))); // $BF:9AFF  LDA $82
    kit_pha16(cpu);                                                      // $BF:9B01  PHA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9AFC, 0x84))); // $BF:9B02  LDA $84
    kit_pha16(cpu);                                                      // $BF:9B04  PHA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF9AFC, 0x82), cpu->x);                // $BF:9B05  STX $82
    kit_txa16<kNoFlags>(cpu);                                            // $BF:9B07  TXA
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:9B08  DEC A
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:9B09  DEC A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF9AFC, 0x84), cpu->a);                // $BF:9B0A  STA $84
    kit_lda16(cpu, 0x0060);                                              // $BF:9B0C  LDA #$0060
    KIT_JSL(lbl::Player_SetAnimation, 0xBF9B0F);                         // $BF:9B0F  JSL $BE:80A4

    KIT_BLOCK(0xBF9B13, kit_cycles(kW16, kW16, {0x68, 0x85, 0x68, 0x85, 0x60}));
    kit_pla16<kNoFlags>(cpu);                                            // $BF:9B13  PLA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF9B13, 0x84), cpu->a);                // $BF:9B14  STA $84
    kit_pla16(cpu);                                                      // $BF:9B16  PLA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF9B13, 0x82), cpu->a);                // $BF:9B17  STA $82
    KIT_RTS(0xBF9B19);                                                   // $BF:9B19  RTS
}
