// Second-controller move: the sprite in SelectedSpriteSlot, when its type word
// $0D45 is 3, gets its y word $0BC1 lowered by one (16 bits, no bound), and
// CODE_BDF688 stores the new value into its placement record. X = the slot; A
// = the new value, or the type word when nothing moved. RTS.
//
// The bytes are reconstructed from the routine's steps; they end 215 bytes
// before the next label ($BC:AF39), which stay unlisted.
// free bytes: $BC:AE48-$AE61 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:AE48  AE 45 1E     LDX $1E45
//   $BC:AE4B  BD 45 0D     LDA $0D45,X
//   $BC:AE4E  C9 03 00     CMP #$0003
//   $BC:AE51  D0 0E        BNE $AE61
//   $BC:AE53  BD C1 0B     LDA $0BC1,X
//   $BC:AE56  38           SEC
//   $BC:AE57  E9 01 00     SBC #$0001
//   $BC:AE5A  9D C1 0B     STA $0BC1,X
//   $BC:AE5D  22 88 F6 BD  JSL $BD:F688
//   $BC:AE61  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCAE48_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCAE48_M0X0", 0xBCAE48);

    KIT_BLOCK(0xBCAE48, kit_cycles(kW16, kW16, {0xAE, 0xBD, 0xC9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E45)));       // $BC:AE48  LDX $1E45
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCAE48, 0x0D45))); // $BC:AE4B  LDA $0D45,X
    kit_cmp16(cpu, 0x0003);                                              // $BC:AE4E  CMP #$0003
    if (kit_branch(cpu, 0xBCAE48, !cpu->flag_z)) goto block_AE61;        // $BC:AE51  BNE $AE61

    KIT_BLOCK(0xBCAE53, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xE9, 0x9D, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCAE53, 0x0BC1))); // $BC:AE53  LDA $0BC1,X
    kit_sec(cpu);                                                        // $BC:AE56  SEC
    kit_sbc16(cpu, 0x0001);                                              // $BC:AE57  SBC #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BC:AE5A  STA $0BC1,X
    KIT_JSL(lbl::CODE_BDF688, 0xBCAE5D);                                 // $BC:AE5D  JSL $BD:F688

block_AE61:
    KIT_BLOCK(0xBCAE61, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCAE61);                                                   // $BC:AE61  RTS
}
