// Barrel-throwing ape, letting go of the held barrel: when $1375 of the ape names a barrel's slot,
// that barrel gets event $0080, X speed and X target speed $0200 ($FE00 when bit 14 of its own
// attribute word is set) and Y speed $FF00. The ape's $1375 keeps naming it. Returns X = the
// barrel's slot (or the ape's when it held none).
//
// Bytes reconstructed from the routine's steps; they end 1 byte before the next label ($B6:9BDB),
// which stays unlisted.
// extent: $B6:9BB3-$9BDA, up to the next label CODE_B69BDB
// gap: $B6:9BDA before the next label: bytes the steps' forms leave over, not known
// free bytes: $B6:9BB3-$9BB4 LDX $82 direct page (shortest)
// free bytes: $B6:9BCC INC A for the step's +1/-1 within the extent (shortest)
//
// precision: reconstructed
//
//   $B6:9BB3  A6 82        LDX $82
//   $B6:9BB5  BD 75 13     LDA $1375,X
//   $B6:9BB8  F0 1F        BEQ $9BD9
//   $B6:9BBA  AA           TAX
//   $B6:9BBB  A9 80 00     LDA #$0080
//   $B6:9BBE  9D 95 15     STA $1595,X
//   $B6:9BC1  A9 00 02     LDA #$0200
//   $B6:9BC4  3C 69 0C     BIT $0C69,X
//   $B6:9BC7  50 04        BVC $9BCD
//   $B6:9BC9  49 FF FF     EOR #$FFFF
//   $B6:9BCC  1A           INC A
//   $B6:9BCD  9D 89 0E     STA $0E89,X
//   $B6:9BD0  9D 25 0F     STA $0F25,X
//   $B6:9BD3  A9 00 FF     LDA #$FF00
//   $B6:9BD6  9D F1 0E     STA $0EF1,X
//   $B6:9BD9  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69BB3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69BB3_M0X0", 0xB69BB3);

    KIT_BLOCK(0xB69BB3, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69BB3, 0x82))); // $B6:9BB3  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69BB3, 0x1375)));  // $B6:9BB5  LDA $1375,X
    if (kit_branch(cpu, 0xB69BB3, cpu->flag_z)) goto block_9BD9;         // $B6:9BB8  BEQ $9BD9

    KIT_BLOCK(0xB69BBA, kit_cycles(kW16, kW16, {0xAA, 0xA9, 0x9D, 0xA9, 0x3C, 0x50}));
    kit_tax16<kNoFlags>(cpu);                                            // $B6:9BBA  TAX
    kit_lda16<kNoFlags>(cpu, 0x0080);                                    // $B6:9BBB  LDA #$0080
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), cpu->a);                       // $B6:9BBE  STA $1595,X
    kit_lda16<kNoFlags>(cpu, 0x0200);                                    // $B6:9BC1  LDA #$0200
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69BBA, 0x0C69))); // $B6:9BC4  BIT $0C69,X
    if (kit_branch(cpu, 0xB69BBA, !cpu->flag_v)) goto block_9BCD;        // $B6:9BC7  BVC $9BCD

    KIT_BLOCK(0xB69BC9, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:9BC9  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:9BCC  INC A

block_9BCD:
    KIT_BLOCK(0xB69BCD, kit_cycles(kW16, kW16, {0x9D, 0x9D, 0xA9, 0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:9BCD  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $B6:9BD0  STA $0F25,X
    kit_lda16(cpu, 0xFF00);                                              // $B6:9BD3  LDA #$FF00
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:9BD6  STA $0EF1,X

block_9BD9:
    KIT_BLOCK(0xB69BD9, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB69BD9);                                                   // $B6:9BD9  RTS
}
