// Blank-display check of a cycling barrel: when its display's frame is 0 the list walk CODE_B6D300
// takes the next entry at once; otherwise RTL.
//
// A barrel without a display (ItemDisplayLink 0) would read the frame of slot 0, which belongs to
// no sprite: a missing display counts as not blank and the routine returns (mend zero_link at
// $B6:D332, on to the RTL). The console's bytes read the frame whatever the link holds (a
// deliberate departure of the translation).
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D338) fixes their length.
// free bytes: $B6:D32D-$D32E LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:D32D  A6 82        LDX $82
//   $B6:D32F  BC E9 13     LDY $13E9,X
//   $B6:D332  B9 11 0D     LDA $0D11,Y  // mend zero_link $D337
//   $B6:D335  F0 C9        BEQ $D300
//   $B6:D337  6B           RTL
#include "recomp_labels.h"
#include "mends.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D32D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D32D_M0X0", 0xB6D32D);

    KIT_BLOCK(0xB6D32D, kit_cycles(kW16, kW16, {0xA6, 0xBC}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D32D, 0x82))); // $B6:D32D  LDX $82
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D32D, 0x13E9)));  // $B6:D32F  LDY $13E9,X
    if (mend::zero_link(cpu)) goto block_D337;                           // mend zero_link
    kit_charge(cpu, 0xB6D32D, kit_cycles(kW16, kW16, {0xB9, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D32D, 0x0D11)));  // $B6:D332  LDA $0D11,Y
    if (kit_branch(cpu, 0xB6D32D, cpu->flag_z)) KIT_JMP(lbl::CODE_B6D300, 0xB6D335); // $B6:D335  BEQ $D300

block_D337:
    KIT_BLOCK(0xB6D337, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6D337);                                                   // $B6:D337  RTL
}
