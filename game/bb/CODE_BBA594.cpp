// Walk of the overlap search: from the slot before $88 down to 2, the first
// used slot other than $B6 whose class bits share a bit with $B8 and whose box
// (from its frame's hitbox record) overlaps the caller box $A6-$AC. Carry set,
// $88 = X = the slot and its box in $AE-$B4 on a hit; carry clear and $88 = 0
// otherwise. A cursor that is odd or 0 on entry walks on through the bus until
// the frame watchdog ends it, as the console code never stops either.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BB:A594-$A624 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BB:A594  8B           PHB
//   $BB:A595  4B           PHK
//   $BB:A596  AB           PLB
//   $BB:A597  80 03        BRA $A59C
//   $BB:A599  AB           PLB
//   $BB:A59A  18           CLC
//   $BB:A59B  6B           RTL
//   $BB:A59C  C6 88        DEC $88
//   $BB:A59E  C6 88        DEC $88
//   $BB:A5A0  F0 F7        BEQ $A599
//   $BB:A5A2  A6 88        LDX $88
//   $BB:A5A4  BD 45 0D     LDA $0D45,X
//   $BB:A5A7  F0 F3        BEQ $A59C
//   $BB:A5A9  E4 B6        CPX $B6
//   $BB:A5AB  F0 EF        BEQ $A59C
//   $BB:A5AD  A5 B8        LDA $B8
//   $BB:A5AF  3D A1 11     AND $11A1,X
//   $BB:A5B2  F0 E8        BEQ $A59C
//   $BB:A5B4  BD 11 0D     LDA $0D11,X
//   $BB:A5B7  4A           LSR A
//   $BB:A5B8  AA           TAX
//   $BB:A5B9  BF 00 80 BB  LDA $BB:8000,X
//   $BB:A5BD  A8           TAY
//   $BB:A5BE  A6 88        LDX $88
//   $BB:A5C0  3C 69 0C     BIT $0C69,X
//   $BB:A5C3  70 11        BVS $A5D6
//   $BB:A5C5  BD 19 0B     LDA $0B19,X
//   $BB:A5C8  18           CLC
//   $BB:A5C9  79 00 00     ADC $0000,Y
//   $BB:A5CC  85 AE        STA $AE
//   $BB:A5CE  18           CLC
//   $BB:A5CF  79 04 00     ADC $0004,Y
//   $BB:A5D2  85 B2        STA $B2
//   $BB:A5D4  80 0F        BRA $A5E5
//   $BB:A5D6  BD 19 0B     LDA $0B19,X
//   $BB:A5D9  38           SEC
//   $BB:A5DA  F9 00 00     SBC $0000,Y
//   $BB:A5DD  85 B2        STA $B2
//   $BB:A5DF  38           SEC
//   $BB:A5E0  F9 04 00     SBC $0004,Y
//   $BB:A5E3  85 AE        STA $AE
//   $BB:A5E5  A5 B2        LDA $B2
//   $BB:A5E7  C5 A6        CMP $A6
//   $BB:A5E9  30 B1        BMI $A59C
//   $BB:A5EB  A5 AA        LDA $AA
//   $BB:A5ED  C5 AE        CMP $AE
//   $BB:A5EF  30 AB        BMI $A59C
//   $BB:A5F1  3C 69 0C     BIT $0C69,X
//   $BB:A5F4  30 11        BMI $A607
//   $BB:A5F6  BD C1 0B     LDA $0BC1,X
//   $BB:A5F9  38           SEC
//   $BB:A5FA  F9 02 00     SBC $0002,Y
//   $BB:A5FD  85 B0        STA $B0
//   $BB:A5FF  38           SEC
//   $BB:A600  F9 06 00     SBC $0006,Y
//   $BB:A603  85 B4        STA $B4
//   $BB:A605  80 0F        BRA $A616
//   $BB:A607  BD C1 0B     LDA $0BC1,X
//   $BB:A60A  18           CLC
//   $BB:A60B  79 02 00     ADC $0002,Y
//   $BB:A60E  85 B4        STA $B4
//   $BB:A610  18           CLC
//   $BB:A611  79 06 00     ADC $0006,Y
//   $BB:A614  85 B0        STA $B0
//   $BB:A616  A5 B0        LDA $B0
//   $BB:A618  C5 AC        CMP $AC
//   $BB:A61A  30 80        BMI $A59C
//   $BB:A61C  A5 A8        LDA $A8
//   $BB:A61E  C5 B4        CMP $B4
//   $BB:A620  30 CD        BMI $A5EF
//   $BB:A622  AB           PLB
//   $BB:A623  38           SEC
//   $BB:A624  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BBA594_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BBA594_M0X0", 0xBBA594);

    KIT_BLOCK(0xBBA594, kit_cycles(kW16, kW16, {0x8B, 0x4B, 0xAB, 0x80}));
    kit_phb(cpu);                                                        // $BB:A594  PHB
    kit_phk(cpu);                                                        // $BB:A595  PHK
    kit_plb(cpu);                                                        // $BB:A596  PLB
    goto block_A59C;                                                     // $BB:A597  BRA $A59C

block_A599:
    KIT_BLOCK(0xBBA599, kit_cycles(kW16, kW16, {0xAB, 0x18, 0x6B}));
    kit_plb(cpu);                                                        // $BB:A599  PLB
    kit_clc(cpu);                                                        // $BB:A59A  CLC
    KIT_RTL(0xBBA59B);                                                   // $BB:A59B  RTL

block_A59C:
    KIT_BLOCK(0xBBA59C, kit_cycles(kW16, kW16, {0xC6, 0xC6, 0xF0}));
    kit_dec16<kNoFlags>(cpu, kit_dp_c(cpu, 0xBBA59C, 0x88));             // $BB:A59C  DEC $88
    kit_dec16<kFlagZ>(cpu, kit_dp_c(cpu, 0xBBA59C, 0x88));               // $BB:A59E  DEC $88
    if (kit_branch(cpu, 0xBBA59C, cpu->flag_z)) goto block_A599;         // $BB:A5A0  BEQ $A599

    KIT_BLOCK(0xBBA5A2, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA5A2, 0x88))); // $BB:A5A2  LDX $88
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA5A2, 0x0D45))); // $BB:A5A4  LDA $0D45,X
    if (kit_branch(cpu, 0xBBA5A2, cpu->flag_z)) goto block_A59C;         // $BB:A5A7  BEQ $A59C

    KIT_BLOCK(0xBBA5A9, kit_cycles(kW16, kW16, {0xE4, 0xF0}));
    kit_cpx16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA5A9, 0xB6))); // $BB:A5A9  CPX $B6
    if (kit_branch(cpu, 0xBBA5A9, cpu->flag_z)) goto block_A59C;         // $BB:A5AB  BEQ $A59C

    KIT_BLOCK(0xBBA5AD, kit_cycles(kW16, kW16, {0xA5, 0x3D, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA5AD, 0xB8))); // $BB:A5AD  LDA $B8
    kit_and16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA5AD, 0x11A1))); // $BB:A5AF  AND $11A1,X
    if (kit_branch(cpu, 0xBBA5AD, cpu->flag_z)) goto block_A59C;         // $BB:A5B2  BEQ $A59C

    KIT_BLOCK(0xBBA5B4, kit_cycles(kW16, kW16, {0xBD, 0x4A, 0xAA, 0xBF, 0xA8, 0xA6, 0x3C, 0x70}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA5B4, 0x0D11))); // $BB:A5B4  LDA $0D11,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:A5B7  LSR A
    kit_tax16<kNoFlags>(cpu);                                            // $BB:A5B8  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBB8000)));  // $BB:A5B9  LDA $BB:8000,X
    kit_tay16<kNoFlags>(cpu);                                            // $BB:A5BD  TAY
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA5B4, 0x88))); // $BB:A5BE  LDX $88
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA5B4, 0x0C69))); // $BB:A5C0  BIT $0C69,X
    if (kit_branch(cpu, 0xBBA5B4, cpu->flag_v)) goto block_A5D6;         // $BB:A5C3  BVS $A5D6

    KIT_BLOCK(0xBBA5C5, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x79, 0x85, 0x18, 0x79, 0x85, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA5C5, 0x0B19))); // $BB:A5C5  LDA $0B19,X
    kit_clc(cpu);                                                        // $BB:A5C8  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA5C5, 0x0000))); // $BB:A5C9  ADC $0000,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA5C5, 0xAE), cpu->a);                // $BB:A5CC  STA $AE
    kit_clc(cpu);                                                        // $BB:A5CE  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA5C5, 0x0004)));  // $BB:A5CF  ADC $0004,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA5C5, 0xB2), cpu->a);                // $BB:A5D2  STA $B2
    goto block_A5E5;                                                     // $BB:A5D4  BRA $A5E5

block_A5D6:
    KIT_BLOCK(0xBBA5D6, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xF9, 0x85, 0x38, 0xF9, 0x85}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA5D6, 0x0B19))); // $BB:A5D6  LDA $0B19,X
    kit_sec(cpu);                                                        // $BB:A5D9  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA5D6, 0x0000))); // $BB:A5DA  SBC $0000,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA5D6, 0xB2), cpu->a);                // $BB:A5DD  STA $B2
    kit_sec(cpu);                                                        // $BB:A5DF  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA5D6, 0x0004))); // $BB:A5E0  SBC $0004,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA5D6, 0xAE), cpu->a);                // $BB:A5E3  STA $AE

block_A5E5:
    KIT_BLOCK(0xBBA5E5, kit_cycles(kW16, kW16, {0xA5, 0xC5, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA5E5, 0xB2))); // $BB:A5E5  LDA $B2
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA5E5, 0xA6))); // $BB:A5E7  CMP $A6
    if (kit_branch(cpu, 0xBBA5E5, cpu->flag_n)) goto block_A59C;         // $BB:A5E9  BMI $A59C

    KIT_BLOCK(0xBBA5EB, kit_cycles(kW16, kW16, {0xA5, 0xC5}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA5EB, 0xAA))); // $BB:A5EB  LDA $AA
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA5EB, 0xAE))); // $BB:A5ED  CMP $AE

block_A5EF:
    KIT_BLOCK(0xBBA5EF, kit_cycles(kW16, kW16, {0x30}));
    if (kit_branch(cpu, 0xBBA5EF, cpu->flag_n)) goto block_A59C;         // $BB:A5EF  BMI $A59C

    KIT_BLOCK(0xBBA5F1, kit_cycles(kW16, kW16, {0x3C, 0x30}));
    kit_bit16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA5F1, 0x0C69))); // $BB:A5F1  BIT $0C69,X
    if (kit_branch(cpu, 0xBBA5F1, cpu->flag_n)) goto block_A607;         // $BB:A5F4  BMI $A607

    KIT_BLOCK(0xBBA5F6, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xF9, 0x85, 0x38, 0xF9, 0x85, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA5F6, 0x0BC1))); // $BB:A5F6  LDA $0BC1,X
    kit_sec(cpu);                                                        // $BB:A5F9  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA5F6, 0x0002))); // $BB:A5FA  SBC $0002,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA5F6, 0xB0), cpu->a);                // $BB:A5FD  STA $B0
    kit_sec(cpu);                                                        // $BB:A5FF  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA5F6, 0x0006)));  // $BB:A600  SBC $0006,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA5F6, 0xB4), cpu->a);                // $BB:A603  STA $B4
    goto block_A616;                                                     // $BB:A605  BRA $A616

block_A607:
    KIT_BLOCK(0xBBA607, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x79, 0x85, 0x18, 0x79, 0x85}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA607, 0x0BC1))); // $BB:A607  LDA $0BC1,X
    kit_clc(cpu);                                                        // $BB:A60A  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA607, 0x0002))); // $BB:A60B  ADC $0002,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA607, 0xB4), cpu->a);                // $BB:A60E  STA $B4
    kit_clc(cpu);                                                        // $BB:A610  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA607, 0x0006))); // $BB:A611  ADC $0006,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA607, 0xB0), cpu->a);                // $BB:A614  STA $B0

block_A616:
    KIT_BLOCK(0xBBA616, kit_cycles(kW16, kW16, {0xA5, 0xC5, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA616, 0xB0))); // $BB:A616  LDA $B0
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA616, 0xAC))); // $BB:A618  CMP $AC
    if (kit_branch(cpu, 0xBBA616, cpu->flag_n)) goto block_A59C;         // $BB:A61A  BMI $A59C

    KIT_BLOCK(0xBBA61C, kit_cycles(kW16, kW16, {0xA5, 0xC5, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA61C, 0xA8))); // $BB:A61C  LDA $A8
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA61C, 0xB4))); // $BB:A61E  CMP $B4
    if (kit_branch(cpu, 0xBBA61C, cpu->flag_n)) goto block_A5EF;         // $BB:A620  BMI $A5EF

    KIT_BLOCK(0xBBA622, kit_cycles(kW16, kW16, {0xAB, 0x38, 0x6B}));
    kit_plb(cpu);                                                        // $BB:A622  PLB
    kit_sec(cpu);                                                        // $BB:A623  SEC
    KIT_RTL(0xBBA624);                                                   // $BB:A624  RTL
}
