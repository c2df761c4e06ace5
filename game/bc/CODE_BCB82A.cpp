// Restarts the partner's follow path (CODE_BCB872) and appends again the
// entry that was the newest before the restart (saved on the stack), at the
// new write index, which then becomes $22. The bytes are reconstructed from
// the routine's steps.
//
// free bytes: none
// stated at: $BC:B82A block
// stated at: $BC:B843 JSL $BC:B872
// stated at: $BC:B847 block
// stated at: $BC:B863 RTL
//
// precision: reconstructed
//
//   $BC:B82A  AD 13 18     LDA $1813
//   $BC:B82D  3A           DEC A
//   $BC:B82E  3A           DEC A
//   $BC:B82F  29 3F 00     AND #$003F
//   $BC:B832  AA           TAX
//   $BC:B833  BD 15 18     LDA $1815,X
//   $BC:B836  48           PHA
//   $BC:B837  BD 55 18     LDA $1855,X
//   $BC:B83A  48           PHA
//   $BC:B83B  BD 95 18     LDA $1895,X
//   $BC:B83E  48           PHA
//   $BC:B83F  BD D5 18     LDA $18D5,X
//   $BC:B842  48           PHA
//   $BC:B843  22 72 B8 BC  JSL $BC:B872
//   $BC:B847  AE 13 18     LDX $1813
//   $BC:B84A  68           PLA
//   $BC:B84B  9D D5 18     STA $18D5,X
//   $BC:B84E  68           PLA
//   $BC:B84F  9D 95 18     STA $1895,X
//   $BC:B852  68           PLA
//   $BC:B853  9D 55 18     STA $1855,X
//   $BC:B856  68           PLA
//   $BC:B857  9D 15 18     STA $1815,X
//   $BC:B85A  8A           TXA
//   $BC:B85B  1A           INC A
//   $BC:B85C  1A           INC A
//   $BC:B85D  29 3F 00     AND #$003F
//   $BC:B860  8D 13 18     STA $1813
//   $BC:B863  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB82A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB82A_M0X0", 0xBCB82A);

    KIT_BLOCK(0xBCB82A, kit_cycles(kW16, kW16, {0xAD, 0x3A, 0x3A, 0x29, 0xAA, 0xBD, 0x48, 0xBD, 0x48, 0xBD, 0x48, 0xBD, 0x48, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1813)));       // $BC:B82A  LDA $1813
    kit_dec_a16<kNoFlags>(cpu);                                          // $BC:B82D  DEC A
    kit_dec_a16<kNoFlags>(cpu);                                          // $BC:B82E  DEC A
    kit_and16<kNoFlags>(cpu, 0x003F);                                    // $BC:B82F  AND #$003F
    kit_tax16<kNoFlags>(cpu);                                            // $BC:B832  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCB82A, 0x1815))); // $BC:B833  LDA $1815,X
    kit_pha16(cpu);                                                      // $BC:B836  PHA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCB82A, 0x1855))); // $BC:B837  LDA $1855,X
    kit_pha16(cpu);                                                      // $BC:B83A  PHA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCB82A, 0x1895))); // $BC:B83B  LDA $1895,X
    kit_pha16(cpu);                                                      // $BC:B83E  PHA
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCB82A, 0x18D5)));  // $BC:B83F  LDA $18D5,X
    kit_pha16(cpu);                                                      // $BC:B842  PHA
    KIT_JSL(lbl::CODE_BCB872, 0xBCB843);                                 // $BC:B843  JSL $BC:B872

    KIT_BLOCK(0xBCB847, kit_cycles(kW16, kW16, {0xAE, 0x68, 0x9D, 0x68, 0x9D, 0x68, 0x9D, 0x68, 0x9D, 0x8A, 0x1A, 0x1A, 0x29, 0x8D, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1813)));       // $BC:B847  LDX $1813
    kit_pla16<kNoFlags>(cpu);                                            // $BC:B84A  PLA
    kit_wr16(cpu, kit_abs_x(cpu, 0x18D5), cpu->a);                       // $BC:B84B  STA $18D5,X
    kit_pla16<kNoFlags>(cpu);                                            // $BC:B84E  PLA
    kit_wr16(cpu, kit_abs_x(cpu, 0x1895), cpu->a);                       // $BC:B84F  STA $1895,X
    kit_pla16<kNoFlags>(cpu);                                            // $BC:B852  PLA
    kit_wr16(cpu, kit_abs_x(cpu, 0x1855), cpu->a);                       // $BC:B853  STA $1855,X
    kit_pla16<kNoFlags>(cpu);                                            // $BC:B856  PLA
    kit_wr16(cpu, kit_abs_x(cpu, 0x1815), cpu->a);                       // $BC:B857  STA $1815,X
    kit_txa16<kNoFlags>(cpu);                                            // $BC:B85A  TXA
    kit_inc_a16<kNoFlags>(cpu);                                          // $BC:B85B  INC A
    kit_inc_a16<kNoFlags>(cpu);                                          // $BC:B85C  INC A
    kit_and16(cpu, 0x003F);                                              // $BC:B85D  AND #$003F
    kit_wr16(cpu, kit_abs(cpu, 0x1813), cpu->a);                         // $BC:B860  STA $1813
    KIT_RTL(0xBCB863);                                                   // $BC:B863  RTL
}
