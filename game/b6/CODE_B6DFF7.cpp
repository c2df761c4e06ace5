// Patrol sub-machine, after a hit: clears the hit flag, advances the
// sub-state, copies the anchor's tuning x and y speeds into its working
// speeds and loads the phase ($14C5 from the anchor's $1105) and flash
// ($0EBD from its $0FF5) countdowns; animation step (tail jump).
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: none
// extent: $B6:DFF7-$E01C, the routine's stated addresses, up to the next label CODE_B6E01D
//
// precision: reconstructed
//
//   $B6:DFF7  BB           TYX
//   $B6:DFF8  9E 95 15     STZ $1595,X
//   $B6:DFFB  FE 2D 15     INC $152D,X
//   $B6:DFFE  BC ED 0D     LDY $0DED,X
//   $B6:E001  B9 25 0F     LDA $0F25,Y
//   $B6:E004  99 89 0E     STA $0E89,Y
//   $B6:E007  B9 8D 0F     LDA $0F8D,Y
//   $B6:E00A  99 F1 0E     STA $0EF1,Y
//   $B6:E00D  B9 05 11     LDA $1105,Y
//   $B6:E010  9D C5 14     STA $14C5,X
//   $B6:E013  B9 F5 0F     LDA $0FF5,Y
//   $B6:E016  9D BD 0E     STA $0EBD,X
//   $B6:E019  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6DFF7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6DFF7_M0X0", 0xB6DFF7);

    KIT_BLOCK(0xB6DFF7, kit_cycles(kW16, kW16, {0xBB, 0x9E, 0xFE, 0xBC, 0xB9, 0x99, 0xB9, 0x99, 0xB9, 0x9D, 0xB9, 0x9D, 0x5C}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:DFF7  TYX
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $B6:DFF8  STZ $1595,X
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x152D));                    // $B6:DFFB  INC $152D,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DFF7, 0x0DED))); // $B6:DFFE  LDY $0DED,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6DFF7, 0x0F25))); // $B6:E001  LDA $0F25,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $B6:E004  STA $0E89,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6DFF7, 0x0F8D))); // $B6:E007  LDA $0F8D,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);                       // $B6:E00A  STA $0EF1,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6DFF7, 0x1105))); // $B6:E00D  LDA $1105,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $B6:E010  STA $14C5,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6DFF7, 0x0FF5)));  // $B6:E013  LDA $0FF5,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EBD), cpu->a);                       // $B6:E016  STA $0EBD,X
    KIT_JML(lbl::Anim_Advance, 0xB6E019);                                // $B6:E019  JML $BE:80E1
}
