// Camera span lookup: A = X = the bank-$BC offset of record
// CameraSpanIndex ($1AF9) of the current entrance's list, the word of
// CameraSpanTable at $BC:8000 + 2 x EntranceNumber plus 8 x
// CameraSpanIndex (16 bits; the multiplication drops the high bits, the
// table read is long indexed). Y is kept; N, Z, C and V are those of the
// addition. RTS.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $BC:B041-$B051 the forms of the steps: the shortest that spell them (shortest)
// extent: $BC:B041-$B051, the routine's stated addresses, up to the next label CODE_BCB052
//
// precision: reconstructed
//
//   $BC:B041  A5 3E        LDA $3E
//   $BC:B043  0A           ASL A
//   $BC:B044  AA           TAX
//   $BC:B045  AD F9 1A     LDA $1AF9
//   $BC:B048  0A           ASL A
//   $BC:B049  0A           ASL A
//   $BC:B04A  0A           ASL A
//   $BC:B04B  18           CLC
//   $BC:B04C  7F 00 80 BC  ADC $BC:8000,X
//   $BC:B050  AA           TAX
//   $BC:B051  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB041_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB041_M0X0", 0xBCB041);

    KIT_BLOCK(0xBCB041, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0xAA, 0xAD, 0x0A, 0x0A, 0x0A, 0x18, 0x7F, 0xAA, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB041, 0x3E))); // $BC:B041  LDA $3E
    kit_asl_a16<kNoFlags>(cpu);                                          // $BC:B043  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $BC:B044  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AF9)));       // $BC:B045  LDA $1AF9
    kit_asl_a16<kNoFlags>(cpu);                                          // $BC:B048  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BC:B049  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BC:B04A  ASL A
    kit_clc(cpu);                                                        // $BC:B04B  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC8000))); // $BC:B04C  ADC $BC:8000,X
    kit_tax16(cpu);                                                      // $BC:B050  TAX
    KIT_RTS(0xBCB051);                                                   // $BC:B051  RTS
}
