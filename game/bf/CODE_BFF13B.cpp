// Waiting state of the basic reptile grunt: d = x $0B19,X minus the camera
// x $088B. With bit 15 of d set (left of the view's left edge) it keeps
// waiting; when bit 15 of d minus the wake distance $14C5,X is set it wakes
// (state 0). RTL either way. The camera word is used as it stands: no
// widescreen margin widens this test, so a grunt in a widened left margin
// keeps waiting.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:F13B-$F14F, up to the next label CODE_BFF150
// free bytes: none
//
// precision: reconstructed
//
//   $BF:F13B  A6 82        LDX $82
//   $BF:F13D  BD 19 0B     LDA $0B19,X
//   $BF:F140  38           SEC
//   $BF:F141  ED 8B 08     SBC $088B
//   $BF:F144  30 09        BMI $F14F
//   $BF:F146  38           SEC
//   $BF:F147  FD C5 14     SBC $14C5,X
//   $BF:F14A  10 03        BPL $F14F
//   $BF:F14C  9E 29 10     STZ $1029,X
//   $BF:F14F  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF13B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF13B_M0X0", 0xBFF13B);

    KIT_BLOCK(0xBFF13B, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x38, 0xED, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF13B, 0x82))); // $BF:F13B  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF13B, 0x0B19))); // $BF:F13D  LDA $0B19,X
    kit_sec(cpu);                                                        // $BF:F140  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $BF:F141  SBC $088B
    if (kit_branch(cpu, 0xBFF13B, cpu->flag_n)) goto block_F14F;         // $BF:F144  BMI $F14F

    KIT_BLOCK(0xBFF146, kit_cycles(kW16, kW16, {0x38, 0xFD, 0x10}));
    kit_sec(cpu);                                                        // $BF:F146  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF146, 0x14C5)));  // $BF:F147  SBC $14C5,X
    if (kit_branch(cpu, 0xBFF146, !cpu->flag_n)) goto block_F14F;        // $BF:F14A  BPL $F14F

    KIT_BLOCK(0xBFF14C, kit_cycles(kW16, kW16, {0x9E}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);                            // $BF:F14C  STZ $1029,X

block_F14F:
    KIT_BLOCK(0xBFF14F, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFF14F);                                                   // $BF:F14F  RTL
}
