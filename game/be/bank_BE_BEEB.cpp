// Script callback: state word $1029,X = $16, then SpritePassFlags ($1929) =
// 1, the whole word (the camera stays where it is).
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes the length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:BEEB  A9 16 00     LDA #$0016
//   $BE:BEEE  9D 29 10     STA $1029,X
//   $BE:BEF1  A9 01 00     LDA #$0001
//   $BE:BEF4  8D 29 19     STA $1929
//   $BE:BEF7  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_BEEB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_BEEB_M0X0", 0xBEBEEB);

    KIT_BLOCK(0xBEBEEB, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x8D, 0x6B}));
    kit_lda16<kNoFlags>(cpu, 0x0016);              // $BE:BEEB  LDA #$0016
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a); // $BE:BEEE  STA $1029,X
    kit_lda16(cpu, 0x0001);                        // $BE:BEF1  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);   // $BE:BEF4  STA $1929
    KIT_RTL(0xBEBEF7);                             // $BE:BEF7  RTL
}
