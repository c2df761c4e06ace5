// Step-script boss, spawn run: the contact test CODE_BFC6EE (carry not used); the boss's $1375
// counts down, and when it goes negative it is reloaded from the controller's interval $11D5 and a
// sprite of template $FCE3 is spawned (CODE_B5804C). The new sprite gets the boss's controller, x
// = the controller's x + the next word of the controller's list ($145D advanced by 2; bank in the
// low byte of $1491; dp $4C-$4E) and the controller's y speed $0EF1. When the controller's count
// $14F9 reaches 0 its $11D5 takes the delay $1631 and the sub-state moves on by one. The long jump
// to Anim_Advance ends the frame.
//
// A failed spawn (carry set) writes none of the new sprite's words: the list entry is passed over
// as after a spawn and the count goes on (mend spawn_run_failed_EA0A at $B6:EA2C, on to the TYX),
// so slot 0 or a slot still free takes nothing. The console's bytes write the three words into
// the slot SpawnedSpriteSlot names whatever the carry says (a deliberate departure of the
// translation).
//
// Bytes reconstructed from the routine's steps; they reach CODE_B6EA63 exactly.
// free bytes: $B6:EA0E-$EA0F LDX $82 direct page (shortest)
// free bytes: $B6:EA25-$EA26 LDX $82 direct page (shortest)
// free bytes: $B6:EA2A-$EA2B LDX $86 direct page (shortest)
// free bytes: $B6:EA33-$EA34 STA $4C direct page (shortest)
// free bytes: $B6:EA35 INC A for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:EA36 INC A for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:EA3D-$EA3E STA $4E direct page (shortest)
// free bytes: $B6:EA54-$EA55 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:EA0A  22 EE C6 BF  JSL $BF:C6EE
//   $B6:EA0E  A6 82        LDX $82
//   $B6:EA10  DE 75 13     DEC $1375,X
//   $B6:EA13  10 4A        BPL $EA5F
//   $B6:EA15  BC ED 0D     LDY $0DED,X
//   $B6:EA18  B9 D5 11     LDA $11D5,Y
//   $B6:EA1B  9D 75 13     STA $1375,X
//   $B6:EA1E  A0 E3 FC     LDY #$FCE3
//   $B6:EA21  22 4C 80 B5  JSL $B5:804C
//   $B6:EA25  A6 82        LDX $82
//   $B6:EA27  BC ED 0D     LDY $0DED,X
//   $B6:EA2A  A6 86        LDX $86
//   $B6:EA2C  98           TYA  // mend spawn_run_failed_EA0A $EA4E
//   $B6:EA2D  9D ED 0D     STA $0DED,X
//   $B6:EA30  B9 5D 14     LDA $145D,Y
//   $B6:EA33  85 4C        STA $4C
//   $B6:EA35  1A           INC A
//   $B6:EA36  1A           INC A
//   $B6:EA37  99 5D 14     STA $145D,Y
//   $B6:EA3A  B9 91 14     LDA $1491,Y
//   $B6:EA3D  85 4E        STA $4E
//   $B6:EA3F  A7 4C        LDA [$4C]
//   $B6:EA41  18           CLC
//   $B6:EA42  79 19 0B     ADC $0B19,Y
//   $B6:EA45  9D 19 0B     STA $0B19,X
//   $B6:EA48  B9 F1 0E     LDA $0EF1,Y
//   $B6:EA4B  9D F1 0E     STA $0EF1,X
//   $B6:EA4E  BB           TYX
//   $B6:EA4F  DE F9 14     DEC $14F9,X
//   $B6:EA52  D0 0B        BNE $EA5F
//   $B6:EA54  A6 82        LDX $82
//   $B6:EA56  B9 31 16     LDA $1631,Y
//   $B6:EA59  99 D5 11     STA $11D5,Y
//   $B6:EA5C  FE 2D 15     INC $152D,X
//   $B6:EA5F  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"
#include "mends.h"

// The spawn failed: the controller's list (Y = the controller) moves on by its entry, as the
// stretch's own write does; the new sprite's words are left out.
GAME_MEND(spawn_run_failed_EA0A) {
    if (!cpu->flag_c) return false;
    const uint16_t list = static_cast<uint16_t>(0x145D + cpu->y);
    mend_ram_wr16(cpu, list, static_cast<uint16_t>(mend_ram16(cpu, list) + 2));
    return true;
}

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6EA0A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6EA0A_M0X0", 0xB6EA0A);

    KIT_BLOCK(0xB6EA0A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6EE, 0xB6EA0A);                                 // $B6:EA0A  JSL $BF:C6EE

    KIT_BLOCK(0xB6EA0E, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6EA0E, 0x82))); // $B6:EA0E  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x1375));                              // $B6:EA10  DEC $1375,X
    if (kit_branch(cpu, 0xB6EA0E, !cpu->flag_n)) goto block_EA5F;        // $B6:EA13  BPL $EA5F

    KIT_BLOCK(0xB6EA15, kit_cycles(kW16, kW16, {0xBC, 0xB9, 0x9D, 0xA0, 0x22}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6EA15, 0x0DED))); // $B6:EA15  LDY $0DED,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6EA15, 0x11D5))); // $B6:EA18  LDA $11D5,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:EA1B  STA $1375,X
    kit_ldy16(cpu, 0xFCE3);                                              // $B6:EA1E  LDY #$FCE3
    KIT_JSL(lbl::CODE_B5804C, 0xB6EA21);                                 // $B6:EA21  JSL $B5:804C

    KIT_BLOCK(0xB6EA25, kit_cycles(kW16, kW16, {0xA6, 0xBC, 0xA6}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6EA25, 0x82))); // $B6:EA25  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6EA25, 0x0DED))); // $B6:EA27  LDY $0DED,X
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6EA25, 0x86)));        // $B6:EA2A  LDX $86
    if (mend::spawn_run_failed_EA0A(cpu)) goto block_EA4E;               // mend spawn_run_failed_EA0A
    kit_charge(cpu, 0xB6EA25, kit_cycles(kW16, kW16, {0x98, 0x9D, 0xB9, 0x85, 0x1A, 0x1A, 0x99, 0xB9, 0x85, 0xA7, 0x18, 0x79, 0x9D, 0xB9, 0x9D}));
    kit_tya16<kNoFlags>(cpu);                                            // $B6:EA2C  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0DED), cpu->a);                       // $B6:EA2D  STA $0DED,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6EA25, 0x145D))); // $B6:EA30  LDA $145D,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6EA25, 0x4C), cpu->a);                // $B6:EA33  STA $4C
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:EA35  INC A
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:EA36  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x145D), cpu->a);                       // $B6:EA37  STA $145D,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6EA25, 0x1491))); // $B6:EA3A  LDA $1491,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6EA25, 0x4E), cpu->a);                // $B6:EA3D  STA $4E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_c(cpu, 0xB6EA25, 0x4C))); // $B6:EA3F  LDA [$4C]
    kit_clc(cpu);                                                        // $B6:EA41  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6EA25, 0x0B19))); // $B6:EA42  ADC $0B19,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:EA45  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6EA25, 0x0EF1))); // $B6:EA48  LDA $0EF1,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:EA4B  STA $0EF1,X

block_EA4E:
    KIT_BLOCK(0xB6EA4E, kit_cycles(kW16, kW16, {0xBB, 0xDE, 0xD0}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:EA4E  TYX
    kit_dec16(cpu, kit_abs_x(cpu, 0x14F9));                              // $B6:EA4F  DEC $14F9,X
    if (kit_branch(cpu, 0xB6EA4E, !cpu->flag_z)) goto block_EA5F;        // $B6:EA52  BNE $EA5F

    KIT_BLOCK(0xB6EA54, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x99, 0xFE}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6EA54, 0x82))); // $B6:EA54  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6EA54, 0x1631))); // $B6:EA56  LDA $1631,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x11D5), cpu->a);                       // $B6:EA59  STA $11D5,Y
    kit_inc16(cpu, kit_abs_x(cpu, 0x152D));                              // $B6:EA5C  INC $152D,X

block_EA5F:
    KIT_BLOCK(0xB6EA5F, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xB6EA5F);                                // $B6:EA5F  JML $BE:80E1
}
