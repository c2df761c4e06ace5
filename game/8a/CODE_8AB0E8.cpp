// Sound CPU bootstrap: waits for the boot ROM's ready signature $BBAA on
// ports 0 and 1, then uses the boot ROM's upload protocol to place the 40
// loader bytes of $8A:A342 at sound-CPU $04B8 (index in port 0, byte in
// port 1, each echoed), starts the loader there with the index $29 and
// port 1 = 0, waits for the echo and keeps $29 in SoundPortToggle. The
// caller's status register comes back.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths. The loader byte goes to port 1 through Y (TAY keeps
// the low byte with 8-bit index registers), so port 2 keeps the address. The
// routine ends at $8A:B12B; the two bytes before CODE_8AB12E are not its.
//
// free bytes: $8A:B128 $00 direct page, not absolute $0000 (shortest)
// gap: $8A:B12C-$B12D after the RTL at $8A:B12B, before the next label: bytes the
//      steps' forms leave over, not known
// stated at: $8A:B0F0 block
// stated at: $8A:B0F5 block
// stated at: $8A:B102 block
// stated at: $8A:B107 block
// stated at: $8A:B109 block
// stated at: $8A:B114 block
// stated at: $8A:B119 block
// stated at: $8A:B11E block
// stated at: $8A:B123 block
// stated at: $8A:B128 block
//
// precision: reconstructed
//
//   $8A:B0E8  08           PHP
//   $8A:B0E9  C2 20        REP #$20
//   $8A:B0EB  E2 10        SEP #$10
//   $8A:B0ED  A9 AA BB     LDA #$BBAA
//   $8A:B0F0  CD 40 21     CMP $2140
//   $8A:B0F3  D0 FB        BNE $B0F0
//   $8A:B0F5  A9 B8 04     LDA #$04B8
//   $8A:B0F8  8D 42 21     STA $2142
//   $8A:B0FB  A9 CC 01     LDA #$01CC
//   $8A:B0FE  8D 40 21     STA $2140
//   $8A:B101  AA           TAX
//   $8A:B102  EC 40 21     CPX $2140
//   $8A:B105  D0 FB        BNE $B102
//   $8A:B107  A2 00        LDX #$00
//   $8A:B109  BF 42 A3 8A  LDA $8A:A342,X
//   $8A:B10D  A8           TAY
//   $8A:B10E  8C 41 21     STY $2141
//   $8A:B111  8E 40 21     STX $2140
//   $8A:B114  EC 40 21     CPX $2140
//   $8A:B117  D0 FB        BNE $B114
//   $8A:B119  E8           INX
//   $8A:B11A  E0 28        CPX #$28
//   $8A:B11C  D0 EB        BNE $B109
//   $8A:B11E  E8           INX
//   $8A:B11F  8A           TXA
//   $8A:B120  8D 40 21     STA $2140
//   $8A:B123  EC 40 21     CPX $2140
//   $8A:B126  D0 FB        BNE $B123
//   $8A:B128  86 00        STX $00
//   $8A:B12A  28           PLP
//   $8A:B12B  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8AB0E8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8AB0E8_M0X0", 0x8AB0E8);

    KIT_BLOCK(0x8AB0E8, kit_cycles(kW16, kW16, {0x08, 0xC2, 0xE2}) + kit_cycles(kW16, kW8, {0xA9}));
    kit_php(cpu);                                                       // $8A:B0E8  PHP
    kit_rep(cpu, 0x20);                                                 // $8A:B0E9  REP #$20
    kit_sep(cpu, 0x10);                                                 // $8A:B0EB  SEP #$10
    kit_lda16<kNoFlags>(cpu, 0xBBAA);                                   // $8A:B0ED  LDA #$BBAA

block_B0F0:
    KIT_BLOCK(0x8AB0F0, kit_cycles(kW16, kW8, {0xCD, 0xD0}));
    kit_cmp16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x2140)));        // $8A:B0F0  CMP $2140
    if (kit_branch(cpu, 0x8AB0F0, !cpu->flag_z)) goto block_B0F0;       // $8A:B0F3  BNE $B0F0

    KIT_BLOCK(0x8AB0F5, kit_cycles(kW16, kW8, {0xA9, 0x8D, 0xA9, 0x8D, 0xAA}));
    kit_lda16<kNoFlags>(cpu, 0x04B8);                                   // $8A:B0F5  LDA #$04B8
    kit_wr16(cpu, kit_abs(cpu, 0x2142), cpu->a);                        // $8A:B0F8  STA $2142
    kit_lda16<kNoFlags>(cpu, 0x01CC);                                   // $8A:B0FB  LDA #$01CC
    kit_wr16(cpu, kit_abs(cpu, 0x2140), cpu->a);                        // $8A:B0FE  STA $2140
    kit_tax8<kNoFlags>(cpu);                                            // $8A:B101  TAX

block_B102:
    KIT_BLOCK(0x8AB102, kit_cycles(kW16, kW8, {0xEC, 0xD0}));
    kit_cpx8<kFlagZ>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x2140)));          // $8A:B102  CPX $2140
    if (kit_branch(cpu, 0x8AB102, !cpu->flag_z)) goto block_B102;       // $8A:B105  BNE $B102

    KIT_BLOCK(0x8AB107, kit_cycles(kW16, kW8, {0xA2}));
    kit_ldx8<kNoFlags>(cpu, 0x00);                                      // $8A:B107  LDX #$00

block_B109:
    KIT_BLOCK(0x8AB109, kit_cycles(kW16, kW8, {0xBF, 0xA8, 0x8C, 0x8E}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x8AA342))); // $8A:B109  LDA $8A:A342,X
    kit_tay8<kNoFlags>(cpu);                                            // $8A:B10D  TAY
    kit_wr8(cpu, kit_abs(cpu, 0x2141), cpu->y);                         // $8A:B10E  STY $2141
    kit_wr8(cpu, kit_abs(cpu, 0x2140), cpu->x);                         // $8A:B111  STX $2140

block_B114:
    KIT_BLOCK(0x8AB114, kit_cycles(kW16, kW8, {0xEC, 0xD0}));
    kit_cpx8<kFlagZ>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x2140)));          // $8A:B114  CPX $2140
    if (kit_branch(cpu, 0x8AB114, !cpu->flag_z)) goto block_B114;       // $8A:B117  BNE $B114

    KIT_BLOCK(0x8AB119, kit_cycles(kW16, kW8, {0xE8, 0xE0, 0xD0}));
    kit_inx8<kNoFlags>(cpu);                                            // $8A:B119  INX
    kit_cpx8<kFlagZ>(cpu, 0x28);                                        // $8A:B11A  CPX #$28
    if (kit_branch(cpu, 0x8AB119, !cpu->flag_z)) goto block_B109;       // $8A:B11C  BNE $B109

    KIT_BLOCK(0x8AB11E, kit_cycles(kW16, kW8, {0xE8, 0x8A, 0x8D}));
    kit_inx8<kNoFlags>(cpu);                                            // $8A:B11E  INX
    kit_txa16<kNoFlags>(cpu);                                           // $8A:B11F  TXA
    kit_wr16(cpu, kit_abs(cpu, 0x2140), cpu->a);                        // $8A:B120  STA $2140

block_B123:
    KIT_BLOCK(0x8AB123, kit_cycles(kW16, kW8, {0xEC, 0xD0}));
    kit_cpx8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x2140)));                  // $8A:B123  CPX $2140
    if (kit_branch(cpu, 0x8AB123, !cpu->flag_z)) goto block_B123;       // $8A:B126  BNE $B123

    KIT_BLOCK(0x8AB128, kit_cycles(kW16, kW8, {0x86, 0x28}) + kit_cycles(kW16, kW16, {0x6B}));
    kit_wr8(cpu, kit_dp_c(cpu, 0x8AB128, 0x00), cpu->x);                // $8A:B128  STX $00
    kit_plp(cpu);                                                       // $8A:B12A  PLP
    KIT_RTL(0x8AB12B);                                                  // $8A:B12B  RTL
}
