// The breakable wall's passage state: d = hero x - wall x when bit 0 of the wall's $145D,X is
// clear (the passage leads right), wall x - hero x when it is set; bit 15 of d or of d - 4 set:
// RTL (the hero is not 4 or more pixels beyond the wall). Otherwise SpritePassFlags = 1, the
// active hero's state $24, the fade word $820F at $051A and the wall's state + 1; RTL.
//
// $145D,X is read (load, shift A): the wall never writes its parameters, and the entry start
// copies the whole word to the hero later.
//
// Bytes reconstructed from the routine's steps; they end 6 bytes before the next label ($B6:C562),
// which stay unlisted.
// extent: $B6:C522-$C561, up to the next label CODE_B6C562
// gap: $B6:C55C-$C561 before the next label: bytes the steps' forms leave over, not known
// free bytes: $B6:C526-$C527 LDX $82 direct page (shortest)
// free bytes: $B6:C535-$C536 BRA $C53E over JMP (shortest)
//
// precision: reconstructed
//
//   $B6:C522  22 9C 9B 80  JSL $80:9B9C
//   $B6:C526  A6 82        LDX $82
//   $B6:C528  BD 5D 14     LDA $145D,X
//   $B6:C52B  4A           LSR A
//   $B6:C52C  B0 09        BCS $C537
//   $B6:C52E  B9 19 0B     LDA $0B19,Y
//   $B6:C531  38           SEC
//   $B6:C532  FD 19 0B     SBC $0B19,X
//   $B6:C535  80 07        BRA $C53E
//   $B6:C537  BD 19 0B     LDA $0B19,X
//   $B6:C53A  38           SEC
//   $B6:C53B  F9 19 0B     SBC $0B19,Y
//   $B6:C53E  30 1B        BMI $C55B
//   $B6:C540  38           SEC
//   $B6:C541  E9 04 00     SBC #$0004
//   $B6:C544  30 15        BMI $C55B
//   $B6:C546  A9 01 00     LDA #$0001
//   $B6:C549  8D 29 19     STA $1929
//   $B6:C54C  A9 24 00     LDA #$0024
//   $B6:C54F  99 29 10     STA $1029,Y
//   $B6:C552  A9 0F 82     LDA #$820F
//   $B6:C555  8D 1A 05     STA $051A
//   $B6:C558  FE 29 10     INC $1029,X
//   $B6:C55B  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C522_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C522_M0X0", 0xB6C522);

    KIT_BLOCK(0xB6C522, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6C522);                   // $B6:C522  JSL $80:9B9C

    KIT_BLOCK(0xB6C526, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x4A, 0xB0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C526, 0x82))); // $B6:C526  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C526, 0x145D))); // $B6:C528  LDA $145D,X
    kit_lsr_a16<kFlagC>(cpu);                                            // $B6:C52B  LSR A
    if (kit_branch(cpu, 0xB6C526, cpu->flag_c)) goto block_C537;         // $B6:C52C  BCS $C537

    KIT_BLOCK(0xB6C52E, kit_cycles(kW16, kW16, {0xB9, 0x38, 0xFD, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6C52E, 0x0B19))); // $B6:C52E  LDA $0B19,Y
    kit_sec(cpu);                                                        // $B6:C531  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C52E, 0x0B19)));  // $B6:C532  SBC $0B19,X
    goto block_C53E;                                                     // $B6:C535  BRA $C53E

block_C537:
    KIT_BLOCK(0xB6C537, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xF9}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C537, 0x0B19))); // $B6:C537  LDA $0B19,X
    kit_sec(cpu);                                                        // $B6:C53A  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6C537, 0x0B19)));  // $B6:C53B  SBC $0B19,Y

block_C53E:
    KIT_BLOCK(0xB6C53E, kit_cycles(kW16, kW16, {0x30}));
    if (kit_branch(cpu, 0xB6C53E, cpu->flag_n)) goto block_C55B;         // $B6:C53E  BMI $C55B

    KIT_BLOCK(0xB6C540, kit_cycles(kW16, kW16, {0x38, 0xE9, 0x30}));
    kit_sec(cpu);                                                        // $B6:C540  SEC
    kit_sbc16(cpu, 0x0004);                                              // $B6:C541  SBC #$0004
    if (kit_branch(cpu, 0xB6C540, cpu->flag_n)) goto block_C55B;         // $B6:C544  BMI $C55B

    KIT_BLOCK(0xB6C546, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x99, 0xA9, 0x8D, 0xFE}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $B6:C546  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);                         // $B6:C549  STA $1929
    kit_lda16<kNoFlags>(cpu, 0x0024);                                    // $B6:C54C  LDA #$0024
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                       // $B6:C54F  STA $1029,Y
    kit_lda16<kNoFlags>(cpu, 0x820F);                                    // $B6:C552  LDA #$820F
    kit_wr16(cpu, kit_abs(cpu, 0x051A), cpu->a);                         // $B6:C555  STA $051A
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:C558  INC $1029,X

block_C55B:
    KIT_BLOCK(0xB6C55B, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C55B);                                                   // $B6:C55B  RTL
}
