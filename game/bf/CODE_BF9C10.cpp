// Waiting state held below the view: clears the hero's Y speed, toggles
// bit 2 of its x position, pins its y at $FE00 and leaves the level
// through CODE_BF9288 once the screen brightness has reached 0. Entered by
// the hero state dispatcher's tail jump; its RTL returns into the sprite
// pass.
//
// free bytes: $BF:9C10 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:9C10 block
// stated at: $BF:9C24 JSR CODE_BF9288
// stated at: $BF:9C27 block
// stated at: $BF:9C27 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its call site ($9C24) and
// return at $9C27 fix the total length; the split between the stores
// follows the other states' forms.
//
//   $BF:9C10  A6 82        LDX $82
//   $BF:9C12  9E F1 0E     STZ $0EF1,X
//   $BF:9C15  BD 19 0B     LDA $0B19,X
//   $BF:9C18  49 04 00     EOR #$0004
//   $BF:9C1B  9D 19 0B     STA $0B19,X
//   $BF:9C1E  A9 00 FE     LDA #$FE00
//   $BF:9C21  9D C1 0B     STA $0BC1,X
//   $BF:9C24  20 88 92     JSR $9288
//   $BF:9C27  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9C10_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9C10_M0X0", 0xBF9C10);

    KIT_BLOCK(0xBF9C10, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0xBD, 0x49, 0x9D, 0xA9, 0x9D, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9C10, 0x82))); // $BF:9C10  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $BF:9C12  STZ $0EF1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9C10, 0x0B19))); // $BF:9C15  LDA $0B19,X
    kit_eor16<kNoFlags>(cpu, 0x0004);                                    // $BF:9C18  EOR #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:9C1B  STA $0B19,X
    kit_lda16(cpu, 0xFE00);                                              // $BF:9C1E  LDA #$FE00
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:9C21  STA $0BC1,X
    KIT_JSR(lbl::CODE_BF9288, 0xBF9C24);                                 // $BF:9C24  JSR $9288

    KIT_BLOCK(0xBF9C27, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9C27);                                                   // $BF:9C27  RTL
}
