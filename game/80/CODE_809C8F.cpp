// Holds the scroll words inside the level's limits: camera x between $1B23
// and $1B25, camera y at least 0 and, unless SceneMode is 9, at most $0200
// (each test the sign of a difference). A clamp clears the word beside the
// camera word ($0889 or $0897); the approach accumulators are not touched.
//
// The instructions below are reconstructed from the routine's blocks, steps
// and base cycle counts.
//
// precision: instruction
//
//   $80:9C8F  AD 23 1B     LDA $1B23
//   $80:9C92  CD 8B 08     CMP $088B
//   $80:9C95  30 08        BMI $9C9F
//   $80:9C97  8D 8B 08     STA $088B
//   $80:9C9A  9C 89 08     STZ $0889
//   $80:9C9D  80 0E        BRA $9CAD
//   $80:9C9F  AD 25 1B     LDA $1B25
//   $80:9CA2  CD 8B 08     CMP $088B
//   $80:9CA5  10 06        BPL $9CAD
//   $80:9CA7  8D 8B 08     STA $088B
//   $80:9CAA  9C 89 08     STZ $0889
//   $80:9CAD  AD 95 08     LDA $0895
//   $80:9CB0  10 08        BPL $9CBA
//   $80:9CB2  9C 95 08     STZ $0895
//   $80:9CB5  9C 97 08     STZ $0897
//   $80:9CB8  80 15        BRA $9CCF
//   $80:9CBA  A5 32        LDA $32
//   $80:9CBC  C9 09 00     CMP #$0009
//   $80:9CBF  F0 0E        BEQ $9CCF
//   $80:9CC1  A9 00 02     LDA #$0200
//   $80:9CC4  CD 95 08     CMP $0895
//   $80:9CC7  10 06        BPL $9CCF
//   $80:9CC9  8D 95 08     STA $0895
//   $80:9CCC  9C 97 08     STZ $0897
//   $80:9CCF  60           RTS
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/tilemap_stream.h"

int CODE_809C8F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809C8F_M0X0", 0x809C8F);

    KIT_BLOCK(0x809C8F, kit_cycles(kW16, kW16, {0xAD, 0xCD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B23)));        // lower limit
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::CameraX)));
    if (cpu->flag_n) {                                          // BMI $9C9F
        kit_charge_branch(cpu, 0x809C8F);
        goto upper;
    }

    KIT_BLOCK(0x809C97, kit_cycles(kW16, kW16, {0x8D, 0x9C, 0x80}));
    kit_wr16(cpu, kit_abs(cpu, wram::CameraX), cpu->a);
    kit_wr16(cpu, kit_abs(cpu, 0x0889), 0);
    goto vertical;                                              // BRA $9CAD

upper:
    KIT_BLOCK(0x809C9F, kit_cycles(kW16, kW16, {0xAD, 0xCD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B25)));        // upper limit
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::CameraX)));
    if (!cpu->flag_n) {                                         // BPL $9CAD
        kit_charge_branch(cpu, 0x809C9F);
        goto vertical;
    }

    KIT_BLOCK(0x809CA7, kit_cycles(kW16, kW16, {0x8D, 0x9C}));
    kit_wr16(cpu, kit_abs(cpu, wram::CameraX), cpu->a);
    kit_wr16(cpu, kit_abs(cpu, 0x0889), 0);

vertical:
    KIT_BLOCK(0x809CAD, kit_cycles(kW16, kW16, {0xAD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::CameraY)));
    if (!cpu->flag_n) {                                         // BPL $9CBA
        kit_charge_branch(cpu, 0x809CAD);
        goto scene;
    }

    KIT_BLOCK(0x809CB2, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0x80}));
    kit_wr16(cpu, kit_abs(cpu, wram::CameraY), 0);
    kit_wr16(cpu, kit_abs(cpu, 0x0897), 0);
    goto done;                                                  // BRA $9CCF

scene:
    KIT_BLOCK(0x809CBA, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_charge_dp(cpu, 0x809CBA);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::SceneMode)));
    kit_cmp16(cpu, 0x0009);
    if (cpu->flag_z) {                                          // BEQ $9CCF: no lower limit
        kit_charge_branch(cpu, 0x809CBA);
        goto done;
    }

    KIT_BLOCK(0x809CC1, kit_cycles(kW16, kW16, {0xA9, 0xCD, 0x10}));
    kit_lda16(cpu, 0x0200);
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::CameraY)));
    if (!cpu->flag_n) {                                         // BPL $9CCF
        kit_charge_branch(cpu, 0x809CC1);
        goto done;
    }

    KIT_BLOCK(0x809CC9, kit_cycles(kW16, kW16, {0x8D, 0x9C}));
    kit_wr16(cpu, kit_abs(cpu, wram::CameraY), cpu->a);
    kit_wr16(cpu, kit_abs(cpu, 0x0897), 0);

done:
    KIT_BLOCK(0x809CCF, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x809CCF);
}
