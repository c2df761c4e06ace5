// The per-frame camera update: the shake step, then (unless bit 15 or bit 0
// of $1929 holds it) the followed slot (the active hero, or the one-frame
// override $1E29) and the approach rates (the ramp of $0579 bit 7 through
// the rate table at $80:9C4F, else 3 and 5), the horizontal approach, the
// vertical step and the limits.
//
// The instructions below are reconstructed from the routine's blocks, steps
// and base cycle counts.
//
// precision: instruction
//
//   $80:9BEC  20 B0 9B     JSR $9BB0
//   $80:9BEF  AD 29 19     LDA $1929
//   $80:9BF2  30 5A        BMI $9C4E
//   $80:9BF4  29 01 00     AND #$0001
//   $80:9BF7  D0 55        BNE $9C4E
//   $80:9BF9  20 A0 9B     JSR $9BA0
//   $80:9BFC  AD 29 1E     LDA $1E29
//   $80:9BFF  F0 06        BEQ $9C07
//   $80:9C01  9C 29 1E     STZ $1E29
//   $80:9C04  A8           TAY
//   $80:9C05  80 2D        BRA $9C34
//   $80:9C07  AD 79 05     LDA $0579
//   $80:9C0A  29 80 00     AND #$0080
//   $80:9C0D  F0 25        BEQ $9C34
//   $80:9C0F  4D 79 05     EOR $0579
//   $80:9C12  8D 79 05     STA $0579
//   $80:9C15  AD 1B 1B     LDA $1B1B
//   $80:9C18  C9 0F 00     CMP #$000F
//   $80:9C1B  F0 04        BEQ $9C21
//   $80:9C1D  1A           INC A
//   $80:9C1E  8D 1B 1B     STA $1B1B
//   $80:9C21  0A           ASL A
//   $80:9C22  0A           ASL A
//   $80:9C23  AA           TAX
//   $80:9C24  BF 4F 9C 80  LDA $80:9C4F,X
//   $80:9C28  8D 17 1B     STA $1B17
//   $80:9C2B  BF 51 9C 80  LDA $80:9C51,X
//   $80:9C2F  8D 19 1B     STA $1B19
//   $80:9C32  80 0F        BRA $9C43
//   $80:9C34  9C 1B 1B     STZ $1B1B
//   $80:9C37  A9 03 00     LDA #$0003
//   $80:9C3A  8D 17 1B     STA $1B17
//   $80:9C3D  A9 05 00     LDA #$0005
//   $80:9C40  8D 19 1B     STA $1B19
//   $80:9C43  5A           PHY
//   $80:9C44  20 D0 9C     JSR $9CD0
//   $80:9C47  7A           PLY
//   $80:9C48  20 5B A0     JSR $A05B
//   $80:9C4B  20 8F 9C     JSR $9C8F
//   $80:9C4E  60           RTS
#include "recomp_labels.h"
#include "wram/shared.h"

int CODE_809BEC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809BEC_M0X0", 0x809BEC);

    KIT_BLOCK(0x809BEC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_809BB0, 0x809BEC);                                 // the shake step

    KIT_BLOCK(0x809BEF, kit_cycles(kW16, kW16, {0xAD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::SpritePassFlags)));  // LDA $1929
    if (cpu->flag_n) {                                                   // BMI $9C4E
        kit_charge_branch(cpu, 0x809BEF);
        goto done;
    }

    KIT_BLOCK(0x809BF4, kit_cycles(kW16, kW16, {0x29, 0xD0}));
    kit_and16(cpu, 0x0001);
    if (!cpu->flag_z) {                                                  // BNE $9C4E
        kit_charge_branch(cpu, 0x809BF4);
        goto done;
    }

    KIT_BLOCK(0x809BF9, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Player_GetIndexOffset, 0x809BF9);                       // Y = the active hero's slot

    KIT_BLOCK(0x809BFC, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E29)));                 // subject override
    if (cpu->flag_z) {                                                   // BEQ $9C07
        kit_charge_branch(cpu, 0x809BFC);
        goto ramp;
    }

    KIT_BLOCK(0x809C01, kit_cycles(kW16, kW16, {0x9C, 0xA8, 0x80}));
    kit_wr16(cpu, kit_abs(cpu, 0x1E29), 0);
    kit_tay16(cpu);                                                      // follow that slot
    goto rest;                                                           // BRA $9C34

ramp:
    KIT_BLOCK(0x809C07, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::GameStateFlags)));  // LDA $0579
    kit_and16(cpu, 0x0080);
    if (cpu->flag_z) {                                                   // BEQ $9C34
        kit_charge_branch(cpu, 0x809C07);
        goto rest;
    }

    KIT_BLOCK(0x809C0F, kit_cycles(kW16, kW16, {0x4D, 0x8D, 0xAD, 0xC9, 0xF0}));
    kit_eor16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::GameStateFlags)));
    kit_wr16(cpu, kit_abs(cpu, wram::GameStateFlags), cpu->a);           // the request is used
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B1B)));
    kit_cmp16(cpu, 0x000F);
    if (cpu->flag_z) {                                                   // BEQ $9C21
        kit_charge_branch(cpu, 0x809C0F);
        goto rates;
    }

    KIT_BLOCK(0x809C1D, kit_cycles(kW16, kW16, {0x1A, 0x8D}));
    kit_inc_a16(cpu);
    kit_wr16(cpu, kit_abs(cpu, 0x1B1B), cpu->a);                         // ramp index + 1

rates:
    KIT_BLOCK(0x809C21, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0xAA, 0xBF, 0x8D, 0xBF, 0x8D, 0x80}));
    kit_asl_a16(cpu);
    kit_asl_a16(cpu);
    kit_tax16(cpu);
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x809C4F)));           // the rate table
    kit_wr16(cpu, kit_abs(cpu, 0x1B17), cpu->a);
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x809C51)));
    kit_wr16(cpu, kit_abs(cpu, 0x1B19), cpu->a);
    goto follow;                                                         // BRA $9C43

rest:
    KIT_BLOCK(0x809C34, kit_cycles(kW16, kW16, {0x9C, 0xA9, 0x8D, 0xA9, 0x8D}));
    kit_wr16(cpu, kit_abs(cpu, 0x1B1B), 0);
    kit_lda16(cpu, 0x0003);
    kit_wr16(cpu, kit_abs(cpu, 0x1B17), cpu->a);
    kit_lda16(cpu, 0x0005);
    kit_wr16(cpu, kit_abs(cpu, 0x1B19), cpu->a);

follow:
    KIT_BLOCK(0x809C43, kit_cycles(kW16, kW16, {0x5A, 0x20}));
    kit_phy16(cpu);
    KIT_JSR(lbl::CODE_809CD0, 0x809C44);                                 // horizontal approach

    KIT_BLOCK(0x809C47, kit_cycles(kW16, kW16, {0x7A, 0x20}));
    kit_ply16(cpu);
    KIT_JSR(lbl::CODE_80A05B, 0x809C48);                                 // vertical step

    KIT_BLOCK(0x809C4B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_809C8F, 0x809C4B);                                 // limits

done:
    KIT_BLOCK(0x809C4E, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x809C4E);
}
