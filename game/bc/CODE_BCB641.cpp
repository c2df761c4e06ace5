// Position handler of the positioning mode: the y word $0BC1 of the sprite in
// CurrentSpriteSlot minus the step word $1E3F; a difference with bit 15 set
// stores 0. X = the slot, A = the difference. RTS.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $BC:B641-$B653 the forms of the steps: the shortest that spell them (shortest)
// extent: $BC:B641-$B653, the routine's stated addresses, up to the next label CODE_BCB654
//
// precision: reconstructed
//
//   $BC:B641  A6 82        LDX $82
//   $BC:B643  BD C1 0B     LDA $0BC1,X
//   $BC:B646  38           SEC
//   $BC:B647  ED 3F 1E     SBC $1E3F
//   $BC:B64A  10 04        BPL $B650
//   $BC:B64C  9E C1 0B     STZ $0BC1,X
//   $BC:B64F  60           RTS
//   $BC:B650  9D C1 0B     STA $0BC1,X
//   $BC:B653  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB641_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB641_M0X0", 0xBCB641);

    KIT_BLOCK(0xBCB641, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x38, 0xED, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB641, 0x82))); // $BC:B641  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCB641, 0x0BC1))); // $BC:B643  LDA $0BC1,X
    kit_sec(cpu);                                                        // $BC:B646  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E3F)));                 // $BC:B647  SBC $1E3F
    if (kit_branch(cpu, 0xBCB641, !cpu->flag_n)) goto block_B650;        // $BC:B64A  BPL $B650

    KIT_BLOCK(0xBCB64C, kit_cycles(kW16, kW16, {0x9E, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), 0);                            // $BC:B64C  STZ $0BC1,X
    KIT_RTS(0xBCB64F);                                                   // $BC:B64F  RTS

block_B650:
    KIT_BLOCK(0xBCB650, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BC:B650  STA $0BC1,X
    KIT_RTS(0xBCB653);                                                   // $BC:B653  RTS
}
