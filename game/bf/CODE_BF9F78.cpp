// Blink-and-hold hero state $53 ($BF:9F78-$BF:9FB5): the input step with input set $12,
// then, while the state word is still $53, FrameCounter held still and the
// hero blinking with a period of 32 runs (hero_blink_state.h). Entered by the
// hero state dispatcher's tail jump; its RTL returns into the sprite pass.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:9F78-$9FB5, the routine's stated addresses, up to the next label CODE_BF9FB6
// free bytes: $BF:9F86 BNE to the same-phase RTL at $9F9D for "another state: RTL"; by the extent (stated)
// free bytes: $BF:9F98 AND #$0010 for "the phase bit 4 changed" with A reloaded after (mnemonic)
//
// precision: reconstructed
//
//   $BF:9F78  A9 12 00     LDA #$0012
//   $BF:9F7B  20 7C B2     JSR $B27C
//   $BF:9F7E  A6 82        LDX $82
//   $BF:9F80  BD 29 10     LDA $1029,X
//   $BF:9F83  C9 53 00     CMP #$0053
//   $BF:9F86  D0 15        BNE $9F9D
//   $BF:9F88  C6 28        DEC $28
//   $BF:9F8A  BD C5 14     LDA $14C5,X
//   $BF:9F8D  85 4C        STA $4C
//   $BF:9F8F  1A           INC A
//   $BF:9F90  29 FF 0F     AND #$0FFF
//   $BF:9F93  9D C5 14     STA $14C5,X
//   $BF:9F96  45 4C        EOR $4C
//   $BF:9F98  29 10 00     AND #$0010
//   $BF:9F9B  D0 01        BNE $9F9E
//   $BF:9F9D  6B           RTL
//   $BF:9F9E  A5 4C        LDA $4C
//   $BF:9FA0  29 10 00     AND #$0010
//   $BF:9FA3  F0 0A        BEQ $9FAF
//   $BF:9FA5  BD 75 13     LDA $1375,X
//   $BF:9FA8  9D 11 0D     STA $0D11,X
//   $BF:9FAB  20 B6 9F     JSR $9FB6
//   $BF:9FAE  6B           RTL
//   $BF:9FAF  9E 11 0D     STZ $0D11,X
//   $BF:9FB2  9E E5 0A     STZ $0AE5,X
//   $BF:9FB5  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9F78_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9F78_M0X0", 0xBF9F78);

    KIT_BLOCK(0xBF9F78, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0012);                                              // $BF:9F78  LDA #$0012
    KIT_JSR(lbl::Player_ProcessInput, 0xBF9F7B);                         // $BF:9F7B  JSR $B27C

    KIT_BLOCK(0xBF9F7E, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9F7E, 0x82))); // $BF:9F7E  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9F7E, 0x1029))); // $BF:9F80  LDA $1029,X
    kit_cmp16(cpu, 0x0053);                                              // $BF:9F83  CMP #$0053
    if (kit_branch(cpu, 0xBF9F7E, !cpu->flag_z)) goto block_9F9D;        // $BF:9F86  BNE $9F9D

    KIT_BLOCK(0xBF9F88, kit_cycles(kW16, kW16, {0xC6, 0xBD, 0x85, 0x1A, 0x29, 0x9D, 0x45, 0x29, 0xD0}));
    kit_dec16<kNoFlags>(cpu, kit_dp_c(cpu, 0xBF9F88, 0x28));             // $BF:9F88  DEC $28
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9F88, 0x14C5))); // $BF:9F8A  LDA $14C5,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF9F88, 0x4C), cpu->a);                // $BF:9F8D  STA $4C
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:9F8F  INC A
    kit_and16<kNoFlags>(cpu, 0x0FFF);                                    // $BF:9F90  AND #$0FFF
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $BF:9F93  STA $14C5,X
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9F88, 0x4C))); // $BF:9F96  EOR $4C
    kit_and16(cpu, 0x0010);                                              // $BF:9F98  AND #$0010
    if (kit_branch(cpu, 0xBF9F88, !cpu->flag_z)) goto block_9F9E;        // $BF:9F9B  BNE $9F9E

block_9F9D:
    KIT_BLOCK(0xBF9F9D, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9F9D);                                                   // $BF:9F9D  RTL

block_9F9E:
    KIT_BLOCK(0xBF9F9E, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9F9E, 0x4C))); // $BF:9F9E  LDA $4C
    kit_and16(cpu, 0x0010);                                              // $BF:9FA0  AND #$0010
    if (kit_branch(cpu, 0xBF9F9E, cpu->flag_z)) goto block_9FAF;         // $BF:9FA3  BEQ $9FAF

    KIT_BLOCK(0xBF9FA5, kit_cycles(kW16, kW16, {0xBD, 0x9D, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9FA5, 0x1375)));  // $BF:9FA5  LDA $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $BF:9FA8  STA $0D11,X
    KIT_JSR(lbl::CODE_BF9FB6, 0xBF9FAB);                                 // $BF:9FAB  JSR $9FB6

    KIT_BLOCK(0xBF9FAE, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9FAE);                                                   // $BF:9FAE  RTL

block_9FAF:
    KIT_BLOCK(0xBF9FAF, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                            // $BF:9FAF  STZ $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), 0);                            // $BF:9FB2  STZ $0AE5,X
    KIT_RTL(0xBF9FB5);                                                   // $BF:9FB5  RTL
}
