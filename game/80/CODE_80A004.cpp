// Vertical camera, flag path (bit 3 of GameStateFlags): the approach at the
// rate 1 and 2, then the move CODE_80A0A6, whose RTS ends the entry's call.
//
// Bytes reconstructed from the routine's steps: each single-bit shift of the
// pair (high word in A, low word at DP $76) is CMP #$8000 (the sign into the
// carry), ROR A, ROR $76, written out once and then twice; they fill the
// space up to CODE_80A026 exactly.
// free bytes: $80:A00A-$A00F CMP #$8000, ROR A, ROR $76 for one arithmetic shift of the pair (shortest)
//
// precision: reconstructed
//
//   $80:A004  20 F3 A0     JSR $A0F3
//   $80:A007  20 18 A1     JSR $A118
//   $80:A00A  C9 00 80     CMP #$8000
//   $80:A00D  6A           ROR A
//   $80:A00E  66 76        ROR $76
//   $80:A010  85 78        STA $78
//   $80:A012  20 2A A1     JSR $A12A
//   $80:A015  C9 00 80     CMP #$8000
//   $80:A018  6A           ROR A
//   $80:A019  66 76        ROR $76
//   $80:A01B  C9 00 80     CMP #$8000
//   $80:A01E  6A           ROR A
//   $80:A01F  66 76        ROR $76
//   $80:A021  85 78        STA $78
//   $80:A023  4C A6 A0     JMP $A0A6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80A004_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A004_M0X0", 0x80A004);

    KIT_BLOCK(0x80A004, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A0F3, 0x80A004);                     // $80:A004  JSR $A0F3

    KIT_BLOCK(0x80A007, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A118, 0x80A007);                     // $80:A007  JSR $A118

    KIT_BLOCK(0x80A00A, kit_cycles(kW16, kW16, {0xC9, 0x6A, 0x66, 0x85, 0x20}));
    kit_cmp16<kFlagC>(cpu, 0x8000);                          // $80:A00A  CMP #$8000
    kit_ror_a16<kFlagC>(cpu);                                // $80:A00D  ROR A
    kit_ror16(cpu, kit_dp_c(cpu, 0x80A00A, 0x76));           // $80:A00E  ROR $76
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A00A, 0x78), cpu->a);    // $80:A010  STA $78
    KIT_JSR(lbl::CODE_80A12A, 0x80A012);                     // $80:A012  JSR $A12A

    KIT_BLOCK(0x80A015, kit_cycles(kW16, kW16, {0xC9, 0x6A, 0x66, 0xC9, 0x6A, 0x66, 0x85, 0x4C}));
    kit_cmp16<kFlagC>(cpu, 0x8000);                          // $80:A015  CMP #$8000
    kit_ror_a16<kFlagC>(cpu);                                // $80:A018  ROR A
    kit_ror16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80A015, 0x76)); // $80:A019  ROR $76
    kit_cmp16<kFlagC>(cpu, 0x8000);                          // $80:A01B  CMP #$8000
    kit_ror_a16<kFlagC>(cpu);                                // $80:A01E  ROR A
    kit_ror16(cpu, kit_dp_c(cpu, 0x80A015, 0x76));           // $80:A01F  ROR $76
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A015, 0x78), cpu->a);    // $80:A021  STA $78
    KIT_JMP(lbl::CODE_80A0A6, 0x80A023);                     // $80:A023  JMP $A0A6
}
