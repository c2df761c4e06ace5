// One digit entry at X: tile word $3490 + A, position word DP $4C; DP $4C
// advances by 8 and X by 4.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $B8:A069 $02 direct page, not absolute $0002 (shortest)
// free bytes: $B8:A06B $B8:A073 $4C direct page, not absolute $004C (shortest)
// free bytes: $B8:A06D $00 direct page, not absolute $0000 (shortest)
// stated at: $B8:A079 RTS
//
// precision: reconstructed
//
//   $B8:A065  18           CLC
//   $B8:A066  69 90 34     ADC #$3490
//   $B8:A069  95 02        STA $02,X
//   $B8:A06B  A5 4C        LDA $4C
//   $B8:A06D  95 00        STA $00,X
//   $B8:A06F  18           CLC
//   $B8:A070  69 08 00     ADC #$0008
//   $B8:A073  85 4C        STA $4C
//   $B8:A075  E8           INX
//   $B8:A076  E8           INX
//   $B8:A077  E8           INX
//   $B8:A078  E8           INX
//   $B8:A079  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8A065_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8A065_M0X0", 0xB8A065);

    KIT_BLOCK(0xB8A065, kit_cycles(kW16, kW16, {0x18, 0x69, 0x95, 0xA5, 0x95, 0x18, 0x69, 0x85, 0xE8, 0xE8, 0xE8, 0xE8, 0x60}));
    kit_clc(cpu);                                                        // $B8:A065  CLC
    kit_adc16<kNoFlags>(cpu, 0x3490);                                    // $B8:A066  ADC #$3490
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xB8A065, 0x02), cpu->a);              // $B8:A069  STA $02,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8A065, 0x4C))); // $B8:A06B  LDA $4C
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xB8A065, 0x00), cpu->a);              // $B8:A06D  STA $00,X
    kit_clc(cpu);                                                        // $B8:A06F  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0008);                             // $B8:A070  ADC #$0008
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8A065, 0x4C), cpu->a);                // $B8:A073  STA $4C
    kit_inx16<kNoFlags>(cpu);                                            // $B8:A075  INX
    kit_inx16<kNoFlags>(cpu);                                            // $B8:A076  INX
    kit_inx16<kNoFlags>(cpu);                                            // $B8:A077  INX
    kit_inx16(cpu);                                                      // $B8:A078  INX
    KIT_RTS(0xB8A079);                                                   // $B8:A079  RTS
}
