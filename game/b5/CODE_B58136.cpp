// Init-script command: palette (operand word = palette id). CODE_BDF1F0 finds
// or takes a sprite palette entry for the id; its result's bits 11-9 become
// the palette bits of the new sprite's attribute word, all other bits stay.
//
// Bytes assembled from the command's steps and its block cycles.
//
// free bytes: $B5:8141 $86 direct page, not absolute $0086 (shortest)
// stated at: $B5:813D JSL CODE_BDF1F0
// stated at: $B5:8141 block
//
// precision: reconstructed
//
//   $B5:8136  A9 00 00     LDA #$0000
//   $B5:8139  5B           TCD
//   $B5:813A  B9 02 00     LDA $0002,Y
//   $B5:813D  22 F0 F1 BD  JSL $BD:F1F0
//   $B5:8141  A6 86        LDX $86
//   $B5:8143  5D 69 0C     EOR $0C69,X
//   $B5:8146  29 00 0E     AND #$0E00
//   $B5:8149  5D 69 0C     EOR $0C69,X
//   $B5:814C  9D 69 0C     STA $0C69,X
//   $B5:814F  4C 6A 80     JMP $806A
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B58136_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B58136_M0X0", 0xB58136);

    KIT_BLOCK(0xB58136, kit_cycles(kW16, kW16, {0xA9, 0x5B, 0xB9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B5:8136  LDA #$0000
    kit_tcd<kNoFlags>(cpu);                                              // $B5:8139  TCD
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB58136, 0x0002)));  // $B5:813A  LDA $0002,Y
    KIT_JSL(lbl::CODE_BDF1F0, 0xB5813D);                                 // $B5:813D  JSL $BD:F1F0

    KIT_BLOCK(0xB58141, kit_cycles(kW16, kW16, {0xA6, 0x5D, 0x29, 0x5D, 0x9D, 0x4C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB58141, 0x86))); // $B5:8141  LDX $86
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB58141, 0x0C69))); // $B5:8143  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x0E00);                                    // $B5:8146  AND #$0E00
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB58141, 0x0C69)));  // $B5:8149  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B5:814C  STA $0C69,X
    KIT_JMP(lbl::CODE_B5806A, 0xB5814F);                                 // $B5:814F  JMP $806A
}
