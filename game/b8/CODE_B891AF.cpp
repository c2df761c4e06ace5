// The save-RAM signature writer: copies the eight SramSignatureTable bytes
// from 4 x SramSignatureIndex on (entry 0, 1 or 2 for 0, 2 or 4) into save
// RAM $B0:6000-$B0:6007, with the data bank $B8 meanwhile.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instructions.
//
// free bytes: none
// stated at: $B8:91B1 block
// stated at: $B8:91D8 block
// stated at: $B8:91D9 RTL
//
// precision: reconstructed
//
//   $B8:91AF  8B           PHB
//   $B8:91B0  4B           PHK
//   $B8:91B1  AB           PLB  // block
//   $B8:91B2  AD 67 05     LDA $0567
//   $B8:91B5  0A           ASL A
//   $B8:91B6  0A           ASL A
//   $B8:91B7  AA           TAX
//   $B8:91B8  BF DA 91 B8  LDA $B8:91DA,X
//   $B8:91BC  8F 00 60 B0  STA $B0:6000
//   $B8:91C0  BF DC 91 B8  LDA $B8:91DC,X
//   $B8:91C4  8F 02 60 B0  STA $B0:6002
//   $B8:91C8  BF DE 91 B8  LDA $B8:91DE,X
//   $B8:91CC  8F 04 60 B0  STA $B0:6004
//   $B8:91D0  BF E0 91 B8  LDA $B8:91E0,X
//   $B8:91D4  8F 06 60 B0  STA $B0:6006
//   $B8:91D8  AB           PLB  // block
//   $B8:91D9  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B891AF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B891AF_M0X0", 0xB891AF);

    KIT_BLOCK(0xB891AF, kit_cycles(kW16, kW16, {0x8B, 0x4B}));
    kit_phb(cpu);                                                       // $B8:91AF  PHB
    kit_phk(cpu);                                                       // $B8:91B0  PHK

    KIT_BLOCK(0xB891B1, kit_cycles(kW16, kW16, {0xAB, 0xAD, 0x0A, 0x0A, 0xAA, 0xBF, 0x8F, 0xBF, 0x8F, 0xBF, 0x8F, 0xBF, 0x8F}));
    kit_plb<kNoFlags>(cpu);                                             // $B8:91B1  PLB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0567)));      // $B8:91B2  LDA $0567
    kit_asl_a16<kNoFlags>(cpu);                                         // $B8:91B5  ASL A
    kit_asl_a16<kFlagC>(cpu);                                           // $B8:91B6  ASL A
    kit_tax16<kNoFlags>(cpu);                                           // $B8:91B7  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB891DA))); // $B8:91B8  LDA $B8:91DA,X
    kit_wr16(cpu, kit_long(cpu, 0xB06000), cpu->a);                     // $B8:91BC  STA $B0:6000
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB891DC))); // $B8:91C0  LDA $B8:91DC,X
    kit_wr16(cpu, kit_long(cpu, 0xB06002), cpu->a);                     // $B8:91C4  STA $B0:6002
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB891DE))); // $B8:91C8  LDA $B8:91DE,X
    kit_wr16(cpu, kit_long(cpu, 0xB06004), cpu->a);                     // $B8:91CC  STA $B0:6004
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB891E0))); // $B8:91D0  LDA $B8:91E0,X
    kit_wr16(cpu, kit_long(cpu, 0xB06006), cpu->a);                     // $B8:91D4  STA $B0:6006

    KIT_BLOCK(0xB891D8, kit_cycles(kW16, kW16, {0xAB, 0x6B}));
    kit_plb(cpu);                                                       // $B8:91D8  PLB
    KIT_RTL(0xB891D9);                                                  // $B8:91D9  RTL
}
