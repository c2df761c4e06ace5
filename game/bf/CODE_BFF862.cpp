// Leg set-up, horizontal leg with the direction reversed: the target x speed
// $0F25,Y is negated (two's complement; $8000 and 0 stay), then the routine
// runs on into CODE_BFF86C (no call: its RTS returns to the dispatcher's caller).
//
// Bytes reconstructed from the routine's steps; its calls, its table jump,
// its extent up to the next label and its stated addresses fix the lengths.
// extent: $BF:F862-$F86B, up to the next label CODE_BFF86C
// free bytes: none
//
// precision: reconstructed
//
//   $BF:F862  B9 25 0F     LDA $0F25,Y
//   $BF:F865  49 FF FF     EOR #$FFFF
//   $BF:F868  1A           INC A
//   $BF:F869  99 25 0F     STA $0F25,Y
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF862_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF862_M0X0", 0xBFF862);

    KIT_BLOCK(0xBFF862, kit_cycles(kW16, kW16, {0xB9, 0x49, 0x1A, 0x99}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF862, 0x0F25))); // $BF:F862  LDA $0F25,Y
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:F865  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:F868  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x0F25), cpu->a);                       // $BF:F869  STA $0F25,Y
    KIT_JMP(lbl::CODE_BFF86C, 0xBFF869);                                 // falls into $BF:F86C
}
