// Approach step on one axis (A = the signed distance, flags from the caller's SBC): a distance of
// 0 lowers the countdown Y and returns 0; a positive one continues in the step size CODE_B685AB (a
// branch at $B6:859B); a negative one is negated, sized (JSR from $B6:85A1) and negated back. So
// the step never overshoots: 1-15 whole, 16-63 give 8, larger distances an eighth.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:85AB) fixes their length.
// free bytes: $B6:85A0 INC A for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:85A7 INC A for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:85A9 DEY for the step's +1/-1 within the extent (shortest)
// stated at: $B6:859B BPL CODE_B685AB
// stated at: $B6:85A1 JSR CODE_B685AB
//
// precision: reconstructed
//
//   $B6:8599  F0 0E        BEQ $85A9
//   $B6:859B  10 0E        BPL $85AB
//   $B6:859D  49 FF FF     EOR #$FFFF
//   $B6:85A0  1A           INC A
//   $B6:85A1  20 AB 85     JSR $85AB
//   $B6:85A4  49 FF FF     EOR #$FFFF
//   $B6:85A7  1A           INC A
//   $B6:85A8  60           RTS
//   $B6:85A9  88           DEY
//   $B6:85AA  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B68599_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B68599_M0X0", 0xB68599);

    KIT_BLOCK(0xB68599, kit_cycles(kW16, kW16, {0xF0}));
    if (kit_branch(cpu, 0xB68599, cpu->flag_z)) goto block_85A9;         // $B6:8599  BEQ $85A9

    KIT_BLOCK(0xB6859B, kit_cycles(kW16, kW16, {0x10}));
    if (kit_branch(cpu, 0xB6859B, !cpu->flag_n)) KIT_JMP(lbl::CODE_B685AB, 0xB6859B); // $B6:859B  BPL $85AB

    KIT_BLOCK(0xB6859D, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x20}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:859D  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $B6:85A0  INC A
    KIT_JSR(lbl::CODE_B685AB, 0xB685A1);                                 // $B6:85A1  JSR $85AB

    KIT_BLOCK(0xB685A4, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x60}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:85A4  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $B6:85A7  INC A
    KIT_RTS(0xB685A8);                                                   // $B6:85A8  RTS

block_85A9:
    KIT_BLOCK(0xB685A9, kit_cycles(kW16, kW16, {0x88, 0x60}));
    kit_dey16(cpu);                                                      // $B6:85A9  DEY
    KIT_RTS(0xB685AA);                                                   // $B6:85AA  RTS
}
