// Screen-mode switch: blanks the display and stops NMI and HDMA, makes sure
// the sound data block has been sent once, clears $1A6D, $1A6B and the
// sprite-pass countdown, starts the game-flow sequence at $80:81E3, prepares
// the OAM upload, sets the brightness shadow to $80 and the OAM address to 0,
// and starts the frame routine $80AB through CODE_808110 (NMI on, idle wait).
//
// Bytes reconstructed from the routine's steps; the known block, call and
// routine addresses fix the instruction lengths.
//
// free bytes: none
// extent: $80:806F-$80AA, the routine's stated addresses
// stated at: $80:8083 JSL CODE_80C239
// stated at: $80:8087 block
// stated at: $80:8096 JSR CODE_8081C9
// stated at: $80:8099 JSR CODE_80A93F
// stated at: $80:809C block
// stated at: $80:80A8 JMP CODE_808110
//
// precision: reconstructed
//
//   $80:806F  E2 20        SEP #$20
//   $80:8071  A9 01        LDA #$01
//   $80:8073  8D 00 42     STA $4200
//   $80:8076  9C 0C 42     STZ $420C
//   $80:8079  A9 8F        LDA #$8F
//   $80:807B  8D 00 21     STA $2100
//   $80:807E  9C 33 21     STZ $2133
//   $80:8081  C2 30        REP #$30
//   $80:8083  22 39 C2 80  JSL $80:C239
//   $80:8087  9C 6D 1A     STZ $1A6D
//   $80:808A  9C 6B 1A     STZ $1A6B
//   $80:808D  A9 00 00     LDA #$0000
//   $80:8090  8D 35 05     STA $0535
//   $80:8093  A9 E3 81     LDA #$81E3
//   $80:8096  20 C9 81     JSR $81C9
//   $80:8099  20 3F A9     JSR $A93F
//   $80:809C  A9 80 00     LDA #$0080
//   $80:809F  8D 1A 05     STA $051A
//   $80:80A2  9C 02 21     STZ $2102
//   $80:80A5  A9 AB 80     LDA #$80AB
//   $80:80A8  4C 10 81     JMP $8110
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80806F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80806F_M0X0", 0x80806F);

    KIT_BLOCK(0x80806F, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0x9C, 0xA9, 0x8D, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0x22}));
    kit_sep(cpu, 0x20);                          // $80:806F  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0x01);               // $80:8071  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a);  // $80:8073  STA $4200
    kit_wr8(cpu, kit_abs(cpu, 0x420C), 0);       // $80:8076  STZ $420C
    kit_lda8(cpu, 0x8F);                         // $80:8079  LDA #$8F
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);  // $80:807B  STA $2100
    kit_wr8(cpu, kit_abs(cpu, 0x2133), 0);       // $80:807E  STZ $2133
    kit_rep(cpu, 0x30);                          // $80:8081  REP #$30
    KIT_JSL(lbl::CODE_80C239, 0x808083);         // $80:8083  JSL $80:C239

    KIT_BLOCK(0x808087, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0xA9, 0x8D, 0xA9, 0x20}));
    kit_wr16(cpu, kit_abs(cpu, 0x1A6D), 0);      // $80:8087  STZ $1A6D
    kit_wr16(cpu, kit_abs(cpu, 0x1A6B), 0);      // $80:808A  STZ $1A6B
    kit_lda16<kNoFlags>(cpu, 0x0000);            // $80:808D  LDA #$0000
    kit_wr16(cpu, kit_abs(cpu, 0x0535), cpu->a); // $80:8090  STA $0535
    kit_lda16(cpu, 0x81E3);                      // $80:8093  LDA #$81E3
    KIT_JSR(lbl::CODE_8081C9, 0x808096);         // $80:8096  JSR $81C9

    KIT_BLOCK(0x808099, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A93F, 0x808099);         // $80:8099  JSR $A93F

    KIT_BLOCK(0x80809C, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x9C, 0xA9, 0x4C}));
    kit_lda16<kNoFlags>(cpu, 0x0080);            // $80:809C  LDA #$0080
    kit_wr16(cpu, kit_abs(cpu, 0x051A), cpu->a); // $80:809F  STA $051A
    kit_wr16(cpu, kit_abs(cpu, 0x2102), 0);      // $80:80A2  STZ $2102
    kit_lda16(cpu, 0x80AB);                      // $80:80A5  LDA #$80AB
    KIT_JMP(lbl::CODE_808110, 0x8080A8);         // $80:80A8  JMP $8110
}
