// Placement command 10: once for its entry, while the entry's x lies in the
// horizontal window around the camera (L = camera x - 32, unclamped; inside
// when L < x <= L + 320), marks the entry's PlacementUsedFlags byte with 1
// and loads the scanner's countdown ScannerDelay ($1E13) from the entry's
// operand word (+6). Carry clear: the entry is outside and the walk ends;
// carry set: go on (acted, or already marked). The window's margin and width
// are the host's (widened in the wide view).
//
// The bytes are reconstructed from the routine's steps. The description
// leaves one choice open: the 1 stored to the flag byte is loaded as the
// 16-bit LDA #$0001 before the SEP, as command 8 does, which fills the
// stretch up to the next label exactly.
//
// free bytes: $BD:FCE1 $A4 direct page, not absolute $00A4 (shortest)
//
// precision: reconstructed
//
//   $BD:FCCC  AD 8B 08     LDA $088B
//   $BD:FCCF  38           SEC
//   $BD:FCD0  E9 20 00     SBC #$0020  // host_value screen_x_adjust
//   $BD:FCD3  D9 02 00     CMP $0002,Y
//   $BD:FCD6  B0 26        BCS $FCFE
//   $BD:FCD8  18           CLC
//   $BD:FCD9  69 40 01     ADC #$0140  // host_value screen_x_adjust_right
//   $BD:FCDC  D9 02 00     CMP $0002,Y
//   $BD:FCDF  90 1D        BCC $FCFE
//   $BD:FCE1  A6 A4        LDX $A4
//   $BD:FCE3  BD 2B 19     LDA $192B,X
//   $BD:FCE6  29 FF 00     AND #$00FF
//   $BD:FCE9  D0 11        BNE $FCFC
//   $BD:FCEB  A9 01 00     LDA #$0001
//   $BD:FCEE  E2 20        SEP #$20
//   $BD:FCF0  9D 2B 19     STA $192B,X
//   $BD:FCF3  C2 20        REP #$20
//   $BD:FCF5  B9 06 00     LDA $0006,Y
//   $BD:FCF8  8D 13 1E     STA $1E13
//   $BD:FCFB  60           RTS
//   $BD:FCFC  38           SEC
//   $BD:FCFD  60           RTS
//   $BD:FCFE  18           CLC
//   $BD:FCFF  60           RTS
#include "host_calls.h"
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFCCC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFCCC_M0X0", 0xBDFCCC);

    KIT_BLOCK(0xBDFCCC, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9, 0xD9, 0xB0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $BD:FCCC  LDA $088B
    kit_sec(cpu);                                                        // $BD:FCCF  SEC
    kit_sbc16<kFlagV>(cpu, kit_host_value(cpu, host_call::screen_x_adjust, 0x0020)); // $BD:FCD0  SBC #$0020
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFCCC, 0x0002)));  // $BD:FCD3  CMP $0002,Y
    if (kit_branch(cpu, 0xBDFCCC, cpu->flag_c)) goto block_FCFE;         // $BD:FCD6  BCS $FCFE

    KIT_BLOCK(0xBDFCD8, kit_cycles(kW16, kW16, {0x18, 0x69, 0xD9, 0x90}));
    kit_clc(cpu);                                                        // $BD:FCD8  CLC
    kit_adc16<kFlagV>(cpu, kit_host_value(cpu, host_call::screen_x_adjust_right, 0x0140)); // $BD:FCD9  ADC #$0140
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFCD8, 0x0002)));  // $BD:FCDC  CMP $0002,Y
    if (kit_branch(cpu, 0xBDFCD8, !cpu->flag_c)) goto block_FCFE;        // $BD:FCDF  BCC $FCFE

    KIT_BLOCK(0xBDFCE1, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFCE1, 0xA4))); // $BD:FCE1  LDX $A4
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDFCE1, 0x192B))); // $BD:FCE3  LDA $192B,X
    kit_and16(cpu, 0x00FF);                                              // $BD:FCE6  AND #$00FF
    if (kit_branch(cpu, 0xBDFCE1, !cpu->flag_z)) goto block_FCFC;        // $BD:FCE9  BNE $FCFC

    KIT_BLOCK(0xBDFCEB, kit_cycles(kW16, kW16, {0xA9, 0xE2}) + kit_cycles(kW8, kW16, {0x9D, 0xC2}) + kit_cycles(kW16, kW16, {0xB9, 0x8D, 0x60}));
    kit_lda16(cpu, 0x0001);                                              // $BD:FCEB  LDA #$0001
    kit_sep(cpu, 0x20);                                                  // $BD:FCEE  SEP #$20
    kit_wr8(cpu, kit_abs_x(cpu, 0x192B), cpu->a);                        // $BD:FCF0  STA $192B,X
    kit_rep(cpu, 0x20);                                                  // $BD:FCF3  REP #$20
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFCEB, 0x0006)));  // $BD:FCF5  LDA $0006,Y
    kit_wr16(cpu, kit_abs(cpu, 0x1E13), cpu->a);                         // $BD:FCF8  STA $1E13
    KIT_RTS(0xBDFCFB);                                                   // $BD:FCFB  RTS

block_FCFC:
    KIT_BLOCK(0xBDFCFC, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BD:FCFC  SEC
    KIT_RTS(0xBDFCFD);                                                   // $BD:FCFD  RTS

block_FCFE:
    KIT_BLOCK(0xBDFCFE, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BD:FCFE  CLC
    KIT_RTS(0xBDFCFF);                                                   // $BD:FCFF  RTS
}
