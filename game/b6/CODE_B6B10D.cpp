// Sprite palette fade start on the effect's switch-on path: sets the data
// bank to $BC (left so) and walks the eight slots (X = 0 to 14): a slot in
// use gets one more reference, shifts a 1 into dp $76 from the top and has
// CODE_B6B148 load its ROM colours (Y = palette id, dp $8C = 6 + 96n) into
// the channel table; a free slot shifts in a 0 and moves dp $8C on by $60.
// dp $76 (slot 0 in bit 8, slot 7 in bit 15) is stored to $1E1F; dp $8C
// ends at $0306.
//
// Bytes reconstructed from the routine's steps; the block addresses, the
// JSR at $B6:B129 and the block cycle counts fix them.
//
// free bytes: $B6:B10D $B6:B123 $B6:B134 $B6:B13B $76 direct page, not absolute $0076 (shortest)
// free bytes: $B6:B117 $B6:B13D $B6:B142 $8C direct page, not absolute $008C (shortest)
// free bytes: $B6:B146 BRA, not JMP (shortest)
// extent: $B6:B10D-$B147, the routine's stated addresses, up to the next label CODE_B6B148
// stated at: $B6:B10D block
// stated at: $B6:B11C block
// stated at: $B6:B121 block
// stated at: $B6:B129 JSR CODE_B6B148
// stated at: $B6:B12C block
// stated at: $B6:B12F block
// stated at: $B6:B134 block
// stated at: $B6:B139 RTL
// stated at: $B6:B13A block
//
// precision: reconstructed
//
//   $B6:B10D  64 76        STZ $76  // cycles 27
//   $B6:B10F  F4 BC BC     PEA $BCBC
//   $B6:B112  AB           PLB
//   $B6:B113  AB           PLB
//   $B6:B114  A9 06 00     LDA #$0006
//   $B6:B117  85 8C        STA $8C
//   $B6:B119  A2 00 00     LDX #$0000
//   $B6:B11C  BD D3 1A     LDA $1AD3,X  // cycles 7
//   $B6:B11F  F0 19        BEQ $B13A
//   $B6:B121  A8           TAY  // cycles 30
//   $B6:B122  38           SEC
//   $B6:B123  66 76        ROR $76
//   $B6:B125  FE E3 1A     INC $1AE3,X
//   $B6:B128  DA           PHX
//   $B6:B129  20 48 B1     JSR $B148
//   $B6:B12C  FA           PLX  // cycles 9
//   $B6:B12D  E8           INX
//   $B6:B12E  E8           INX
//   $B6:B12F  E0 10 00     CPX #$0010  // cycles 5
//   $B6:B132  D0 E8        BNE $B11C
//   $B6:B134  A5 76        LDA $76  // cycles 15
//   $B6:B136  8D 1F 1E     STA $1E1F
//   $B6:B139  6B           RTL
//   $B6:B13A  18           CLC  // cycles 27
//   $B6:B13B  66 76        ROR $76
//   $B6:B13D  A5 8C        LDA $8C
//   $B6:B13F  69 60 00     ADC #$0060
//   $B6:B142  85 8C        STA $8C
//   $B6:B144  E8           INX
//   $B6:B145  E8           INX
//   $B6:B146  80 E7        BRA $B12F
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6B10D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6B10D_M0X0", 0xB6B10D);

    KIT_BLOCK(0xB6B10D, kit_cycles(kW16, kW16, {0x64, 0xF4, 0xAB, 0xAB, 0xA9, 0x85, 0xA2}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B10D, 0x76), 0);                     // $B6:B10D  STZ $76
    kit_pea(cpu, 0xBCBC);                                                // $B6:B10F  PEA $BCBC
    kit_plb<kNoFlags>(cpu);                                              // $B6:B112  PLB
    kit_plb<kNoFlags>(cpu);                                              // $B6:B113  PLB
    kit_lda16<kNoFlags>(cpu, 0x0006);                                    // $B6:B114  LDA #$0006
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B10D, 0x8C), cpu->a);                // $B6:B117  STA $8C
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $B6:B119  LDX #$0000

block_B11C:
    KIT_BLOCK(0xB6B11C, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6B11C, 0x1AD3))); // $B6:B11C  LDA $1AD3,X
    if (kit_branch(cpu, 0xB6B11C, cpu->flag_z)) goto block_B13A;         // $B6:B11F  BEQ $B13A

    KIT_BLOCK(0xB6B121, kit_cycles(kW16, kW16, {0xA8, 0x38, 0x66, 0xFE, 0xDA, 0x20}));
    kit_tay16<kNoFlags>(cpu);                                            // $B6:B121  TAY
    kit_sec(cpu);                                                        // $B6:B122  SEC
    kit_ror16<kFlagC>(cpu, kit_dp_c(cpu, 0xB6B121, 0x76));               // $B6:B123  ROR $76
    kit_inc16(cpu, kit_abs_x(cpu, 0x1AE3));                              // $B6:B125  INC $1AE3,X
    kit_phx16(cpu);                                                      // $B6:B128  PHX
    KIT_JSR(lbl::CODE_B6B148, 0xB6B129);                                 // $B6:B129  JSR $B148

    KIT_BLOCK(0xB6B12C, kit_cycles(kW16, kW16, {0xFA, 0xE8, 0xE8}));
    kit_plx16<kNoFlags>(cpu);                                            // $B6:B12C  PLX
    kit_inx16<kNoFlags>(cpu);                                            // $B6:B12D  INX
    kit_inx16<kNoFlags>(cpu);                                            // $B6:B12E  INX

block_B12F:
    KIT_BLOCK(0xB6B12F, kit_cycles(kW16, kW16, {0xE0, 0xD0}));
    kit_cpx16<kFlagZ | kFlagC>(cpu, 0x0010);                             // $B6:B12F  CPX #$0010
    if (kit_branch(cpu, 0xB6B12F, !cpu->flag_z)) goto block_B11C;        // $B6:B132  BNE $B11C

    KIT_BLOCK(0xB6B134, kit_cycles(kW16, kW16, {0xA5, 0x8D, 0x6B}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B134, 0x76)));        // $B6:B134  LDA $76
    kit_wr16(cpu, kit_abs(cpu, 0x1E1F), cpu->a);                         // $B6:B136  STA $1E1F
    KIT_RTL(0xB6B139);                                                   // $B6:B139  RTL

block_B13A:
    KIT_BLOCK(0xB6B13A, kit_cycles(kW16, kW16, {0x18, 0x66, 0xA5, 0x69, 0x85, 0xE8, 0xE8, 0x80}));
    kit_clc(cpu);                                                        // $B6:B13A  CLC
    kit_ror16<kFlagC>(cpu, kit_dp_c(cpu, 0xB6B13A, 0x76));               // $B6:B13B  ROR $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B13A, 0x8C))); // $B6:B13D  LDA $8C
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0060);                             // $B6:B13F  ADC #$0060
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B13A, 0x8C), cpu->a);                // $B6:B142  STA $8C
    kit_inx16<kNoFlags>(cpu);                                            // $B6:B144  INX
    kit_inx16(cpu);                                                      // $B6:B145  INX
    goto block_B12F;                                                     // $B6:B146  BRA $B12F
}
