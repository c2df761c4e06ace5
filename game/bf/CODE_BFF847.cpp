// Leg set-up, vertical leg with the direction reversed: the target y speed
// $0F8D,Y is negated (two's complement; $8000 and 0 stay), then the routine
// runs on into CODE_BFF851 (no call: its RTS returns to the dispatcher's caller).
//
// Bytes reconstructed from the routine's steps; its calls, its table jump,
// its extent up to the next label and its stated addresses fix the lengths.
// extent: $BF:F847-$F850, up to the next label CODE_BFF851
// free bytes: none
//
// precision: reconstructed
//
//   $BF:F847  B9 8D 0F     LDA $0F8D,Y
//   $BF:F84A  49 FF FF     EOR #$FFFF
//   $BF:F84D  1A           INC A
//   $BF:F84E  99 8D 0F     STA $0F8D,Y
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF847_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF847_M0X0", 0xBFF847);

    KIT_BLOCK(0xBFF847, kit_cycles(kW16, kW16, {0xB9, 0x49, 0x1A, 0x99}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF847, 0x0F8D))); // $BF:F847  LDA $0F8D,Y
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:F84A  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:F84D  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x0F8D), cpu->a);                       // $BF:F84E  STA $0F8D,Y
    KIT_JMP(lbl::CODE_BFF851, 0xBFF84E);                                 // falls into $BF:F851
}
