// List walk of the minigame barrel (X = the barrel): DB = $B6; Y = the start of its list (the word
// at $B6:F1E6 + 2 x BarrelList) + the cursor BarrelCursor; an entry (bit 15 clear) at $B6:Y goes
// to CODE_B6D338 with A = the entry; the end word sets the cursor to 0 and the walk goes on from
// the list's start.
//
// A list with no entry before its end word would make the game's walk repeat without end: when the
// walk meets the end word a second time in one call it takes no entry, leaves the cursor 0 and
// returns through CODE_B6D363 (the barrel tries again next frame). The bytes below are the game's
// walk, without that guard.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D31E) fixes their
// length.
//
// Kept in effect form: the guard ends the walk at a return, and the listing has none (its only way
// out is the branch that takes an entry; the RTL is CODE_B6D363's), so no jump to a listed
// instruction of this routine can say it.
//
// precision: effect
//
//   $B6:D300  4B           PHK
//   $B6:D301  AB           PLB
//   $B6:D302  BD F9 14     LDA $14F9,X
//   $B6:D305  0A           ASL A
//   $B6:D306  A8           TAY
//   $B6:D307  B9 E6 F1     LDA $F1E6,Y
//   $B6:D30A  18           CLC
//   $B6:D30B  7D 6D 11     ADC $116D,X
//   $B6:D30E  A8           TAY
//   $B6:D30F  B9 00 00     LDA $0000,Y
//   $B6:D312  10 24        BPL $D338
//   $B6:D314  98           TYA
//   $B6:D315  38           SEC
//   $B6:D316  FD 6D 11     SBC $116D,X
//   $B6:D319  9E 6D 11     STZ $116D,X
//   $B6:D31C  80 F0        BRA $D30E
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D300_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    constexpr uint16_t kLists = 0xF1E6;  // list table: the start of each item list
    phk_plb(cpu, e);
    lda_x(cpu, e, BarrelList);
    asl_a(cpu, e);
    tay(cpu, e);
    lda_y(cpu, e, kLists);
    clc(cpu, e);
    adc_x(cpu, e, BarrelCursor);
    for (bool wrapped = false;; wrapped = true) {
        tay(cpu, e);
        lda_y(cpu, e, 0x0000);
        if (branch(cpu, e, !cpu->flag_n)) KIT_JMP(lbl::CODE_B6D338, e);
        if (wrapped) KIT_JMP(lbl::CODE_B6D363, e);  // mend: an empty list takes no entry
        tya(cpu, e);
        sec(cpu, e);
        sbc_x(cpu, e, BarrelCursor);
        stz_x(cpu, e, BarrelCursor);
        branch(cpu, e, true);
    }
}

} // namespace CODE_B6D300_ns

int CODE_B6D300_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D300_M0X0", 0xB6D300, CODE_B6D300_ns::body); }
