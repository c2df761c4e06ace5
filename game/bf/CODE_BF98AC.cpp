// Hand-over to state $4C: unless the hero's animation is already $3D,
// starts the animation $3A chosen by the mount's type, clears the hero's
// Y speed, writes state $4C and, when its target X speed is not 0, turns
// it to face that direction (bit 15 of the target into bit 14 of the
// attribute word, every other bit kept).
//
// free bytes: $BF:98AC $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:98BD $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:98AC block
// stated at: $BF:98B6 block
// stated at: $BF:98B9 JSL CODE_BE8092
// stated at: $BF:98BD block
// stated at: $BF:98CD block
// stated at: $BF:98DA block
// stated at: $BF:98DA RTS
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its call site ($98B9),
// resume points ($98B6, $98BD, $98CD) and return at $98DA fix every
// instruction length.
//
//   $BF:98AC  A4 84        LDY $84
//   $BF:98AE  B9 AD 16     LDA $16AD,Y
//   $BF:98B1  C9 3D 00     CMP #$003D
//   $BF:98B4  F0 24        BEQ $98DA
//   $BF:98B6  A9 3A 00     LDA #$003A
//   $BF:98B9  22 92 80 BE  JSL $BE:8092
//   $BF:98BD  A6 82        LDX $82
//   $BF:98BF  9E F1 0E     STZ $0EF1,X
//   $BF:98C2  A9 4C 00     LDA #$004C
//   $BF:98C5  9D 29 10     STA $1029,X
//   $BF:98C8  BD 25 0F     LDA $0F25,X
//   $BF:98CB  F0 0D        BEQ $98DA
//   $BF:98CD  4A           LSR A
//   $BF:98CE  5D 69 0C     EOR $0C69,X
//   $BF:98D1  29 00 40     AND #$4000
//   $BF:98D4  5D 69 0C     EOR $0C69,X
//   $BF:98D7  9D 69 0C     STA $0C69,X
//   $BF:98DA  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF98AC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF98AC_M0X0", 0xBF98AC);

    KIT_BLOCK(0xBF98AC, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xC9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF98AC, 0x84))); // $BF:98AC  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF98AC, 0x16AD))); // $BF:98AE  LDA $16AD,Y
    kit_cmp16(cpu, 0x003D);                                              // $BF:98B1  CMP #$003D
    if (kit_branch(cpu, 0xBF98AC, cpu->flag_z)) goto block_98DA;         // $BF:98B4  BEQ $98DA

    KIT_BLOCK(0xBF98B6, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x003A);                                              // $BF:98B6  LDA #$003A
    KIT_JSL(lbl::CODE_BE8092, 0xBF98B9);                                 // $BF:98B9  JSL $BE:8092

    KIT_BLOCK(0xBF98BD, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0xA9, 0x9D, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF98BD, 0x82))); // $BF:98BD  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $BF:98BF  STZ $0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x004C);                                    // $BF:98C2  LDA #$004C
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:98C5  STA $1029,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF98BD, 0x0F25)));  // $BF:98C8  LDA $0F25,X
    if (kit_branch(cpu, 0xBF98BD, cpu->flag_z)) goto block_98DA;         // $BF:98CB  BEQ $98DA

    KIT_BLOCK(0xBF98CD, kit_cycles(kW16, kW16, {0x4A, 0x5D, 0x29, 0x5D, 0x9D}));
    kit_lsr_a16<kFlagC>(cpu);                                            // $BF:98CD  LSR A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF98CD, 0x0C69))); // $BF:98CE  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x4000);                                    // $BF:98D1  AND #$4000
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF98CD, 0x0C69)));  // $BF:98D4  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:98D7  STA $0C69,X

block_98DA:
    KIT_BLOCK(0xBF98DA, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF98DA);                                                   // $BF:98DA  RTS
}
