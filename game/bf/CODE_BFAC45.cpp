// Ledge test of a slowly walking hero: carry set when the sprite in
// CurrentSpriteSlot is not rising, its X speed is below $0110 either way, it
// stood on the ground this frame and the last (collision flags AND $1111 =
// $0101), and the surface 15 pixels ahead (behind when bit 14 of its
// attributes is set) lies 48 to $7FFF pixels below its Y position.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instructions.
//
// free bytes: $BF:AC45 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:AC79 $BF:AC7F $76 direct page, not absolute $0076 (shortest)
// stated at: $BF:AC45 block
// stated at: $BF:AC4D block
// stated at: $BF:AC52 block
// stated at: $BF:AC56 block
// stated at: $BF:AC5B block
// stated at: $BF:AC66 block
// stated at: $BF:AC6E block
// stated at: $BF:AC71 block
// stated at: $BF:AC75 JSL CODE_818003
// stated at: $BF:AC79 block
// stated at: $BF:AC83 block
// stated at: $BF:AC88 block
// stated at: $BF:AC89 RTL
// stated at: $BF:AC8A block
// stated at: $BF:AC8B RTL
//
// precision: reconstructed
//
//   $BF:AC45  A6 82        LDX $82
//   $BF:AC47  BD F1 0E     LDA $0EF1,X
//   $BF:AC4A  3A           DEC A
//   $BF:AC4B  10 3D        BPL $AC8A
//   $BF:AC4D  BD 89 0E     LDA $0E89,X
//   $BF:AC50  10 04        BPL $AC56
//   $BF:AC52  49 FF FF     EOR #$FFFF
//   $BF:AC55  1A           INC A
//   $BF:AC56  C9 10 01     CMP #$0110
//   $BF:AC59  10 2F        BPL $AC8A
//   $BF:AC5B  BD A5 12     LDA $12A5,X
//   $BF:AC5E  29 11 11     AND #$1111
//   $BF:AC61  C9 01 01     CMP #$0101
//   $BF:AC64  D0 24        BNE $AC8A
//   $BF:AC66  A9 0F 00     LDA #$000F
//   $BF:AC69  3C 69 0C     BIT $0C69,X
//   $BF:AC6C  50 03        BVC $AC71
//   $BF:AC6E  A9 F1 FF     LDA #$FFF1
//   $BF:AC71  18           CLC
//   $BF:AC72  7D 19 0B     ADC $0B19,X
//   $BF:AC75  22 03 80 81  JSL $81:8003
//   $BF:AC79  85 76        STA $76
//   $BF:AC7B  BD C1 0B     LDA $0BC1,X
//   $BF:AC7E  38           SEC
//   $BF:AC7F  E5 76        SBC $76
//   $BF:AC81  30 07        BMI $AC8A
//   $BF:AC83  C9 30 00     CMP #$0030
//   $BF:AC86  30 02        BMI $AC8A
//   $BF:AC88  38           SEC
//   $BF:AC89  6B           RTL
//   $BF:AC8A  18           CLC
//   $BF:AC8B  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFAC45_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFAC45_M0X0", 0xBFAC45);

    KIT_BLOCK(0xBFAC45, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x3A, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAC45, 0x82))); // $BF:AC45  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAC45, 0x0EF1))); // $BF:AC47  LDA $0EF1,X
    kit_dec_a16(cpu);                                                    // $BF:AC4A  DEC A
    if (kit_branch(cpu, 0xBFAC45, !cpu->flag_n)) goto block_AC8A;        // $BF:AC4B  BPL $AC8A

    KIT_BLOCK(0xBFAC4D, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAC4D, 0x0E89))); // $BF:AC4D  LDA $0E89,X
    if (kit_branch(cpu, 0xBFAC4D, !cpu->flag_n)) goto block_AC56;        // $BF:AC50  BPL $AC56

    KIT_BLOCK(0xBFAC52, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:AC52  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:AC55  INC A

block_AC56:
    KIT_BLOCK(0xBFAC56, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x0110);                             // $BF:AC56  CMP #$0110
    if (kit_branch(cpu, 0xBFAC56, !cpu->flag_n)) goto block_AC8A;        // $BF:AC59  BPL $AC8A

    KIT_BLOCK(0xBFAC5B, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAC5B, 0x12A5))); // $BF:AC5B  LDA $12A5,X
    kit_and16<kNoFlags>(cpu, 0x1111);                                    // $BF:AC5E  AND #$1111
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x0101);                             // $BF:AC61  CMP #$0101
    if (kit_branch(cpu, 0xBFAC5B, !cpu->flag_z)) goto block_AC8A;        // $BF:AC64  BNE $AC8A

    KIT_BLOCK(0xBFAC66, kit_cycles(kW16, kW16, {0xA9, 0x3C, 0x50}));
    kit_lda16<kNoFlags>(cpu, 0x000F);                                    // $BF:AC66  LDA #$000F
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAC66, 0x0C69))); // $BF:AC69  BIT $0C69,X
    if (kit_branch(cpu, 0xBFAC66, !cpu->flag_v)) goto block_AC71;        // $BF:AC6C  BVC $AC71

    KIT_BLOCK(0xBFAC6E, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0xFFF1);                                    // $BF:AC6E  LDA #$FFF1

block_AC71:
    KIT_BLOCK(0xBFAC71, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x22}));
    kit_clc(cpu);                                                        // $BF:AC71  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAC71, 0x0B19)));  // $BF:AC72  ADC $0B19,X
    KIT_JSL(lbl::CODE_818003, 0xBFAC75);                                 // $BF:AC75  JSL $81:8003

    KIT_BLOCK(0xBFAC79, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x38, 0xE5, 0x30}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFAC79, 0x76), cpu->a);                // $BF:AC79  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAC79, 0x0BC1))); // $BF:AC7B  LDA $0BC1,X
    kit_sec(cpu);                                                        // $BF:AC7E  SEC
    kit_sbc16<kFlagN | kFlagV | kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAC79, 0x76))); // $BF:AC7F  SBC $76
    if (kit_branch(cpu, 0xBFAC79, cpu->flag_n)) goto block_AC8A;         // $BF:AC81  BMI $AC8A

    KIT_BLOCK(0xBFAC83, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x0030);                             // $BF:AC83  CMP #$0030
    if (kit_branch(cpu, 0xBFAC83, cpu->flag_n)) goto block_AC8A;         // $BF:AC86  BMI $AC8A

    KIT_BLOCK(0xBFAC88, kit_cycles(kW16, kW16, {0x38, 0x6B}));
    kit_sec(cpu);                                                        // $BF:AC88  SEC
    KIT_RTL(0xBFAC89);                                                   // $BF:AC89  RTL

block_AC8A:
    KIT_BLOCK(0xBFAC8A, kit_cycles(kW16, kW16, {0x18, 0x6B}));
    kit_clc(cpu);                                                        // $BF:AC8A  CLC
    KIT_RTL(0xBFAC8B);                                                   // $BF:AC8B  RTL
}
