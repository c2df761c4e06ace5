// From-above test: the current sprite's top edge (dp $A8) minus the
// touching hero's bottom edge (dp $B4); 10 or more (bit 15 of the
// difference minus 10 clear) is contact (CODE_BFC745); less spares the
// hero, carry clear.
//
// Bytes reconstructed from the routine's steps; the block and call-site
// addresses fix them.
//
// free bytes: $BF:C75B $A8 direct page, not absolute $00A8 (shortest)
// free bytes: $BF:C75D $B4 direct page, not absolute $00B4 (shortest)
// stated at: $BF:C75A block
// stated at: $BF:C762 BPL
// stated at: $BF:C764 block
// stated at: $BF:C765 RTS
//
// precision: reconstructed
//
//   $BF:C75A  38           SEC
//   $BF:C75B  A5 A8        LDA $A8
//   $BF:C75D  E5 B4        SBC $B4
//   $BF:C75F  C9 0A 00     CMP #$000A
//   $BF:C762  10 E1        BPL $C745
//   $BF:C764  18           CLC
//   $BF:C765  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC75A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC75A_M0X0", 0xBFC75A);

    KIT_BLOCK(0xBFC75A, kit_cycles(kW16, kW16, {0x38, 0xA5, 0xE5, 0xC9, 0x10}));
    kit_sec(cpu);                                                        // $BF:C75A  SEC
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC75A, 0xA8))); // $BF:C75B  LDA $A8
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC75A, 0xB4))); // $BF:C75D  SBC $B4
    kit_cmp16(cpu, 0x000A);                                              // $BF:C75F  CMP #$000A
    if (kit_branch(cpu, 0xBFC75A, !cpu->flag_n)) KIT_JMP(lbl::CODE_BFC745, 0xBFC762); // $BF:C762  BPL $C745

    KIT_BLOCK(0xBFC764, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:C764  CLC
    KIT_RTS(0xBFC765);                                                   // $BF:C765  RTS
}
