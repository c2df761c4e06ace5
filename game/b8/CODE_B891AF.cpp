// The save-RAM signature writer: copies the eight SramSignatureTable bytes
// from 4 x SramSignatureIndex on (entry 0, 1 or 2 for 0, 2 or 4) into save
// RAM $B0:6000-$B0:6007, with the data bank $B8 meanwhile.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instructions.
//
// precision: instruction
//
//   $B8:91AF  8B           PHB
//   $B8:91B0  4B           PHK
//   $B8:91B1  AB           PLB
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
//   $B8:91D8  AB           PLB
//   $B8:91D9  6B           RTL
#include "recomp_labels.h"
#include "wram/effects_records.h"

int CODE_B891AF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B891AF_M0X0", 0xB891AF);

    KIT_BLOCK(0xB891AF, kit_cycles(kW16, kW16, {0x8B, 0x4B}));
    kit_phb(cpu); // PHB
    kit_phk(cpu); // PHK

    KIT_BLOCK(0xB891B1, kit_cycles(kW16, kW16, {0xAB, 0xAD, 0x0A, 0x0A, 0xAA}) +
                            4 * kit_cycles(kW16, kW16, {0xBF, 0x8F}));
    kit_plb(cpu);                                                         // PLB
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::SramSignatureIndex))); // LDA $0567
    kit_asl_a16(cpu);                                                     // ASL A
    kit_asl_a16(cpu);                                                     // ASL A
    kit_tax16(cpu);                                                       // TAX
    for (uint32_t k = 0; k < 8; k += 2) {                                 // LDA $B8:91DA+k,X; STA $B0:6000+k
        kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB891DA + k)));
        kit_wr16(cpu, 0xB06000 + k, cpu->a);
    }

    KIT_BLOCK(0xB891D8, kit_cycles(kW16, kW16, {0xAB, 0x6B}));
    kit_plb(cpu);      // PLB
    KIT_RTL(0xB891D9); // RTL
}
