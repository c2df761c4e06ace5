// Quiet console state before the power-on sequence: DB = PB, pad 1 steers,
// NMI and HDMA off with the joypad auto-read on, forced blank, entrance 0, no
// song playing, the byte-wide random seed; then the power-on sequence. Also
// the restart point of the display-off routine CODE_B89618.
//
//   $80:8047  PHK              4B           $80:8057  STA $2100        8D 00 21
//   $80:8048  PLB              AB           $80:805A  REP #$20         C2 20
//   $80:8049  STZ $44          64 44        $80:805C  STZ $3E          64 3E
//   $80:804B  SEP #$20         E2 20        $80:805E  JSL $B9:90E7     22 E7 90 B9
//   $80:804D  LDA #$01         A9 01        $80:8062  LDA #$AA55       A9 55 AA
//   $80:804F  STA $4200        8D 00 42     $80:8065  STA $38          85 38
//   $80:8052  STZ $420C        9C 0C 42     $80:8067  LDA #$3765       A9 65 37
//   $80:8055  LDA #$80         A9 80        $80:806A  STA $3A          85 3A
//                                           $80:806C  JMP $BA2C        4C 2C BA
#include "recomp_labels.h"
#include "wram_names.h"

int CODE_808047_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808047_M0X0", 0x808047);

    KIT_BLOCK(0x808047, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0x64, 0xE2}) +
                            kit_cycles(kW8, kW16, {0xA9, 0x8D, 0x9C, 0xA9, 0x8D}) +
                            kit_cycles(kW16, kW16, {0xC2, 0x64, 0x22}));
    kit_phk(cpu);                                             // PHK
    kit_plb(cpu);                                             // PLB
    kit_charge_dp(cpu, 0x808047);
    kit_wr16(cpu, kit_dp(cpu, wram::ActivePlayer), 0);        // STZ $44
    kit_sep(cpu, 0x20);                                       // SEP #$20
    kit_lda8(cpu, 0x01);                                      // LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a);               // STA $4200
    kit_wr8(cpu, kit_abs(cpu, 0x420C), 0);                    // STZ $420C
    kit_lda8(cpu, 0x80);                                      // LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);               // STA $2100
    kit_rep(cpu, 0x20);                                       // REP #$20
    kit_charge_dp(cpu, 0x808047);
    kit_wr16(cpu, kit_dp(cpu, wram::EntranceNumber), 0);      // STZ $3E
    KIT_JSL(lbl::CODE_B990E7, 0x80805E);                      // JSL $B9:90E7

    KIT_BLOCK(0x808062, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x85, 0x4C}));
    kit_lda16(cpu, 0xAA55);                                        // LDA #$AA55
    kit_charge_dp(cpu, 0x808062);
    kit_wr16(cpu, kit_dp(cpu, wram::RandomByteState), cpu->a);     // STA $38
    kit_lda16(cpu, 0x3765);                                        // LDA #$3765
    kit_charge_dp(cpu, 0x808062);
    kit_wr16(cpu, kit_dp(cpu, wram::RandomByteState + 2), cpu->a); // STA $3A
    KIT_JMP(lbl::CODE_80BA2C, 0x80806C);                           // JMP $BA2C
}
