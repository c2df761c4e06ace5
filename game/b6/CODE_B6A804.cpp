// Lives display, show: when LivesDisplaySlot is 0, makes room for a sprite (CODE_BF8148), spawns
// the display with the initialisation script at $B5:E62B (CODE_B5804C), keeps SpawnedSpriteSlot in
// LivesDisplaySlot, gives the display the palette field of the first hero's attribute word, or
// palette 1 while sprite palette slot 1 holds an id from $849A to $8511, sets LivesShown =
// LivesCounter and clears the display's count, loss mark and link. Any other LivesDisplaySlot (a
// negative one included) is returned at once. Returns X = LivesDisplaySlot.
//
// A failed spawn (carry set) writes nothing (mend spawn_failed at $B6:A816, on to the RTL):
// LivesDisplaySlot stays 0, so the next call tries again, and X = SpawnedSpriteSlot as the spawn
// left it (0, or a slot still free), on which the callers test LivesDisplaySlot. The console's
// bytes keep that slot as the display and write its fields whatever the carry says (a deliberate
// departure of the translation).
//
// Bytes reconstructed from the routine's steps; the stated call at $B6:A809 fixes the early
// return as a BNE to the RTL of step 9, and they end 3 bytes before the next label ($B6:A84B),
// which stay unlisted.
// extent: $B6:A804-$A84A, up to the next label CODE_B6A84B
// gap: $B6:A848-$A84A after the RTL of step 9: bytes that no step names
// free bytes: $B6:A814-$A815 LDX $86 direct page (shortest)
// free bytes: $B6:A82F-$A831 AND #$0E00 for the step's bit test (mnemonic)
// free bytes: $B6:A82C-$A834 EOR $0C69,X, AND #$0E00, EOR $0C69,X for the palette field merge: the AND, ORA form through a scratch word would run past the next label (shortest)
// stated at: $B6:A809 JSL CODE_BF8148
//
// precision: reconstructed
//
//   $B6:A804  AE 25 1E     LDX $1E25
//   $B6:A807  D0 3E        BNE $A847
//   $B6:A809  22 48 81 BF  JSL $BF:8148
//   $B6:A80D  A0 2B E6     LDY #$E62B
//   $B6:A810  22 4C 80 B5  JSL $B5:804C
//   $B6:A814  A6 86        LDX $86
//   $B6:A816  8E 25 1E     STX $1E25  // mend spawn_failed $A847
//   $B6:A819  AD 6B 0C     LDA $0C6B
//   $B6:A81C  AC D5 1A     LDY $1AD5
//   $B6:A81F  C0 9A 84     CPY #$849A
//   $B6:A822  90 08        BCC $A82C
//   $B6:A824  C0 12 85     CPY #$8512
//   $B6:A827  B0 03        BCS $A82C
//   $B6:A829  A9 00 02     LDA #$0200
//   $B6:A82C  5D 69 0C     EOR $0C69,X
//   $B6:A82F  29 00 0E     AND #$0E00
//   $B6:A832  5D 69 0C     EOR $0C69,X
//   $B6:A835  9D 69 0C     STA $0C69,X
//   $B6:A838  AD 75 05     LDA $0575
//   $B6:A83B  8D 77 05     STA $0577
//   $B6:A83E  9E 75 13     STZ $1375,X
//   $B6:A841  9E E9 13     STZ $13E9,X
//   $B6:A844  9E F9 14     STZ $14F9,X
//   $B6:A847  6B           RTL
#include "recomp_labels.h"
#include "mends.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A804_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A804_M0X0", 0xB6A804);

    KIT_BLOCK(0xB6A804, kit_cycles(kW16, kW16, {0xAE, 0xD0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E25)));                 // $B6:A804  LDX $1E25
    if (kit_branch(cpu, 0xB6A804, !cpu->flag_z)) goto block_A847;        // $B6:A807  BNE $A847

    KIT_BLOCK(0xB6A809, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8148, 0xB6A809);                                 // $B6:A809  JSL $BF:8148

    KIT_BLOCK(0xB6A80D, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0xE62B);                                              // $B6:A80D  LDY #$E62B
    KIT_JSL(lbl::CODE_B5804C, 0xB6A810);                                 // $B6:A810  JSL $B5:804C

    KIT_BLOCK(0xB6A814, kit_cycles(kW16, kW16, {0xA6}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A814, 0x86)));        // $B6:A814  LDX $86
    if (mend::spawn_failed(cpu)) goto block_A847;                        // mend spawn_failed
    kit_charge(cpu, 0xB6A814, kit_cycles(kW16, kW16, {0x8E, 0xAD, 0xAC, 0xC0, 0x90}));
    kit_wr16(cpu, kit_abs(cpu, 0x1E25), cpu->x);                         // $B6:A816  STX $1E25
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0C6B)));       // $B6:A819  LDA $0C6B
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AD5)));       // $B6:A81C  LDY $1AD5
    kit_cpy16<kFlagC>(cpu, 0x849A);                                      // $B6:A81F  CPY #$849A
    if (kit_branch(cpu, 0xB6A814, !cpu->flag_c)) goto block_A82C;        // $B6:A822  BCC $A82C

    KIT_BLOCK(0xB6A824, kit_cycles(kW16, kW16, {0xC0, 0xB0}));
    kit_cpy16<kFlagC>(cpu, 0x8512);                                      // $B6:A824  CPY #$8512
    if (kit_branch(cpu, 0xB6A824, cpu->flag_c)) goto block_A82C;         // $B6:A827  BCS $A82C

    KIT_BLOCK(0xB6A829, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0200);                                    // $B6:A829  LDA #$0200

block_A82C:
    KIT_BLOCK(0xB6A82C, kit_cycles(kW16, kW16, {0x5D, 0x29, 0x5D, 0x9D, 0xAD, 0x8D, 0x9E, 0x9E, 0x9E}));
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A82C, 0x0C69))); // $B6:A82C  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x0E00);                                    // $B6:A82F  AND #$0E00
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A82C, 0x0C69))); // $B6:A832  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B6:A835  STA $0C69,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0575)));                 // $B6:A838  LDA $0575
    kit_wr16(cpu, kit_abs(cpu, 0x0577), cpu->a);                         // $B6:A83B  STA $0577
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), 0);                            // $B6:A83E  STZ $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), 0);                            // $B6:A841  STZ $13E9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), 0);                            // $B6:A844  STZ $14F9,X

block_A847:
    KIT_BLOCK(0xB6A847, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6A847);                                                   // $B6:A847  RTL
}
