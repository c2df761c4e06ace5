// The oil fire creating its drum: the spawn entry CODE_B5804C with the init script $B5:8933. No
// slot or graphics block free (carry set): the narrow off-screen check and RTL, the state
// unchanged so the creation is tried again next frame. Created: state + 1, phase countdown $145D,X
// = 1 and one call of the phase timer CODE_B6C395 (which loads the first phase length), the two
// slots linked through their $1375 words, animation $018B; RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:C313) fixes their length.
// free bytes: $B6:C2F1-$C2F2 LDX $82 direct page (shortest)
// free bytes: $B6:C300-$C301 LDA $86 direct page (shortest)
// free bytes: $B6:C306-$C307 LDA $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:C2E3  A0 33 89     LDY #$8933
//   $B6:C2E6  22 4C 80 B5  JSL $B5:804C
//   $B6:C2EA  90 05        BCC $C2F1
//   $B6:C2EC  22 DF F4 BD  JSL $BD:F4DF
//   $B6:C2F0  6B           RTL
//   $B6:C2F1  A6 82        LDX $82
//   $B6:C2F3  FE 29 10     INC $1029,X
//   $B6:C2F6  A9 01 00     LDA #$0001
//   $B6:C2F9  9D 5D 14     STA $145D,X
//   $B6:C2FC  22 95 C3 B6  JSL $B6:C395
//   $B6:C300  A5 86        LDA $86
//   $B6:C302  9D 75 13     STA $1375,X
//   $B6:C305  A8           TAY
//   $B6:C306  A5 82        LDA $82
//   $B6:C308  99 75 13     STA $1375,Y
//   $B6:C30B  A9 8B 01     LDA #$018B
//   $B6:C30E  22 AF 80 BE  JSL $BE:80AF
//   $B6:C312  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C2E3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C2E3_M0X0", 0xB6C2E3);

    KIT_BLOCK(0xB6C2E3, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8933);                                              // $B6:C2E3  LDY #$8933
    KIT_JSL(lbl::CODE_B5804C, 0xB6C2E6);                                 // $B6:C2E6  JSL $B5:804C

    KIT_BLOCK(0xB6C2EA, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6C2EA, !cpu->flag_c)) goto block_C2F1;        // $B6:C2EA  BCC $C2F1

    KIT_BLOCK(0xB6C2EC, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4DF, 0xB6C2EC);                                 // $B6:C2EC  JSL $BD:F4DF

    KIT_BLOCK(0xB6C2F0, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C2F0);                                                   // $B6:C2F0  RTL

block_C2F1:
    KIT_BLOCK(0xB6C2F1, kit_cycles(kW16, kW16, {0xA6, 0xFE, 0xA9, 0x9D, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C2F1, 0x82))); // $B6:C2F1  LDX $82
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1029));                    // $B6:C2F3  INC $1029,X
    kit_lda16(cpu, 0x0001);                                              // $B6:C2F6  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:C2F9  STA $145D,X
    KIT_JSL(lbl::CODE_B6C395, 0xB6C2FC);                                 // $B6:C2FC  JSL $B6:C395

    KIT_BLOCK(0xB6C300, kit_cycles(kW16, kW16, {0xA5, 0x9D, 0xA8, 0xA5, 0x99, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C300, 0x86))); // $B6:C300  LDA $86
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:C302  STA $1375,X
    kit_tay16<kNoFlags>(cpu);                                            // $B6:C305  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C300, 0x82))); // $B6:C306  LDA $82
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                       // $B6:C308  STA $1375,Y
    kit_lda16(cpu, 0x018B);                                              // $B6:C30B  LDA #$018B
    KIT_JSL(lbl::Anim_Start, 0xB6C30E);                                  // $B6:C30E  JSL $BE:80AF

    KIT_BLOCK(0xB6C312, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C312);                                                   // $B6:C312  RTL
}
