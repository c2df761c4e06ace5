// Hand-over of the breakable wall before the level exit: the active hero's HeroRecord exit
// destination $1705 + (slot - 2) = the wall's $1375,X (the destination entrance), and $0565 = the
// wall's $13E9,X (the return value).
//
// Bytes reconstructed from the routine's steps; they end 17 bytes before the next label
// ($B6:C599), which stay unlisted.
// free bytes: $B6:C577 DEY for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:C578 DEY for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:C579-$C57A LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:C573  22 9C 9B 80  JSL $80:9B9C
//   $B6:C577  88           DEY
//   $B6:C578  88           DEY
//   $B6:C579  A6 82        LDX $82
//   $B6:C57B  BD 75 13     LDA $1375,X
//   $B6:C57E  99 05 17     STA $1705,Y
//   $B6:C581  BD E9 13     LDA $13E9,X
//   $B6:C584  8D 65 05     STA $0565
//   $B6:C587  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C573_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C573_M0X0", 0xB6C573);

    KIT_BLOCK(0xB6C573, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6C573);                   // $B6:C573  JSL $80:9B9C

    KIT_BLOCK(0xB6C577, kit_cycles(kW16, kW16, {0x88, 0x88, 0xA6, 0xBD, 0x99, 0xBD, 0x8D, 0x60}));
    kit_dey16<kNoFlags>(cpu);                                            // $B6:C577  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $B6:C578  DEY
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C577, 0x82))); // $B6:C579  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C577, 0x1375))); // $B6:C57B  LDA $1375,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x1705), cpu->a);                       // $B6:C57E  STA $1705,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C577, 0x13E9)));  // $B6:C581  LDA $13E9,X
    kit_wr16(cpu, kit_abs(cpu, 0x0565), cpu->a);                         // $B6:C584  STA $0565
    KIT_RTS(0xB6C587);                                                   // $B6:C587  RTS
}
