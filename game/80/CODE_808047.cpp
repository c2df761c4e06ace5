// Quiet console state before the power-on sequence: DB = PB, pad 1 steers,
// NMI and HDMA off with the joypad auto-read on, forced blank, entrance 0, no
// song playing, the byte-wide random seed; then the power-on sequence. Also
// the restart point of the display-off routine CODE_B89618.
//
// Bytes reconstructed from the routine's steps; the known block, call and
// routine addresses fix the instruction lengths.
//
// free bytes: $80:8049 $44 direct page, not absolute $0044 (shortest)
// free bytes: $80:805C $3E direct page, not absolute $003E (shortest)
// free bytes: $80:8065 $38 direct page, not absolute $0038 (shortest)
// free bytes: $80:806A $3A direct page, not absolute $003A (shortest)
// extent: $80:8047-$806E, the routine's stated addresses, up to the next label CODE_80806F
// stated at: $80:8047 PHK
// stated at: $80:8048 PLB
// stated at: $80:805E JSL CODE_B990E7
// stated at: $80:8062 block
// stated at: $80:806C JMP CODE_80BA2C
//
// precision: reconstructed
//
//   $80:8047  4B           PHK
//   $80:8048  AB           PLB
//   $80:8049  64 44        STZ $44
//   $80:804B  E2 20        SEP #$20
//   $80:804D  A9 01        LDA #$01
//   $80:804F  8D 00 42     STA $4200
//   $80:8052  9C 0C 42     STZ $420C
//   $80:8055  A9 80        LDA #$80
//   $80:8057  8D 00 21     STA $2100
//   $80:805A  C2 20        REP #$20
//   $80:805C  64 3E        STZ $3E
//   $80:805E  22 E7 90 B9  JSL $B9:90E7
//   $80:8062  A9 55 AA     LDA #$AA55
//   $80:8065  85 38        STA $38
//   $80:8067  A9 65 37     LDA #$3765
//   $80:806A  85 3A        STA $3A
//   $80:806C  4C 2C BA     JMP $BA2C
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_808047_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808047_M0X0", 0x808047);

    KIT_BLOCK(0x808047, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0x64, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0x9C, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x64, 0x22}));
    kit_phk(cpu);                                         // $80:8047  PHK
    kit_plb(cpu);                                         // $80:8048  PLB
    kit_wr16(cpu, kit_dp_c(cpu, 0x808047, 0x44), 0);      // $80:8049  STZ $44
    kit_sep(cpu, 0x20);                                   // $80:804B  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0x01);                        // $80:804D  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a);           // $80:804F  STA $4200
    kit_wr8(cpu, kit_abs(cpu, 0x420C), 0);                // $80:8052  STZ $420C
    kit_lda8(cpu, 0x80);                                  // $80:8055  LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);           // $80:8057  STA $2100
    kit_rep(cpu, 0x20);                                   // $80:805A  REP #$20
    kit_wr16(cpu, kit_dp_c(cpu, 0x808047, 0x3E), 0);      // $80:805C  STZ $3E
    KIT_JSL(lbl::CODE_B990E7, 0x80805E);                  // $80:805E  JSL $B9:90E7

    KIT_BLOCK(0x808062, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x85, 0x4C}));
    kit_lda16<kNoFlags>(cpu, 0xAA55);                     // $80:8062  LDA #$AA55
    kit_wr16(cpu, kit_dp_c(cpu, 0x808062, 0x38), cpu->a); // $80:8065  STA $38
    kit_lda16(cpu, 0x3765);                               // $80:8067  LDA #$3765
    kit_wr16(cpu, kit_dp_c(cpu, 0x808062, 0x3A), cpu->a); // $80:806A  STA $3A
    KIT_JMP(lbl::CODE_80BA2C, 0x80806C);                  // $80:806C  JMP $BA2C
}
