// Far entry of the held-sprite release for the hero whose slot is in
// OtherSpriteSlot (dp $88): saves CurrentSpriteSlot and HeroIndex on the
// stack, makes that hero current (HeroIndex = slot - 2), runs the release
// (CODE_BFA260) and puts both words back. The minecart and the barrel
// cannon call it with the hero slot their contact test found.
//
// Bytes reconstructed from the routine's steps; the JSR's return address
// $A254 and the resume point $A255 fix the lengths. The four bytes from
// $A25C to the release at $A260 are not given by the steps and are left
// unlisted.
//
// free bytes: $BF:A244 $BF:A24C $BF:A259 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:A247 $BF:A250 $BF:A256 $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:A24A $88 direct page, not absolute $0088 (shortest)
// stated at: $BF:A252 JSR CODE_BFA260
// stated at: $BF:A255 PLA
//
// precision: reconstructed
//
//   $BF:A244  A5 82        LDA $82
//   $BF:A246  48           PHA
//   $BF:A247  A5 84        LDA $84
//   $BF:A249  48           PHA
//   $BF:A24A  A5 88        LDA $88
//   $BF:A24C  85 82        STA $82
//   $BF:A24E  3A           DEC A
//   $BF:A24F  3A           DEC A
//   $BF:A250  85 84        STA $84
//   $BF:A252  20 60 A2     JSR $A260
//   $BF:A255  68           PLA
//   $BF:A256  85 84        STA $84
//   $BF:A258  68           PLA
//   $BF:A259  85 82        STA $82
//   $BF:A25B  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFA244_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFA244_M0X0", 0xBFA244);

    KIT_BLOCK(0xBFA244, kit_cycles(kW16, kW16, {0xA5, 0x48, 0xA5, 0x48, 0xA5, 0x85, 0x3A, 0x3A, 0x85, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA244, 0x82))); // $BF:A244  LDA $82
    kit_pha16(cpu);                                                      // $BF:A246  PHA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA244, 0x84))); // $BF:A247  LDA $84
    kit_pha16(cpu);                                                      // $BF:A249  PHA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA244, 0x88))); // $BF:A24A  LDA $88
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFA244, 0x82), cpu->a);                // $BF:A24C  STA $82
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:A24E  DEC A
    kit_dec_a16(cpu);                                                    // $BF:A24F  DEC A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFA244, 0x84), cpu->a);                // $BF:A250  STA $84
    KIT_JSR(lbl::CODE_BFA260, 0xBFA252);                                 // $BF:A252  JSR $A260

    KIT_BLOCK(0xBFA255, kit_cycles(kW16, kW16, {0x68, 0x85, 0x68, 0x85, 0x6B}));
    kit_pla16<kNoFlags>(cpu);                                            // $BF:A255  PLA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFA255, 0x84), cpu->a);                // $BF:A256  STA $84
    kit_pla16(cpu);                                                      // $BF:A258  PLA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFA255, 0x82), cpu->a);                // $BF:A259  STA $82
    KIT_RTL(0xBFA25B);                                                   // $BF:A25B  RTL
}
