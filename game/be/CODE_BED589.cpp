// Hop countdown (per-frame routine): $14C5,X counted down; once it turns
// negative, the facing is turned toward the active hero (the sign of hero x
// - sprite x into bit 14 of $0C69,X) and, with the sprite's screen x from 16
// to 239, it hops: $0F25,X = $145D,X, $0EF1,X = $0300, $0E89,X = $FF80 (bit
// 14 clear) or $0080 with $0F25,X negated (bit 14 set), $14C5,X = $00C0,
// animation $0138 (long call of Anim_Start). Long return.
//
// Bytes reconstructed from the routine's steps. The negation (EOR #$FFFF,
// INC A) and the sign merge (LSR A, EOR, AND #$4000, EOR) are the
// instructions the steps name.
//
// extent: $BE:D589-$D613, up to the next label CODE_BED614 (inside the stated $BE:D589-$D6E8 of the group)
// gap: $BE:D5F2-$D613 34 bytes inside the group's stated $BE:D589-$D6E8, before the next label, that the steps' shortest forms leave over: the routine's own bytes, not known, nor where they lie among its instructions
// free bytes: $BE:D58C-$D58D BPL to the last RTL for "not negative: return" (shortest)
// free bytes: $BE:D5AF-$D5BA BMI / CMP #$00F0 / BPL / CMP #$0010 / BMI for the band tests of bit 15 (shortest)
// free bytes: $BE:D5C7-$D5CB BIT $0C69,X / BVS for "bit 14 clear", the bank's test of the facing bit
// (bank form: CODE_BE94A7)
// free bytes: $BE:D5D2-$D5D3 BRA over the set case (shortest)
// free bytes: $BE:D592-$D593 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $BE:D589  DE C5 14     DEC $14C5,X
//   $BE:D58C  10 63        BPL $D5F1
//   $BE:D58E  22 9C 9B 80  JSL $80:9B9C
//   $BE:D592  A6 82        LDX $82
//   $BE:D594  B9 19 0B     LDA $0B19,Y
//   $BE:D597  38           SEC
//   $BE:D598  FD 19 0B     SBC $0B19,X
//   $BE:D59B  4A           LSR A
//   $BE:D59C  5D 69 0C     EOR $0C69,X
//   $BE:D59F  29 00 40     AND #$4000
//   $BE:D5A2  5D 69 0C     EOR $0C69,X
//   $BE:D5A5  9D 69 0C     STA $0C69,X
//   $BE:D5A8  BD 19 0B     LDA $0B19,X
//   $BE:D5AB  38           SEC
//   $BE:D5AC  ED 8B 08     SBC $088B
//   $BE:D5AF  30 40        BMI $D5F1
//   $BE:D5B1  C9 F0 00     CMP #$00F0
//   $BE:D5B4  10 3B        BPL $D5F1
//   $BE:D5B6  C9 10 00     CMP #$0010
//   $BE:D5B9  30 36        BMI $D5F1
//   $BE:D5BB  BD 5D 14     LDA $145D,X
//   $BE:D5BE  9D 25 0F     STA $0F25,X
//   $BE:D5C1  A9 00 03     LDA #$0300
//   $BE:D5C4  9D F1 0E     STA $0EF1,X
//   $BE:D5C7  3C 69 0C     BIT $0C69,X
//   $BE:D5CA  70 08        BVS $D5D4
//   $BE:D5CC  A9 80 FF     LDA #$FF80
//   $BE:D5CF  9D 89 0E     STA $0E89,X
//   $BE:D5D2  80 10        BRA $D5E4
//   $BE:D5D4  A9 80 00     LDA #$0080
//   $BE:D5D7  9D 89 0E     STA $0E89,X
//   $BE:D5DA  BD 25 0F     LDA $0F25,X
//   $BE:D5DD  49 FF FF     EOR #$FFFF
//   $BE:D5E0  1A           INC A
//   $BE:D5E1  9D 25 0F     STA $0F25,X
//   $BE:D5E4  A9 C0 00     LDA #$00C0
//   $BE:D5E7  9D C5 14     STA $14C5,X
//   $BE:D5EA  A9 38 01     LDA #$0138
//   $BE:D5ED  22 AF 80 BE  JSL $BE:80AF
//   $BE:D5F1  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BED589_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BED589_M0X0", 0xBED589);

    KIT_BLOCK(0xBED589, kit_cycles(kW16, kW16, {0xDE, 0x10}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x14C5));                              // $BE:D589  DEC $14C5,X
    if (kit_branch(cpu, 0xBED589, !cpu->flag_n)) goto block_D5F1;        // $BE:D58C  BPL $D5F1

    KIT_BLOCK(0xBED58E, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xBED58E);                   // $BE:D58E  JSL $80:9B9C

    KIT_BLOCK(0xBED592, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x38, 0xFD, 0x4A, 0x5D, 0x29, 0x5D, 0x9D, 0xBD, 0x38, 0xED, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBED592, 0x82))); // $BE:D592  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBED592, 0x0B19))); // $BE:D594  LDA $0B19,Y
    kit_sec(cpu);                                                        // $BE:D597  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBED592, 0x0B19))); // $BE:D598  SBC $0B19,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BE:D59B  LSR A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBED592, 0x0C69))); // $BE:D59C  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x4000);                                    // $BE:D59F  AND #$4000
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBED592, 0x0C69))); // $BE:D5A2  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BE:D5A5  STA $0C69,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBED592, 0x0B19))); // $BE:D5A8  LDA $0B19,X
    kit_sec(cpu);                                                        // $BE:D5AB  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $BE:D5AC  SBC $088B
    if (kit_branch(cpu, 0xBED592, cpu->flag_n)) goto block_D5F1;         // $BE:D5AF  BMI $D5F1

    KIT_BLOCK(0xBED5B1, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16(cpu, 0x00F0);                                              // $BE:D5B1  CMP #$00F0
    if (kit_branch(cpu, 0xBED5B1, !cpu->flag_n)) goto block_D5F1;        // $BE:D5B4  BPL $D5F1

    KIT_BLOCK(0xBED5B6, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16(cpu, 0x0010);                                              // $BE:D5B6  CMP #$0010
    if (kit_branch(cpu, 0xBED5B6, cpu->flag_n)) goto block_D5F1;         // $BE:D5B9  BMI $D5F1

    KIT_BLOCK(0xBED5BB, kit_cycles(kW16, kW16, {0xBD, 0x9D, 0xA9, 0x9D, 0x3C, 0x70}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBED5BB, 0x145D))); // $BE:D5BB  LDA $145D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BE:D5BE  STA $0F25,X
    kit_lda16<kNoFlags>(cpu, 0x0300);                                    // $BE:D5C1  LDA #$0300
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BE:D5C4  STA $0EF1,X
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBED5BB, 0x0C69))); // $BE:D5C7  BIT $0C69,X
    if (kit_branch(cpu, 0xBED5BB, cpu->flag_v)) goto block_D5D4;         // $BE:D5CA  BVS $D5D4

    KIT_BLOCK(0xBED5CC, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x80}));
    kit_lda16(cpu, 0xFF80);                                              // $BE:D5CC  LDA #$FF80
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BE:D5CF  STA $0E89,X
    goto block_D5E4;                                                     // $BE:D5D2  BRA $D5E4

block_D5D4:
    KIT_BLOCK(0xBED5D4, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xBD, 0x49, 0x1A, 0x9D}));
    kit_lda16<kNoFlags>(cpu, 0x0080);                                    // $BE:D5D4  LDA #$0080
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BE:D5D7  STA $0E89,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBED5D4, 0x0F25))); // $BE:D5DA  LDA $0F25,X
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BE:D5DD  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BE:D5E0  INC A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BE:D5E1  STA $0F25,X

block_D5E4:
    KIT_BLOCK(0xBED5E4, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x00C0);                                    // $BE:D5E4  LDA #$00C0
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $BE:D5E7  STA $14C5,X
    kit_lda16(cpu, 0x0138);                                              // $BE:D5EA  LDA #$0138
    KIT_JSL(lbl::Anim_Start, 0xBED5ED);                                  // $BE:D5ED  JSL $BE:80AF

block_D5F1:
    KIT_BLOCK(0xBED5F1, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBED5F1);                                                   // $BE:D5F1  RTL
}
