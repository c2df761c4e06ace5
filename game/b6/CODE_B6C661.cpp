// Break effects of the breakable wall (and of its hidden sections): five objects spawned among the
// slots 30 to 50 from the init scripts $B5:8985, $8B01, $8B17, $8B2D and $8B43 (CODE_B5802F; a
// failed spawn is ignored), the screen shake with amplitude $0500 (CODE_BE96FA), the level
// placement marked as used (CODE_BCBC37) and the sound effects 10 and 11 (CODE_BFFAE7); RTS.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:C694) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:C661  A0 85 89     LDY #$8985
//   $B6:C664  22 2F 80 B5  JSL $B5:802F
//   $B6:C668  A0 01 8B     LDY #$8B01
//   $B6:C66B  22 2F 80 B5  JSL $B5:802F
//   $B6:C66F  A0 17 8B     LDY #$8B17
//   $B6:C672  22 2F 80 B5  JSL $B5:802F
//   $B6:C676  A0 2D 8B     LDY #$8B2D
//   $B6:C679  22 2F 80 B5  JSL $B5:802F
//   $B6:C67D  A0 43 8B     LDY #$8B43
//   $B6:C680  22 2F 80 B5  JSL $B5:802F
//   $B6:C684  A9 00 05     LDA #$0500
//   $B6:C687  22 FA 96 BE  JSL $BE:96FA
//   $B6:C68B  22 37 BC BC  JSL $BC:BC37
//   $B6:C68F  22 E7 FA BF  JSL $BF:FAE7
//   $B6:C693  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C661_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C661_M0X0", 0xB6C661);

    KIT_BLOCK(0xB6C661, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8985);              // $B6:C661  LDY #$8985
    KIT_JSL(lbl::CODE_B5802F, 0xB6C664); // $B6:C664  JSL $B5:802F

    KIT_BLOCK(0xB6C668, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8B01);              // $B6:C668  LDY #$8B01
    KIT_JSL(lbl::CODE_B5802F, 0xB6C66B); // $B6:C66B  JSL $B5:802F

    KIT_BLOCK(0xB6C66F, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8B17);              // $B6:C66F  LDY #$8B17
    KIT_JSL(lbl::CODE_B5802F, 0xB6C672); // $B6:C672  JSL $B5:802F

    KIT_BLOCK(0xB6C676, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8B2D);              // $B6:C676  LDY #$8B2D
    KIT_JSL(lbl::CODE_B5802F, 0xB6C679); // $B6:C679  JSL $B5:802F

    KIT_BLOCK(0xB6C67D, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8B43);              // $B6:C67D  LDY #$8B43
    KIT_JSL(lbl::CODE_B5802F, 0xB6C680); // $B6:C680  JSL $B5:802F

    KIT_BLOCK(0xB6C684, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0500);              // $B6:C684  LDA #$0500
    KIT_JSL(lbl::CODE_BE96FA, 0xB6C687); // $B6:C687  JSL $BE:96FA

    KIT_BLOCK(0xB6C68B, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCBC37, 0xB6C68B); // $B6:C68B  JSL $BC:BC37

    KIT_BLOCK(0xB6C68F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFFAE7, 0xB6C68F); // $B6:C68F  JSL $BF:FAE7

    KIT_BLOCK(0xB6C693, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6C693);                   // $B6:C693  RTS
}
