// Horizontal approach step of the tracking camera: on the target's pixel
// ($1A5E = $1A62) the velocity $1A65/$1A67 becomes 0; otherwise it gains $80
// when the velocity / 64 (arithmetic shift) is below the whole-pixel distance
// d (signed), else it loses $80, and the speed in the step's direction is
// capped by the hero's X speed limit.
//
// Bytes reconstructed from the routine's steps, the arithmetic shift with the
// form of the vertical camera's (CMP #$8000, ROR A); they end with the RTS,
// eight bytes before CODE_80C36D.
// free bytes: $80:C2F7-$C30E CMP #$8000, ROR A for each arithmetic shift of the velocity (shortest)
// free bytes: $80:C30F-$C318 SEC, SBC $4D, BVC, EOR #$8000, BMI for the signed order of v and d (shortest)
//
// precision: reconstructed
//
//   $80:C2D4  AD 5E 1A     LDA $1A5E
//   $80:C2D7  CD 62 1A     CMP $1A62
//   $80:C2DA  D0 07        BNE $C2E3
//   $80:C2DC  9C 65 1A     STZ $1A65
//   $80:C2DF  9C 67 1A     STZ $1A67
//   $80:C2E2  60           RTS
//   $80:C2E3  38           SEC
//   $80:C2E4  AD 5D 1A     LDA $1A5D
//   $80:C2E7  ED 61 1A     SBC $1A61
//   $80:C2EA  85 4C        STA $4C
//   $80:C2EC  AD 5F 1A     LDA $1A5F
//   $80:C2EF  ED 63 1A     SBC $1A63
//   $80:C2F2  85 4E        STA $4E
//   $80:C2F4  AD 65 1A     LDA $1A65
//   $80:C2F7  C9 00 80     CMP #$8000
//   $80:C2FA  6A           ROR A
//   $80:C2FB  C9 00 80     CMP #$8000
//   $80:C2FE  6A           ROR A
//   $80:C2FF  C9 00 80     CMP #$8000
//   $80:C302  6A           ROR A
//   $80:C303  C9 00 80     CMP #$8000
//   $80:C306  6A           ROR A
//   $80:C307  C9 00 80     CMP #$8000
//   $80:C30A  6A           ROR A
//   $80:C30B  C9 00 80     CMP #$8000
//   $80:C30E  6A           ROR A
//   $80:C30F  38           SEC
//   $80:C310  E5 4D        SBC $4D
//   $80:C312  50 03        BVC $C317
//   $80:C314  49 00 80     EOR #$8000
//   $80:C317  30 26        BMI $C33F
//   $80:C319  AD 65 1A     LDA $1A65
//   $80:C31C  38           SEC
//   $80:C31D  E9 80 00     SBC #$0080
//   $80:C320  8D 65 1A     STA $1A65
//   $80:C323  AD 67 1A     LDA $1A67
//   $80:C326  E9 00 00     SBC #$0000
//   $80:C329  8D 67 1A     STA $1A67
//   $80:C32C  10 10        BPL $C33E
//   $80:C32E  A4 82        LDY $82
//   $80:C330  B9 89 0E     LDA $0E89,Y
//   $80:C333  20 05 C4     JSR $C405
//   $80:C336  CD 65 1A     CMP $1A65
//   $80:C339  90 03        BCC $C33E
//   $80:C33B  8D 65 1A     STA $1A65
//   $80:C33E  60           RTS
//   $80:C33F  AD 65 1A     LDA $1A65
//   $80:C342  18           CLC
//   $80:C343  69 80 00     ADC #$0080
//   $80:C346  8D 65 1A     STA $1A65
//   $80:C349  AD 67 1A     LDA $1A67
//   $80:C34C  69 00 00     ADC #$0000
//   $80:C34F  8D 67 1A     STA $1A67
//   $80:C352  30 10        BMI $C364
//   $80:C354  A4 82        LDY $82
//   $80:C356  B9 89 0E     LDA $0E89,Y
//   $80:C359  20 20 C4     JSR $C420
//   $80:C35C  CD 65 1A     CMP $1A65
//   $80:C35F  B0 03        BCS $C364
//   $80:C361  8D 65 1A     STA $1A65
//   $80:C364  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80C2D4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80C2D4_M0X0", 0x80C2D4);

    KIT_BLOCK(0x80C2D4, kit_cycles(kW16, kW16, {0xAD, 0xCD, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A5E)));       // $80:C2D4  LDA $1A5E
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A62)));                 // $80:C2D7  CMP $1A62
    if (kit_branch(cpu, 0x80C2D4, !cpu->flag_z)) goto block_C2E3;        // $80:C2DA  BNE $C2E3

    KIT_BLOCK(0x80C2DC, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x1A65), 0);                              // $80:C2DC  STZ $1A65
    kit_wr16(cpu, kit_abs(cpu, 0x1A67), 0);                              // $80:C2DF  STZ $1A67
    KIT_RTS(0x80C2E2);                                                   // $80:C2E2  RTS

block_C2E3:
    KIT_BLOCK(0x80C2E3, kit_cycles(kW16, kW16, {0x38, 0xAD, 0xED, 0x85, 0xAD, 0xED, 0x85, 0xAD, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0x38, 0xE5, 0x50}));
    kit_sec(cpu);                                                        // $80:C2E3  SEC
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A5D)));       // $80:C2E4  LDA $1A5D
    kit_sbc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A61)));         // $80:C2E7  SBC $1A61
    kit_wr16(cpu, kit_dp_c(cpu, 0x80C2E3, 0x4C), cpu->a);                // $80:C2EA  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A5F)));       // $80:C2EC  LDA $1A5F
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A63)));       // $80:C2EF  SBC $1A63
    kit_wr16(cpu, kit_dp_c(cpu, 0x80C2E3, 0x4E), cpu->a);                // $80:C2F2  STA $4E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A65)));       // $80:C2F4  LDA $1A65
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $80:C2F7  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $80:C2FA  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $80:C2FB  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $80:C2FE  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $80:C2FF  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $80:C302  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $80:C303  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $80:C306  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $80:C307  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $80:C30A  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $80:C30B  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $80:C30E  ROR A
    kit_sec(cpu);                                                        // $80:C30F  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80C2E3, 0x4D))); // $80:C310  SBC $4D
    if (kit_branch(cpu, 0x80C2E3, !cpu->flag_v)) goto block_C317;        // $80:C312  BVC $C317

    KIT_BLOCK(0x80C314, kit_cycles(kW16, kW16, {0x49}));
    kit_eor16<kFlagN>(cpu, 0x8000);                                      // $80:C314  EOR #$8000

block_C317:
    KIT_BLOCK(0x80C317, kit_cycles(kW16, kW16, {0x30}));
    if (kit_branch(cpu, 0x80C317, cpu->flag_n)) goto block_C33F;         // $80:C317  BMI $C33F

    KIT_BLOCK(0x80C319, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9, 0x8D, 0xAD, 0xE9, 0x8D, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A65)));       // $80:C319  LDA $1A65
    kit_sec(cpu);                                                        // $80:C31C  SEC
    kit_sbc16<kFlagC>(cpu, 0x0080);                                      // $80:C31D  SBC #$0080
    kit_wr16(cpu, kit_abs(cpu, 0x1A65), cpu->a);                         // $80:C320  STA $1A65
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A67)));       // $80:C323  LDA $1A67
    kit_sbc16(cpu, 0x0000);                                              // $80:C326  SBC #$0000
    kit_wr16(cpu, kit_abs(cpu, 0x1A67), cpu->a);                         // $80:C329  STA $1A67
    if (kit_branch(cpu, 0x80C319, !cpu->flag_n)) goto block_C33E;        // $80:C32C  BPL $C33E

    KIT_BLOCK(0x80C32E, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x20}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80C32E, 0x82))); // $80:C32E  LDY $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80C32E, 0x0E89)));  // $80:C330  LDA $0E89,Y
    KIT_JSR(lbl::CODE_80C405, 0x80C333);                                 // $80:C333  JSR $C405

    KIT_BLOCK(0x80C336, kit_cycles(kW16, kW16, {0xCD, 0x90}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A65)));                 // $80:C336  CMP $1A65
    if (kit_branch(cpu, 0x80C336, !cpu->flag_c)) goto block_C33E;        // $80:C339  BCC $C33E

    KIT_BLOCK(0x80C33B, kit_cycles(kW16, kW16, {0x8D}));
    kit_wr16(cpu, kit_abs(cpu, 0x1A65), cpu->a);                         // $80:C33B  STA $1A65

block_C33E:
    KIT_BLOCK(0x80C33E, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80C33E);                                                   // $80:C33E  RTS

block_C33F:
    KIT_BLOCK(0x80C33F, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69, 0x8D, 0xAD, 0x69, 0x8D, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A65)));       // $80:C33F  LDA $1A65
    kit_clc(cpu);                                                        // $80:C342  CLC
    kit_adc16<kFlagC>(cpu, 0x0080);                                      // $80:C343  ADC #$0080
    kit_wr16(cpu, kit_abs(cpu, 0x1A65), cpu->a);                         // $80:C346  STA $1A65
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A67)));       // $80:C349  LDA $1A67
    kit_adc16(cpu, 0x0000);                                              // $80:C34C  ADC #$0000
    kit_wr16(cpu, kit_abs(cpu, 0x1A67), cpu->a);                         // $80:C34F  STA $1A67
    if (kit_branch(cpu, 0x80C33F, cpu->flag_n)) goto block_C364;         // $80:C352  BMI $C364

    KIT_BLOCK(0x80C354, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x20}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80C354, 0x82))); // $80:C354  LDY $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80C354, 0x0E89)));  // $80:C356  LDA $0E89,Y
    KIT_JSR(lbl::CODE_80C420, 0x80C359);                                 // $80:C359  JSR $C420

    KIT_BLOCK(0x80C35C, kit_cycles(kW16, kW16, {0xCD, 0xB0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A65)));                 // $80:C35C  CMP $1A65
    if (kit_branch(cpu, 0x80C35C, cpu->flag_c)) goto block_C364;         // $80:C35F  BCS $C364

    KIT_BLOCK(0x80C361, kit_cycles(kW16, kW16, {0x8D}));
    kit_wr16(cpu, kit_abs(cpu, 0x1A65), cpu->a);                         // $80:C361  STA $1A65

block_C364:
    KIT_BLOCK(0x80C364, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80C364);                                                   // $80:C364  RTS
}
