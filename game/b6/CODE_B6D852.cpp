// Radius approach of an item display (JSR): X = CurrentSpriteSlot; DisplayRadius moves one
// DisplayRadiusStep toward DisplayTargetRadius (unsigned), never past it: a step that borrows,
// overflows or reaches the target lands on the target; equal values write nothing. RTS with A =
// the radius.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D87B) fixes their length.
// free bytes: $B6:D852-$D853 LDX $82 direct page (shortest)
// free bytes: $B6:D868-$D869 BRA $D874 over JMP (shortest)
//
// precision: reconstructed
//
//   $B6:D852  A6 82        LDX $82
//   $B6:D854  BD 91 14     LDA $1491,X
//   $B6:D857  DD 8D 0F     CMP $0F8D,X
//   $B6:D85A  F0 1E        BEQ $D87A
//   $B6:D85C  90 0C        BCC $D86A
//   $B6:D85E  FD F1 0E     SBC $0EF1,X
//   $B6:D861  90 11        BCC $D874
//   $B6:D863  DD 8D 0F     CMP $0F8D,X
//   $B6:D866  B0 0F        BCS $D877
//   $B6:D868  80 0A        BRA $D874
//   $B6:D86A  7D F1 0E     ADC $0EF1,X
//   $B6:D86D  B0 05        BCS $D874
//   $B6:D86F  DD 8D 0F     CMP $0F8D,X
//   $B6:D872  90 03        BCC $D877
//   $B6:D874  BD 8D 0F     LDA $0F8D,X
//   $B6:D877  9D 91 14     STA $1491,X
//   $B6:D87A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D852_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D852_M0X0", 0xB6D852);

    KIT_BLOCK(0xB6D852, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xDD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D852, 0x82))); // $B6:D852  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D852, 0x1491))); // $B6:D854  LDA $1491,X
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D852, 0x0F8D)));  // $B6:D857  CMP $0F8D,X
    if (kit_branch(cpu, 0xB6D852, cpu->flag_z)) goto block_D87A;         // $B6:D85A  BEQ $D87A

    KIT_BLOCK(0xB6D85C, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6D85C, !cpu->flag_c)) goto block_D86A;        // $B6:D85C  BCC $D86A

    KIT_BLOCK(0xB6D85E, kit_cycles(kW16, kW16, {0xFD, 0x90}));
    kit_sbc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D85E, 0x0EF1))); // $B6:D85E  SBC $0EF1,X
    if (kit_branch(cpu, 0xB6D85E, !cpu->flag_c)) goto block_D874;        // $B6:D861  BCC $D874

    KIT_BLOCK(0xB6D863, kit_cycles(kW16, kW16, {0xDD, 0xB0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D863, 0x0F8D)));  // $B6:D863  CMP $0F8D,X
    if (kit_branch(cpu, 0xB6D863, cpu->flag_c)) goto block_D877;         // $B6:D866  BCS $D877

    KIT_BLOCK(0xB6D868, kit_cycles(kW16, kW16, {0x80}));
    goto block_D874;                                                     // $B6:D868  BRA $D874

block_D86A:
    KIT_BLOCK(0xB6D86A, kit_cycles(kW16, kW16, {0x7D, 0xB0}));
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D86A, 0x0EF1))); // $B6:D86A  ADC $0EF1,X
    if (kit_branch(cpu, 0xB6D86A, cpu->flag_c)) goto block_D874;         // $B6:D86D  BCS $D874

    KIT_BLOCK(0xB6D86F, kit_cycles(kW16, kW16, {0xDD, 0x90}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D86F, 0x0F8D)));  // $B6:D86F  CMP $0F8D,X
    if (kit_branch(cpu, 0xB6D86F, !cpu->flag_c)) goto block_D877;        // $B6:D872  BCC $D877

block_D874:
    KIT_BLOCK(0xB6D874, kit_cycles(kW16, kW16, {0xBD}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D874, 0x0F8D)));  // $B6:D874  LDA $0F8D,X

block_D877:
    KIT_BLOCK(0xB6D877, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), cpu->a);                       // $B6:D877  STA $1491,X

block_D87A:
    KIT_BLOCK(0xB6D87A, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6D87A);                                                   // $B6:D87A  RTS
}
