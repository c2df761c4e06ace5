// Creates the mount of the hero in X (slot) and Y (index) and binds it: the
// script for the type in $0516 (CODE_808686), the spawn (CODE_B5804C), the
// hero's mount word = the mount's slot, the mount's link $1375 =
// the hero's slot, hero and mount exchange their palette numbers (bits 9-11
// of $0C69; DP $76 holds the hero's word meanwhile), the mount takes the
// hero's position, display words $DC (hero) and $E4 (mount), and the
// riding animation 30 + the mount's type - 9 (CODE_BE8092).
//
// A failed spawn (carry set) leaves the hero without a mount: its mount word
// = 0 and nothing else written (mend mount_spawn_failed_862B at $80:8636, on
// to the RTS), so no word lands in slot 0 or in a slot still free. The
// console's bytes store DP $86 as the mount word and write the mount's words
// in that slot whatever the carry says (a deliberate departure of the
// translation).
//
// Bytes reconstructed from the routine's steps; they fill the space up to
// CODE_808686 exactly.
// free bytes: none
// stated at: $80:862D JSR CODE_808686
// stated at: $80:8630 JSL CODE_B5804C
//
// precision: reconstructed
//
//   $80:862B  5A           PHY
//   $80:862C  DA           PHX
//   $80:862D  20 86 86     JSR $8686
//   $80:8630  22 4C 80 B5  JSL $B5:804C
//   $80:8634  FA           PLX
//   $80:8635  7A           PLY
//   $80:8636  A5 86        LDA $86  // mend mount_spawn_failed_862B $8685
//   $80:8638  99 12 05     STA $0512,Y
//   $80:863B  A6 86        LDX $86
//   $80:863D  A4 82        LDY $82
//   $80:863F  A5 82        LDA $82
//   $80:8641  9D 75 13     STA $1375,X
//   $80:8644  B9 69 0C     LDA $0C69,Y
//   $80:8647  85 76        STA $76
//   $80:8649  BD 69 0C     LDA $0C69,X
//   $80:864C  59 69 0C     EOR $0C69,Y
//   $80:864F  29 00 0E     AND #$0E00
//   $80:8652  59 69 0C     EOR $0C69,Y
//   $80:8655  99 69 0C     STA $0C69,Y
//   $80:8658  B9 19 0B     LDA $0B19,Y
//   $80:865B  9D 19 0B     STA $0B19,X
//   $80:865E  B9 C1 0B     LDA $0BC1,Y
//   $80:8661  9D C1 0B     STA $0BC1,X
//   $80:8664  A5 76        LDA $76
//   $80:8666  5D 69 0C     EOR $0C69,X
//   $80:8669  29 00 0E     AND #$0E00
//   $80:866C  5D 69 0C     EOR $0C69,X
//   $80:866F  9D 69 0C     STA $0C69,X
//   $80:8672  A9 DC 00     LDA #$00DC
//   $80:8675  99 8D 0B     STA $0B8D,Y
//   $80:8678  A9 E4 00     LDA #$00E4
//   $80:867B  9D 8D 0B     STA $0B8D,X
//   $80:867E  A9 1E 00     LDA #$001E
//   $80:8681  22 92 80 BE  JSL $BE:8092
//   $80:8685  60           RTS
#include "recomp_labels.h"
#include "mends.h"
#include "wram/hero.h"

// The spawn failed: the hero's mount word (Y = the hero's index) names no mount.
GAME_MEND(mount_spawn_failed_862B) {
    if (!cpu->flag_c) return false;
    mend_ram_wr16(cpu, static_cast<uint16_t>(wram::HeroInputWords + cpu->y), 0);
    return true;
}

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80862B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80862B_M0X0", 0x80862B);

    KIT_BLOCK(0x80862B, kit_cycles(kW16, kW16, {0x5A, 0xDA, 0x20}));
    kit_phy16(cpu);                                                      // $80:862B  PHY
    kit_phx16(cpu);                                                      // $80:862C  PHX
    KIT_JSR(lbl::CODE_808686, 0x80862D);                                 // $80:862D  JSR $8686

    KIT_BLOCK(0x808630, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B5804C, 0x808630);                                 // $80:8630  JSL $B5:804C

    KIT_BLOCK(0x808634, kit_cycles(kW16, kW16, {0xFA, 0x7A}));
    kit_plx16<kNoFlags>(cpu);                                            // $80:8634  PLX
    kit_ply16(cpu);                                                      // $80:8635  PLY
    if (mend::mount_spawn_failed_862B(cpu)) goto block_8685;             // mend mount_spawn_failed_862B
    kit_charge(cpu, 0x808634, kit_cycles(kW16, kW16, {0xA5, 0x99, 0xA6, 0xA4, 0xA5, 0x9D, 0xB9, 0x85, 0xBD, 0x59, 0x29, 0x59, 0x99, 0xB9, 0x9D, 0xB9, 0x9D, 0xA5, 0x5D, 0x29, 0x5D, 0x9D, 0xA9, 0x99, 0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x808634, 0x86))); // $80:8636  LDA $86
    kit_wr16(cpu, kit_abs_y(cpu, 0x0512), cpu->a);                       // $80:8638  STA $0512,Y
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x808634, 0x86))); // $80:863B  LDX $86
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x808634, 0x82))); // $80:863D  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x808634, 0x82))); // $80:863F  LDA $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $80:8641  STA $1375,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x808634, 0x0C69))); // $80:8644  LDA $0C69,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0x808634, 0x76), cpu->a);                // $80:8647  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x808634, 0x0C69))); // $80:8649  LDA $0C69,X
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x808634, 0x0C69))); // $80:864C  EOR $0C69,Y
    kit_and16<kNoFlags>(cpu, 0x0E00);                                    // $80:864F  AND #$0E00
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x808634, 0x0C69))); // $80:8652  EOR $0C69,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0C69), cpu->a);                       // $80:8655  STA $0C69,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x808634, 0x0B19))); // $80:8658  LDA $0B19,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $80:865B  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x808634, 0x0BC1))); // $80:865E  LDA $0BC1,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $80:8661  STA $0BC1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x808634, 0x76))); // $80:8664  LDA $76
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x808634, 0x0C69))); // $80:8666  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x0E00);                                    // $80:8669  AND #$0E00
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x808634, 0x0C69))); // $80:866C  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $80:866F  STA $0C69,X
    kit_lda16<kNoFlags>(cpu, 0x00DC);                                    // $80:8672  LDA #$00DC
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B8D), cpu->a);                       // $80:8675  STA $0B8D,Y
    kit_lda16<kNoFlags>(cpu, 0x00E4);                                    // $80:8678  LDA #$00E4
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $80:867B  STA $0B8D,X
    kit_lda16(cpu, 0x001E);                                              // $80:867E  LDA #$001E
    KIT_JSL(lbl::CODE_BE8092, 0x808681);                                 // $80:8681  JSL $BE:8092

block_8685:
    KIT_BLOCK(0x808685, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x808685);                                                   // $80:8685  RTS
}
