/*
 * Defines the global CPU record and its power-on reset.
 */
#include "recomp_cpu.h"

#include <cstring>

RecompCpu g_cpu;

void cpu_state_init(RecompCpu* cpu, uint8_t* wram) {
    std::memset(cpu, 0, sizeof *cpu);
    cpu->s = 0x01FF;
    // 0x34 is I, X and M set, agreeing with the separate flags below.
    cpu->p = 0x34;
    cpu->flag_m = 1;
    cpu->flag_x = 1;
    cpu->flag_e = 1;
    cpu->flag_i = 1;
    cpu->wram = wram;
}
