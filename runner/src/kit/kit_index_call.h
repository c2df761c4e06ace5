// Index calls for interpreted code: a JSR (abs,X) that the translation makes
// a call by index (the listing's `by_index`, kit_jsr_indexed in recomp_kit.h)
// takes the index X / 2 rounded down, reads no table word, and an index at or
// past its count of targets goes on after the JSR as though the callee had
// returned at once. Interpreted code at such a site (a routine switched off
// by the load-time check, the rest of a translated routine after a yield, a
// test's reference run) does the same through a pre-opcode hook registered
// here: past the count it pushes the return address and drops it again,
// charges the JSR's cycles and steps past it, registers and flags unchanged;
// below the count with an even X the interpreter runs the JSR as the console
// does (the cartridge's table, which the listing holds); below the count with
// an odd X the hook makes the call of the index X / 2 itself (the return
// address pushed, the JSR's cycles, the table word of that index, not the
// word that straddles two entries), X left odd.
#pragma once

#include <cstdint>

struct RecompCpu;

// Registers the hook of a site with `count` targets. False when the address
// has another hook (that one stays).
bool kit_index_call_site_add(uint32_t site24, uint32_t count);
// Removes every site's hook.
void kit_index_call_sites_clear();
// The hook itself (exposed for tests).
int64_t kit_index_call_preop(RecompCpu* cpu, uint32_t pc24);
