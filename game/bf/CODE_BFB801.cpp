// Rise probe ahead of a walk (A = the probe offset in pixels, kept in dp $76):
// carry set when the hero in CurrentSpriteSlot stands on the ground ($12A5 bit
// 0), the steepness class under it ($1209 AND 7) lies below the level's
// threshold dp $F3, and the terrain surface that the surface query CODE_818003
// finds at x + offset lies 8 to $7FFF pixels above the hero's y (world y grows
// upward); carry clear otherwise. Returns X = CurrentSpriteSlot. After the
// query DB is $81 (the query's bank); every later access is to WRAM below
// $2000, which that bank mirrors.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:B801 $BF:B81B $76 direct page, not absolute $0076 (shortest)
// free bytes: $BF:B803 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:B813 $F3 direct page, not absolute $00F3 (shortest)
// stated at: $BF:B801 block
// stated at: $BF:B80D block
// stated at: $BF:B817 block
// stated at: $BF:B81D JSL CODE_818003
// stated at: $BF:B821 block
// stated at: $BF:B827 block
// stated at: $BF:B82C block
// stated at: $BF:B82D RTL
// stated at: $BF:B82E block
//
// precision: reconstructed
//
//   $BF:B801  85 76        STA $76
//   $BF:B803  A6 82        LDX $82
//   $BF:B805  BD A5 12     LDA $12A5,X
//   $BF:B808  29 01 00     AND #$0001
//   $BF:B80B  F0 21        BEQ $B82E
//   $BF:B80D  BD 09 12     LDA $1209,X
//   $BF:B810  29 07 00     AND #$0007
//   $BF:B813  C5 F3        CMP $F3
//   $BF:B815  10 17        BPL $B82E
//   $BF:B817  BD 19 0B     LDA $0B19,X
//   $BF:B81A  18           CLC
//   $BF:B81B  65 76        ADC $76
//   $BF:B81D  22 03 80 81  JSL $81:8003
//   $BF:B821  38           SEC
//   $BF:B822  FD C1 0B     SBC $0BC1,X
//   $BF:B825  30 07        BMI $B82E
//   $BF:B827  C9 08 00     CMP #$0008
//   $BF:B82A  30 02        BMI $B82E
//   $BF:B82C  38           SEC
//   $BF:B82D  6B           RTL
//   $BF:B82E  18           CLC
//   $BF:B82F  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB801_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB801_M0X0", 0xBFB801);

    KIT_BLOCK(0xBFB801, kit_cycles(kW16, kW16, {0x85, 0xA6, 0xBD, 0x29, 0xF0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFB801, 0x76), cpu->a);                // $BF:B801  STA $76
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB801, 0x82))); // $BF:B803  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB801, 0x12A5))); // $BF:B805  LDA $12A5,X
    kit_and16(cpu, 0x0001);                                              // $BF:B808  AND #$0001
    if (kit_branch(cpu, 0xBFB801, cpu->flag_z)) goto block_B82E;         // $BF:B80B  BEQ $B82E

    KIT_BLOCK(0xBFB80D, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC5, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB80D, 0x1209))); // $BF:B80D  LDA $1209,X
    kit_and16<kNoFlags>(cpu, 0x0007);                                    // $BF:B810  AND #$0007
    kit_cmp16<kFlagN | kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB80D, 0xF3))); // $BF:B813  CMP $F3
    if (kit_branch(cpu, 0xBFB80D, !cpu->flag_n)) goto block_B82E;        // $BF:B815  BPL $B82E

    KIT_BLOCK(0xBFB817, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x65, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB817, 0x0B19))); // $BF:B817  LDA $0B19,X
    kit_clc(cpu);                                                        // $BF:B81A  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB817, 0x76)));        // $BF:B81B  ADC $76
    KIT_JSL(lbl::CODE_818003, 0xBFB81D);                                 // $BF:B81D  JSL $81:8003

    KIT_BLOCK(0xBFB821, kit_cycles(kW16, kW16, {0x38, 0xFD, 0x30}));
    kit_sec(cpu);                                                        // $BF:B821  SEC
    kit_sbc16<kFlagN | kFlagV | kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB821, 0x0BC1))); // $BF:B822  SBC $0BC1,X
    if (kit_branch(cpu, 0xBFB821, cpu->flag_n)) goto block_B82E;         // $BF:B825  BMI $B82E

    KIT_BLOCK(0xBFB827, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x0008);                             // $BF:B827  CMP #$0008
    if (kit_branch(cpu, 0xBFB827, cpu->flag_n)) goto block_B82E;         // $BF:B82A  BMI $B82E

    KIT_BLOCK(0xBFB82C, kit_cycles(kW16, kW16, {0x38, 0x6B}));
    kit_sec(cpu);                                                        // $BF:B82C  SEC
    KIT_RTL(0xBFB82D);                                                   // $BF:B82D  RTL

block_B82E:
    KIT_BLOCK(0xBFB82E, kit_cycles(kW16, kW16, {0x18, 0x6B}));
    kit_clc(cpu);                                                        // $BF:B82E  CLC
    KIT_RTL(0xBFB82F);                                                   // $BF:B82F  RTL
}
