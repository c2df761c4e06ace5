// Entrance stepper, called by JSL with pad 1's held word in DP $7E: Up
// (tested first) increments ReturnEntranceNumber (DP $40) and wraps a
// result that $E5 minus it makes negative to 0; Down decrements it and
// wraps a negative result to $E5. Carry set when it stepped; carry clear,
// nothing changed, with neither held. Returns by RTL.
//
// Bytes reconstructed from the routine's steps; the block addresses
// from $BF:BF35 to $BF:BF50 and the returns at $BF:BF36 and $BF:BF46 fix their
// lengths.
//
// extent: $BF:BF2E-$BF53, the routine's stated addresses
// free bytes: $BF:BF37 BIT #$0800 for the bit test: A is read again (mnemonic)
// free bytes: $BF:BF2E $7E direct page, not absolute $007E (shortest)
// free bytes: $BF:BF3C $BF:BF43 $BF:BF47 $BF:BF4C $BF:BF50 $40 direct page, not absolute $0040 (shortest)
// free bytes: $BF:BF52 BRA, not JMP (shortest)
// stated at: $BF:BF35 block
// stated at: $BF:BF36 RTL
// stated at: $BF:BF37 block
// stated at: $BF:BF3C block
// stated at: $BF:BF40 block
// stated at: $BF:BF45 block
// stated at: $BF:BF46 RTL
// stated at: $BF:BF47 block
// stated at: $BF:BF50 block
//
// precision: reconstructed
//
//   $BF:BF2E  A5 7E        LDA $7E
//   $BF:BF30  29 00 0C     AND #$0C00
//   $BF:BF33  D0 02        BNE $BF37
//   $BF:BF35  18           CLC
//   $BF:BF36  6B           RTL
//   $BF:BF37  89 00 08     BIT #$0800
//   $BF:BF3A  D0 0B        BNE $BF47
//   $BF:BF3C  C6 40        DEC $40
//   $BF:BF3E  10 05        BPL $BF45
//   $BF:BF40  A9 E5 00     LDA #$00E5
//   $BF:BF43  85 40        STA $40
//   $BF:BF45  38           SEC
//   $BF:BF46  6B           RTL
//   $BF:BF47  E6 40        INC $40
//   $BF:BF49  A9 E5 00     LDA #$00E5
//   $BF:BF4C  C5 40        CMP $40
//   $BF:BF4E  10 F5        BPL $BF45
//   $BF:BF50  64 40        STZ $40
//   $BF:BF52  80 F1        BRA $BF45
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBF2E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBF2E_M0X0", 0xBFBF2E);

    KIT_BLOCK(0xBFBF2E, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBF2E, 0x7E))); // $BF:BF2E  LDA $7E
    kit_and16(cpu, 0x0C00);                                              // $BF:BF30  AND #$0C00
    if (kit_branch(cpu, 0xBFBF2E, !cpu->flag_z)) goto block_BF37;        // $BF:BF33  BNE $BF37

    KIT_BLOCK(0xBFBF35, kit_cycles(kW16, kW16, {0x18, 0x6B}));
    kit_clc(cpu);                                                        // $BF:BF35  CLC
    KIT_RTL(0xBFBF36);                                                   // $BF:BF36  RTL

block_BF37:
    KIT_BLOCK(0xBFBF37, kit_cycles(kW16, kW16, {0x89, 0xD0}));
    kit_bit_imm16(cpu, 0x0800);                                          // $BF:BF37  BIT #$0800
    if (kit_branch(cpu, 0xBFBF37, !cpu->flag_z)) goto block_BF47;        // $BF:BF3A  BNE $BF47

    KIT_BLOCK(0xBFBF3C, kit_cycles(kW16, kW16, {0xC6, 0x10}));
    kit_dec16(cpu, kit_dp_c(cpu, 0xBFBF3C, 0x40));                       // $BF:BF3C  DEC $40
    if (kit_branch(cpu, 0xBFBF3C, !cpu->flag_n)) goto block_BF45;        // $BF:BF3E  BPL $BF45

    KIT_BLOCK(0xBFBF40, kit_cycles(kW16, kW16, {0xA9, 0x85}));
    kit_lda16(cpu, 0x00E5);                                              // $BF:BF40  LDA #$00E5
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFBF40, 0x40), cpu->a);                // $BF:BF43  STA $40

block_BF45:
    KIT_BLOCK(0xBFBF45, kit_cycles(kW16, kW16, {0x38, 0x6B}));
    kit_sec(cpu);                                                        // $BF:BF45  SEC
    KIT_RTL(0xBFBF46);                                                   // $BF:BF46  RTL

block_BF47:
    KIT_BLOCK(0xBFBF47, kit_cycles(kW16, kW16, {0xE6, 0xA9, 0xC5, 0x10}));
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0xBFBF47, 0x40));             // $BF:BF47  INC $40
    kit_lda16<kNoFlags>(cpu, 0x00E5);                                    // $BF:BF49  LDA #$00E5
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBF47, 0x40)));        // $BF:BF4C  CMP $40
    if (kit_branch(cpu, 0xBFBF47, !cpu->flag_n)) goto block_BF45;        // $BF:BF4E  BPL $BF45

    KIT_BLOCK(0xBFBF50, kit_cycles(kW16, kW16, {0x64, 0x80}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFBF50, 0x40), 0);                     // $BF:BF50  STZ $40
    goto block_BF45;                                                     // $BF:BF52  BRA $BF45
}
