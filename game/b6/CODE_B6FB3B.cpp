// Large token effect sprite: on frames whose counter's low four bits are 0
// a sprite of the init script $B5:8C5F (CODE_B5801C), moved by
// (random AND $3F) - 16 in x and (random AND $1F) - 8 in y.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and returns fix the instruction lengths.
//
// free bytes: $B6:FB3B $28 direct page, not absolute $0028 (shortest)
// free bytes: $B6:FB4B $86 direct page, not absolute $0086 (shortest)
// free bytes: $B6:FB4D $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:FB45 JSL CODE_B5801C
// stated at: $B6:FB4F JSL CODE_BFFA4D
// stated at: $B6:FB61 JSL CODE_BFFA4D
// stated at: $B6:FB73 RTS
//
// precision: reconstructed
//
//   $B6:FB3B  A5 28        LDA $28
//   $B6:FB3D  29 0F 00     AND #$000F
//   $B6:FB40  D0 31        BNE $FB73
//   $B6:FB42  A0 5F 8C     LDY #$8C5F
//   $B6:FB45  22 1C 80 B5  JSL $B5:801C
//   $B6:FB49  B0 28        BCS $FB73
//   $B6:FB4B  A4 86        LDY $86
//   $B6:FB4D  A6 82        LDX $82
//   $B6:FB4F  22 4D FA BF  JSL $BF:FA4D
//   $B6:FB53  29 3F 00     AND #$003F
//   $B6:FB56  38           SEC
//   $B6:FB57  E9 10 00     SBC #$0010
//   $B6:FB5A  18           CLC
//   $B6:FB5B  79 19 0B     ADC $0B19,Y
//   $B6:FB5E  99 19 0B     STA $0B19,Y
//   $B6:FB61  22 4D FA BF  JSL $BF:FA4D
//   $B6:FB65  29 1F 00     AND #$001F
//   $B6:FB68  38           SEC
//   $B6:FB69  E9 08 00     SBC #$0008
//   $B6:FB6C  18           CLC
//   $B6:FB6D  79 C1 0B     ADC $0BC1,Y
//   $B6:FB70  99 C1 0B     STA $0BC1,Y
//   $B6:FB73  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6FB3B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6FB3B_M0X0", 0xB6FB3B);

    KIT_BLOCK(0xB6FB3B, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6FB3B, 0x28))); // $B6:FB3B  LDA $28
    kit_and16(cpu, 0x000F);                                              // $B6:FB3D  AND #$000F
    if (kit_branch(cpu, 0xB6FB3B, !cpu->flag_z)) goto block_FB73;        // $B6:FB40  BNE $FB73

    KIT_BLOCK(0xB6FB42, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8C5F);                                              // $B6:FB42  LDY #$8C5F
    KIT_JSL(lbl::CODE_B5801C, 0xB6FB45);                                 // $B6:FB45  JSL $B5:801C

    KIT_BLOCK(0xB6FB49, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6FB49, cpu->flag_c)) goto block_FB73;         // $B6:FB49  BCS $FB73

    KIT_BLOCK(0xB6FB4B, kit_cycles(kW16, kW16, {0xA4, 0xA6, 0x22}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6FB4B, 0x86))); // $B6:FB4B  LDY $86
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6FB4B, 0x82)));        // $B6:FB4D  LDX $82
    KIT_JSL(lbl::CODE_BFFA4D, 0xB6FB4F);                                 // $B6:FB4F  JSL $BF:FA4D

    KIT_BLOCK(0xB6FB53, kit_cycles(kW16, kW16, {0x29, 0x38, 0xE9, 0x18, 0x79, 0x99, 0x22}));
    kit_and16<kNoFlags>(cpu, 0x003F);                                    // $B6:FB53  AND #$003F
    kit_sec(cpu);                                                        // $B6:FB56  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0010);                                    // $B6:FB57  SBC #$0010
    kit_clc(cpu);                                                        // $B6:FB5A  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6FB53, 0x0B19)));  // $B6:FB5B  ADC $0B19,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $B6:FB5E  STA $0B19,Y
    KIT_JSL(lbl::CODE_BFFA4D, 0xB6FB61);                                 // $B6:FB61  JSL $BF:FA4D

    KIT_BLOCK(0xB6FB65, kit_cycles(kW16, kW16, {0x29, 0x38, 0xE9, 0x18, 0x79, 0x99}));
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:FB65  AND #$001F
    kit_sec(cpu);                                                        // $B6:FB68  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0008);                                    // $B6:FB69  SBC #$0008
    kit_clc(cpu);                                                        // $B6:FB6C  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6FB65, 0x0BC1)));  // $B6:FB6D  ADC $0BC1,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $B6:FB70  STA $0BC1,Y

block_FB73:
    KIT_BLOCK(0xB6FB73, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6FB73);                                                   // $B6:FB73  RTS
}
