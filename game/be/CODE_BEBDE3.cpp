// Spawn test for a type-9 mount (near call from CODE_BEBD93): only when dp
// $76 is $0380 and FrameCounter AND 3 is 0; FrameCounter AND 4 = 0 spawns
// from $B5:8677 (CODE_BEBE00), otherwise from $B5:8663, each through
// CODE_B5801C; the near return is CODE_BEBDFF or CODE_BEBE00's.
//
// Bytes reconstructed from the routine's steps. The address of CODE_BEBDFF,
// into which the spawn runs, fixes the length: 28 bytes.
//
// free bytes: $BE:BDEC $BE:BDF3 AND #$0003 / AND #$0004 for "FrameCounter AND" (mnemonic)
// free bytes: $BE:BDE3-$BDE4 LDA $76 direct page, which the fixed length takes (stated)
// free bytes: $BE:BDF1-$BDF2 LDA $28 direct page, which the fixed length takes (stated)
//
// precision: reconstructed
//
//   $BE:BDE3  A5 76        LDA $76
//   $BE:BDE5  C9 80 03     CMP #$0380
//   $BE:BDE8  D0 15        BNE $BDFF
//   $BE:BDEA  A5 28        LDA $28
//   $BE:BDEC  29 03 00     AND #$0003
//   $BE:BDEF  D0 0E        BNE $BDFF
//   $BE:BDF1  A5 28        LDA $28
//   $BE:BDF3  29 04 00     AND #$0004
//   $BE:BDF6  F0 08        BEQ $BE00
//   $BE:BDF8  A0 63 86     LDY #$8663
//   $BE:BDFB  22 1C 80 B5  JSL $B5:801C
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEBDE3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEBDE3_M0X0", 0xBEBDE3);

    KIT_BLOCK(0xBEBDE3, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBEBDE3, 0x76))); // $BE:BDE3  LDA $76
    kit_cmp16(cpu, 0x0380);                                              // $BE:BDE5  CMP #$0380
    if (kit_branch(cpu, 0xBEBDE3, !cpu->flag_z)) KIT_JMP(lbl::CODE_BEBDFF, 0xBEBDE8); // $BE:BDE8  BNE $BDFF

    KIT_BLOCK(0xBEBDEA, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBEBDEA, 0x28))); // $BE:BDEA  LDA $28
    kit_and16(cpu, 0x0003);                                              // $BE:BDEC  AND #$0003
    if (kit_branch(cpu, 0xBEBDEA, !cpu->flag_z)) KIT_JMP(lbl::CODE_BEBDFF, 0xBEBDEF); // $BE:BDEF  BNE $BDFF

    KIT_BLOCK(0xBEBDF1, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBEBDF1, 0x28))); // $BE:BDF1  LDA $28
    kit_and16(cpu, 0x0004);                                              // $BE:BDF3  AND #$0004
    if (kit_branch(cpu, 0xBEBDF1, cpu->flag_z)) KIT_JMP(lbl::CODE_BEBE00, 0xBEBDF6); // $BE:BDF6  BEQ $BE00

    KIT_BLOCK(0xBEBDF8, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8663);                                              // $BE:BDF8  LDY #$8663
    KIT_JSL(lbl::CODE_B5801C, 0xBEBDFB);                                 // $BE:BDFB  JSL $B5:801C
    KIT_JMP(lbl::CODE_BEBDFF, 0xBEBDFB);                                 // falls into $BE:BDFF
}
