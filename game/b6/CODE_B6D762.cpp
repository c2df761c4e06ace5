// Touch test of an item display on the ring (JSR): X = CurrentSpriteSlot, Y = its controller; a
// negative DisplayClaim returns carry clear at once; otherwise the hitbox and the overlap test
// with mask $0041; on a touch the contact effect of the init script $B5:884B is spawned
// (CODE_B5802F, found or not) and the routine returns carry set; else carry clear.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D784) fixes their length.
// free bytes: $B6:D762-$D763 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:D762  A6 82        LDX $82
//   $B6:D764  BC D5 11     LDY $11D5,X
//   $B6:D767  B9 E9 13     LDA $13E9,Y
//   $B6:D76A  30 16        BMI $D782
//   $B6:D76C  22 D5 A4 BB  JSL $BB:A4D5
//   $B6:D770  A9 41 00     LDA #$0041
//   $B6:D773  22 74 A5 BB  JSL $BB:A574
//   $B6:D777  90 09        BCC $D782
//   $B6:D779  A0 4B 88     LDY #$884B
//   $B6:D77C  22 2F 80 B5  JSL $B5:802F
//   $B6:D780  38           SEC
//   $B6:D781  60           RTS
//   $B6:D782  18           CLC
//   $B6:D783  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D762_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D762_M0X0", 0xB6D762);

    KIT_BLOCK(0xB6D762, kit_cycles(kW16, kW16, {0xA6, 0xBC, 0xB9, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D762, 0x82))); // $B6:D762  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D762, 0x11D5))); // $B6:D764  LDY $11D5,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D762, 0x13E9)));  // $B6:D767  LDA $13E9,Y
    if (kit_branch(cpu, 0xB6D762, cpu->flag_n)) goto block_D782;         // $B6:D76A  BMI $D782

    KIT_BLOCK(0xB6D76C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_ComputeHitbox, 0xB6D76C);                        // $B6:D76C  JSL $BB:A4D5

    KIT_BLOCK(0xB6D770, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0041);                                              // $B6:D770  LDA #$0041
    KIT_JSL(lbl::CODE_BBA574, 0xB6D773);                                 // $B6:D773  JSL $BB:A574

    KIT_BLOCK(0xB6D777, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6D777, !cpu->flag_c)) goto block_D782;        // $B6:D777  BCC $D782

    KIT_BLOCK(0xB6D779, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x884B);                                              // $B6:D779  LDY #$884B
    KIT_JSL(lbl::CODE_B5802F, 0xB6D77C);                                 // $B6:D77C  JSL $B5:802F

    KIT_BLOCK(0xB6D780, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $B6:D780  SEC
    KIT_RTS(0xB6D781);                                                   // $B6:D781  RTS

block_D782:
    KIT_BLOCK(0xB6D782, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $B6:D782  CLC
    KIT_RTS(0xB6D783);                                                   // $B6:D783  RTS
}
