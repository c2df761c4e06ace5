// Entry of the map screen set-up; A is the map number, stored in MapNumber.
// With bit 2 of ScreenFlags set (re-entry, the slots kept): the bit
// cleared, slot offsets 4 and 6 freed, and $0F25, $0F27, $0B1B, $0B19 moved
// by $0100 (up when slot 0's x word is negative, else down). Otherwise the
// full build: the song ($001A with bit 4, else $000C) unless bit 1 is set,
// DB from the program bank, work RAM cleared (CODE_B88261), slot 0's record
// (type $10, $2C00, $0100); with bit 1 clear the second entry CODE_80E2E4
// takes over, with it set slot 0 gets $0046 and $6800 and the shared tail
// follows: +4 on $1105/$1107 with bit 4, both heroes at the entrance's map
// position. Both roads then run the shared body (map_screen_body.h) inside
// this variant, in its frame.
//
// Described block by block, but no bytes fit every block address of the
// body it holds: written as an effect from the steps, each block charging
// its stated base cycles and taken-branch extras (D is 0 on every road in).
// gap: $80:E2B9-$E2BB covered by no block: the call at $80:E2B5 (JSL
// CODE_B88261, in the block at $80:E2B3) returns to $80:E2B9, where a block
// must begin, but the next stated block begins at $80:E2BC
//
// precision: effect
#include "map_screen_body.h"

namespace CODE_80E225_ns {

using namespace map_screen;

KIT_EFFECT_BODY(entry) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, 14);                                    // $80:E225
    wr_dp(cpu, kMapNumber, static_cast<uint16_t>(cpu->a));
    kit_lda16(cpu, rd(cpu, kScreenFlags));
    kit_bit16(cpu, 0x0004);
    if (!cpu->flag_z) {
        kit_charge(cpu, e, 28);                                // $80:E22F
        kit_lda16(cpu, 0x0004);
        kit_trb16(cpu, kit_abs(cpu, kScreenFlags));
        wr(cpu, 0x0D49, 0);
        wr(cpu, 0x0D4B, 0);
        kit_lda16(cpu, rd(cpu, 0x0B19));
        const bool down = !cpu->flag_n;
        if (down) kit_extra_cycle(cpu, e);
        kit_charge(cpu, e, 63);                                // $80:E240 or $80:E26B
        for (uint16_t a : {0x0F25, 0x0F27, 0x0B1B, 0x0B19}) add_to(cpu, a, 0x0100, down);
        return body(cpu, kf_);
    }
    kit_extra_cycle(cpu, e);
    kit_charge(cpu, e, 10);                                    // $80:E296
    kit_lda16(cpu, rd(cpu, kScreenFlags));
    kit_bit16(cpu, 0x0002);
    if (!cpu->flag_z) {
        kit_extra_cycle(cpu, e);
    } else {
        kit_charge(cpu, e, 5);                                 // $80:E29E
        kit_bit16(cpu, 0x0010);
        if (!cpu->flag_z) {
            kit_charge(cpu, e, 11);                            // $80:E2A3
            kit_lda16(cpu, 0x001A);
            KIT_EFFECT_JSL(lbl::CODE_B99049);
            kit_charge(cpu, e, 3);                             // $80:E2AA
        } else {
            kit_extra_cycle(cpu, e);
            kit_charge(cpu, e, 11);                            // $80:E2AC
            kit_lda16(cpu, 0x000C);
            KIT_EFFECT_JSL(lbl::CODE_B99049);
        }
    }
    kit_charge(cpu, e, 15);                                    // $80:E2B3
    kit_phk(cpu);
    kit_plb(cpu);
    KIT_EFFECT_JSL(lbl::CODE_B88261);
    kit_charge(cpu, e, 34);                                    // $80:E2BC
    wr(cpu, 0x0D45, 0x0010);
    wr(cpu, 0x0C69, 0x2C00);
    wr(cpu, 0x0B8D, 0x0100);
    kit_lda16(cpu, rd(cpu, kScreenFlags));
    kit_bit16(cpu, 0x0002);
    if (cpu->flag_z) {
        kit_extra_cycle(cpu, e);
        KIT_JMP(lbl::CODE_80E2E4, e);                          // the second entry takes over
    }
    kit_charge(cpu, e, 19);                                    // $80:E2D6
    wr(cpu, 0x1105, 0x0046);
    wr(cpu, 0x0C69, 0x6800);
    kit_lda16(cpu, 0x6800);
    kit_charge(cpu, e, 10);                                    // $80:E338
    kit_lda16(cpu, rd(cpu, kScreenFlags));
    kit_bit16(cpu, 0x0010);
    if (cpu->flag_z) {
        kit_extra_cycle(cpu, e);
    } else {
        kit_charge(cpu, e, 30);                                // $80:E340
        add_to(cpu, 0x1105, 0x0004, false);
        add_to(cpu, 0x1107, 0x0004, false);
    }
    kit_charge(cpu, e, 55);                                    // $80:E354
    kit_ldx16(cpu, rd_dp(cpu, kEntranceNumber));
    kit_lda16(cpu, rd_long_x(cpu, kXTable) & 0x00FF);
    kit_sec(cpu);
    kit_sbc16(cpu, 0x0008);
    wr(cpu, 0x0B1B, static_cast<uint16_t>(cpu->a));
    kit_clc(cpu);
    kit_adc16(cpu, 0x0010);
    wr(cpu, 0x0B19, static_cast<uint16_t>(cpu->a));
    kit_lda16(cpu, (rd_long_x(cpu, kYTable) & 0x00FF) | 0x0100);
    wr(cpu, 0x0BC1, static_cast<uint16_t>(cpu->a));
    wr(cpu, 0x0BC3, static_cast<uint16_t>(cpu->a));
    return body(cpu, kf_);
}

} // namespace CODE_80E225_ns

int CODE_80E225_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80E225_M0X0", 0x80E225, CODE_80E225_ns::entry); }
