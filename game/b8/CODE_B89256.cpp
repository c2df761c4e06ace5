// The player switch (CODE_B89283) with the four map-screen words from
// WRAM $7E:FBFC on kept across it: pushed before, written back after,
// whether or not the players switched.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instructions.
//
// free bytes: none
// stated at: $B8:926A block
// stated at: $B8:926E block
// stated at: $B8:9282 RTL
//
// precision: reconstructed
//
//   $B8:9256  AF FC FB 7E  LDA $7E:FBFC
//   $B8:925A  48           PHA
//   $B8:925B  AF FE FB 7E  LDA $7E:FBFE
//   $B8:925F  48           PHA
//   $B8:9260  AF 00 FC 7E  LDA $7E:FC00
//   $B8:9264  48           PHA
//   $B8:9265  AF 02 FC 7E  LDA $7E:FC02
//   $B8:9269  48           PHA
//   $B8:926A  22 83 92 B8  JSL $B8:9283  // block
//   $B8:926E  68           PLA
//   $B8:926F  8F 02 FC 7E  STA $7E:FC02
//   $B8:9273  68           PLA
//   $B8:9274  8F 00 FC 7E  STA $7E:FC00
//   $B8:9278  68           PLA
//   $B8:9279  8F FE FB 7E  STA $7E:FBFE
//   $B8:927D  68           PLA
//   $B8:927E  8F FC FB 7E  STA $7E:FBFC
//   $B8:9282  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B89256_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B89256_M0X0", 0xB89256);

    KIT_BLOCK(0xB89256, kit_cycles(kW16, kW16, {0xAF, 0x48, 0xAF, 0x48, 0xAF, 0x48, 0xAF, 0x48}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7EFBFC))); // $B8:9256  LDA $7E:FBFC
    kit_pha16(cpu);                                                   // $B8:925A  PHA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7EFBFE))); // $B8:925B  LDA $7E:FBFE
    kit_pha16(cpu);                                                   // $B8:925F  PHA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7EFC00))); // $B8:9260  LDA $7E:FC00
    kit_pha16(cpu);                                                   // $B8:9264  PHA
    kit_lda16(cpu, kit_rd16(cpu, kit_long(cpu, 0x7EFC02)));           // $B8:9265  LDA $7E:FC02
    kit_pha16(cpu);                                                   // $B8:9269  PHA

    KIT_BLOCK(0xB8926A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B89283, 0xB8926A);                              // $B8:926A  JSL $B8:9283

    KIT_BLOCK(0xB8926E, kit_cycles(kW16, kW16, {0x68, 0x8F, 0x68, 0x8F, 0x68, 0x8F, 0x68, 0x8F, 0x6B}));
    kit_pla16<kNoFlags>(cpu);                                         // $B8:926E  PLA
    kit_wr16(cpu, kit_long(cpu, 0x7EFC02), cpu->a);                   // $B8:926F  STA $7E:FC02
    kit_pla16<kNoFlags>(cpu);                                         // $B8:9273  PLA
    kit_wr16(cpu, kit_long(cpu, 0x7EFC00), cpu->a);                   // $B8:9274  STA $7E:FC00
    kit_pla16<kNoFlags>(cpu);                                         // $B8:9278  PLA
    kit_wr16(cpu, kit_long(cpu, 0x7EFBFE), cpu->a);                   // $B8:9279  STA $7E:FBFE
    kit_pla16(cpu);                                                   // $B8:927D  PLA
    kit_wr16(cpu, kit_long(cpu, 0x7EFBFC), cpu->a);                   // $B8:927E  STA $7E:FBFC
    KIT_RTL(0xB89282);                                                // $B8:9282  RTL
}
