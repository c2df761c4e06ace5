// Minecart: the rolling sound of the ridden cart (slot = $1E0F only). The choice is 0 while the
// cart is in the air ($1631,X not 0) or its slot is freed (type 0), else $0017 provided a rider is
// in the first link (without one nothing changes). A choice other than the last one queued by any
// cart ($7F:3769) is stored there and in $0DED,X and queued (Sound_QueueSFX_Alt_Far, JSL
// from $B6:9F31). Near return.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:9F36) fixes their length.
// free bytes: $B6:9F08-$9F09 LDX $82 direct page (shortest)
// stated at: $B6:9F31 JSL Sound_QueueSFX_Alt_Far
// stated at: $B6:9F35 RTS
//
// precision: reconstructed
//
//   $B6:9F08  A6 82        LDX $82
//   $B6:9F0A  EC 0F 1E     CPX $1E0F
//   $B6:9F0D  D0 26        BNE $9F35
//   $B6:9F0F  A9 00 00     LDA #$0000
//   $B6:9F12  BC 31 16     LDY $1631,X
//   $B6:9F15  D0 0D        BNE $9F24
//   $B6:9F17  BC 45 0D     LDY $0D45,X
//   $B6:9F1A  F0 08        BEQ $9F24
//   $B6:9F1C  A9 17 00     LDA #$0017
//   $B6:9F1F  BC 75 13     LDY $1375,X
//   $B6:9F22  F0 11        BEQ $9F35
//   $B6:9F24  CF 69 37 7F  CMP $7F:3769
//   $B6:9F28  F0 0B        BEQ $9F35
//   $B6:9F2A  8F 69 37 7F  STA $7F:3769
//   $B6:9F2E  9D ED 0D     STA $0DED,X
//   $B6:9F31  22 F6 FA BF  JSL $BF:FAF6
//   $B6:9F35  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69F08_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69F08_M0X0", 0xB69F08);

    KIT_BLOCK(0xB69F08, kit_cycles(kW16, kW16, {0xA6, 0xEC, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69F08, 0x82))); // $B6:9F08  LDX $82
    kit_cpx16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E0F)));                 // $B6:9F0A  CPX $1E0F
    if (kit_branch(cpu, 0xB69F08, !cpu->flag_z)) goto block_9F35;        // $B6:9F0D  BNE $9F35

    KIT_BLOCK(0xB69F0F, kit_cycles(kW16, kW16, {0xA9, 0xBC, 0xD0}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B6:9F0F  LDA #$0000
    kit_ldy16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69F0F, 0x1631))); // $B6:9F12  LDY $1631,X
    if (kit_branch(cpu, 0xB69F0F, !cpu->flag_z)) goto block_9F24;        // $B6:9F15  BNE $9F24

    KIT_BLOCK(0xB69F17, kit_cycles(kW16, kW16, {0xBC, 0xF0}));
    kit_ldy16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69F17, 0x0D45))); // $B6:9F17  LDY $0D45,X
    if (kit_branch(cpu, 0xB69F17, cpu->flag_z)) goto block_9F24;         // $B6:9F1A  BEQ $9F24

    KIT_BLOCK(0xB69F1C, kit_cycles(kW16, kW16, {0xA9, 0xBC, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x0017);                                    // $B6:9F1C  LDA #$0017
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69F1C, 0x1375)));  // $B6:9F1F  LDY $1375,X
    if (kit_branch(cpu, 0xB69F1C, cpu->flag_z)) goto block_9F35;         // $B6:9F22  BEQ $9F35

block_9F24:
    KIT_BLOCK(0xB69F24, kit_cycles(kW16, kW16, {0xCF, 0xF0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F3769)));              // $B6:9F24  CMP $7F:3769
    if (kit_branch(cpu, 0xB69F24, cpu->flag_z)) goto block_9F35;         // $B6:9F28  BEQ $9F35

    KIT_BLOCK(0xB69F2A, kit_cycles(kW16, kW16, {0x8F, 0x9D, 0x22}));
    kit_wr16(cpu, kit_long(cpu, 0x7F3769), cpu->a);                      // $B6:9F2A  STA $7F:3769
    kit_wr16(cpu, kit_abs_x(cpu, 0x0DED), cpu->a);                       // $B6:9F2E  STA $0DED,X
    KIT_JSL(lbl::Sound_QueueSFX_Alt_Far, 0xB69F31);                      // $B6:9F31  JSL $BF:FAF6

block_9F35:
    KIT_BLOCK(0xB69F35, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB69F35);                                                   // $B6:9F35  RTS
}
