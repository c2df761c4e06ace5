// Throw of the boss, an animation-script callback (X = the boss slot, DB =
// $BE, RTL): spawns a sprite from the init script $B5:F483 (CODE_B5804C),
// gives it item 15 (its $14C5 = 15, CODE_B6D466 with A = 15), the boss's y
// $0BC1 and linked sprite $14F9, launches it at $0600 upward and $0300 forward
// ($FD00 while the boss faces left), and stops the boss ($0E89 and $0F25 = 0).
//
// A failed spawn (carry set) stops only the boss: the item display and the
// writes to the new slot are left out, since the slot in SpawnedSpriteSlot is
// then 0 or one left without its VRAM block and belongs to another sprite
// (mend spawn_failed at $B6:DA94, on to the LDX $82; there mend
// throw_failed_DA8D at $B6:DAA2, on to the boss's stores: the carry is still
// the spawn's and Y still the failed spawn's script pointer, where the thrown
// sprite's path holds its slot). The console's bytes test no carry there (a
// deliberate departure of the translation).
//
// Bytes reconstructed from the routine's steps; they end 1 byte before the
// next label ($B6:DAC8), which stays unlisted.
// extent: $B6:DA8D-$DAC7, up to the next label bank_B6_DAC8
// gap: $B6:DAC7 before the next label: bytes the steps' forms leave over, not known
// free bytes: $B6:DA94-$DA95 LDX $86 direct page (shortest)
// free bytes: $B6:DAA0-$DAA1 LDX $82 direct page (shortest)
// free bytes: $B6:DAB4 LSR A for $0300 from $0600 (shortest)
// free bytes: $B6:DAB5-$DAB9 BIT $0C69,X and BVC for the bit-14 test, A read again (mnemonic)
// free bytes: $B6:DABA-$DABC EOR #$FE00 for $FD00 from $0300 (shortest)
//
// precision: reconstructed
//
//   $B6:DA8D  A0 83 F4     LDY #$F483
//   $B6:DA90  22 4C 80 B5  JSL $B5:804C
//   $B6:DA94  A6 86        LDX $86  // mend spawn_failed $DAA0
//   $B6:DA96  A9 0F 00     LDA #$000F
//   $B6:DA99  9D C5 14     STA $14C5,X
//   $B6:DA9C  20 66 D4     JSR $D466
//   $B6:DA9F  9B           TXY
//   $B6:DAA0  A6 82        LDX $82
//   $B6:DAA2  BD C1 0B     LDA $0BC1,X  // mend throw_failed_DA8D $DAC0
//   $B6:DAA5  99 C1 0B     STA $0BC1,Y
//   $B6:DAA8  BD F9 14     LDA $14F9,X
//   $B6:DAAB  99 F9 14     STA $14F9,Y
//   $B6:DAAE  A9 00 06     LDA #$0600
//   $B6:DAB1  99 F1 0E     STA $0EF1,Y
//   $B6:DAB4  4A           LSR A
//   $B6:DAB5  3C 69 0C     BIT $0C69,X
//   $B6:DAB8  50 03        BVC $DABD
//   $B6:DABA  49 00 FE     EOR #$FE00
//   $B6:DABD  99 89 0E     STA $0E89,Y
//   $B6:DAC0  9E 89 0E     STZ $0E89,X
//   $B6:DAC3  9E 25 0F     STZ $0F25,X
//   $B6:DAC6  6B           RTL
#include "recomp_labels.h"
#include "mends.h"
#include "wram/shared.h"

// On from a failed spawn: the carry is still set and Y is not the new
// sprite's slot (after the spawn's path Y holds SpawnedSpriteSlot).
GAME_MEND(throw_failed_DA8D) { return cpu->flag_c && cpu->y != mend_ram16(cpu, wram::SpawnedSpriteSlot); }

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_B6_DA8D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_B6_DA8D_M0X0", 0xB6DA8D);

    KIT_BLOCK(0xB6DA8D, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0xF483);                                              // $B6:DA8D  LDY #$F483
    KIT_JSL(lbl::CODE_B5804C, 0xB6DA90);                                 // $B6:DA90  JSL $B5:804C

    if (mend::spawn_failed(cpu)) goto block_DAA0;                        // mend spawn_failed
    KIT_BLOCK(0xB6DA94, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6DA94, 0x86))); // $B6:DA94  LDX $86
    kit_lda16(cpu, 0x000F);                                              // $B6:DA96  LDA #$000F
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $B6:DA99  STA $14C5,X
    KIT_JSR(lbl::CODE_B6D466, 0xB6DA9C);                                 // $B6:DA9C  JSR $D466

    KIT_BLOCK(0xB6DA9F, kit_cycles(kW16, kW16, {0x9B}));
    kit_txy16<kNoFlags>(cpu);                                            // $B6:DA9F  TXY

block_DAA0:
    KIT_BLOCK(0xB6DAA0, kit_cycles(kW16, kW16, {0xA6}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6DAA0, 0x82)));        // $B6:DAA0  LDX $82
    if (mend::throw_failed_DA8D(cpu)) goto block_DAC0;                   // mend throw_failed_DA8D
    kit_charge(cpu, 0xB6DAA0, kit_cycles(kW16, kW16, {0xBD, 0x99, 0xBD, 0x99, 0xA9, 0x99, 0x4A, 0x3C, 0x50}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DAA0, 0x0BC1))); // $B6:DAA2  LDA $0BC1,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $B6:DAA5  STA $0BC1,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DAA0, 0x14F9))); // $B6:DAA8  LDA $14F9,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x14F9), cpu->a);                       // $B6:DAAB  STA $14F9,Y
    kit_lda16<kNoFlags>(cpu, 0x0600);                                    // $B6:DAAE  LDA #$0600
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);                       // $B6:DAB1  STA $0EF1,Y
    kit_lsr_a16<kFlagC>(cpu);                                            // $B6:DAB4  LSR A
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DAA0, 0x0C69)));  // $B6:DAB5  BIT $0C69,X
    if (kit_branch(cpu, 0xB6DAA0, !cpu->flag_v)) goto block_DABD;        // $B6:DAB8  BVC $DABD

    KIT_BLOCK(0xB6DABA, kit_cycles(kW16, kW16, {0x49}));
    kit_eor16(cpu, 0xFE00);                                              // $B6:DABA  EOR #$FE00

block_DABD:
    KIT_BLOCK(0xB6DABD, kit_cycles(kW16, kW16, {0x99}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $B6:DABD  STA $0E89,Y

block_DAC0:
    KIT_BLOCK(0xB6DAC0, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $B6:DAC0  STZ $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $B6:DAC3  STZ $0F25,X
    KIT_RTL(0xB6DAC6);                                                   // $B6:DAC6  RTL
}
