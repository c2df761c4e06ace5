// Test of the boundary under section m (the low byte of A), X = the
// entrance's placement list: carry set when boundary m - 1 exists (m > 0,
// its below word non-zero) and its point (x, height) lies inside the
// boundary window: L < x <= L + the host's width (untruncated), L = camera
// x - the host's margin or 0 when that borrows; camera y - 32 < v <=
// camera y + 256 (untruncated, no clamp) for its row v = YReference - height,
// kept in dp $76. Y = the boundary's address when m > 0; X is kept.
//
// The bytes are reconstructed from the routine's steps (the borrow of the
// margin's subtraction is kept into the left test, as the steps say); the
// byte at the end of the stretch, before the vertical band test, is not
// fixed by them.
//
// gap: $BD:FFDE before the next label CODE_BDFFDF: one byte inside the routine's extent that the steps' forms leave over; the description gives none of them, not known
// free bytes: $BD:FFC4 $4A direct page, not absolute $004A (shortest)
// free bytes: $BD:FFCA $BD:FFD4 $76 direct page, not absolute $0076 (shortest)
//
// precision: reconstructed
//
//   $BD:FF9B  29 FF 00     AND #$00FF
//   $BD:FF9E  F0 3C        BEQ $FFDC
//   $BD:FFA0  3A           DEC A
//   $BD:FFA1  0A           ASL A
//   $BD:FFA2  0A           ASL A
//   $BD:FFA3  0A           ASL A
//   $BD:FFA4  18           CLC
//   $BD:FFA5  7D 06 00     ADC $0006,X
//   $BD:FFA8  A8           TAY
//   $BD:FFA9  B9 00 00     LDA $0000,Y
//   $BD:FFAC  F0 2E        BEQ $FFDC
//   $BD:FFAE  AD 8B 08     LDA $088B
//   $BD:FFB1  38           SEC
//   $BD:FFB2  E9 20 00     SBC #$0020  // host_value screen_x_adjust
//   $BD:FFB5  B0 03        BCS $FFBA
//   $BD:FFB7  A9 01 00     LDA #$0001
//   $BD:FFBA  F9 02 00     SBC $0002,Y
//   $BD:FFBD  B0 1D        BCS $FFDC
//   $BD:FFBF  69 40 01     ADC #$0140  // host_value screen_x_adjust_right
//   $BD:FFC2  90 18        BCC $FFDC
//   $BD:FFC4  A5 4A        LDA $4A
//   $BD:FFC6  38           SEC
//   $BD:FFC7  F9 04 00     SBC $0004,Y
//   $BD:FFCA  85 76        STA $76
//   $BD:FFCC  AD 95 08     LDA $0895
//   $BD:FFCF  38           SEC
//   $BD:FFD0  E9 20 00     SBC #$0020
//   $BD:FFD3  38           SEC
//   $BD:FFD4  E5 76        SBC $76
//   $BD:FFD6  B0 04        BCS $FFDC
//   $BD:FFD8  69 20 01     ADC #$0120
//   $BD:FFDB  60           RTS
//   $BD:FFDC  18           CLC
//   $BD:FFDD  60           RTS
#include "host_calls.h"
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFF9B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFF9B_M0X0", 0xBDFF9B);

    KIT_BLOCK(0xBDFF9B, kit_cycles(kW16, kW16, {0x29, 0xF0}));
    kit_and16(cpu, 0x00FF);                                              // $BD:FF9B  AND #$00FF
    if (kit_branch(cpu, 0xBDFF9B, cpu->flag_z)) goto block_FFDC;         // $BD:FF9E  BEQ $FFDC

    KIT_BLOCK(0xBDFFA0, kit_cycles(kW16, kW16, {0x3A, 0x0A, 0x0A, 0x0A, 0x18, 0x7D, 0xA8, 0xB9, 0xF0}));
    kit_dec_a16<kNoFlags>(cpu);                                          // $BD:FFA0  DEC A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:FFA1  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:FFA2  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:FFA3  ASL A
    kit_clc(cpu);                                                        // $BD:FFA4  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDFFA0, 0x0006))); // $BD:FFA5  ADC $0006,X
    kit_tay16<kNoFlags>(cpu);                                            // $BD:FFA8  TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFFA0, 0x0000)));  // $BD:FFA9  LDA $0000,Y
    if (kit_branch(cpu, 0xBDFFA0, cpu->flag_z)) goto block_FFDC;         // $BD:FFAC  BEQ $FFDC

    KIT_BLOCK(0xBDFFAE, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9, 0xB0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $BD:FFAE  LDA $088B
    kit_sec(cpu);                                                        // $BD:FFB1  SEC
    kit_sbc16<kFlagC>(cpu, kit_host_value(cpu, host_call::screen_x_adjust, 0x0020)); // $BD:FFB2  SBC #$0020
    if (kit_branch(cpu, 0xBDFFAE, cpu->flag_c)) goto block_FFBA;         // $BD:FFB5  BCS $FFBA

    KIT_BLOCK(0xBDFFB7, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BD:FFB7  LDA #$0001

block_FFBA:
    KIT_BLOCK(0xBDFFBA, kit_cycles(kW16, kW16, {0xF9, 0xB0}));
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFFBA, 0x0002)));  // $BD:FFBA  SBC $0002,Y
    if (kit_branch(cpu, 0xBDFFBA, cpu->flag_c)) goto block_FFDC;         // $BD:FFBD  BCS $FFDC

    KIT_BLOCK(0xBDFFBF, kit_cycles(kW16, kW16, {0x69, 0x90}));
    kit_adc16(cpu, kit_host_value(cpu, host_call::screen_x_adjust_right, 0x0140)); // $BD:FFBF  ADC #$0140
    if (kit_branch(cpu, 0xBDFFBF, !cpu->flag_c)) goto block_FFDC;        // $BD:FFC2  BCC $FFDC

    KIT_BLOCK(0xBDFFC4, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xF9, 0x85, 0xAD, 0x38, 0xE9, 0x38, 0xE5, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFFC4, 0x4A))); // $BD:FFC4  LDA $4A
    kit_sec(cpu);                                                        // $BD:FFC6  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFFC4, 0x0004))); // $BD:FFC7  SBC $0004,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDFFC4, 0x76), cpu->a);                // $BD:FFCA  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $BD:FFCC  LDA $0895
    kit_sec(cpu);                                                        // $BD:FFCF  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0020);                                    // $BD:FFD0  SBC #$0020
    kit_sec(cpu);                                                        // $BD:FFD3  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFFC4, 0x76)));        // $BD:FFD4  SBC $76
    if (kit_branch(cpu, 0xBDFFC4, cpu->flag_c)) goto block_FFDC;         // $BD:FFD6  BCS $FFDC

    KIT_BLOCK(0xBDFFD8, kit_cycles(kW16, kW16, {0x69, 0x60}));
    kit_adc16(cpu, 0x0120);                                              // $BD:FFD8  ADC #$0120
    KIT_RTS(0xBDFFDB);                                                   // $BD:FFDB  RTS

block_FFDC:
    KIT_BLOCK(0xBDFFDC, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BD:FFDC  CLC
    KIT_RTS(0xBDFFDD);                                                   // $BD:FFDD  RTS
}
