// Step-script boss, controller request: the controller's $145D goes into its own $0C35 and into
// the word $1E0F, the sub-state moves on by one; RTL without an animation tick.
//
// Bytes reconstructed from the routine's steps; they reach CODE_B6EAA6 exactly.
// free bytes: $B6:EA94-$EA95 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:EA94  A6 82        LDX $82
//   $B6:EA96  BC ED 0D     LDY $0DED,X
//   $B6:EA99  B9 5D 14     LDA $145D,Y
//   $B6:EA9C  99 35 0C     STA $0C35,Y
//   $B6:EA9F  8D 0F 1E     STA $1E0F
//   $B6:EAA2  FE 2D 15     INC $152D,X
//   $B6:EAA5  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6EA94_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6EA94_M0X0", 0xB6EA94);

    KIT_BLOCK(0xB6EA94, kit_cycles(kW16, kW16, {0xA6, 0xBC, 0xB9, 0x99, 0x8D, 0xFE, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6EA94, 0x82))); // $B6:EA94  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6EA94, 0x0DED))); // $B6:EA96  LDY $0DED,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6EA94, 0x145D))); // $B6:EA99  LDA $145D,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0C35), cpu->a);                       // $B6:EA9C  STA $0C35,Y
    kit_wr16(cpu, kit_abs(cpu, 0x1E0F), cpu->a);                         // $B6:EA9F  STA $1E0F
    kit_inc16(cpu, kit_abs_x(cpu, 0x152D));                              // $B6:EAA2  INC $152D,X
    KIT_RTL(0xB6EAA5);                                                   // $B6:EAA5  RTL
}
