// Collected token stay and leave (X = Y = the slot): $1375 goes down by one per call; once
// negative, $0B8D, $0EBD and $0F59 each lose $40 per call, and when $0F59 drops below $0800 the
// token is removed (Sprite_Despawn), clearing BuddyTokenDisplaySlot when it names this token. RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:851C) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:84E6  BB           TYX
//   $B6:84E7  DE 75 13     DEC $1375,X
//   $B6:84EA  10 2F        BPL $851B
//   $B6:84EC  BD 8D 0B     LDA $0B8D,X
//   $B6:84EF  38           SEC
//   $B6:84F0  E9 40 00     SBC #$0040
//   $B6:84F3  9D 8D 0B     STA $0B8D,X
//   $B6:84F6  BD BD 0E     LDA $0EBD,X
//   $B6:84F9  38           SEC
//   $B6:84FA  E9 40 00     SBC #$0040
//   $B6:84FD  9D BD 0E     STA $0EBD,X
//   $B6:8500  BD 59 0F     LDA $0F59,X
//   $B6:8503  38           SEC
//   $B6:8504  E9 40 00     SBC #$0040
//   $B6:8507  9D 59 0F     STA $0F59,X
//   $B6:850A  C9 00 08     CMP #$0800
//   $B6:850D  B0 0C        BCS $851B
//   $B6:850F  EC 27 1E     CPX $1E27
//   $B6:8512  D0 03        BNE $8517
//   $B6:8514  9C 27 1E     STZ $1E27
//   $B6:8517  22 76 F4 BD  JSL $BD:F476
//   $B6:851B  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B684E6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B684E6_M0X0", 0xB684E6);

    KIT_BLOCK(0xB684E6, kit_cycles(kW16, kW16, {0xBB, 0xDE, 0x10}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:84E6  TYX
    kit_dec16(cpu, kit_abs_x(cpu, 0x1375));                              // $B6:84E7  DEC $1375,X
    if (kit_branch(cpu, 0xB684E6, !cpu->flag_n)) goto block_851B;        // $B6:84EA  BPL $851B

    KIT_BLOCK(0xB684EC, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xE9, 0x9D, 0xBD, 0x38, 0xE9, 0x9D, 0xBD, 0x38, 0xE9, 0x9D, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB684EC, 0x0B8D))); // $B6:84EC  LDA $0B8D,X
    kit_sec(cpu);                                                        // $B6:84EF  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0040);                                    // $B6:84F0  SBC #$0040
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $B6:84F3  STA $0B8D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB684EC, 0x0EBD))); // $B6:84F6  LDA $0EBD,X
    kit_sec(cpu);                                                        // $B6:84F9  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0040);                                    // $B6:84FA  SBC #$0040
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EBD), cpu->a);                       // $B6:84FD  STA $0EBD,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB684EC, 0x0F59))); // $B6:8500  LDA $0F59,X
    kit_sec(cpu);                                                        // $B6:8503  SEC
    kit_sbc16<kFlagV>(cpu, 0x0040);                                      // $B6:8504  SBC #$0040
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F59), cpu->a);                       // $B6:8507  STA $0F59,X
    kit_cmp16(cpu, 0x0800);                                              // $B6:850A  CMP #$0800
    if (kit_branch(cpu, 0xB684EC, cpu->flag_c)) goto block_851B;         // $B6:850D  BCS $851B

    KIT_BLOCK(0xB6850F, kit_cycles(kW16, kW16, {0xEC, 0xD0}));
    kit_cpx16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E27)));                 // $B6:850F  CPX $1E27
    if (kit_branch(cpu, 0xB6850F, !cpu->flag_z)) goto block_8517;        // $B6:8512  BNE $8517

    KIT_BLOCK(0xB68514, kit_cycles(kW16, kW16, {0x9C}));
    kit_wr16(cpu, kit_abs(cpu, 0x1E27), 0);                              // $B6:8514  STZ $1E27

block_8517:
    KIT_BLOCK(0xB68517, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_Despawn, 0xB68517);                              // $B6:8517  JSL $BD:F476

block_851B:
    KIT_BLOCK(0xB6851B, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6851B);                                                   // $B6:851B  RTL
}
