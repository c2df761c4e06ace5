// Phase timer of the oil fire (also called by the animation callbacks CODE_BECC43 and
// CODE_BECC8A): with the countdown $145D,X at 0 the schedule is stopped (carry clear). Otherwise
// the countdown is lowered; when it reaches 0 the next word of the phase list at $B6:($13E9,X) is
// loaded (a word with bit 15 set is a loop marker: the list goes on at the address in the word
// after it, whose word is taken as the length), the pointer stands one word past it, and the carry
// is set. X = CurrentSpriteSlot.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:C3C1) fixes their length.
// free bytes: $B6:C395-$C396 LDX $82 direct page (shortest)
// free bytes: $B6:C3B8 INY for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:C3B9 INY for the step's +1/-1 within the extent (shortest)
//
// precision: reconstructed
//
//   $B6:C395  A6 82        LDX $82
//   $B6:C397  BD 5D 14     LDA $145D,X
//   $B6:C39A  F0 05        BEQ $C3A1
//   $B6:C39C  DE 5D 14     DEC $145D,X
//   $B6:C39F  F0 02        BEQ $C3A3
//   $B6:C3A1  18           CLC
//   $B6:C3A2  6B           RTL
//   $B6:C3A3  8B           PHB
//   $B6:C3A4  4B           PHK
//   $B6:C3A5  AB           PLB
//   $B6:C3A6  BC E9 13     LDY $13E9,X
//   $B6:C3A9  B9 00 00     LDA $0000,Y
//   $B6:C3AC  10 07        BPL $C3B5
//   $B6:C3AE  B9 02 00     LDA $0002,Y
//   $B6:C3B1  A8           TAY
//   $B6:C3B2  B9 00 00     LDA $0000,Y
//   $B6:C3B5  9D 5D 14     STA $145D,X
//   $B6:C3B8  C8           INY
//   $B6:C3B9  C8           INY
//   $B6:C3BA  98           TYA
//   $B6:C3BB  9D E9 13     STA $13E9,X
//   $B6:C3BE  AB           PLB
//   $B6:C3BF  38           SEC
//   $B6:C3C0  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C395_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C395_M0X0", 0xB6C395);

    KIT_BLOCK(0xB6C395, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C395, 0x82))); // $B6:C395  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C395, 0x145D)));  // $B6:C397  LDA $145D,X
    if (kit_branch(cpu, 0xB6C395, cpu->flag_z)) goto block_C3A1;         // $B6:C39A  BEQ $C3A1

    KIT_BLOCK(0xB6C39C, kit_cycles(kW16, kW16, {0xDE, 0xF0}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x145D));                              // $B6:C39C  DEC $145D,X
    if (kit_branch(cpu, 0xB6C39C, cpu->flag_z)) goto block_C3A3;         // $B6:C39F  BEQ $C3A3

block_C3A1:
    KIT_BLOCK(0xB6C3A1, kit_cycles(kW16, kW16, {0x18, 0x6B}));
    kit_clc(cpu);                                                        // $B6:C3A1  CLC
    KIT_RTL(0xB6C3A2);                                                   // $B6:C3A2  RTL

block_C3A3:
    KIT_BLOCK(0xB6C3A3, kit_cycles(kW16, kW16, {0x8B, 0x4B, 0xAB, 0xBC, 0xB9, 0x10}));
    kit_phb(cpu);                                                        // $B6:C3A3  PHB
    kit_phk(cpu);                                                        // $B6:C3A4  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B6:C3A5  PLB
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C3A3, 0x13E9))); // $B6:C3A6  LDY $13E9,X
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6C3A3, 0x0000))); // $B6:C3A9  LDA $0000,Y
    if (kit_branch(cpu, 0xB6C3A3, !cpu->flag_n)) goto block_C3B5;        // $B6:C3AC  BPL $C3B5

    KIT_BLOCK(0xB6C3AE, kit_cycles(kW16, kW16, {0xB9, 0xA8, 0xB9}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6C3AE, 0x0002))); // $B6:C3AE  LDA $0002,Y
    kit_tay16<kNoFlags>(cpu);                                            // $B6:C3B1  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6C3AE, 0x0000))); // $B6:C3B2  LDA $0000,Y

block_C3B5:
    KIT_BLOCK(0xB6C3B5, kit_cycles(kW16, kW16, {0x9D, 0xC8, 0xC8, 0x98, 0x9D, 0xAB, 0x38, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:C3B5  STA $145D,X
    kit_iny16<kNoFlags>(cpu);                                            // $B6:C3B8  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:C3B9  INY
    kit_tya16<kNoFlags>(cpu);                                            // $B6:C3BA  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $B6:C3BB  STA $13E9,X
    kit_plb(cpu);                                                        // $B6:C3BE  PLB
    kit_sec(cpu);                                                        // $B6:C3BF  SEC
    KIT_RTL(0xB6C3C0);                                                   // $B6:C3C0  RTL
}
