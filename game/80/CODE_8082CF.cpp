// Game-flow step: restart play at the return entrance without clearing
// memory. HDMA, NMI and the joypad auto-read off (CODE_8081F5); DB = $80;
// LevelFlags (and the checkpoint entrance) from the return entrance's flag
// word (CODE_8082E8); EntranceNumber = ReturnEntranceNumber (0 included);
// the shorter load chain CODE_808341, which ends by advancing the sequence;
// NMITIMEN = $81 as the last write; RTS with DB = $80.
//
// stated at: $80:82DB JSR CODE_808341
// stated at: $80:82DE block
//
// precision: instruction
//
//   $80:82CF  20 F5 81     JSR $81F5
//   $80:82D2  4B           PHK
//   $80:82D3  AB           PLB
//   $80:82D4  20 E8 82     JSR $82E8
//   $80:82D7  A5 40        LDA $40
//   $80:82D9  85 3E        STA $3E
//   $80:82DB  20 41 83     JSR $8341
//   $80:82DE  E2 20        SEP #$20
//   $80:82E0  A9 81        LDA #$81
//   $80:82E2  8D 00 42     STA $4200
//   $80:82E5  C2 20        REP #$20
//   $80:82E7  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8082CF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8082CF_M0X0", 0x8082CF);

    KIT_BLOCK(0x8082CF, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_8081F5, 0x8082CF);                          // $80:82CF  JSR $81F5

    KIT_BLOCK(0x8082D2, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0x20}));
    kit_phk(cpu);                                                 // $80:82D2  PHK
    kit_plb(cpu);                                                 // $80:82D3  PLB
    KIT_JSR(lbl::CODE_8082E8, 0x8082D4);                          // $80:82D4  JSR $82E8

    KIT_BLOCK(0x8082D7, kit_cycles(kW16, kW16, {0xA5, 0x85, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8082D7, 0x40))); // $80:82D7  LDA $40
    kit_wr16(cpu, kit_dp_c(cpu, 0x8082D7, 0x3E), cpu->a);         // $80:82D9  STA $3E
    KIT_JSR(lbl::CODE_808341, 0x8082DB);                          // $80:82DB  JSR $8341

    KIT_BLOCK(0x8082DE, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                                           // $80:82DE  SEP #$20
    kit_lda8(cpu, 0x81);                                          // $80:82E0  LDA #$81
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a);                   // $80:82E2  STA $4200
    kit_rep(cpu, 0x20);                                           // $80:82E5  REP #$20
    KIT_RTS(0x8082E7);                                            // $80:82E7  RTS
}
