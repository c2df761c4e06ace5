// Bruiser hit reaction: with no event in $1595 it returns carry clear and
// A = 0. Event $20 knocks the sprite out; event 4 makes it recoil; any other
// event is judged by the attacker in $15C9 (saved in dp $4C and cleared): a
// hero riding a sprite of type 9 or $0B, or the first hero in an animation
// other than $67, knocks it out, anything else makes it recoil. Knocked out:
// state 1, no collision class, y velocity $0600, draw order $F4, animation
// $150, sound $53. Recoil: unless already in state 2 the target x velocity
// is saved in $1491 and both x velocities cleared, state 2, and the flip bit
// toggled when it equals that of the slot that $15C9 names now (slot 0 after
// the attacker word was cleared); then animation $151 and sound $63. Both
// reactions return carry set.
//
// The recoil set-up reads $15C9 into Y through A (LDA, TAY), the one choice
// of instructions that reaches the toggle's block at $B6:868A.
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: $B6:8613 $B6:86A3 $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:862F $B6:864F $4C direct page, not absolute $004C (shortest)
// free bytes: $B6:865F BRA, not JMP (shortest)
// stated at: $B6:861A block
// stated at: $B6:861C CMP
// stated at: $B6:8621 JMP $86A3
// stated at: $B6:8624 STZ
// stated at: $B6:862C block
// stated at: $B6:862F STA
// stated at: $B6:8639 TAY
// stated at: $B6:8641 block
// stated at: $B6:864A block
// stated at: $B6:864F block
// stated at: $B6:8656 block
// stated at: $B6:865F BRA $86A3
// stated at: $B6:8661 block
// stated at: $B6:8669 block
// stated at: $B6:867B LDA
// stated at: $B6:868A block
// stated at: $B6:8693 block
// stated at: $B6:8696 JSL Anim_Start
// stated at: $B6:869A block
// stated at: $B6:869D JSL Sound_QueueSFX_Far
// stated at: $B6:86A1 block
// stated at: $B6:86A3 block
// stated at: $B6:86C0 JSL Anim_Start
// stated at: $B6:86C4 block
// stated at: $B6:86C7 JSL Sound_QueueSFX_Far
// stated at: $B6:86CB block
//
// precision: reconstructed
//
//   $B6:8613  A6 82        LDX $82
//   $B6:8615  BD 95 15     LDA $1595,X
//   $B6:8618  D0 02        BNE $861C
//   $B6:861A  18           CLC
//   $B6:861B  60           RTS
//   $B6:861C  C9 20 00     CMP #$0020
//   $B6:861F  D0 03        BNE $8624
//   $B6:8621  4C A3 86     JMP $86A3
//   $B6:8624  9E 95 15     STZ $1595,X
//   $B6:8627  C9 04 00     CMP #$0004
//   $B6:862A  F0 35        BEQ $8661
//   $B6:862C  BD C9 15     LDA $15C9,X
//   $B6:862F  85 4C        STA $4C
//   $B6:8631  9E C9 15     STZ $15C9,X
//   $B6:8634  C9 06 00     CMP #$0006
//   $B6:8637  10 28        BPL $8661
//   $B6:8639  A8           TAY
//   $B6:863A  88           DEY
//   $B6:863B  88           DEY
//   $B6:863C  B9 12 05     LDA $0512,Y
//   $B6:863F  F0 0E        BEQ $864F
//   $B6:8641  A8           TAY
//   $B6:8642  B9 45 0D     LDA $0D45,Y
//   $B6:8645  C9 09 00     CMP #$0009
//   $B6:8648  F0 59        BEQ $86A3
//   $B6:864A  C9 0B 00     CMP #$000B
//   $B6:864D  F0 54        BEQ $86A3
//   $B6:864F  A5 4C        LDA $4C
//   $B6:8651  C9 02 00     CMP #$0002
//   $B6:8654  D0 0B        BNE $8661
//   $B6:8656  A8           TAY
//   $B6:8657  B9 D1 10     LDA $10D1,Y
//   $B6:865A  C9 67 00     CMP #$0067
//   $B6:865D  F0 02        BEQ $8661
//   $B6:865F  80 42        BRA $86A3
//   $B6:8661  BD 29 10     LDA $1029,X
//   $B6:8664  C9 02 00     CMP #$0002
//   $B6:8667  F0 2A        BEQ $8693
//   $B6:8669  BD 25 0F     LDA $0F25,X
//   $B6:866C  9D 91 14     STA $1491,X
//   $B6:866F  A9 02 00     LDA #$0002
//   $B6:8672  9D 29 10     STA $1029,X
//   $B6:8675  9E 89 0E     STZ $0E89,X
//   $B6:8678  9E 25 0F     STZ $0F25,X
//   $B6:867B  BD C9 15     LDA $15C9,X
//   $B6:867E  A8           TAY
//   $B6:867F  B9 69 0C     LDA $0C69,Y
//   $B6:8682  5D 69 0C     EOR $0C69,X
//   $B6:8685  29 00 40     AND #$4000
//   $B6:8688  D0 09        BNE $8693
//   $B6:868A  BD 69 0C     LDA $0C69,X
//   $B6:868D  49 00 40     EOR #$4000
//   $B6:8690  9D 69 0C     STA $0C69,X
//   $B6:8693  A9 51 01     LDA #$0151
//   $B6:8696  22 AF 80 BE  JSL $BE:80AF
//   $B6:869A  A9 63 00     LDA #$0063
//   $B6:869D  22 09 FB BF  JSL $BF:FB09
//   $B6:86A1  38           SEC
//   $B6:86A2  60           RTS
//   $B6:86A3  A6 82        LDX $82
//   $B6:86A5  9E 95 15     STZ $1595,X
//   $B6:86A8  A9 01 00     LDA #$0001
//   $B6:86AB  9D 29 10     STA $1029,X
//   $B6:86AE  9E A1 11     STZ $11A1,X
//   $B6:86B1  A9 00 06     LDA #$0600
//   $B6:86B4  9D F1 0E     STA $0EF1,X
//   $B6:86B7  A9 F4 00     LDA #$00F4
//   $B6:86BA  9D 8D 0B     STA $0B8D,X
//   $B6:86BD  A9 50 01     LDA #$0150
//   $B6:86C0  22 AF 80 BE  JSL $BE:80AF
//   $B6:86C4  A9 53 00     LDA #$0053
//   $B6:86C7  22 09 FB BF  JSL $BF:FB09
//   $B6:86CB  38           SEC
//   $B6:86CC  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B68613_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B68613_M0X0", 0xB68613);

    KIT_BLOCK(0xB68613, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB68613, 0x82))); // $B6:8613  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB68613, 0x1595)));  // $B6:8615  LDA $1595,X
    if (kit_branch(cpu, 0xB68613, !cpu->flag_z)) goto block_861C;        // $B6:8618  BNE $861C

    KIT_BLOCK(0xB6861A, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $B6:861A  CLC
    KIT_RTS(0xB6861B);                                                   // $B6:861B  RTS

block_861C:
    KIT_BLOCK(0xB6861C, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16(cpu, 0x0020);                                              // $B6:861C  CMP #$0020
    if (kit_branch(cpu, 0xB6861C, !cpu->flag_z)) goto block_8624;        // $B6:861F  BNE $8624

    KIT_BLOCK(0xB68621, kit_cycles(kW16, kW16, {0x4C}));
    goto block_86A3;                                                     // $B6:8621  JMP $86A3

block_8624:
    KIT_BLOCK(0xB68624, kit_cycles(kW16, kW16, {0x9E, 0xC9, 0xF0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $B6:8624  STZ $1595,X
    kit_cmp16<kFlagZ>(cpu, 0x0004);                                      // $B6:8627  CMP #$0004
    if (kit_branch(cpu, 0xB68624, cpu->flag_z)) goto block_8661;         // $B6:862A  BEQ $8661

    KIT_BLOCK(0xB6862C, kit_cycles(kW16, kW16, {0xBD, 0x85, 0x9E, 0xC9, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6862C, 0x15C9))); // $B6:862C  LDA $15C9,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6862C, 0x4C), cpu->a);                // $B6:862F  STA $4C
    kit_wr16(cpu, kit_abs_x(cpu, 0x15C9), 0);                            // $B6:8631  STZ $15C9,X
    kit_cmp16<kFlagN>(cpu, 0x0006);                                      // $B6:8634  CMP #$0006
    if (kit_branch(cpu, 0xB6862C, !cpu->flag_n)) goto block_8661;        // $B6:8637  BPL $8661

    KIT_BLOCK(0xB68639, kit_cycles(kW16, kW16, {0xA8, 0x88, 0x88, 0xB9, 0xF0}));
    kit_tay16<kNoFlags>(cpu);                                            // $B6:8639  TAY
    kit_dey16<kNoFlags>(cpu);                                            // $B6:863A  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $B6:863B  DEY
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB68639, 0x0512))); // $B6:863C  LDA $0512,Y
    if (kit_branch(cpu, 0xB68639, cpu->flag_z)) goto block_864F;         // $B6:863F  BEQ $864F

    KIT_BLOCK(0xB68641, kit_cycles(kW16, kW16, {0xA8, 0xB9, 0xC9, 0xF0}));
    kit_tay16<kNoFlags>(cpu);                                            // $B6:8641  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB68641, 0x0D45))); // $B6:8642  LDA $0D45,Y
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0009);                             // $B6:8645  CMP #$0009
    if (kit_branch(cpu, 0xB68641, cpu->flag_z)) goto block_86A3;         // $B6:8648  BEQ $86A3

    KIT_BLOCK(0xB6864A, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x000B);                             // $B6:864A  CMP #$000B
    if (kit_branch(cpu, 0xB6864A, cpu->flag_z)) goto block_86A3;         // $B6:864D  BEQ $86A3

block_864F:
    KIT_BLOCK(0xB6864F, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6864F, 0x4C))); // $B6:864F  LDA $4C
    kit_cmp16<kFlagZ>(cpu, 0x0002);                                      // $B6:8651  CMP #$0002
    if (kit_branch(cpu, 0xB6864F, !cpu->flag_z)) goto block_8661;        // $B6:8654  BNE $8661

    KIT_BLOCK(0xB68656, kit_cycles(kW16, kW16, {0xA8, 0xB9, 0xC9, 0xF0}));
    kit_tay16<kNoFlags>(cpu);                                            // $B6:8656  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB68656, 0x10D1))); // $B6:8657  LDA $10D1,Y
    kit_cmp16(cpu, 0x0067);                                              // $B6:865A  CMP #$0067
    if (kit_branch(cpu, 0xB68656, cpu->flag_z)) goto block_8661;         // $B6:865D  BEQ $8661

    KIT_BLOCK(0xB6865F, kit_cycles(kW16, kW16, {0x80}));
    goto block_86A3;                                                     // $B6:865F  BRA $86A3

block_8661:
    KIT_BLOCK(0xB68661, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB68661, 0x1029))); // $B6:8661  LDA $1029,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0002);                             // $B6:8664  CMP #$0002
    if (kit_branch(cpu, 0xB68661, cpu->flag_z)) goto block_8693;         // $B6:8667  BEQ $8693

    KIT_BLOCK(0xB68669, kit_cycles(kW16, kW16, {0xBD, 0x9D, 0xA9, 0x9D, 0x9E, 0x9E, 0xBD, 0xA8, 0xB9, 0x5D, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB68669, 0x0F25))); // $B6:8669  LDA $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), cpu->a);                       // $B6:866C  STA $1491,X
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $B6:866F  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:8672  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $B6:8675  STZ $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $B6:8678  STZ $0F25,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB68669, 0x15C9))); // $B6:867B  LDA $15C9,X
    kit_tay16<kNoFlags>(cpu);                                            // $B6:867E  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB68669, 0x0C69))); // $B6:867F  LDA $0C69,Y
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB68669, 0x0C69))); // $B6:8682  EOR $0C69,X
    kit_and16<kFlagZ>(cpu, 0x4000);                                      // $B6:8685  AND #$4000
    if (kit_branch(cpu, 0xB68669, !cpu->flag_z)) goto block_8693;        // $B6:8688  BNE $8693

    KIT_BLOCK(0xB6868A, kit_cycles(kW16, kW16, {0xBD, 0x49, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6868A, 0x0C69))); // $B6:868A  LDA $0C69,X
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $B6:868D  EOR #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B6:8690  STA $0C69,X

block_8693:
    KIT_BLOCK(0xB68693, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0151);                                              // $B6:8693  LDA #$0151
    KIT_JSL(lbl::Anim_Start, 0xB68696);                                  // $B6:8696  JSL $BE:80AF

    KIT_BLOCK(0xB6869A, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0063);                                              // $B6:869A  LDA #$0063
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB6869D);                          // $B6:869D  JSL $BF:FB09

    KIT_BLOCK(0xB686A1, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $B6:86A1  SEC
    KIT_RTS(0xB686A2);                                                   // $B6:86A2  RTS

block_86A3:
    KIT_BLOCK(0xB686A3, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0xA9, 0x9D, 0x9E, 0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB686A3, 0x82))); // $B6:86A3  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $B6:86A5  STZ $1595,X
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $B6:86A8  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:86AB  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $B6:86AE  STZ $11A1,X
    kit_lda16<kNoFlags>(cpu, 0x0600);                                    // $B6:86B1  LDA #$0600
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:86B4  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x00F4);                                    // $B6:86B7  LDA #$00F4
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $B6:86BA  STA $0B8D,X
    kit_lda16(cpu, 0x0150);                                              // $B6:86BD  LDA #$0150
    KIT_JSL(lbl::Anim_Start, 0xB686C0);                                  // $B6:86C0  JSL $BE:80AF

    KIT_BLOCK(0xB686C4, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0053);                                              // $B6:86C4  LDA #$0053
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB686C7);                          // $B6:86C7  JSL $BF:FB09

    KIT_BLOCK(0xB686CB, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $B6:86CB  SEC
    KIT_RTS(0xB686CC);                                                   // $B6:86CC  RTS
}
