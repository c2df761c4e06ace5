// Draws the number A (below 100 in practice) as one or two digit sprites from
// OamWritePointer, the first at position word Y: the tens digit only when it
// is not 0; DP $4C = the next position, DP $4E = the remainder by 10.
//
// Bytes reconstructed from the routine's steps and block addresses.
//
// free bytes: $B8:A049 $8E direct page, not absolute $008E (shortest)
// free bytes: $B8:A04B $4C direct page, not absolute $004C (shortest)
// free bytes: $B8:A050 $B8:A05F $4E direct page, not absolute $004E (shortest)
// stated at: $B8:A050 block
// stated at: $B8:A059 TYA
// stated at: $B8:A05C JSR CODE_B8A065
// stated at: $B8:A05F LDA
// stated at: $B8:A061 JSR CODE_B8A065
// stated at: $B8:A064 RTS
//
// precision: reconstructed
//
//   $B8:A049  A6 8E        LDX $8E
//   $B8:A04B  84 4C        STY $4C
//   $B8:A04D  A0 FF FF     LDY #$FFFF
//   $B8:A050  85 4E        STA $4E
//   $B8:A052  C8           INY
//   $B8:A053  38           SEC
//   $B8:A054  E9 0A 00     SBC #$000A
//   $B8:A057  10 F7        BPL $A050
//   $B8:A059  98           TYA
//   $B8:A05A  F0 03        BEQ $A05F
//   $B8:A05C  20 65 A0     JSR $A065
//   $B8:A05F  A5 4E        LDA $4E
//   $B8:A061  20 65 A0     JSR $A065
//   $B8:A064  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8A049_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8A049_M0X0", 0xB8A049);

    KIT_BLOCK(0xB8A049, kit_cycles(kW16, kW16, {0xA6, 0x84, 0xA0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8A049, 0x8E))); // $B8:A049  LDX $8E
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8A049, 0x4C), cpu->y);                // $B8:A04B  STY $4C
    kit_ldy16<kNoFlags>(cpu, 0xFFFF);                                    // $B8:A04D  LDY #$FFFF

block_A050:
    KIT_BLOCK(0xB8A050, kit_cycles(kW16, kW16, {0x85, 0xC8, 0x38, 0xE9, 0x10}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8A050, 0x4E), cpu->a);                // $B8:A050  STA $4E
    kit_iny16<kNoFlags>(cpu);                                            // $B8:A052  INY
    kit_sec(cpu);                                                        // $B8:A053  SEC
    kit_sbc16<kFlagN | kFlagV | kFlagC>(cpu, 0x000A);                    // $B8:A054  SBC #$000A
    if (kit_branch(cpu, 0xB8A050, !cpu->flag_n)) goto block_A050;        // $B8:A057  BPL $A050

    KIT_BLOCK(0xB8A059, kit_cycles(kW16, kW16, {0x98, 0xF0}));
    kit_tya16(cpu);                                                      // $B8:A059  TYA
    if (kit_branch(cpu, 0xB8A059, cpu->flag_z)) goto block_A05F;         // $B8:A05A  BEQ $A05F

    KIT_BLOCK(0xB8A05C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8A065, 0xB8A05C);                                 // $B8:A05C  JSR $A065

block_A05F:
    KIT_BLOCK(0xB8A05F, kit_cycles(kW16, kW16, {0xA5, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8A05F, 0x4E)));        // $B8:A05F  LDA $4E
    KIT_JSR(lbl::CODE_B8A065, 0xB8A061);                                 // $B8:A061  JSR $A065

    KIT_BLOCK(0xB8A064, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB8A064);                                                   // $B8:A064  RTS
}
