// Camera routine of the line-guided platform's moving states: when the active hero is less than 64
// pixels away horizontally (|platform x - hero x|, read as bit 15 of the distance minus $40), the
// next camera update aims at the platform ($1E29 := its slot) and the horizontal camera offset
// $1A69 is $0050 while the platform's |x speed| AND $FFF0 is not 0, else 0. Near return with X =
// the platform, Y = the active hero.
//
// Bytes reconstructed from the routine's steps; they end 54 bytes before the next label
// ($B6:AD8B), which stay unlisted.
// free bytes: $B6:AD22-$AD23 LDX $82 direct page (shortest)
// free bytes: $B6:AD30 INC A for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:AD37-$AD38 LDA $82 direct page (shortest)
// free bytes: $B6:AD44 INC A for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:AD45-$AD47 AND #$FFF0 for the step's bit test (mnemonic)
// free bytes: $B6:AD31-$AD34 SEC, SBC #$0040 for "the distance minus $40" (mnemonic)
// free bytes: $B6:AD37-$AD3B LDA $82, STA $1E29 with X still the platform, no second LDX $82: the stated returns at $B6:AD50 and $B6:AD54 leave no room for it (stated)
// stated at: $B6:AD1E JSL Player_GetIndexOffset_Far
// stated at: $B6:AD50 RTS
// stated at: $B6:AD54 RTS
//
// precision: reconstructed
//
//   $B6:AD1E  22 9C 9B 80  JSL $80:9B9C
//   $B6:AD22  A6 82        LDX $82
//   $B6:AD24  BD 19 0B     LDA $0B19,X
//   $B6:AD27  38           SEC
//   $B6:AD28  F9 19 0B     SBC $0B19,Y
//   $B6:AD2B  10 04        BPL $AD31
//   $B6:AD2D  49 FF FF     EOR #$FFFF
//   $B6:AD30  1A           INC A
//   $B6:AD31  38           SEC
//   $B6:AD32  E9 40 00     SBC #$0040
//   $B6:AD35  10 19        BPL $AD50
//   $B6:AD37  A5 82        LDA $82
//   $B6:AD39  8D 29 1E     STA $1E29
//   $B6:AD3C  BD 89 0E     LDA $0E89,X
//   $B6:AD3F  10 04        BPL $AD45
//   $B6:AD41  49 FF FF     EOR #$FFFF
//   $B6:AD44  1A           INC A
//   $B6:AD45  29 F0 FF     AND #$FFF0
//   $B6:AD48  F0 07        BEQ $AD51
//   $B6:AD4A  A9 50 00     LDA #$0050
//   $B6:AD4D  8D 69 1A     STA $1A69
//   $B6:AD50  60           RTS
//   $B6:AD51  9C 69 1A     STZ $1A69
//   $B6:AD54  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6AD1E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6AD1E_M0X0", 0xB6AD1E);

    KIT_BLOCK(0xB6AD1E, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6AD1E);                   // $B6:AD1E  JSL $80:9B9C

    KIT_BLOCK(0xB6AD22, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x38, 0xF9, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6AD22, 0x82))); // $B6:AD22  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AD22, 0x0B19))); // $B6:AD24  LDA $0B19,X
    kit_sec(cpu);                                                        // $B6:AD27  SEC
    kit_sbc16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6AD22, 0x0B19))); // $B6:AD28  SBC $0B19,Y
    if (kit_branch(cpu, 0xB6AD22, !cpu->flag_n)) goto block_AD31;        // $B6:AD2B  BPL $AD31

    KIT_BLOCK(0xB6AD2D, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:AD2D  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:AD30  INC A

block_AD31:
    KIT_BLOCK(0xB6AD31, kit_cycles(kW16, kW16, {0x38, 0xE9, 0x10}));
    kit_sec(cpu);                                                        // $B6:AD31  SEC
    kit_sbc16(cpu, 0x0040);                                              // $B6:AD32  SBC #$0040
    if (kit_branch(cpu, 0xB6AD31, !cpu->flag_n)) goto block_AD50;        // $B6:AD35  BPL $AD50

    KIT_BLOCK(0xB6AD37, kit_cycles(kW16, kW16, {0xA5, 0x8D, 0xBD, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6AD37, 0x82))); // $B6:AD37  LDA $82
    kit_wr16(cpu, kit_abs(cpu, 0x1E29), cpu->a);                         // $B6:AD39  STA $1E29
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AD37, 0x0E89))); // $B6:AD3C  LDA $0E89,X
    if (kit_branch(cpu, 0xB6AD37, !cpu->flag_n)) goto block_AD45;        // $B6:AD3F  BPL $AD45

    KIT_BLOCK(0xB6AD41, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:AD41  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:AD44  INC A

block_AD45:
    KIT_BLOCK(0xB6AD45, kit_cycles(kW16, kW16, {0x29, 0xF0}));
    kit_and16(cpu, 0xFFF0);                                              // $B6:AD45  AND #$FFF0
    if (kit_branch(cpu, 0xB6AD45, cpu->flag_z)) goto block_AD51;         // $B6:AD48  BEQ $AD51

    KIT_BLOCK(0xB6AD4A, kit_cycles(kW16, kW16, {0xA9, 0x8D}));
    kit_lda16(cpu, 0x0050);                                              // $B6:AD4A  LDA #$0050
    kit_wr16(cpu, kit_abs(cpu, 0x1A69), cpu->a);                         // $B6:AD4D  STA $1A69

block_AD50:
    KIT_BLOCK(0xB6AD50, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6AD50);                                                   // $B6:AD50  RTS

block_AD51:
    KIT_BLOCK(0xB6AD51, kit_cycles(kW16, kW16, {0x9C, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x1A69), 0);                              // $B6:AD51  STZ $1A69
    KIT_RTS(0xB6AD54);                                                   // $B6:AD54  RTS
}
