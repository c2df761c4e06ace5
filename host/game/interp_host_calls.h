// The game's host calls for interpreted code: a routine whose bytes differ
// from the player's cartridge runs in the interpreter (cart_listing_check.h),
// and so does the rest of a translated routine after it yielded, so the host
// calls its listing names (game/host_calls.h, the annotations "host NAME" and
// "host_value NAME") also run as pre-opcode hooks of the interpreter at their
// sites. A site gets its hook at load only when the cartridge holds there the
// very instruction the listing names (same bytes, same length), so no hook
// acts on a guessed address; a site whose bytes differ is logged and left
// without one.
//
// Which calls: the hooks and values that act at one instruction (the column
// select before its instruction, once across a yield and resume; the window
// values of the sprite tests in place of their immediate operand, with the
// flags that instruction sets). The calls that come in pairs or hold the
// yield barrier (the margin proxies around the drawing pass, the prefetch
// transaction, the camera-shift hold of the row builders) stay translated
// only: the interpreter may stop at a frame deadline between their halves.
// The back-step and column-count values keep their own four hooks
// (game_hooks.cpp). A routine with a call that has no interpreted form at
// all (a value of A or a combine into A: the rope columns' calls) gets no
// hook for its other calls either: half of its widening interpreted would
// draw the margins wrong where none of it draws them as the console does.
// runner/src/kit/recomp_kit.md lists every call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct CartState;
struct ListingHostSite;
struct RecompCpu;

// A site the check looked at: registered, or why not.
struct InterpHostSite {
    const ListingHostSite* site;
    bool registered;
    int16_t cart; // where the bytes differ: the cartridge's first differing byte (-1 no ROM byte)
    uint32_t differs_at;
    bool translated_only; // the routine has a call with no interpreted form: none of its calls is hooked
};

// Compares each site of the listing's table whose call works interpreted with
// the cartridge and registers a pre-opcode hook at each site that holds the
// listed instruction; logs each site that does not. Sites already hooked by
// another hook of the host are left alone. Returns the sites looked at.
std::vector<InterpHostSite> interp_host_calls_at_load(CartState* cart, const ListingHostSite* sites, uint32_t count);

// True when the call works for interpreted code (it is registered where its
// site's bytes match).
bool interp_host_call_interpretable(const char* call);

// "host call screen_x_adjust at $BD:F705 (CODE_BDF6FF): $BD:F706 is $30 in
// this cartridge, $20 in the listing: no hook for interpreted code"
std::string interp_host_site_text(const InterpHostSite& s);

// The pre-opcode hook of every registered site (exposed for tests).
int64_t interp_host_site_preop(RecompCpu* cpu, uint32_t pc24);

// Removes the hooks it registered and forgets the sites. For tests and tools.
void interp_host_calls_reset();
