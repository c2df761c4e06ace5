// Sound driver upload: sends the $0D7E driver bytes of $8A:A36A to sound-CPU
// $04E0 on (the block sender is given $8A:A366, as it skips four header
// bytes), then the upload block at $C9:2D95, which names its own count and
// address. The caller's status register comes back.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// precision: instruction
//
//   $8A:B12E  08           PHP
//   $8A:B12F  E2 20        SEP #$20
//   $8A:B131  C2 10        REP #$10
//   $8A:B133  A2 66 A3     LDX #$A366
//   $8A:B136  86 4C        STX $4C
//   $8A:B138  A9 8A        LDA #$8A
//   $8A:B13A  85 4E        STA $4E
//   $8A:B13C  A2 7E 0D     LDX #$0D7E
//   $8A:B13F  86 4F        STX $4F
//   $8A:B141  A9 E0        LDA #$E0
//   $8A:B143  EB           XBA
//   $8A:B144  A9 04        LDA #$04
//   $8A:B146  20 FF B4     JSR $B4FF
//   $8A:B149  A2 95 2D     LDX #$2D95
//   $8A:B14C  86 4C        STX $4C
//   $8A:B14E  A9 C9        LDA #$C9
//   $8A:B150  85 4E        STA $4E
//   $8A:B152  20 E6 B4     JSR $B4E6
//   $8A:B155  28           PLP
//   $8A:B156  6B           RTL
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/sound_driver.h"

int CODE_8AB12E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8AB12E_M0X0", 0x8AB12E);

    KIT_BLOCK(0x8AB12E, kit_cycles(kW16, kW16, {0x08, 0xE2}) +
                            kit_cycles(kW8, kW16, {0xC2, 0xA2, 0x86, 0xA9, 0x85, 0xA2, 0x86, 0xA9, 0xEB, 0xA9, 0x20}));
    kit_php(cpu);           // PHP
    kit_sep(cpu, 0x20);     // SEP #$20
    kit_rep(cpu, 0x10);     // REP #$10
    kit_ldx16(cpu, 0xA366); // LDX #$A366
    kit_charge_dp(cpu, 0x8AB12E);
    kit_wr16(cpu, kit_dp(cpu, wram::ScratchPointer), cpu->x); // STX $4C
    kit_lda8(cpu, 0x8A);                                      // LDA #$8A
    kit_charge_dp(cpu, 0x8AB12E);
    kit_wr8(cpu, kit_dp(cpu, wram::ScratchPointer + 2), cpu->a); // STA $4E
    kit_ldx16(cpu, 0x0D7E);                                      // LDX #$0D7E
    kit_charge_dp(cpu, 0x8AB12E);
    kit_wr16(cpu, kit_dp(cpu, wram::UploadByteCount), cpu->x); // STX $4F
    kit_lda8(cpu, 0xE0);                                       // LDA #$E0
    kit_xba(cpu);                                              // XBA
    kit_lda8(cpu, 0x04);                                       // LDA #$04: $04E0, bytes swapped
    KIT_JSR(lbl::CODE_8AB4FF, 0x8AB146);                       // JSR $B4FF: the driver

    KIT_BLOCK(0x8AB149, kit_cycles(kW8, kW16, {0xA2, 0x86, 0xA9, 0x85, 0x20}));
    kit_ldx16(cpu, 0x2D95); // LDX #$2D95
    kit_charge_dp(cpu, 0x8AB149);
    kit_wr16(cpu, kit_dp(cpu, wram::ScratchPointer), cpu->x); // STX $4C
    kit_lda8(cpu, 0xC9);                                      // LDA #$C9
    kit_charge_dp(cpu, 0x8AB149);
    kit_wr8(cpu, kit_dp(cpu, wram::ScratchPointer + 2), cpu->a); // STA $4E
    KIT_JSR(lbl::CODE_8AB4E6, 0x8AB152);                         // JSR $B4E6: the second block

    KIT_BLOCK(0x8AB155, kit_cycles(kW8, kW16, {0x28, 0x6B}));
    kit_plp(cpu);      // PLP
    KIT_RTL(0x8AB156); // RTL
}
