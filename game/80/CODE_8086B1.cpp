// Per-entrance hero entry dispatch, JSR from the heroes' set-up: DB = $80
// (PHK, PLB), the active hero current (DP $82 = its slot from
// Player_GetIndexOffset, DP $84 = slot - 2), X = 2 x EntranceNumber (bit 15
// lost), RoutinePointer DP $7A = the HeroEntryTable word at $BF:FD60 + X
// (long indexed: entrances from $150 read bank $C0) and DP $7C = $0080, then
// JMP [$007A] at $80:86CC with this routine's entry frame: one of the eleven
// known entries takes it over; any other word runs in the interpreter from
// that site (with the barrier up it runs to its return, which goes to the
// caller).
//
// Bytes reconstructed from the routine's steps; the jump at $80:86CC is
// stated and fixes the length before it, which takes the subtraction of 2 as
// two DEC A. The jump's targets are the eleven entry routines.
// free bytes: $80:86B9-$86BA DEC A, DEC A for "Y - 2", the stated jump address leaving no room for SEC, SBC (shortest)
// stated at: $80:86CC JML
//
// precision: reconstructed
//
//   $80:86B1  4B           PHK
//   $80:86B2  AB           PLB
//   $80:86B3  20 A0 9B     JSR $9BA0
//   $80:86B6  84 82        STY $82
//   $80:86B8  98           TYA
//   $80:86B9  3A           DEC A
//   $80:86BA  3A           DEC A
//   $80:86BB  85 84        STA $84
//   $80:86BD  A5 3E        LDA $3E
//   $80:86BF  0A           ASL A
//   $80:86C0  AA           TAX
//   $80:86C1  BF 60 FD BF  LDA $BF:FD60,X
//   $80:86C5  85 7A        STA $7A
//   $80:86C7  A9 80 00     LDA #$0080
//   $80:86CA  85 7C        STA $7C
//   $80:86CC  DC 7A 00     JML [$007A]  // targets CODE_8086CF CODE_808725 CODE_80877B CODE_808733 CODE_80873F CODE_80874B CODE_808757 CODE_808810 CODE_808818 CODE_8088E2 CODE_808915
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8086B1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8086B1_M0X0", 0x8086B1);

    KIT_BLOCK(0x8086B1, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0x20}));
    kit_phk(cpu);                                                        // $80:86B1  PHK
    kit_plb(cpu);                                                        // $80:86B2  PLB
    KIT_JSR(lbl::Player_GetIndexOffset, 0x8086B3);                       // $80:86B3  JSR $9BA0

    KIT_BLOCK(0x8086B6, kit_cycles(kW16, kW16, {0x84, 0x98, 0x3A, 0x3A, 0x85, 0xA5, 0x0A, 0xAA, 0xBF, 0x85, 0xA9, 0x85, 0xDC}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x8086B6, 0x82), cpu->y);                // $80:86B6  STY $82
    kit_tya16<kNoFlags>(cpu);                                            // $80:86B8  TYA
    kit_dec_a16<kNoFlags>(cpu);                                          // $80:86B9  DEC A
    kit_dec_a16<kNoFlags>(cpu);                                          // $80:86BA  DEC A
    kit_wr16(cpu, kit_dp_c(cpu, 0x8086B6, 0x84), cpu->a);                // $80:86BB  STA $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8086B6, 0x3E))); // $80:86BD  LDA $3E
    kit_asl_a16<kFlagC>(cpu);                                            // $80:86BF  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $80:86C0  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBFFD60)));  // $80:86C1  LDA $BF:FD60,X
    kit_wr16(cpu, kit_dp_c(cpu, 0x8086B6, 0x7A), cpu->a);                // $80:86C5  STA $7A
    kit_lda16(cpu, 0x0080);                                              // $80:86C7  LDA #$0080
    kit_wr16(cpu, kit_dp_c(cpu, 0x8086B6, 0x7C), cpu->a);                // $80:86CA  STA $7C
    {                                                                    // $80:86CC  JML [$007A]
        uint32_t t_ = kit_pointer_long<0x007A>(cpu);
        switch (t_) {
        case 0x8086CF: KIT_JML(lbl::CODE_8086CF, 0x8086CC);
        case 0x808725: KIT_JML(lbl::CODE_808725, 0x8086CC);
        case 0x80877B: KIT_JML(lbl::CODE_80877B, 0x8086CC);
        case 0x808733: KIT_JML(lbl::CODE_808733, 0x8086CC);
        case 0x80873F: KIT_JML(lbl::CODE_80873F, 0x8086CC);
        case 0x80874B: KIT_JML(lbl::CODE_80874B, 0x8086CC);
        case 0x808757: KIT_JML(lbl::CODE_808757, 0x8086CC);
        case 0x808810: KIT_JML(lbl::CODE_808810, 0x8086CC);
        case 0x808818: KIT_JML(lbl::CODE_808818, 0x8086CC);
        case 0x8088E2: KIT_JML(lbl::CODE_8088E2, 0x8086CC);
        case 0x808915: KIT_JML(lbl::CODE_808915, 0x8086CC);
        default: break;
        }
        KIT_JMP_OTHER(t_, 0x8086CC);
    }
}
