// Barrel-throwing ape, letting go of the held barrel: when $1375 of the ape names a barrel's slot,
// that barrel gets event $0080, X speed and X target speed $0200 ($FE00 when bit 14 of its own
// attribute word is set) and Y speed $FF00. The ape's $1375 keeps naming it. Returns X = the
// barrel's slot (or the ape's when it held none).
//
// Bytes reconstructed from the routine's steps; they end at the RTS before the next label
// ($B6:9BDB).
// extent: $B6:9BB3-$9BDA, up to the next label CODE_B69BDB
// free bytes: $B6:9BB3-$9BB4 LDX $82 direct page (shortest)
// free bytes: $B6:9BB8-$9BBA BNE over a return of its own for the stated early return (no barrel
// held), not a BEQ to the final RTS: the extent up to the next label needs the byte (stated)
// free bytes: $B6:9BCD INC A for the step's +1/-1 within the extent (shortest)
//
// precision: reconstructed
//
//   $B6:9BB3  A6 82        LDX $82
//   $B6:9BB5  BD 75 13     LDA $1375,X
//   $B6:9BB8  D0 01        BNE $9BBB
//   $B6:9BBA  60           RTS
//   $B6:9BBB  AA           TAX
//   $B6:9BBC  A9 80 00     LDA #$0080
//   $B6:9BBF  9D 95 15     STA $1595,X
//   $B6:9BC2  A9 00 02     LDA #$0200
//   $B6:9BC5  3C 69 0C     BIT $0C69,X
//   $B6:9BC8  50 04        BVC $9BCE
//   $B6:9BCA  49 FF FF     EOR #$FFFF
//   $B6:9BCD  1A           INC A
//   $B6:9BCE  9D 89 0E     STA $0E89,X
//   $B6:9BD1  9D 25 0F     STA $0F25,X
//   $B6:9BD4  A9 00 FF     LDA #$FF00
//   $B6:9BD7  9D F1 0E     STA $0EF1,X
//   $B6:9BDA  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69BB3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69BB3_M0X0", 0xB69BB3);

    KIT_BLOCK(0xB69BB3, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69BB3, 0x82))); // $B6:9BB3  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69BB3, 0x1375)));  // $B6:9BB5  LDA $1375,X
    if (kit_branch(cpu, 0xB69BB3, !cpu->flag_z)) goto block_9BBB;        // $B6:9BB8  BNE $9BBB

    KIT_BLOCK(0xB69BBA, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB69BBA);                                                   // $B6:9BBA  RTS

block_9BBB:
    KIT_BLOCK(0xB69BBB, kit_cycles(kW16, kW16, {0xAA, 0xA9, 0x9D, 0xA9, 0x3C, 0x50}));
    kit_tax16<kNoFlags>(cpu);                                            // $B6:9BBB  TAX
    kit_lda16<kNoFlags>(cpu, 0x0080);                                    // $B6:9BBC  LDA #$0080
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), cpu->a);                       // $B6:9BBF  STA $1595,X
    kit_lda16<kNoFlags>(cpu, 0x0200);                                    // $B6:9BC2  LDA #$0200
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69BBB, 0x0C69))); // $B6:9BC5  BIT $0C69,X
    if (kit_branch(cpu, 0xB69BBB, !cpu->flag_v)) goto block_9BCE;        // $B6:9BC8  BVC $9BCE

    KIT_BLOCK(0xB69BCA, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:9BCA  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:9BCD  INC A

block_9BCE:
    KIT_BLOCK(0xB69BCE, kit_cycles(kW16, kW16, {0x9D, 0x9D, 0xA9, 0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:9BCE  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $B6:9BD1  STA $0F25,X
    kit_lda16(cpu, 0xFF00);                                              // $B6:9BD4  LDA #$FF00
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:9BD7  STA $0EF1,X
    KIT_RTS(0xB69BDA);                                                   // $B6:9BDA  RTS
}
