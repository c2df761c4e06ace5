// Script callback, one step of the flip pattern: p = $13E9,X (also into dp
// $4C); $0C69,X = $0C69,X EOR (p AND $C000); $13E9,X = p rotated left by 4
// bits within 16 (A and dp $4E shifted as one 32-bit pair, so the carry at
// entry plays no part). Long return.
//
// Bytes reconstructed from the routine's steps. The stated end $BE:E02F
// fixes the length: 34 bytes, which the rotation as four ASL $4E / ROL A
// pairs fills exactly.
//
// extent: $BE:E00E-$E02F, the routine's stated addresses
// free bytes: $BE:E011-$E012 STA $4C direct page, which the fixed length takes (stated)
// free bytes: $BE:E01C-$E01D LDA $4C direct page, which the fixed length takes (stated)
// free bytes: $BE:E01E-$E01F STA $4E direct page, which the fixed length takes (stated)
//
// precision: reconstructed
//
//   $BE:E00E  BD E9 13     LDA $13E9,X
//   $BE:E011  85 4C        STA $4C
//   $BE:E013  29 00 C0     AND #$C000
//   $BE:E016  5D 69 0C     EOR $0C69,X
//   $BE:E019  9D 69 0C     STA $0C69,X
//   $BE:E01C  A5 4C        LDA $4C
//   $BE:E01E  85 4E        STA $4E
//   $BE:E020  06 4E        ASL $4E
//   $BE:E022  2A           ROL A
//   $BE:E023  06 4E        ASL $4E
//   $BE:E025  2A           ROL A
//   $BE:E026  06 4E        ASL $4E
//   $BE:E028  2A           ROL A
//   $BE:E029  06 4E        ASL $4E
//   $BE:E02B  2A           ROL A
//   $BE:E02C  9D E9 13     STA $13E9,X
//   $BE:E02F  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_E00E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_E00E_M0X0", 0xBEE00E);

    KIT_BLOCK(0xBEE00E, kit_cycles(kW16, kW16, {0xBD, 0x85, 0x29, 0x5D, 0x9D, 0xA5, 0x85, 0x06, 0x2A, 0x06, 0x2A, 0x06, 0x2A, 0x06, 0x2A, 0x9D, 0x6B}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEE00E, 0x13E9))); // $BE:E00E  LDA $13E9,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBEE00E, 0x4C), cpu->a);                // $BE:E011  STA $4C
    kit_and16<kNoFlags>(cpu, 0xC000);                                    // $BE:E013  AND #$C000
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEE00E, 0x0C69))); // $BE:E016  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BE:E019  STA $0C69,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBEE00E, 0x4C))); // $BE:E01C  LDA $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0xBEE00E, 0x4E), cpu->a);                // $BE:E01E  STA $4E
    kit_asl16<kFlagC>(cpu, kit_dp_c(cpu, 0xBEE00E, 0x4E));               // $BE:E020  ASL $4E
    kit_rol_a16<kNoFlags>(cpu);                                          // $BE:E022  ROL A
    kit_asl16<kFlagC>(cpu, kit_dp_c(cpu, 0xBEE00E, 0x4E));               // $BE:E023  ASL $4E
    kit_rol_a16<kNoFlags>(cpu);                                          // $BE:E025  ROL A
    kit_asl16<kFlagC>(cpu, kit_dp_c(cpu, 0xBEE00E, 0x4E));               // $BE:E026  ASL $4E
    kit_rol_a16<kNoFlags>(cpu);                                          // $BE:E028  ROL A
    kit_asl16<kFlagC>(cpu, kit_dp_c(cpu, 0xBEE00E, 0x4E));               // $BE:E029  ASL $4E
    kit_rol_a16(cpu);                                                    // $BE:E02B  ROL A
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $BE:E02C  STA $13E9,X
    KIT_RTL(0xBEE02F);                                                   // $BE:E02F  RTL
}
