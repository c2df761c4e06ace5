// Sprite visibility mask pass, between the sprite pass and the OAM pass:
// while bit 9 of GameStateFlags is clear, every main slot 3-25 (offsets 6
// to $32) has its type word saved in $1665,X and cleared when the type's
// property word ($BF:8179 + 4 x type) has bit 6 clear, so the OAM pass
// skips it; the sprite the active hero holds ($16F5/$16F7, its slot in dp
// $4C, its type in dp $4E) gets its type word back at the end. A held-slot
// word of 0 reads slot 0's type word. Sets DB = $BF on that path.
//
// Bytes reconstructed from the routine's steps; the block addresses, the
// call site and the RTLs at $BF:8462 and $BF:849D fix the instruction
// lengths.
//
// free bytes: $BF:846E $BF:8494 $4C direct page, not absolute $004C (shortest)
// free bytes: $BF:8474 $BF:8498 $4E direct page, not absolute $004E (shortest)
// stated at: $BF:845A block
// stated at: $BF:8462 block
// stated at: $BF:8462 RTL
// stated at: $BF:8463 block
// stated at: $BF:8465 JSL Player_GetIndexOffset_Far
// stated at: $BF:8469 block
// stated at: $BF:8479 block
// stated at: $BF:848A block
// stated at: $BF:848D block
// stated at: $BF:8494 block
// stated at: $BF:8498 block
// stated at: $BF:849D block
// stated at: $BF:849D RTL
//
// precision: reconstructed
//
//   $BF:845A  AD 79 05     LDA $0579
//   $BF:845D  29 00 02     AND #$0200
//   $BF:8460  F0 01        BEQ $8463
//   $BF:8462  6B           RTL
//   $BF:8463  4B           PHK
//   $BF:8464  AB           PLB
//   $BF:8465  22 9C 9B 80  JSL $80:9B9C
//   $BF:8469  88           DEY
//   $BF:846A  88           DEY
//   $BF:846B  B9 F5 16     LDA $16F5,Y
//   $BF:846E  85 4C        STA $4C
//   $BF:8470  A8           TAY
//   $BF:8471  B9 45 0D     LDA $0D45,Y
//   $BF:8474  85 4E        STA $4E
//   $BF:8476  A2 06 00     LDX #$0006
//   $BF:8479  BD 45 0D     LDA $0D45,X
//   $BF:847C  9D 65 16     STA $1665,X
//   $BF:847F  0A           ASL A
//   $BF:8480  0A           ASL A
//   $BF:8481  A8           TAY
//   $BF:8482  B9 79 81     LDA $8179,Y
//   $BF:8485  29 40 00     AND #$0040
//   $BF:8488  D0 03        BNE $848D
//   $BF:848A  9E 45 0D     STZ $0D45,X
//   $BF:848D  E8           INX
//   $BF:848E  E8           INX
//   $BF:848F  E0 34 00     CPX #$0034
//   $BF:8492  D0 E5        BNE $8479
//   $BF:8494  A6 4C        LDX $4C
//   $BF:8496  F0 05        BEQ $849D
//   $BF:8498  A5 4E        LDA $4E
//   $BF:849A  9D 45 0D     STA $0D45,X
//   $BF:849D  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF845A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF845A_M0X0", 0xBF845A);

    KIT_BLOCK(0xBF845A, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:845A  LDA $0579
    kit_and16(cpu, 0x0200);                                              // $BF:845D  AND #$0200
    if (kit_branch(cpu, 0xBF845A, cpu->flag_z)) goto block_8463;         // $BF:8460  BEQ $8463

    KIT_BLOCK(0xBF8462, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF8462);                                                   // $BF:8462  RTL

block_8463:
    KIT_BLOCK(0xBF8463, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0x22}));
    kit_phk(cpu);                                                        // $BF:8463  PHK
    kit_plb(cpu);                                                        // $BF:8464  PLB
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xBF8465);                   // $BF:8465  JSL $80:9B9C

    KIT_BLOCK(0xBF8469, kit_cycles(kW16, kW16, {0x88, 0x88, 0xB9, 0x85, 0xA8, 0xB9, 0x85, 0xA2}));
    kit_dey16<kNoFlags>(cpu);                                            // $BF:8469  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BF:846A  DEY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF8469, 0x16F5))); // $BF:846B  LDA $16F5,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF8469, 0x4C), cpu->a);                // $BF:846E  STA $4C
    kit_tay16<kNoFlags>(cpu);                                            // $BF:8470  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF8469, 0x0D45))); // $BF:8471  LDA $0D45,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF8469, 0x4E), cpu->a);                // $BF:8474  STA $4E
    kit_ldx16<kNoFlags>(cpu, 0x0006);                                    // $BF:8476  LDX #$0006

block_8479:
    KIT_BLOCK(0xBF8479, kit_cycles(kW16, kW16, {0xBD, 0x9D, 0x0A, 0x0A, 0xA8, 0xB9, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8479, 0x0D45))); // $BF:8479  LDA $0D45,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1665), cpu->a);                       // $BF:847C  STA $1665,X
    kit_asl_a16<kNoFlags>(cpu);                                          // $BF:847F  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BF:8480  ASL A
    kit_tay16<kNoFlags>(cpu);                                            // $BF:8481  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF8479, 0x8179))); // $BF:8482  LDA $8179,Y
    kit_and16<kFlagZ>(cpu, 0x0040);                                      // $BF:8485  AND #$0040
    if (kit_branch(cpu, 0xBF8479, !cpu->flag_z)) goto block_848D;        // $BF:8488  BNE $848D

    KIT_BLOCK(0xBF848A, kit_cycles(kW16, kW16, {0x9E}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D45), 0);                            // $BF:848A  STZ $0D45,X

block_848D:
    KIT_BLOCK(0xBF848D, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0xD0}));
    kit_inx16<kNoFlags>(cpu);                                            // $BF:848D  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BF:848E  INX
    kit_cpx16<kFlagZ | kFlagC>(cpu, 0x0034);                             // $BF:848F  CPX #$0034
    if (kit_branch(cpu, 0xBF848D, !cpu->flag_z)) goto block_8479;        // $BF:8492  BNE $8479

    KIT_BLOCK(0xBF8494, kit_cycles(kW16, kW16, {0xA6, 0xF0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8494, 0x4C)));        // $BF:8494  LDX $4C
    if (kit_branch(cpu, 0xBF8494, cpu->flag_z)) goto block_849D;         // $BF:8496  BEQ $849D

    KIT_BLOCK(0xBF8498, kit_cycles(kW16, kW16, {0xA5, 0x9D}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8498, 0x4E)));        // $BF:8498  LDA $4E
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D45), cpu->a);                       // $BF:849A  STA $0D45,X

block_849D:
    KIT_BLOCK(0xBF849D, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF849D);                                                   // $BF:849D  RTL
}
