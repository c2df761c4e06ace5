// Walk of the overlap search with the caller's record (Y): from the slot
// before $88 down to 2, the first used slot other than $B6 whose class bits
// share a bit with $B8 and whose box, built with the record at Y, overlaps the
// caller box $A6-$AC. Carry set, $88 = X = the slot and its box in $AE-$B4 on a
// hit; carry clear and $88 = 0 otherwise. Entered again after a hit it resumes
// below the slot found. A cursor that is odd or 0 on entry walks on through
// the bus until the frame watchdog ends it, as the console code never stops.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BB:A66A-$A6EE the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BB:A66A  8B           PHB
//   $BB:A66B  4B           PHK
//   $BB:A66C  AB           PLB
//   $BB:A66D  80 03        BRA $A672
//   $BB:A66F  AB           PLB
//   $BB:A670  18           CLC
//   $BB:A671  6B           RTL
//   $BB:A672  C6 88        DEC $88
//   $BB:A674  C6 88        DEC $88
//   $BB:A676  F0 F7        BEQ $A66F
//   $BB:A678  A6 88        LDX $88
//   $BB:A67A  BD 45 0D     LDA $0D45,X
//   $BB:A67D  F0 F3        BEQ $A672
//   $BB:A67F  E4 B6        CPX $B6
//   $BB:A681  F0 EF        BEQ $A672
//   $BB:A683  A5 B8        LDA $B8
//   $BB:A685  3D A1 11     AND $11A1,X
//   $BB:A688  F0 E8        BEQ $A672
//   $BB:A68A  3C 69 0C     BIT $0C69,X
//   $BB:A68D  70 11        BVS $A6A0
//   $BB:A68F  BD 19 0B     LDA $0B19,X
//   $BB:A692  18           CLC
//   $BB:A693  79 00 00     ADC $0000,Y
//   $BB:A696  85 AE        STA $AE
//   $BB:A698  18           CLC
//   $BB:A699  79 04 00     ADC $0004,Y
//   $BB:A69C  85 B2        STA $B2
//   $BB:A69E  80 0F        BRA $A6AF
//   $BB:A6A0  BD 19 0B     LDA $0B19,X
//   $BB:A6A3  38           SEC
//   $BB:A6A4  F9 00 00     SBC $0000,Y
//   $BB:A6A7  85 B2        STA $B2
//   $BB:A6A9  38           SEC
//   $BB:A6AA  F9 04 00     SBC $0004,Y
//   $BB:A6AD  85 AE        STA $AE
//   $BB:A6AF  A5 B2        LDA $B2
//   $BB:A6B1  C5 A6        CMP $A6
//   $BB:A6B3  30 BD        BMI $A672
//   $BB:A6B5  A5 AA        LDA $AA
//   $BB:A6B7  C5 AE        CMP $AE
//   $BB:A6B9  30 B7        BMI $A672
//   $BB:A6BB  3C 69 0C     BIT $0C69,X
//   $BB:A6BE  30 11        BMI $A6D1
//   $BB:A6C0  BD C1 0B     LDA $0BC1,X
//   $BB:A6C3  38           SEC
//   $BB:A6C4  F9 02 00     SBC $0002,Y
//   $BB:A6C7  85 B0        STA $B0
//   $BB:A6C9  38           SEC
//   $BB:A6CA  F9 06 00     SBC $0006,Y
//   $BB:A6CD  85 B4        STA $B4
//   $BB:A6CF  80 0F        BRA $A6E0
//   $BB:A6D1  BD C1 0B     LDA $0BC1,X
//   $BB:A6D4  18           CLC
//   $BB:A6D5  79 02 00     ADC $0002,Y
//   $BB:A6D8  85 B4        STA $B4
//   $BB:A6DA  18           CLC
//   $BB:A6DB  79 06 00     ADC $0006,Y
//   $BB:A6DE  85 B0        STA $B0
//   $BB:A6E0  A5 B0        LDA $B0
//   $BB:A6E2  C5 AC        CMP $AC
//   $BB:A6E4  30 8C        BMI $A672
//   $BB:A6E6  A5 A8        LDA $A8
//   $BB:A6E8  C5 B4        CMP $B4
//   $BB:A6EA  30 CD        BMI $A6B9
//   $BB:A6EC  AB           PLB
//   $BB:A6ED  38           SEC
//   $BB:A6EE  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BBA66A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BBA66A_M0X0", 0xBBA66A);

    KIT_BLOCK(0xBBA66A, kit_cycles(kW16, kW16, {0x8B, 0x4B, 0xAB, 0x80}));
    kit_phb(cpu);                                                        // $BB:A66A  PHB
    kit_phk(cpu);                                                        // $BB:A66B  PHK
    kit_plb(cpu);                                                        // $BB:A66C  PLB
    goto block_A672;                                                     // $BB:A66D  BRA $A672

block_A66F:
    KIT_BLOCK(0xBBA66F, kit_cycles(kW16, kW16, {0xAB, 0x18, 0x6B}));
    kit_plb(cpu);                                                        // $BB:A66F  PLB
    kit_clc(cpu);                                                        // $BB:A670  CLC
    KIT_RTL(0xBBA671);                                                   // $BB:A671  RTL

block_A672:
    KIT_BLOCK(0xBBA672, kit_cycles(kW16, kW16, {0xC6, 0xC6, 0xF0}));
    kit_dec16<kNoFlags>(cpu, kit_dp_c(cpu, 0xBBA672, 0x88));             // $BB:A672  DEC $88
    kit_dec16<kFlagZ>(cpu, kit_dp_c(cpu, 0xBBA672, 0x88));               // $BB:A674  DEC $88
    if (kit_branch(cpu, 0xBBA672, cpu->flag_z)) goto block_A66F;         // $BB:A676  BEQ $A66F

    KIT_BLOCK(0xBBA678, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA678, 0x88))); // $BB:A678  LDX $88
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA678, 0x0D45))); // $BB:A67A  LDA $0D45,X
    if (kit_branch(cpu, 0xBBA678, cpu->flag_z)) goto block_A672;         // $BB:A67D  BEQ $A672

    KIT_BLOCK(0xBBA67F, kit_cycles(kW16, kW16, {0xE4, 0xF0}));
    kit_cpx16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA67F, 0xB6))); // $BB:A67F  CPX $B6
    if (kit_branch(cpu, 0xBBA67F, cpu->flag_z)) goto block_A672;         // $BB:A681  BEQ $A672

    KIT_BLOCK(0xBBA683, kit_cycles(kW16, kW16, {0xA5, 0x3D, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA683, 0xB8))); // $BB:A683  LDA $B8
    kit_and16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA683, 0x11A1))); // $BB:A685  AND $11A1,X
    if (kit_branch(cpu, 0xBBA683, cpu->flag_z)) goto block_A672;         // $BB:A688  BEQ $A672

    KIT_BLOCK(0xBBA68A, kit_cycles(kW16, kW16, {0x3C, 0x70}));
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA68A, 0x0C69))); // $BB:A68A  BIT $0C69,X
    if (kit_branch(cpu, 0xBBA68A, cpu->flag_v)) goto block_A6A0;         // $BB:A68D  BVS $A6A0

    KIT_BLOCK(0xBBA68F, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x79, 0x85, 0x18, 0x79, 0x85, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA68F, 0x0B19))); // $BB:A68F  LDA $0B19,X
    kit_clc(cpu);                                                        // $BB:A692  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA68F, 0x0000))); // $BB:A693  ADC $0000,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA68F, 0xAE), cpu->a);                // $BB:A696  STA $AE
    kit_clc(cpu);                                                        // $BB:A698  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA68F, 0x0004)));  // $BB:A699  ADC $0004,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA68F, 0xB2), cpu->a);                // $BB:A69C  STA $B2
    goto block_A6AF;                                                     // $BB:A69E  BRA $A6AF

block_A6A0:
    KIT_BLOCK(0xBBA6A0, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xF9, 0x85, 0x38, 0xF9, 0x85}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA6A0, 0x0B19))); // $BB:A6A0  LDA $0B19,X
    kit_sec(cpu);                                                        // $BB:A6A3  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA6A0, 0x0000))); // $BB:A6A4  SBC $0000,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA6A0, 0xB2), cpu->a);                // $BB:A6A7  STA $B2
    kit_sec(cpu);                                                        // $BB:A6A9  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA6A0, 0x0004))); // $BB:A6AA  SBC $0004,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA6A0, 0xAE), cpu->a);                // $BB:A6AD  STA $AE

block_A6AF:
    KIT_BLOCK(0xBBA6AF, kit_cycles(kW16, kW16, {0xA5, 0xC5, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA6AF, 0xB2))); // $BB:A6AF  LDA $B2
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA6AF, 0xA6))); // $BB:A6B1  CMP $A6
    if (kit_branch(cpu, 0xBBA6AF, cpu->flag_n)) goto block_A672;         // $BB:A6B3  BMI $A672

    KIT_BLOCK(0xBBA6B5, kit_cycles(kW16, kW16, {0xA5, 0xC5}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA6B5, 0xAA))); // $BB:A6B5  LDA $AA
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA6B5, 0xAE))); // $BB:A6B7  CMP $AE

block_A6B9:
    KIT_BLOCK(0xBBA6B9, kit_cycles(kW16, kW16, {0x30}));
    if (kit_branch(cpu, 0xBBA6B9, cpu->flag_n)) goto block_A672;         // $BB:A6B9  BMI $A672

    KIT_BLOCK(0xBBA6BB, kit_cycles(kW16, kW16, {0x3C, 0x30}));
    kit_bit16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA6BB, 0x0C69))); // $BB:A6BB  BIT $0C69,X
    if (kit_branch(cpu, 0xBBA6BB, cpu->flag_n)) goto block_A6D1;         // $BB:A6BE  BMI $A6D1

    KIT_BLOCK(0xBBA6C0, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xF9, 0x85, 0x38, 0xF9, 0x85, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA6C0, 0x0BC1))); // $BB:A6C0  LDA $0BC1,X
    kit_sec(cpu);                                                        // $BB:A6C3  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA6C0, 0x0002))); // $BB:A6C4  SBC $0002,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA6C0, 0xB0), cpu->a);                // $BB:A6C7  STA $B0
    kit_sec(cpu);                                                        // $BB:A6C9  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA6C0, 0x0006)));  // $BB:A6CA  SBC $0006,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA6C0, 0xB4), cpu->a);                // $BB:A6CD  STA $B4
    goto block_A6E0;                                                     // $BB:A6CF  BRA $A6E0

block_A6D1:
    KIT_BLOCK(0xBBA6D1, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x79, 0x85, 0x18, 0x79, 0x85}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA6D1, 0x0BC1))); // $BB:A6D1  LDA $0BC1,X
    kit_clc(cpu);                                                        // $BB:A6D4  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA6D1, 0x0002))); // $BB:A6D5  ADC $0002,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA6D1, 0xB4), cpu->a);                // $BB:A6D8  STA $B4
    kit_clc(cpu);                                                        // $BB:A6DA  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA6D1, 0x0006))); // $BB:A6DB  ADC $0006,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA6D1, 0xB0), cpu->a);                // $BB:A6DE  STA $B0

block_A6E0:
    KIT_BLOCK(0xBBA6E0, kit_cycles(kW16, kW16, {0xA5, 0xC5, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA6E0, 0xB0))); // $BB:A6E0  LDA $B0
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA6E0, 0xAC))); // $BB:A6E2  CMP $AC
    if (kit_branch(cpu, 0xBBA6E0, cpu->flag_n)) goto block_A672;         // $BB:A6E4  BMI $A672

    KIT_BLOCK(0xBBA6E6, kit_cycles(kW16, kW16, {0xA5, 0xC5, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA6E6, 0xA8))); // $BB:A6E6  LDA $A8
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA6E6, 0xB4))); // $BB:A6E8  CMP $B4
    if (kit_branch(cpu, 0xBBA6E6, cpu->flag_n)) goto block_A6B9;         // $BB:A6EA  BMI $A6B9

    KIT_BLOCK(0xBBA6EC, kit_cycles(kW16, kW16, {0xAB, 0x38, 0x6B}));
    kit_plb(cpu);                                                        // $BB:A6EC  PLB
    kit_sec(cpu);                                                        // $BB:A6ED  SEC
    KIT_RTL(0xBBA6EE);                                                   // $BB:A6EE  RTL
}
