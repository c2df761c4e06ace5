// Placement command 8: once for its entry, while the entry's x lies in the
// horizontal window around the camera (L = camera x - 32, unclamped; inside
// when L < x <= L + 320), marks the entry's PlacementUsedFlags byte with 1
// and calls by JSR the bank-$BD routine whose address is the entry's operand
// word (+6), with A = 1 and X = Y = the entry's address; it returns carry set
// whatever the routine did. Carry clear: the entry is outside and the walk
// ends. The window's margin and width are the host's (widened in the wide
// view). The call's target is known only to the run: the dispatch table, else
// the interpreter.
//
// The bytes are reconstructed from the routine's steps; they fill the
// stretch up to the next label exactly, the return of the call sharing the
// SEC; RTS tail of an entry already marked.
//
// free bytes: $BD:FD15 $A4 direct page, not absolute $00A4 (shortest)
//
// precision: reconstructed
//
//   $BD:FD00  AD 8B 08     LDA $088B
//   $BD:FD03  38           SEC
//   $BD:FD04  E9 20 00     SBC #$0020  // host_value screen_x_adjust
//   $BD:FD07  D9 02 00     CMP $0002,Y
//   $BD:FD0A  B0 23        BCS $FD2F
//   $BD:FD0C  18           CLC
//   $BD:FD0D  69 40 01     ADC #$0140  // host_value screen_x_adjust_right
//   $BD:FD10  D9 02 00     CMP $0002,Y
//   $BD:FD13  90 1A        BCC $FD2F
//   $BD:FD15  A6 A4        LDX $A4
//   $BD:FD17  BD 2B 19     LDA $192B,X
//   $BD:FD1A  29 FF 00     AND #$00FF
//   $BD:FD1D  D0 0E        BNE $FD2D
//   $BD:FD1F  A9 01 00     LDA #$0001
//   $BD:FD22  E2 20        SEP #$20
//   $BD:FD24  9D 2B 19     STA $192B,X
//   $BD:FD27  C2 20        REP #$20
//   $BD:FD29  BB           TYX
//   $BD:FD2A  FC 06 00     JSR ($0006,X)
//   $BD:FD2D  38           SEC
//   $BD:FD2E  60           RTS
//   $BD:FD2F  18           CLC
//   $BD:FD30  60           RTS
#include "host_calls.h"
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFD00_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFD00_M0X0", 0xBDFD00);

    KIT_BLOCK(0xBDFD00, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9, 0xD9, 0xB0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $BD:FD00  LDA $088B
    kit_sec(cpu);                                                        // $BD:FD03  SEC
    kit_sbc16<kFlagV>(cpu, kit_host_value(cpu, host_call::screen_x_adjust, 0x0020)); // $BD:FD04  SBC #$0020
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFD00, 0x0002)));  // $BD:FD07  CMP $0002,Y
    if (kit_branch(cpu, 0xBDFD00, cpu->flag_c)) goto block_FD2F;         // $BD:FD0A  BCS $FD2F

    KIT_BLOCK(0xBDFD0C, kit_cycles(kW16, kW16, {0x18, 0x69, 0xD9, 0x90}));
    kit_clc(cpu);                                                        // $BD:FD0C  CLC
    kit_adc16<kFlagV>(cpu, kit_host_value(cpu, host_call::screen_x_adjust_right, 0x0140)); // $BD:FD0D  ADC #$0140
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFD0C, 0x0002)));  // $BD:FD10  CMP $0002,Y
    if (kit_branch(cpu, 0xBDFD0C, !cpu->flag_c)) goto block_FD2F;        // $BD:FD13  BCC $FD2F

    KIT_BLOCK(0xBDFD15, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFD15, 0xA4))); // $BD:FD15  LDX $A4
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDFD15, 0x192B))); // $BD:FD17  LDA $192B,X
    kit_and16(cpu, 0x00FF);                                              // $BD:FD1A  AND #$00FF
    if (kit_branch(cpu, 0xBDFD15, !cpu->flag_z)) goto block_FD2D;        // $BD:FD1D  BNE $FD2D

    KIT_BLOCK(0xBDFD1F, kit_cycles(kW16, kW16, {0xA9, 0xE2}) + kit_cycles(kW8, kW16, {0x9D, 0xC2}) + kit_cycles(kW16, kW16, {0xBB, 0xFC}));
    kit_lda16(cpu, 0x0001);                                              // $BD:FD1F  LDA #$0001
    kit_sep(cpu, 0x20);                                                  // $BD:FD22  SEP #$20
    kit_wr8(cpu, kit_abs_x(cpu, 0x192B), cpu->a);                        // $BD:FD24  STA $192B,X
    kit_rep(cpu, 0x20);                                                  // $BD:FD27  REP #$20
    kit_tyx16(cpu);                                                      // $BD:FD29  TYX
    KIT_JSR_DISPATCH(static_cast<uint32_t>(cpu->pb) << 16 | kit_table_word<0x0006>(cpu), 0xBDFD2A); // $BD:FD2A  JSR ($0006,X)

block_FD2D:
    KIT_BLOCK(0xBDFD2D, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BD:FD2D  SEC
    KIT_RTS(0xBDFD2E);                                                   // $BD:FD2E  RTS

block_FD2F:
    KIT_BLOCK(0xBDFD2F, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BD:FD2F  CLC
    KIT_RTS(0xBDFD30);                                                   // $BD:FD30  RTS
}
