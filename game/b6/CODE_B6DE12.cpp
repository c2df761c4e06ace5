// Spawn routine of the boss's wave steps (called by CODE_B6DCFE): spawns
// the sprite of init script $B5:8B83, then the wave's enemy, whose init
// script is the word at (the wave list $B6:CCBA + 2 x wave counter $14F9)
// + the boss's list offset $0DED. The enemy (the slot SpawnedSpriteSlot
// names) is put on the boss's position; with bit 15 of the parameter (A)
// set its target x speed is negated and its flip bit toggled. Returns with
// X = the boss, Y = SpawnedSpriteSlot.
//
// A failed enemy spawn (carry set) writes none of the enemy's words: the
// parameter is pulled and the routine returns with the same X and Y (mend
// enemy_spawn_failed_DE12 at $B6:DE33, on to the RTS), so slot 0 or a slot
// still free takes no position, speed or flip. The console's bytes write
// them whatever the carry says (a deliberate departure of the translation).
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: $B6:DE1A $B6:DE33 $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:DE35 $86 direct page, not absolute $0086 (shortest)
// stated at: $B6:DE16 JSL CODE_B5804C
// stated at: $B6:DE1A block
// stated at: $B6:DE2F JSL CODE_B5804C
// stated at: $B6:DE33 block
// stated at: $B6:DE46 block
// stated at: $B6:DE59 RTS
//
// precision: reconstructed
//
//   $B6:DE12  48           PHA
//   $B6:DE13  A0 83 8B     LDY #$8B83
//   $B6:DE16  22 4C 80 B5  JSL $B5:804C
//   $B6:DE1A  A6 82        LDX $82
//   $B6:DE1C  BD F9 14     LDA $14F9,X
//   $B6:DE1F  0A           ASL A
//   $B6:DE20  A8           TAY
//   $B6:DE21  4B           PHK
//   $B6:DE22  AB           PLB
//   $B6:DE23  B9 BA CC     LDA $CCBA,Y
//   $B6:DE26  18           CLC
//   $B6:DE27  7D ED 0D     ADC $0DED,X
//   $B6:DE2A  A8           TAY
//   $B6:DE2B  B9 00 00     LDA $0000,Y
//   $B6:DE2E  A8           TAY
//   $B6:DE2F  22 4C 80 B5  JSL $B5:804C
//   $B6:DE33  A6 82        LDX $82  // mend enemy_spawn_failed_DE12 $DE59
//   $B6:DE35  A4 86        LDY $86
//   $B6:DE37  BD 19 0B     LDA $0B19,X
//   $B6:DE3A  99 19 0B     STA $0B19,Y
//   $B6:DE3D  BD C1 0B     LDA $0BC1,X
//   $B6:DE40  99 C1 0B     STA $0BC1,Y
//   $B6:DE43  68           PLA
//   $B6:DE44  10 13        BPL $DE59
//   $B6:DE46  B9 25 0F     LDA $0F25,Y
//   $B6:DE49  49 FF FF     EOR #$FFFF
//   $B6:DE4C  1A           INC A
//   $B6:DE4D  99 25 0F     STA $0F25,Y
//   $B6:DE50  B9 69 0C     LDA $0C69,Y
//   $B6:DE53  49 00 40     EOR #$4000
//   $B6:DE56  99 69 0C     STA $0C69,Y
//   $B6:DE59  60           RTS
#include "recomp_labels.h"
#include "mends.h"
#include "wram/shared.h"

// The enemy's spawn failed: the parameter pushed at the entry is pulled (A, N and Z as PLA
// leaves them), X = the boss and Y = SpawnedSpriteSlot as the stretch would leave them, and the
// routine returns.
GAME_MEND(enemy_spawn_failed_DE12) {
    if (!cpu->flag_c) return false;
    cpu->x = mend_ram16(cpu, static_cast<uint16_t>(cpu->d + wram::CurrentSpriteSlot));
    cpu->y = mend_ram16(cpu, static_cast<uint16_t>(cpu->d + wram::SpawnedSpriteSlot));
    cpu->a = mend_ram16(cpu, static_cast<uint16_t>(cpu->s + 1));
    cpu->s = static_cast<uint16_t>(cpu->s + 2);
    cpu->flag_n = (cpu->a & 0x8000) != 0;
    cpu->flag_z = cpu->a == 0;
    return true;
}

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6DE12_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6DE12_M0X0", 0xB6DE12);

    KIT_BLOCK(0xB6DE12, kit_cycles(kW16, kW16, {0x48, 0xA0, 0x22}));
    kit_pha16(cpu);                                                      // $B6:DE12  PHA
    kit_ldy16(cpu, 0x8B83);                                              // $B6:DE13  LDY #$8B83
    KIT_JSL(lbl::CODE_B5804C, 0xB6DE16);                                 // $B6:DE16  JSL $B5:804C

    KIT_BLOCK(0xB6DE1A, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x0A, 0xA8, 0x4B, 0xAB, 0xB9, 0x18, 0x7D, 0xA8, 0xB9, 0xA8, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6DE1A, 0x82))); // $B6:DE1A  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DE1A, 0x14F9))); // $B6:DE1C  LDA $14F9,X
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:DE1F  ASL A
    kit_tay16<kNoFlags>(cpu);                                            // $B6:DE20  TAY
    kit_phk(cpu);                                                        // $B6:DE21  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B6:DE22  PLB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6DE1A, 0xCCBA))); // $B6:DE23  LDA $CCBA,Y
    kit_clc(cpu);                                                        // $B6:DE26  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DE1A, 0x0DED))); // $B6:DE27  ADC $0DED,X
    kit_tay16<kNoFlags>(cpu);                                            // $B6:DE2A  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6DE1A, 0x0000))); // $B6:DE2B  LDA $0000,Y
    kit_tay16(cpu);                                                      // $B6:DE2E  TAY
    KIT_JSL(lbl::CODE_B5804C, 0xB6DE2F);                                 // $B6:DE2F  JSL $B5:804C

    if (mend::enemy_spawn_failed_DE12(cpu)) goto block_DE59;             // mend enemy_spawn_failed_DE12
    KIT_BLOCK(0xB6DE33, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xBD, 0x99, 0xBD, 0x99, 0x68, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6DE33, 0x82))); // $B6:DE33  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6DE33, 0x86))); // $B6:DE35  LDY $86
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DE33, 0x0B19))); // $B6:DE37  LDA $0B19,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $B6:DE3A  STA $0B19,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DE33, 0x0BC1))); // $B6:DE3D  LDA $0BC1,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $B6:DE40  STA $0BC1,Y
    kit_pla16(cpu);                                                      // $B6:DE43  PLA
    if (kit_branch(cpu, 0xB6DE33, !cpu->flag_n)) goto block_DE59;        // $B6:DE44  BPL $DE59

    KIT_BLOCK(0xB6DE46, kit_cycles(kW16, kW16, {0xB9, 0x49, 0x1A, 0x99, 0xB9, 0x49, 0x99}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6DE46, 0x0F25))); // $B6:DE46  LDA $0F25,Y
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:DE49  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:DE4C  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x0F25), cpu->a);                       // $B6:DE4D  STA $0F25,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6DE46, 0x0C69))); // $B6:DE50  LDA $0C69,Y
    kit_eor16(cpu, 0x4000);                                              // $B6:DE53  EOR #$4000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0C69), cpu->a);                       // $B6:DE56  STA $0C69,Y

block_DE59:
    KIT_BLOCK(0xB6DE59, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6DE59);                                                   // $B6:DE59  RTS
}
