// Life balloon, state 2 (flight): X = Y (the slot), Y = 2; each axis of the screen-form position
// ($0B19, $0B8D) steps toward its target ($1375, $14C5) by CODE_B68599 (which counts Y down for an
// axis already on target); when Y turns negative (both axes were on target before the move) the
// state moves to 3. One animation tick.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:A7B0) fixes their length.
// free bytes: $B6:A7A5 DEY for the step's +1/-1 within the extent (shortest)
//
// precision: reconstructed
//
//   $B6:A77F  BB           TYX
//   $B6:A780  A0 02 00     LDY #$0002
//   $B6:A783  BD 75 13     LDA $1375,X
//   $B6:A786  38           SEC
//   $B6:A787  FD 19 0B     SBC $0B19,X
//   $B6:A78A  20 99 85     JSR $8599
//   $B6:A78D  18           CLC
//   $B6:A78E  7D 19 0B     ADC $0B19,X
//   $B6:A791  9D 19 0B     STA $0B19,X
//   $B6:A794  BD C5 14     LDA $14C5,X
//   $B6:A797  38           SEC
//   $B6:A798  FD 8D 0B     SBC $0B8D,X
//   $B6:A79B  20 99 85     JSR $8599
//   $B6:A79E  18           CLC
//   $B6:A79F  7D 8D 0B     ADC $0B8D,X
//   $B6:A7A2  9D 8D 0B     STA $0B8D,X
//   $B6:A7A5  88           DEY
//   $B6:A7A6  10 03        BPL $A7AB
//   $B6:A7A8  FE 29 10     INC $1029,X
//   $B6:A7AB  22 E1 80 BE  JSL $BE:80E1
//   $B6:A7AF  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A77F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A77F_M0X0", 0xB6A77F);

    KIT_BLOCK(0xB6A77F, kit_cycles(kW16, kW16, {0xBB, 0xA0, 0xBD, 0x38, 0xFD, 0x20}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:A77F  TYX
    kit_ldy16<kNoFlags>(cpu, 0x0002);                                    // $B6:A780  LDY #$0002
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A77F, 0x1375))); // $B6:A783  LDA $1375,X
    kit_sec(cpu);                                                        // $B6:A786  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A77F, 0x0B19)));  // $B6:A787  SBC $0B19,X
    KIT_JSR(lbl::CODE_B68599, 0xB6A78A);                                 // $B6:A78A  JSR $8599

    KIT_BLOCK(0xB6A78D, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x9D, 0xBD, 0x38, 0xFD, 0x20}));
    kit_clc(cpu);                                                        // $B6:A78D  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A78D, 0x0B19))); // $B6:A78E  ADC $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:A791  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A78D, 0x14C5))); // $B6:A794  LDA $14C5,X
    kit_sec(cpu);                                                        // $B6:A797  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A78D, 0x0B8D)));  // $B6:A798  SBC $0B8D,X
    KIT_JSR(lbl::CODE_B68599, 0xB6A79B);                                 // $B6:A79B  JSR $8599

    KIT_BLOCK(0xB6A79E, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x9D, 0x88, 0x10}));
    kit_clc(cpu);                                                        // $B6:A79E  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A79E, 0x0B8D))); // $B6:A79F  ADC $0B8D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $B6:A7A2  STA $0B8D,X
    kit_dey16(cpu);                                                      // $B6:A7A5  DEY
    if (kit_branch(cpu, 0xB6A79E, !cpu->flag_n)) goto block_A7AB;        // $B6:A7A6  BPL $A7AB

    KIT_BLOCK(0xB6A7A8, kit_cycles(kW16, kW16, {0xFE}));
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:A7A8  INC $1029,X

block_A7AB:
    KIT_BLOCK(0xB6A7AB, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6A7AB);                                // $B6:A7AB  JSL $BE:80E1

    KIT_BLOCK(0xB6A7AF, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6A7AF);                                                   // $B6:A7AF  RTL
}
