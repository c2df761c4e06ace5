// VBlank handler with a hero position floor: the standard VBlank work; the
// brightness; BG1 at the camera, BG2 at half camera x and vertically at 4.
// While bit 0 of $05EB is set, an active hero whose x word is $B080 or less
// (unsigned) is put at $B080 with the fraction $8000.
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// next routine's address fix the instruction lengths.
//
// precision: instruction
//
//   $80:8F28  AD 03 1B     LDA $1B03
//   $80:8F2B  8D 0B 42     STA $420B
//   $80:8F2E  22 B0 8C 81  JSL $81:8CB0
//   $80:8F32  22 3F 88 81  JSL $81:883F
//   $80:8F36  22 6F 8A 81  JSL $81:8A6F
//   $80:8F3A  20 CD A2     JSR $A2CD
//
//   $80:8F3D  E2 20        SEP #$20
//   $80:8F3F  AD 1A 05     LDA $051A
//   $80:8F42  8D 00 21     STA $2100
//   $80:8F45  E2 20        SEP #$20
//   $80:8F47  AD 8B 08     LDA $088B
//   $80:8F4A  8D 0D 21     STA $210D
//   $80:8F4D  AD 8C 08     LDA $088C
//   $80:8F50  8D 0D 21     STA $210D
//   $80:8F53  AD 95 08     LDA $0895
//   $80:8F56  8D 0E 21     STA $210E
//   $80:8F59  AD 96 08     LDA $0896
//   $80:8F5C  8D 0E 21     STA $210E
//   $80:8F5F  C2 20        REP #$20
//   $80:8F61  AD 8B 08     LDA $088B
//   $80:8F64  4A           LSR A
//   $80:8F65  E2 20        SEP #$20
//   $80:8F67  8D 0F 21     STA $210F
//   $80:8F6A  EB           XBA
//   $80:8F6B  8D 0F 21     STA $210F
//   $80:8F6E  C2 20        REP #$20
//   $80:8F70  A9 04 00     LDA #$0004
//   $80:8F73  E2 20        SEP #$20
//   $80:8F75  8D 10 21     STA $2110
//   $80:8F78  EB           XBA
//   $80:8F79  8D 10 21     STA $2110
//   $80:8F7C  C2 20        REP #$20
//   $80:8F7E  AD EB 05     LDA $05EB
//   $80:8F81  29 01 00     AND #$0001
//   $80:8F84  F0 15        BEQ $8F9B
//   $80:8F86  22 9C 9B 80  JSL $80:9B9C
//   $80:8F8A  A9 80 B0     LDA #$B080
//   $80:8F8D  D9 19 0B     CMP $0B19,Y
//   $80:8F90  90 09        BCC $8F9B
//   $80:8F92  99 19 0B     STA $0B19,Y
//   $80:8F95  A9 00 80     LDA #$8000
//   $80:8F98  99 B9 0D     STA $0DB9,Y
//   $80:8F9B  60           RTS
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"
#include "wram/tilemap_stream.h"
#include "vblank_work.h"

int CODE_808F28_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808F28_M0X0", 0x808F28);
    int r = vblank_work::standard_uploads(cpu, 0x808F28);
    if (r != vblank_work::kContinue) return r;

    KIT_BLOCK(0x808F3D, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xE2}) +
                            kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) +
                            kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) +
                            kit_cycles(kW16, kW16, {0xA9, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) +
                            kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_sep(cpu, 0x20);                                             // SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, wram::InidispShadow))); // LDA $051A
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                     // STA $2100
    kit_sep(cpu, 0x20);                                             // SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, wram::CameraX))); // LDA $088B
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);               // STA $210D
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088C)));        // LDA $088C
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);               // STA $210D
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, wram::CameraY))); // LDA $0895
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);               // STA $210E
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0896)));        // LDA $0896
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);               // STA $210E
    kit_rep(cpu, 0x20);                                       // REP #$20
    vblank_work::half_to(cpu, wram::CameraX, 0x210F); // LDA $088B; LSR A; SEP #$20; STA $210F; XBA; STA $210F; REP #$20
    kit_lda16(cpu, 0x0004);                                     // LDA #$0004
    kit_sep(cpu, 0x20);                                         // SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                 // STA $2110
    kit_xba(cpu);                                               // XBA
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                 // STA $2110
    kit_rep(cpu, 0x20);                                         // REP #$20
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x05EB)));        // LDA $05EB
    kit_and16(cpu, 0x0001);                                     // AND #$0001
    if (cpu->flag_z) {                                          // BEQ $8F9B
        kit_charge_branch(cpu, 0x808F3D);
        goto block_8F9B;
    }

    KIT_BLOCK(0x808F86, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0x808F86); // JSL $80:9B9C

    KIT_BLOCK(0x808F8A, kit_cycles(kW16, kW16, {0xA9, 0xD9, 0x90}));
    kit_lda16(cpu, 0xB080);                                         // LDA #$B080
    kit_charge_page_cross(cpu, 0x808F8A, wram::SpriteXPos, cpu->y);
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::SpriteXPos)));  // CMP $0B19,Y
    if (!cpu->flag_c) {                                              // BCC $8F9B
        kit_charge_branch(cpu, 0x808F8A);
        goto block_8F9B;
    }

    KIT_BLOCK(0x808F92, kit_cycles(kW16, kW16, {0x99, 0xA9, 0x99}));
    kit_wr16(cpu, kit_abs_y(cpu, wram::SpriteXPos), cpu->a);      // STA $0B19,Y
    kit_lda16(cpu, 0x8000);                                       // LDA #$8000
    kit_wr16(cpu, kit_abs_y(cpu, wram::SpriteXFraction), cpu->a); // STA $0DB9,Y

block_8F9B:
    KIT_BLOCK(0x808F9B, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x808F9B); // RTS
}
