// Position handler of the positioning mode: the x word $0B19 of the sprite in
// CurrentSpriteSlot minus the step word $1E3F; a difference with bit 15 set
// stores 0. X = the slot, A = the difference. RTS.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $BC:B654-$B666 the forms of the steps: the shortest that spell them (shortest)
// extent: $BC:B654-$B666, the routine's stated addresses, up to the next label CODE_BCB667
//
// precision: reconstructed
//
//   $BC:B654  A6 82        LDX $82
//   $BC:B656  BD 19 0B     LDA $0B19,X
//   $BC:B659  38           SEC
//   $BC:B65A  ED 3F 1E     SBC $1E3F
//   $BC:B65D  10 04        BPL $B663
//   $BC:B65F  9E 19 0B     STZ $0B19,X
//   $BC:B662  60           RTS
//   $BC:B663  9D 19 0B     STA $0B19,X
//   $BC:B666  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB654_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB654_M0X0", 0xBCB654);

    KIT_BLOCK(0xBCB654, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x38, 0xED, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB654, 0x82))); // $BC:B654  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCB654, 0x0B19))); // $BC:B656  LDA $0B19,X
    kit_sec(cpu);                                                        // $BC:B659  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E3F)));                 // $BC:B65A  SBC $1E3F
    if (kit_branch(cpu, 0xBCB654, !cpu->flag_n)) goto block_B663;        // $BC:B65D  BPL $B663

    KIT_BLOCK(0xBCB65F, kit_cycles(kW16, kW16, {0x9E, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), 0);                            // $BC:B65F  STZ $0B19,X
    KIT_RTS(0xBCB662);                                                   // $BC:B662  RTS

block_B663:
    KIT_BLOCK(0xBCB663, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BC:B663  STA $0B19,X
    KIT_RTS(0xBCB666);                                                   // $BC:B666  RTS
}
