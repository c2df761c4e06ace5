// Horizontal step of a world-map sprite slot toward its target x (X = slot
// offset): a zero X speed $0E89,X returns at once (A = Y = 0, nothing
// written). Otherwise the speed, sign-extended (DP $6C, Y = 0 or $FFFF) and
// shifted left by 5 bits, is added to the 32-bit x {$0B19,X, fraction
// $0DB9,X}, the fraction stored at once; arrival is bit 15 of new x minus the
// target $0F25,X: set for a leftward speed, clear for a rightward one. On
// arrival the speed is cleared and the target taken as the new x. Returns A =
// the stored x, X unchanged; DP $4C is not touched.
//
// Bytes reconstructed from the routine's steps; the arrival test is this
// listing's own (the sign of the difference XOR the sign word $6C, into the
// carry). The bytes after $80:D15F up to the route table at $80:D189 are not
// fixed by the steps and are left unlisted.
// free bytes: $80:D127-$D12D BEQ to the RTS, BPL over LDY #$FFFF (shortest)
// free bytes: $80:D14B-$D155 PHA, SEC, SBC, EOR $6C, ASL A, PLA, BCS for the arrival test (shortest)
//
// precision: reconstructed
//
//   $80:D121  A0 00 00     LDY #$0000
//   $80:D124  BD 89 0E     LDA $0E89,X
//   $80:D127  F0 36        BEQ $D15F
//   $80:D129  10 03        BPL $D12E
//   $80:D12B  A0 FF FF     LDY #$FFFF
//   $80:D12E  84 6C        STY $6C
//   $80:D130  0A           ASL A
//   $80:D131  26 6C        ROL $6C
//   $80:D133  0A           ASL A
//   $80:D134  26 6C        ROL $6C
//   $80:D136  0A           ASL A
//   $80:D137  26 6C        ROL $6C
//   $80:D139  0A           ASL A
//   $80:D13A  26 6C        ROL $6C
//   $80:D13C  0A           ASL A
//   $80:D13D  26 6C        ROL $6C
//   $80:D13F  18           CLC
//   $80:D140  7D B9 0D     ADC $0DB9,X
//   $80:D143  9D B9 0D     STA $0DB9,X
//   $80:D146  BD 19 0B     LDA $0B19,X
//   $80:D149  65 6C        ADC $6C
//   $80:D14B  48           PHA
//   $80:D14C  38           SEC
//   $80:D14D  FD 25 0F     SBC $0F25,X
//   $80:D150  45 6C        EOR $6C
//   $80:D152  0A           ASL A
//   $80:D153  68           PLA
//   $80:D154  B0 06        BCS $D15C
//   $80:D156  9E 89 0E     STZ $0E89,X
//   $80:D159  BD 25 0F     LDA $0F25,X
//   $80:D15C  9D 19 0B     STA $0B19,X
//   $80:D15F  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80D121_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80D121_M0X0", 0x80D121);

    KIT_BLOCK(0x80D121, kit_cycles(kW16, kW16, {0xA0, 0xBD, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $80:D121  LDY #$0000
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80D121, 0x0E89)));  // $80:D124  LDA $0E89,X
    if (kit_branch(cpu, 0x80D121, cpu->flag_z)) goto block_D15F;         // $80:D127  BEQ $D15F

    KIT_BLOCK(0x80D129, kit_cycles(kW16, kW16, {0x10}));
    if (kit_branch(cpu, 0x80D129, !cpu->flag_n)) goto block_D12E;        // $80:D129  BPL $D12E

    KIT_BLOCK(0x80D12B, kit_cycles(kW16, kW16, {0xA0}));
    kit_ldy16<kNoFlags>(cpu, 0xFFFF);                                    // $80:D12B  LDY #$FFFF

block_D12E:
    KIT_BLOCK(0x80D12E, kit_cycles(kW16, kW16, {0x84, 0x0A, 0x26, 0x0A, 0x26, 0x0A, 0x26, 0x0A, 0x26, 0x0A, 0x26, 0x18, 0x7D, 0x9D, 0xBD, 0x65, 0x48, 0x38, 0xFD, 0x45, 0x0A, 0x68, 0xB0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80D12E, 0x6C), cpu->y);                // $80:D12E  STY $6C
    kit_asl_a16<kFlagC>(cpu);                                            // $80:D130  ASL A
    kit_rol16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80D12E, 0x6C));             // $80:D131  ROL $6C
    kit_asl_a16<kFlagC>(cpu);                                            // $80:D133  ASL A
    kit_rol16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80D12E, 0x6C));             // $80:D134  ROL $6C
    kit_asl_a16<kFlagC>(cpu);                                            // $80:D136  ASL A
    kit_rol16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80D12E, 0x6C));             // $80:D137  ROL $6C
    kit_asl_a16<kFlagC>(cpu);                                            // $80:D139  ASL A
    kit_rol16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80D12E, 0x6C));             // $80:D13A  ROL $6C
    kit_asl_a16<kFlagC>(cpu);                                            // $80:D13C  ASL A
    kit_rol16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80D12E, 0x6C));             // $80:D13D  ROL $6C
    kit_clc(cpu);                                                        // $80:D13F  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80D12E, 0x0DB9))); // $80:D140  ADC $0DB9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0DB9), cpu->a);                       // $80:D143  STA $0DB9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80D12E, 0x0B19))); // $80:D146  LDA $0B19,X
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80D12E, 0x6C))); // $80:D149  ADC $6C
    kit_pha16(cpu);                                                      // $80:D14B  PHA
    kit_sec(cpu);                                                        // $80:D14C  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80D12E, 0x0F25))); // $80:D14D  SBC $0F25,X
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80D12E, 0x6C))); // $80:D150  EOR $6C
    kit_asl_a16<kFlagC>(cpu);                                            // $80:D152  ASL A
    kit_pla16(cpu);                                                      // $80:D153  PLA
    if (kit_branch(cpu, 0x80D12E, cpu->flag_c)) goto block_D15C;         // $80:D154  BCS $D15C

    KIT_BLOCK(0x80D156, kit_cycles(kW16, kW16, {0x9E, 0xBD}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $80:D156  STZ $0E89,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80D156, 0x0F25)));  // $80:D159  LDA $0F25,X

block_D15C:
    KIT_BLOCK(0x80D15C, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $80:D15C  STA $0B19,X

block_D15F:
    KIT_BLOCK(0x80D15F, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80D15F);                                                   // $80:D15F  RTS
}
