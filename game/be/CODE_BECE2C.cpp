// Script callback: state word $1029,X = 0 and target speed $0F25,X = $1491,X
// (X as on entry), then on into CODE_BECE49 (animation $ED).
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:CE35-$CE36 BRA $CE49 for the jump to CODE_BECE49 (shortest)
//
// precision: reconstructed
//
//   $BE:CE2C  9E 29 10     STZ $1029,X
//   $BE:CE2F  BD 91 14     LDA $1491,X
//   $BE:CE32  9D 25 0F     STA $0F25,X
//   $BE:CE35  80 12        BRA $CE49
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BECE2C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BECE2C_M0X0", 0xBECE2C);

    KIT_BLOCK(0xBECE2C, kit_cycles(kW16, kW16, {0x9E, 0xBD, 0x9D, 0x80}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);                           // $BE:CE2C  STZ $1029,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBECE2C, 0x1491))); // $BE:CE2F  LDA $1491,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                      // $BE:CE32  STA $0F25,X
    KIT_JMP(lbl::CODE_BECE49, 0xBECE35);                                // $BE:CE35  BRA $CE49
}
