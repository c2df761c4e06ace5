// The rest of the reset work in bank $80: all of VRAM cleared, the constant
// direct-page words, no song loaded, the word-wide random seed, the sound CPU
// started and its driver uploaded, the save-RAM check; falls through into
// CODE_808047.
//
// Bytes reconstructed from the routine's steps; the known block, call and
// routine addresses fix the instruction lengths.
//
// free bytes: $80:8023 $24 direct page, not absolute $0024 (shortest)
// free bytes: $80:8025 $20 direct page, not absolute $0020 (shortest)
// free bytes: $80:8027 $26 direct page, not absolute $0026 (shortest)
// free bytes: $80:802C $22 direct page, not absolute $0022 (shortest)
// free bytes: $80:8037 $34 direct page, not absolute $0034 (shortest)
// free bytes: $80:8039 $36 direct page, not absolute $0036 (shortest)
// extent: $80:8020-$8046, the routine's stated addresses, up to the next label CODE_808047
// stated at: $80:8020 block
// stated at: $80:8020 JSR CODE_80A8B4
// stated at: $80:8023 block
// stated at: $80:803B JSL CODE_8AB0E8
// stated at: $80:803F JSL CODE_8AB12E
// stated at: $80:8043 JSL CODE_B891FA
//
// precision: reconstructed
//
//   $80:8020  20 B4 A8     JSR $A8B4
//   $80:8023  64 24        STZ $24
//   $80:8025  64 20        STZ $20
//   $80:8027  64 26        STZ $26
//   $80:8029  A9 00 FF     LDA #$FF00
//   $80:802C  85 22        STA $22
//   $80:802E  A9 FF FF     LDA #$FFFF
//   $80:8031  8D 21 05     STA $0521
//   $80:8034  A9 34 12     LDA #$1234
//   $80:8037  85 34        STA $34
//   $80:8039  85 36        STA $36
//   $80:803B  22 E8 B0 8A  JSL $8A:B0E8
//   $80:803F  22 2E B1 8A  JSL $8A:B12E
//   $80:8043  22 FA 91 B8  JSL $B8:91FA
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_808020_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808020_M0X0", 0x808020);

    KIT_BLOCK(0x808020, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A8B4, 0x808020);                  // $80:8020  JSR $A8B4

    KIT_BLOCK(0x808023, kit_cycles(kW16, kW16, {0x64, 0x64, 0x64, 0xA9, 0x85, 0xA9, 0x8D, 0xA9, 0x85, 0x85, 0x22}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x808023, 0x24), 0);      // $80:8023  STZ $24
    kit_wr16(cpu, kit_dp_c(cpu, 0x808023, 0x20), 0);      // $80:8025  STZ $20
    kit_wr16(cpu, kit_dp_c(cpu, 0x808023, 0x26), 0);      // $80:8027  STZ $26
    kit_lda16<kNoFlags>(cpu, 0xFF00);                     // $80:8029  LDA #$FF00
    kit_wr16(cpu, kit_dp_c(cpu, 0x808023, 0x22), cpu->a); // $80:802C  STA $22
    kit_lda16<kNoFlags>(cpu, 0xFFFF);                     // $80:802E  LDA #$FFFF
    kit_wr16(cpu, kit_abs(cpu, 0x0521), cpu->a);          // $80:8031  STA $0521
    kit_lda16(cpu, 0x1234);                               // $80:8034  LDA #$1234
    kit_wr16(cpu, kit_dp_c(cpu, 0x808023, 0x34), cpu->a); // $80:8037  STA $34
    kit_wr16(cpu, kit_dp_c(cpu, 0x808023, 0x36), cpu->a); // $80:8039  STA $36
    KIT_JSL(lbl::CODE_8AB0E8, 0x80803B);                  // $80:803B  JSL $8A:B0E8

    KIT_BLOCK(0x80803F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_8AB12E, 0x80803F);                  // $80:803F  JSL $8A:B12E

    KIT_BLOCK(0x808043, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B891FA, 0x808043);                  // $80:8043  JSL $B8:91FA
    KIT_JMP(lbl::CODE_808047, 0x808043);                  // falls into $80:8047
}
