// Per-item step of the phased item spawner (A = the list entry, kept on the stack): spawns the
// item from the init script in ChildLink1 (CODE_B5804C); the item's $11D5 = the controller, its
// phase $13E9 = the controller's ChildLink2, which then advances by ChildLink3; its $0F8D =
// ChildLink4, $1491 = 0, y speed $0080, $0F25 = the controller's; its group $1209 = the entry's
// high byte g, and DP $4E = g when g is below $80 and not below DP $4E; its $0DED = 0 and
// ItemCode = the entry's low byte; then on into CODE_B6D466 (frame, y, palette), whose RTS
// returns to the spawner's loop.
//
// When the spawn fails (carry set) no field of the slot SpawnedSpriteSlot names is written and
// the display routine is not entered: the controller's phase and the group count still advance,
// the entry is pulled and the step returns. The console's bytes write the item's fields whatever
// the carry says; the translation departs by the mend item_spawn_failed_C90B at $B6:C919, which
// makes the controller's two writes of the skipped stretch itself (the phase advance and the
// group count) and pulls the entry (A = its low byte, as the stretch leaves it), and goes on at
// the common RTS CODE_B6D7B6.
//
// The bytes below are reconstructed from the steps; they fill the space up to the next label
// ($B6:C960) exactly, which fixes their length but not the choice of instructions.
//
// free bytes: $B6:C90C-$C90D LDX $82 direct page (shortest)
// free bytes: $B6:C915-$C918 LDY $82, LDX $86 direct page (shortest)
// free bytes: $B6:C94D-$C94E CMP $4E direct page (shortest)
// free bytes: $B6:C951-$C952 STA $4E direct page (shortest)
//
// precision: reconstructed
//
//   $B6:C90B  48           PHA
//   $B6:C90C  A6 82        LDX $82
//   $B6:C90E  BC 75 13     LDY $1375,X
//   $B6:C911  22 4C 80 B5  JSL $B5:804C
//   $B6:C915  A4 82        LDY $82
//   $B6:C917  A6 86        LDX $86
//   $B6:C919  98           TYA  // mend item_spawn_failed_C90B $D7B6
//   $B6:C91A  9D D5 11     STA $11D5,X
//   $B6:C91D  B9 E9 13     LDA $13E9,Y
//   $B6:C920  9D E9 13     STA $13E9,X
//   $B6:C923  18           CLC
//   $B6:C924  79 5D 14     ADC $145D,Y
//   $B6:C927  99 E9 13     STA $13E9,Y
//   $B6:C92A  B9 91 14     LDA $1491,Y
//   $B6:C92D  9D 8D 0F     STA $0F8D,X
//   $B6:C930  9E 91 14     STZ $1491,X
//   $B6:C933  A9 80 00     LDA #$0080
//   $B6:C936  9D F1 0E     STA $0EF1,X
//   $B6:C939  B9 25 0F     LDA $0F25,Y
//   $B6:C93C  9D 25 0F     STA $0F25,X
//   $B6:C93F  68           PLA
//   $B6:C940  48           PHA
//   $B6:C941  EB           XBA
//   $B6:C942  29 FF 00     AND #$00FF
//   $B6:C945  9D 09 12     STA $1209,X
//   $B6:C948  C9 80 00     CMP #$0080
//   $B6:C94B  B0 06        BCS $C953
//   $B6:C94D  C5 4E        CMP $4E
//   $B6:C94F  90 02        BCC $C953
//   $B6:C951  85 4E        STA $4E
//   $B6:C953  9E ED 0D     STZ $0DED,X
//   $B6:C956  68           PLA
//   $B6:C957  29 FF 00     AND #$00FF
//   $B6:C95A  9D C5 14     STA $14C5,X
//   $B6:C95D  4C 66 D4     JMP $D466
#include "recomp_labels.h"
#include "mends.h"
#include "wram/minigame.h"
#include "wram/shared.h"

// The spawn failed: the controller's phase advances by its step and the entry's group counts
// (below $80 and not below the count), as the console's stretch would have them; the entry is
// pulled, and A, N, Z and C are what the stretch's last instructions leave.
GAME_MEND(item_spawn_failed_C90B) {
    if (!cpu->flag_c) return false;
    using namespace wram::minigame;
    const uint16_t y = cpu->y;
    const uint16_t phase = mend_ram16(cpu, ChildLink2 + y);
    mend_ram_wr16(cpu, ChildLink2 + y, static_cast<uint16_t>(phase + mend_ram16(cpu, ChildLink3 + y)));
    const uint16_t entry = mend_ram16(cpu, static_cast<uint16_t>(cpu->s + 1));
    cpu->s = static_cast<uint16_t>(cpu->s + 2);
    const uint16_t g = entry >> 8;
    const uint32_t count_at = static_cast<uint16_t>(cpu->d + GroupMax);
    if (g >= 0x80) {
        cpu->flag_c = 1;
    } else if (g >= mend_ram16(cpu, count_at)) {
        mend_ram_wr16(cpu, count_at, g);
        cpu->flag_c = 1;
    } else {
        cpu->flag_c = 0;
    }
    cpu->a = entry & 0x00FF;
    cpu->flag_n = 0;
    cpu->flag_z = cpu->a == 0;
    return true;
}

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C90B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C90B_M0X0", 0xB6C90B);

    KIT_BLOCK(0xB6C90B, kit_cycles(kW16, kW16, {0x48, 0xA6, 0xBC, 0x22}));
    kit_pha16(cpu);                                                      // $B6:C90B  PHA
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C90B, 0x82))); // $B6:C90C  LDX $82
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C90B, 0x1375)));  // $B6:C90E  LDY $1375,X
    KIT_JSL(lbl::CODE_B5804C, 0xB6C911);                                 // $B6:C911  JSL $B5:804C

    KIT_BLOCK(0xB6C915, kit_cycles(kW16, kW16, {0xA4, 0xA6}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C915, 0x82))); // $B6:C915  LDY $82
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C915, 0x86)));        // $B6:C917  LDX $86
    if (mend::item_spawn_failed_C90B(cpu)) KIT_JMP(lbl::CODE_B6D7B6, 0xB6C919); // mend item_spawn_failed_C90B
    kit_charge(cpu, 0xB6C915, kit_cycles(kW16, kW16, {0x98, 0x9D, 0xB9, 0x9D, 0x18, 0x79, 0x99, 0xB9, 0x9D, 0x9E, 0xA9, 0x9D, 0xB9, 0x9D, 0x68, 0x48, 0xEB, 0x29, 0x9D, 0xC9, 0xB0}));
    kit_tya16<kNoFlags>(cpu);                                            // $B6:C919  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x11D5), cpu->a);                       // $B6:C91A  STA $11D5,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6C915, 0x13E9))); // $B6:C91D  LDA $13E9,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $B6:C920  STA $13E9,X
    kit_clc(cpu);                                                        // $B6:C923  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6C915, 0x145D))); // $B6:C924  ADC $145D,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x13E9), cpu->a);                       // $B6:C927  STA $13E9,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6C915, 0x1491))); // $B6:C92A  LDA $1491,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), cpu->a);                       // $B6:C92D  STA $0F8D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), 0);                            // $B6:C930  STZ $1491,X
    kit_lda16<kNoFlags>(cpu, 0x0080);                                    // $B6:C933  LDA #$0080
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:C936  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6C915, 0x0F25))); // $B6:C939  LDA $0F25,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $B6:C93C  STA $0F25,X
    kit_pla16<kNoFlags>(cpu);                                            // $B6:C93F  PLA
    kit_pha16(cpu);                                                      // $B6:C940  PHA
    kit_xba<kNoFlags>(cpu);                                              // $B6:C941  XBA
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B6:C942  AND #$00FF
    kit_wr16(cpu, kit_abs_x(cpu, 0x1209), cpu->a);                       // $B6:C945  STA $1209,X
    kit_cmp16<kFlagC>(cpu, 0x0080);                                      // $B6:C948  CMP #$0080
    if (kit_branch(cpu, 0xB6C915, cpu->flag_c)) goto block_C953;         // $B6:C94B  BCS $C953

    KIT_BLOCK(0xB6C94D, kit_cycles(kW16, kW16, {0xC5, 0x90}));
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C94D, 0x4E))); // $B6:C94D  CMP $4E
    if (kit_branch(cpu, 0xB6C94D, !cpu->flag_c)) goto block_C953;        // $B6:C94F  BCC $C953

    KIT_BLOCK(0xB6C951, kit_cycles(kW16, kW16, {0x85}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6C951, 0x4E), cpu->a);                // $B6:C951  STA $4E

block_C953:
    KIT_BLOCK(0xB6C953, kit_cycles(kW16, kW16, {0x9E, 0x68, 0x29, 0x9D, 0x4C}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0DED), 0);                            // $B6:C953  STZ $0DED,X
    kit_pla16<kNoFlags>(cpu);                                            // $B6:C956  PLA
    kit_and16(cpu, 0x00FF);                                              // $B6:C957  AND #$00FF
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $B6:C95A  STA $14C5,X
    KIT_JMP(lbl::CODE_B6D466, 0xB6C95D);                                 // $B6:C95D  JMP $D466
}
