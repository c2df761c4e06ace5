// Letter display state: leave through the top edge, 4 pixels per frame;
// once the row is negative and below $F200 (unsigned) the slot is freed
// through CODE_BDF491. RTL.
//
// free bytes: $BF:D50E $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:D50E block
// stated at: $BF:D51C block
// stated at: $BF:D521 block
// stated at: $BF:D521 JSL $BD:F491
// stated at: $BF:D525 block
// stated at: $BF:D525 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its blocks, call site
// ($D521) and return ($D525) fix every instruction length.
//
//   $BF:D50E  A6 82        LDX $82
//   $BF:D510  BD C1 0B     LDA $0BC1,X
//   $BF:D513  38           SEC
//   $BF:D514  E9 00 04     SBC #$0400
//   $BF:D517  9D C1 0B     STA $0BC1,X
//   $BF:D51A  10 09        BPL $D525
//   $BF:D51C  C9 00 F2     CMP #$F200
//   $BF:D51F  B0 04        BCS $D525
//   $BF:D521  22 91 F4 BD  JSL $BD:F491
//   $BF:D525  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD50E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD50E_M0X0", 0xBFD50E);

    KIT_BLOCK(0xBFD50E, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x38, 0xE9, 0x9D, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD50E, 0x82))); // $BF:D50E  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD50E, 0x0BC1))); // $BF:D510  LDA $0BC1,X
    kit_sec(cpu);                                                        // $BF:D513  SEC
    kit_sbc16(cpu, 0x0400);                                              // $BF:D514  SBC #$0400
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:D517  STA $0BC1,X
    if (kit_branch(cpu, 0xBFD50E, !cpu->flag_n)) goto block_D525;        // $BF:D51A  BPL $D525

    KIT_BLOCK(0xBFD51C, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0xF200);                                              // $BF:D51C  CMP #$F200
    if (kit_branch(cpu, 0xBFD51C, cpu->flag_c)) goto block_D525;         // $BF:D51F  BCS $D525

    KIT_BLOCK(0xBFD521, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF491, 0xBFD521);                                 // $BF:D521  JSL $BD:F491

block_D525:
    KIT_BLOCK(0xBFD525, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD525);                                                   // $BF:D525  RTL
}
