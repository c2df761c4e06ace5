// Placement command 13: wherever the entry lies, spawns it once into the
// first free slot among offsets 2 to 28 with two consecutive VRAM blocks
// (CODE_BDF3E0 with A = 2), then marks, fills and initialises the slot by
// running on into CODE_BDF915. A marked entry, or no slot or blocks, goes
// on with the next entry through CODE_BDF96F (carry set). The bytes are
// reconstructed from the routine's steps; they fill the stretch up to
// CODE_BDF915 exactly.
//
// free bytes: $BD:F902 $A4 direct page, not absolute $00A4 (shortest)
//
// precision: reconstructed
//
//   $BD:F902  A6 A4        LDX $A4
//   $BD:F904  BD 2B 19     LDA $192B,X
//   $BD:F907  29 FF 00     AND #$00FF
//   $BD:F90A  D0 63        BNE $F96F
//   $BD:F90C  A9 02 00     LDA #$0002
//   $BD:F90F  22 E0 F3 BD  JSL $BD:F3E0
//   $BD:F913  B0 5A        BCS $F96F
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF902_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF902_M0X0", 0xBDF902);

    KIT_BLOCK(0xBDF902, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF902, 0xA4))); // $BD:F902  LDX $A4
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF902, 0x192B))); // $BD:F904  LDA $192B,X
    kit_and16(cpu, 0x00FF);                                              // $BD:F907  AND #$00FF
    if (kit_branch(cpu, 0xBDF902, !cpu->flag_z)) KIT_JMP(lbl::CODE_BDF96F, 0xBDF90A); // $BD:F90A  BNE $F96F

    KIT_BLOCK(0xBDF90C, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0002);                                              // $BD:F90C  LDA #$0002
    KIT_JSL(lbl::CODE_BDF3E0, 0xBDF90F);                                 // $BD:F90F  JSL $BD:F3E0

    KIT_BLOCK(0xBDF913, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBDF913, cpu->flag_c)) KIT_JMP(lbl::CODE_BDF96F, 0xBDF913); // $BD:F913  BCS $F96F
    KIT_JMP(lbl::CODE_BDF915, 0xBDF913);                                 // falls into $BD:F915
}
