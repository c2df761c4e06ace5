// One blink step of the slot in X: with the timer $0EBD,X at 0, carry set and nothing changed;
// otherwise the timer is counted down, and when it reaches 0 the carry is clear (the blink has
// ended, the frame untouched). Else, by the timer value before the count: a multiple of 4 hides
// the display frame $0D11,X (saved in $0F59,X, only when it is not 0); any other value shows the
// saved frame again when $0D11,X is 0. Carry set. X and Y are kept.
//
// Bytes reconstructed from the routine's steps; they fill the routine's range up to the next
// label.
// free bytes: $B6:DA32-$DA34 AND #$0003 for the step's bit test (mnemonic)
// free bytes: $B6:DA42-$DA43 BRA $DA51 over JMP (shortest)
//
// precision: reconstructed
//
//   $B6:DA26  BD BD 0E     LDA $0EBD,X
//   $B6:DA29  F0 26        BEQ $DA51
//   $B6:DA2B  DE BD 0E     DEC $0EBD,X
//   $B6:DA2E  D0 02        BNE $DA32
//   $B6:DA30  18           CLC
//   $B6:DA31  60           RTS
//   $B6:DA32  29 03 00     AND #$0003
//   $B6:DA35  D0 0D        BNE $DA44
//   $B6:DA37  BD 11 0D     LDA $0D11,X
//   $B6:DA3A  F0 15        BEQ $DA51
//   $B6:DA3C  9D 59 0F     STA $0F59,X
//   $B6:DA3F  9E 11 0D     STZ $0D11,X
//   $B6:DA42  80 0D        BRA $DA51
//   $B6:DA44  BD 11 0D     LDA $0D11,X
//   $B6:DA47  D0 08        BNE $DA51
//   $B6:DA49  BD 59 0F     LDA $0F59,X
//   $B6:DA4C  F0 03        BEQ $DA51
//   $B6:DA4E  9D 11 0D     STA $0D11,X
//   $B6:DA51  38           SEC
//   $B6:DA52  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6DA26_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6DA26_M0X0", 0xB6DA26);

    KIT_BLOCK(0xB6DA26, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DA26, 0x0EBD))); // $B6:DA26  LDA $0EBD,X
    if (kit_branch(cpu, 0xB6DA26, cpu->flag_z)) goto block_DA51;        // $B6:DA29  BEQ $DA51

    KIT_BLOCK(0xB6DA2B, kit_cycles(kW16, kW16, {0xDE, 0xD0}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x0EBD));                             // $B6:DA2B  DEC $0EBD,X
    if (kit_branch(cpu, 0xB6DA2B, !cpu->flag_z)) goto block_DA32;       // $B6:DA2E  BNE $DA32

    KIT_BLOCK(0xB6DA30, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                       // $B6:DA30  CLC
    KIT_RTS(0xB6DA31);                                                  // $B6:DA31  RTS

block_DA32:
    KIT_BLOCK(0xB6DA32, kit_cycles(kW16, kW16, {0x29, 0xD0}));
    kit_and16<kFlagZ>(cpu, 0x0003);                                     // $B6:DA32  AND #$0003
    if (kit_branch(cpu, 0xB6DA32, !cpu->flag_z)) goto block_DA44;       // $B6:DA35  BNE $DA44

    KIT_BLOCK(0xB6DA37, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DA37, 0x0D11))); // $B6:DA37  LDA $0D11,X
    if (kit_branch(cpu, 0xB6DA37, cpu->flag_z)) goto block_DA51;        // $B6:DA3A  BEQ $DA51

    KIT_BLOCK(0xB6DA3C, kit_cycles(kW16, kW16, {0x9D, 0x9E, 0x80}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F59), cpu->a);                      // $B6:DA3C  STA $0F59,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                           // $B6:DA3F  STZ $0D11,X
    goto block_DA51;                                                    // $B6:DA42  BRA $DA51

block_DA44:
    KIT_BLOCK(0xB6DA44, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DA44, 0x0D11))); // $B6:DA44  LDA $0D11,X
    if (kit_branch(cpu, 0xB6DA44, !cpu->flag_z)) goto block_DA51;       // $B6:DA47  BNE $DA51

    KIT_BLOCK(0xB6DA49, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DA49, 0x0F59))); // $B6:DA49  LDA $0F59,X
    if (kit_branch(cpu, 0xB6DA49, cpu->flag_z)) goto block_DA51;        // $B6:DA4C  BEQ $DA51

    KIT_BLOCK(0xB6DA4E, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                      // $B6:DA4E  STA $0D11,X

block_DA51:
    KIT_BLOCK(0xB6DA51, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                       // $B6:DA51  SEC
    KIT_RTS(0xB6DA52);                                                  // $B6:DA52  RTS
}
