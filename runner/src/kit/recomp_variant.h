// A translated variant and the index of the variant for the current register
// widths: what translated code's direct calls need of the dispatch table
// (dispatch.h).
#pragma once

#include "recomp_cpu.h"

typedef int (*RecompVariant)(RecompCpu* cpu);

// The variant index of the current widths: (M << 1) | X.
static inline __attribute__((always_inline)) int recomp_flag_index(const RecompCpu* cpu) {
    return (cpu->flag_m ? 2 : 0) | (cpu->flag_x ? 1 : 0);
}
