// Screen start: records the screen's frame routine (A, an address in bank
// $80) in FrameRoutinePointer, clears a pending NMI flag, waits until RDNMI
// reads clear, enables the NMI, the H/V IRQs and the joypad auto-read, and
// waits for the interrupt. Entered by a tail jump from a screen set-up.
//
//   $80:C1C9  STA $1C          85 1C
//   $80:C1CB  SEP #$20         E2 20
//   $80:C1CD  LDA $4210        AD 10 42
//   $80:C1D0  LDA $4210        AD 10 42
//   $80:C1D3  AND #$80         29 80
//   $80:C1D5  BNE $C1D0        D0 F9
//   $80:C1D7  SEP #$20         E2 20
//   $80:C1D9  LDA #$B1         A9 B1
//   $80:C1DB  STA $4200        8D 00 42
//   $80:C1DE  STZ $4016        9C 16 40
//   $80:C1E1  WAI              CB
#include "recomp_labels.h"
#include "wram_names.h"

int CODE_80C1C9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80C1C9_M0X0", 0x80C1C9);

    KIT_BLOCK(0x80C1C9, kit_cycles(kW16, kW16, {0x85, 0xE2}) + kit_cycles(kW8, kW16, {0xAD}));
    kit_charge_dp(cpu, 0x80C1C9);
    kit_wr16(cpu, kit_dp(cpu, wram::FrameRoutinePointer), cpu->a); // STA $1C
    kit_sep(cpu, 0x20);                                            // SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4210)));             // LDA $4210

block_C1D0:
    KIT_BLOCK(0x80C1D0, kit_cycles(kW8, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4210))); // LDA $4210
    kit_and8(cpu, 0x80);                               // AND #$80
    if (!cpu->flag_z) {                                // BNE $C1D0
        kit_charge_branch(cpu, 0x80C1D0);
        goto block_C1D0;
    }

    KIT_BLOCK(0x80C1D7, kit_cycles(kW8, kW16, {0xE2, 0xA9, 0x8D, 0x9C, 0xCB}));
    kit_sep(cpu, 0x20);                         // SEP #$20
    kit_lda8(cpu, 0xB1);                        // LDA #$B1
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a); // STA $4200
    kit_wr8(cpu, kit_abs(cpu, 0x4016), 0);      // STZ $4016
    KIT_WAI(0x80C1E2);                          // WAI: the idle loop after it runs in the interpreter
}
