// Letter sound step: the sound effect ((attribute AND $01FE) - $28) / 2 +
// $4F of the slot in X (tiles $28, $2A, $2C, $2E give $4F-$52; below $28
// the subtraction wraps) through the class-$07 request. X and Y kept.
//
// free bytes: none
// stated at: $BF:D717 block
// stated at: $BF:D725 JSL CODE_BFFB3A
// stated at: $BF:D729 block
// stated at: $BF:D729 RTS
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its call site ($D725) and
// return ($D729) fix every instruction length.
//
//   $BF:D717  BD 69 0C     LDA $0C69,X
//   $BF:D71A  29 FE 01     AND #$01FE
//   $BF:D71D  38           SEC
//   $BF:D71E  E9 28 00     SBC #$0028
//   $BF:D721  4A           LSR A
//   $BF:D722  69 4F 00     ADC #$004F
//   $BF:D725  22 3A FB BF  JSL $BF:FB3A
//   $BF:D729  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD717_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD717_M0X0", 0xBFD717);

    KIT_BLOCK(0xBFD717, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x38, 0xE9, 0x4A, 0x69, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD717, 0x0C69))); // $BF:D717  LDA $0C69,X
    kit_and16<kNoFlags>(cpu, 0x01FE);                                    // $BF:D71A  AND #$01FE
    kit_sec(cpu);                                                        // $BF:D71D  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0028);                                    // $BF:D71E  SBC #$0028
    kit_lsr_a16<kFlagC>(cpu);                                            // $BF:D721  LSR A
    kit_adc16(cpu, 0x004F);                                              // $BF:D722  ADC #$004F
    KIT_JSL(lbl::CODE_BFFB3A, 0xBFD725);                                 // $BF:D725  JSL $BF:FB3A

    KIT_BLOCK(0xBFD729, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFD729);                                                   // $BF:D729  RTS
}
