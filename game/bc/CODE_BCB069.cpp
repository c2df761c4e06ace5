// Vertical camera target limits (A = the target, kept in ScratchPosition, dp
// $76). While bit 4 of GameStateFlags is set the target is only capped at
// $011F. Otherwise, with the data bank at $BC: the span lookup and the
// tracking walk bring CameraSpanIndex to the tracked sprite's span; the target
// is raised to the record's lower limit (+2) unless that lies below it, then
// lowered to its upper limit (+4) when that lies below it (both by the sign of
// the 16-bit difference); bit 0 of the flags (+6) picks the pair of follow
// counts at $BC:B0B1 + 4 x bit (ROM data) copied to $1B1D and $1B1F. A = the
// result. RTL.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BC:B069-$B0AF the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:B069  85 76        STA $76
//   $BC:B06B  AD 79 05     LDA $0579
//   $BC:B06E  29 10 00     AND #$0010
//   $BC:B071  D0 31        BNE $B0A4
//   $BC:B073  4B           PHK
//   $BC:B074  AB           PLB
//   $BC:B075  20 41 B0     JSR $B041
//   $BC:B078  20 B9 B0     JSR $B0B9
//   $BC:B07B  BD 02 00     LDA $0002,X
//   $BC:B07E  C5 76        CMP $76
//   $BC:B080  30 02        BMI $B084
//   $BC:B082  85 76        STA $76
//   $BC:B084  BD 04 00     LDA $0004,X
//   $BC:B087  C5 76        CMP $76
//   $BC:B089  10 02        BPL $B08D
//   $BC:B08B  85 76        STA $76
//   $BC:B08D  BD 06 00     LDA $0006,X
//   $BC:B090  29 01 00     AND #$0001
//   $BC:B093  0A           ASL A
//   $BC:B094  0A           ASL A
//   $BC:B095  AA           TAX
//   $BC:B096  BD B1 B0     LDA $B0B1,X
//   $BC:B099  8D 1D 1B     STA $1B1D
//   $BC:B09C  BD B3 B0     LDA $B0B3,X
//   $BC:B09F  8D 1F 1B     STA $1B1F
//   $BC:B0A2  80 09        BRA $B0AD
//   $BC:B0A4  A9 1F 01     LDA #$011F
//   $BC:B0A7  C5 76        CMP $76
//   $BC:B0A9  10 02        BPL $B0AD
//   $BC:B0AB  85 76        STA $76
//   $BC:B0AD  A5 76        LDA $76
//   $BC:B0AF  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB069_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB069_M0X0", 0xBCB069);

    KIT_BLOCK(0xBCB069, kit_cycles(kW16, kW16, {0x85, 0xAD, 0x29, 0xD0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB069, 0x76), cpu->a);                // $BC:B069  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BC:B06B  LDA $0579
    kit_and16<kFlagZ>(cpu, 0x0010);                                      // $BC:B06E  AND #$0010
    if (kit_branch(cpu, 0xBCB069, !cpu->flag_z)) goto block_B0A4;        // $BC:B071  BNE $B0A4

    KIT_BLOCK(0xBCB073, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0x20}));
    kit_phk(cpu);                                                        // $BC:B073  PHK
    kit_plb(cpu);                                                        // $BC:B074  PLB
    KIT_JSR(lbl::CODE_BCB041, 0xBCB075);                                 // $BC:B075  JSR $B041

    KIT_BLOCK(0xBCB078, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCB0B9, 0xBCB078);                                 // $BC:B078  JSR $B0B9

    KIT_BLOCK(0xBCB07B, kit_cycles(kW16, kW16, {0xBD, 0xC5, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCB07B, 0x0002))); // $BC:B07B  LDA $0002,X
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB07B, 0x76))); // $BC:B07E  CMP $76
    if (kit_branch(cpu, 0xBCB07B, cpu->flag_n)) goto block_B084;         // $BC:B080  BMI $B084

    KIT_BLOCK(0xBCB082, kit_cycles(kW16, kW16, {0x85}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB082, 0x76), cpu->a);                // $BC:B082  STA $76

block_B084:
    KIT_BLOCK(0xBCB084, kit_cycles(kW16, kW16, {0xBD, 0xC5, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCB084, 0x0004))); // $BC:B084  LDA $0004,X
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB084, 0x76))); // $BC:B087  CMP $76
    if (kit_branch(cpu, 0xBCB084, !cpu->flag_n)) goto block_B08D;        // $BC:B089  BPL $B08D

    KIT_BLOCK(0xBCB08B, kit_cycles(kW16, kW16, {0x85}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB08B, 0x76), cpu->a);                // $BC:B08B  STA $76

block_B08D:
    KIT_BLOCK(0xBCB08D, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x0A, 0x0A, 0xAA, 0xBD, 0x8D, 0xBD, 0x8D, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCB08D, 0x0006))); // $BC:B08D  LDA $0006,X
    kit_and16<kNoFlags>(cpu, 0x0001);                                    // $BC:B090  AND #$0001
    kit_asl_a16<kNoFlags>(cpu);                                          // $BC:B093  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $BC:B094  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $BC:B095  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCB08D, 0xB0B1))); // $BC:B096  LDA $B0B1,X
    kit_wr16(cpu, kit_abs(cpu, 0x1B1D), cpu->a);                         // $BC:B099  STA $1B1D
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCB08D, 0xB0B3)));  // $BC:B09C  LDA $B0B3,X
    kit_wr16(cpu, kit_abs(cpu, 0x1B1F), cpu->a);                         // $BC:B09F  STA $1B1F
    goto block_B0AD;                                                     // $BC:B0A2  BRA $B0AD

block_B0A4:
    KIT_BLOCK(0xBCB0A4, kit_cycles(kW16, kW16, {0xA9, 0xC5, 0x10}));
    kit_lda16<kNoFlags>(cpu, 0x011F);                                    // $BC:B0A4  LDA #$011F
    kit_cmp16<kFlagN | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB0A4, 0x76))); // $BC:B0A7  CMP $76
    if (kit_branch(cpu, 0xBCB0A4, !cpu->flag_n)) goto block_B0AD;        // $BC:B0A9  BPL $B0AD

    KIT_BLOCK(0xBCB0AB, kit_cycles(kW16, kW16, {0x85}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB0AB, 0x76), cpu->a);                // $BC:B0AB  STA $76

block_B0AD:
    KIT_BLOCK(0xBCB0AD, kit_cycles(kW16, kW16, {0xA5, 0x6B}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB0AD, 0x76)));        // $BC:B0AD  LDA $76
    KIT_RTL(0xBCB0AF);                                                   // $BC:B0AF  RTL
}
