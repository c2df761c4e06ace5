// Mends of translated routines: a test that the console's bytes do not make
// (the game's mends, game/mends.h, say which), asked before one instruction
// of a routine's listing; where it holds the flow goes on at another listed
// instruction. The translation asks it in its generated body; for
// interpreted code the same test runs as a pre-opcode hook at the site,
// registered here. A mend reads the CPU record and memory; the few that write
// (a register set to what the target expects, a WRAM word held within its
// bound) write only what a second ask finds already so, so asking it twice
// (before a yield, and again by the interpreter resuming at the site) gives
// one answer and one state.
#pragma once

#include <cstdint>

struct RecompCpu;

struct KitMend {
    const char* name;
    bool (*test)(RecompCpu* cpu);
    const KitMend* next;
};

// Puts a mend on the list that kit_mend_named searches (one static object
// per mend, made before main).
struct KitMendEntry {
    explicit KitMendEntry(KitMend* m);
};

// The mend of that name, or null.
const KitMend* kit_mend_named(const char* name);

// Registers the interpreter's pre-opcode hook of a site: before the site's
// instruction the mend is asked, and where it holds the step goes on at the
// target (its address within the bank the step runs in). False when the
// address has another hook (that one stays).
bool kit_mend_site_add(uint32_t site24, uint32_t target24, const KitMend* m);
// Removes every site's hook.
void kit_mend_sites_clear();
// The hook itself (exposed for tests).
int64_t kit_mend_preop(RecompCpu* cpu, uint32_t pc24);
