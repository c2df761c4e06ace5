// Reward display (JSR, A = an item code, the zero flag from its load): nothing for 0. Otherwise an
// item display of the init script $B5:F4AF is spawned (CODE_B5804C), sound $31 is requested
// (Sound_QueueSFX_Far), the display's ItemCode = the code and CODE_B6D466 sets its frame; codes
// 5-7 also start it in state $0B with the controller's $0EF1 and $0F8D and, in its $14F9, the
// controller's MinigameTimer. RTS.
//
// A failed spawn (carry set) shows nothing: the code is pulled and the routine returns without
// the sound (mend reward_spawn_failed_CFDE at $B6:CFE8, on to the last RTS), so no display word
// goes into slot 0 or into a slot still free and no frame is drawn for it. The console's bytes
// write them whatever the carry says (a deliberate departure of the translation).
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D023) fixes their length.
// free bytes: $B6:CFEF-$CFF0 LDX $86 direct page (shortest)
// free bytes: $B6:D002-$D003 LDX $86 direct page (shortest)
// free bytes: $B6:D00A-$D00B LDY $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:CFDE  F0 42        BEQ $D022
//   $B6:CFE0  48           PHA
//   $B6:CFE1  A0 AF F4     LDY #$F4AF
//   $B6:CFE4  22 4C 80 B5  JSL $B5:804C
//   $B6:CFE8  A9 31 00     LDA #$0031  // mend reward_spawn_failed_CFDE $D022
//   $B6:CFEB  22 09 FB BF  JSL $BF:FB09
//   $B6:CFEF  A6 86        LDX $86
//   $B6:CFF1  68           PLA
//   $B6:CFF2  9D C5 14     STA $14C5,X
//   $B6:CFF5  C9 05 00     CMP #$0005
//   $B6:CFF8  90 25        BCC $D01F
//   $B6:CFFA  C9 08 00     CMP #$0008
//   $B6:CFFD  B0 20        BCS $D01F
//   $B6:CFFF  20 66 D4     JSR $D466
//   $B6:D002  A6 86        LDX $86
//   $B6:D004  A9 0B 00     LDA #$000B
//   $B6:D007  9D 29 10     STA $1029,X
//   $B6:D00A  A4 82        LDY $82
//   $B6:D00C  B9 F1 0E     LDA $0EF1,Y
//   $B6:D00F  9D F1 0E     STA $0EF1,X
//   $B6:D012  B9 8D 0F     LDA $0F8D,Y
//   $B6:D015  9D 8D 0F     STA $0F8D,X
//   $B6:D018  B9 05 11     LDA $1105,Y
//   $B6:D01B  9D F9 14     STA $14F9,X
//   $B6:D01E  60           RTS
//   $B6:D01F  20 66 D4     JSR $D466
//   $B6:D022  60           RTS
#include "recomp_labels.h"
#include "mends.h"

// The spawn failed: the item code pushed before the spawn is pulled (A, N and Z as PLA leaves
// them) and the routine returns.
GAME_MEND(reward_spawn_failed_CFDE) {
    if (!cpu->flag_c) return false;
    cpu->a = mend_ram16(cpu, static_cast<uint16_t>(cpu->s + 1));
    cpu->s = static_cast<uint16_t>(cpu->s + 2);
    cpu->flag_n = (cpu->a & 0x8000) != 0;
    cpu->flag_z = cpu->a == 0;
    return true;
}

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CFDE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CFDE_M0X0", 0xB6CFDE);

    KIT_BLOCK(0xB6CFDE, kit_cycles(kW16, kW16, {0xF0}));
    if (kit_branch(cpu, 0xB6CFDE, cpu->flag_z)) goto block_D022;         // $B6:CFDE  BEQ $D022

    KIT_BLOCK(0xB6CFE0, kit_cycles(kW16, kW16, {0x48, 0xA0, 0x22}));
    kit_pha16(cpu);                                                      // $B6:CFE0  PHA
    kit_ldy16(cpu, 0xF4AF);                                              // $B6:CFE1  LDY #$F4AF
    KIT_JSL(lbl::CODE_B5804C, 0xB6CFE4);                                 // $B6:CFE4  JSL $B5:804C

    if (mend::reward_spawn_failed_CFDE(cpu)) goto block_D022;            // mend reward_spawn_failed_CFDE
    KIT_BLOCK(0xB6CFE8, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0031);                                              // $B6:CFE8  LDA #$0031
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB6CFEB);                          // $B6:CFEB  JSL $BF:FB09

    KIT_BLOCK(0xB6CFEF, kit_cycles(kW16, kW16, {0xA6, 0x68, 0x9D, 0xC9, 0x90}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CFEF, 0x86))); // $B6:CFEF  LDX $86
    kit_pla16<kNoFlags>(cpu);                                            // $B6:CFF1  PLA
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $B6:CFF2  STA $14C5,X
    kit_cmp16(cpu, 0x0005);                                              // $B6:CFF5  CMP #$0005
    if (kit_branch(cpu, 0xB6CFEF, !cpu->flag_c)) goto block_D01F;        // $B6:CFF8  BCC $D01F

    KIT_BLOCK(0xB6CFFA, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0x0008);                                              // $B6:CFFA  CMP #$0008
    if (kit_branch(cpu, 0xB6CFFA, cpu->flag_c)) goto block_D01F;         // $B6:CFFD  BCS $D01F

    KIT_BLOCK(0xB6CFFF, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6D466, 0xB6CFFF);                                 // $B6:CFFF  JSR $D466

    KIT_BLOCK(0xB6D002, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA4, 0xB9, 0x9D, 0xB9, 0x9D, 0xB9, 0x9D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D002, 0x86))); // $B6:D002  LDX $86
    kit_lda16<kNoFlags>(cpu, 0x000B);                                    // $B6:D004  LDA #$000B
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:D007  STA $1029,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D002, 0x82))); // $B6:D00A  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D002, 0x0EF1))); // $B6:D00C  LDA $0EF1,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:D00F  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D002, 0x0F8D))); // $B6:D012  LDA $0F8D,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), cpu->a);                       // $B6:D015  STA $0F8D,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D002, 0x1105)));  // $B6:D018  LDA $1105,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $B6:D01B  STA $14F9,X
    KIT_RTS(0xB6D01E);                                                   // $B6:D01E  RTS

block_D01F:
    KIT_BLOCK(0xB6D01F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6D466, 0xB6D01F);                                 // $B6:D01F  JSR $D466

block_D022:
    KIT_BLOCK(0xB6D022, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6D022);                                                   // $B6:D022  RTS
}
