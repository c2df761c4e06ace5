// Velocity-only hero state with a release point: moves the hero by its
// speeds and advances its animation; once its screen x (x - camera x) is
// not negative and reaches the threshold in its word $1375 (both tests on
// the sign of a 16-bit difference), releases both heroes through
// CODE_BF98F7. Entered by the hero state dispatcher's tail jump; its RTL
// returns into the sprite pass.
//
// free bytes: $BF:98E2 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:98DB block
// stated at: $BF:98DB JSR Sprite_ApplyVelocity
// stated at: $BF:98DE block
// stated at: $BF:98DE JSL Anim_Advance
// stated at: $BF:98E2 block
// stated at: $BF:98ED block
// stated at: $BF:98F2 block
// stated at: $BF:98F3 block
// stated at: $BF:98F3 JSR CODE_BF98F7
// stated at: $BF:98F6 block
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its call sites ($98DB,
// $98DE, $98F3) and resume points ($98E2, $98ED, $98F2, $98F6) fix every
// instruction length: the threshold test is a CMP (its N is the sign of
// the difference), and the two early ends are the RTL at $98F2.
//
//   $BF:98DB  20 75 B0     JSR $B075
//   $BF:98DE  22 E1 80 BE  JSL $BE:80E1
//   $BF:98E2  A6 82        LDX $82
//   $BF:98E4  BD 19 0B     LDA $0B19,X
//   $BF:98E7  38           SEC
//   $BF:98E8  ED 8B 08     SBC $088B
//   $BF:98EB  30 05        BMI $98F2
//   $BF:98ED  DD 75 13     CMP $1375,X
//   $BF:98F0  10 01        BPL $98F3
//   $BF:98F2  6B           RTL
//   $BF:98F3  20 F7 98     JSR $98F7
//   $BF:98F6  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF98DB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF98DB_M0X0", 0xBF98DB);

    KIT_BLOCK(0xBF98DB, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity, 0xBF98DB);                        // $BF:98DB  JSR $B075

    KIT_BLOCK(0xBF98DE, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBF98DE);                                // $BF:98DE  JSL $BE:80E1

    KIT_BLOCK(0xBF98E2, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x38, 0xED, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF98E2, 0x82))); // $BF:98E2  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF98E2, 0x0B19))); // $BF:98E4  LDA $0B19,X
    kit_sec(cpu);                                                        // $BF:98E7  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $BF:98E8  SBC $088B
    if (kit_branch(cpu, 0xBF98E2, cpu->flag_n)) goto block_98F2;         // $BF:98EB  BMI $98F2

    KIT_BLOCK(0xBF98ED, kit_cycles(kW16, kW16, {0xDD, 0x10}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF98ED, 0x1375)));  // $BF:98ED  CMP $1375,X
    if (kit_branch(cpu, 0xBF98ED, !cpu->flag_n)) goto block_98F3;        // $BF:98F0  BPL $98F3

block_98F2:
    KIT_BLOCK(0xBF98F2, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF98F2);                                                   // $BF:98F2  RTL

block_98F3:
    KIT_BLOCK(0xBF98F3, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF98F7, 0xBF98F3);                                 // $BF:98F3  JSR $98F7

    KIT_BLOCK(0xBF98F6, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF98F6);                                                   // $BF:98F6  RTL
}
