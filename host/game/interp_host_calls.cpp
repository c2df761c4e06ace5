#include "interp_host_calls.h"

#include "host_calls.h"
#include "interp/interp_hooks.h"
#include "kit_cycles.h"
#include "listing_image.h"
#include "kit_index_call.h"
#include "kit_mend.h"
#include "recomp_kit.h"
#include "snes/cart/cart.h"

#include <cstdio>
#include <cstring>

namespace {

// The calls that work interpreted, by the name the listing gives.
struct InterpCall {
    const char* name;
    KitHostHook* hook;
    KitHostValue* value;
};
const InterpCall kInterpCalls[] = {
    {"stream_column_select", &host_call::stream_column_select, nullptr},
    {"obj_size_bit", &host_call::obj_size_bit, nullptr},
    {"screen_x_adjust", nullptr, &host_call::screen_x_adjust},
    {"screen_x_adjust_right", nullptr, &host_call::screen_x_adjust_right},
    {"x_to_wide", nullptr, &host_call::x_to_wide},
    {"x_right_edge", nullptr, &host_call::x_right_edge},
};

const InterpCall* call_named(const char* name) {
    for (const InterpCall& c : kInterpCalls)
        if (std::strcmp(c.name, name) == 0) return &c;
    return nullptr;
}

struct Registered {
    uint32_t key; // canonical address
    const ListingHostSite* site;
    const InterpCall* call;
};

struct InterpHostCallState {
    std::vector<Registered> sites; // in address order, two calls of one site adjacent
    std::vector<uint32_t> hooked;  // the addresses this module hooked
    bool mends = false;            // mend sites registered (kit_mend.h, game/mends.h)
    bool index_calls = false;      // calls by index registered (kit_index_call.h)
};
InterpHostCallState g_interp_host_calls;

uint32_t canonical(uint32_t a24) { return kit_host_canonical(a24); }

std::string address_text(uint32_t addr24) {
    char b[16];
    std::snprintf(b, sizeof b, "$%02X:%04X", static_cast<unsigned>(addr24 >> 16) & 0xFF,
                  static_cast<unsigned>(addr24) & 0xFFFF);
    return b;
}

// The value call of an immediate operand: the host's value in its place, the
// instruction carried out with it (its flags as it sets them, its cycles
// charged) and the step sent past it. False when the instruction is left to
// the interpreter (the host keeps the value, or the widths give the
// instruction another length than the listed one).
bool value_call(RecompCpu* cpu, uint32_t pc24, const ListingHostSite& s, const KitHostValue& v) {
    if (!v.fn || s.len < 2) return false;
    const uint8_t op = s.bytes[0];
    const bool index = op == 0xA2 || op == 0xA0 || op == 0xE0 || op == 0xC0;
    const bool wide = !(index ? cpu->flag_x : cpu->flag_m);
    if ((s.len == 3) != wide) return false;
    const uint16_t imm = static_cast<uint16_t>(s.bytes[1] | (s.len == 3 ? s.bytes[2] << 8 : 0));
    uint16_t w = v.fn(cpu, imm);
    if (!wide) w &= 0xFF;
    if (w == imm) return false;
    switch (op) {
    case 0x69: wide ? kit_adc16(cpu, w) : kit_adc8(cpu, w); break;
    case 0xE9: wide ? kit_sbc16(cpu, w) : kit_sbc8(cpu, w); break;
    case 0xC9: wide ? kit_cmp16(cpu, w) : kit_cmp8(cpu, w); break;
    case 0xA9: wide ? kit_lda16(cpu, w) : kit_lda8(cpu, w); break;
    case 0x29: wide ? kit_and16(cpu, w) : kit_and8(cpu, w); break;
    case 0x09: wide ? kit_ora16(cpu, w) : kit_ora8(cpu, w); break;
    case 0x49: wide ? kit_eor16(cpu, w) : kit_eor8(cpu, w); break;
    case 0x89: wide ? kit_bit_imm16(cpu, w) : kit_bit_imm8(cpu, w); break;
    case 0xA2: wide ? kit_ldx16(cpu, w) : kit_ldx8(cpu, w); break;
    case 0xA0: wide ? kit_ldy16(cpu, w) : kit_ldy8(cpu, w); break;
    case 0xE0: wide ? kit_cpx16(cpu, w) : kit_cpx8(cpu, w); break;
    case 0xC0: wide ? kit_cpy16(cpu, w) : kit_cpy8(cpu, w); break;
    default: return false; // no immediate operand: the call has no interpreted form here
    }
    kit_charge(cpu, pc24, static_cast<uint32_t>(kit_op_cycles(cpu->flag_m, cpu->flag_x, op)));
    interp_redirect_pc((pc24 & 0xFF0000) | ((pc24 + s.len) & 0xFFFF));
    return true;
}

} // namespace

bool interp_host_call_interpretable(const char* call) { return call_named(call) != nullptr; }

namespace {

// The first byte of the instruction listed at addr24 that the cartridge does
// not hold there (0 when it holds them all); cart gets the cartridge's byte
// (-1 where it shows no ROM byte).
uint32_t first_difference(CartState* cart, uint32_t addr24, const uint8_t* bytes, uint32_t len, int16_t& cart_byte) {
    for (uint32_t k = 0; k < len; ++k) {
        const uint32_t a = (addr24 & 0xFF0000) | ((addr24 + k) & 0xFFFF);
        const uint8_t* p = cart_rom_pointer(cart, static_cast<uint8_t>(a >> 16), static_cast<uint16_t>(a));
        if (p && *p == bytes[k]) continue;
        cart_byte = static_cast<int16_t>(p ? *p : -1);
        return a;
    }
    return 0;
}

// A mend site: registered where the cartridge holds the site's and the
// target's listed instructions, so that no redirect acts on a guessed address
// or lands inside an instruction.
InterpHostSite mend_at_load(CartState* cart, const ListingHostSite& s) {
    InterpHostSite r{&s, false, 0, 0, false};
    const KitMend* m = kit_mend_named(s.call);
    if (!m || s.target_len == 0) return r;
    r.differs_at = first_difference(cart, s.addr24, s.bytes, s.len, r.cart);
    if (!r.differs_at) r.differs_at = first_difference(cart, s.target24, s.target_bytes, s.target_len, r.cart);
    if (r.differs_at) return r;
    r.registered = kit_mend_site_add(s.addr24, s.target24, m);
    if (r.registered) g_interp_host_calls.mends = true;
    return r;
}

// A call by index: registered where the cartridge holds the listed JSR (the
// table it stands for is part of the routine's listing, which the load-time
// check compares).
InterpHostSite index_call_at_load(CartState* cart, const ListingHostSite& s) {
    InterpHostSite r{&s, false, 0, 0, false};
    r.differs_at = first_difference(cart, s.addr24, s.bytes, s.len, r.cart);
    if (r.differs_at) return r;
    r.registered = kit_index_call_site_add(s.addr24, s.target24);
    if (r.registered) g_interp_host_calls.index_calls = true;
    return r;
}

} // namespace

int64_t interp_host_site_preop(RecompCpu* cpu, uint32_t pc24) {
    const uint32_t key = canonical(pc24);
    for (const Registered& r : g_interp_host_calls.sites) {
        if (r.key != key) continue;
        if (r.call->hook) {
            // A translated block that made the call and then yielded here
            // has done it: the interpreter resuming at the block does not
            // make it again.
            if (kit_host_resume_take(pc24)) continue;
            kit_host_hook(cpu, *r.call->hook);
        } else if (value_call(cpu, pc24, *r.site, *r.call->value)) {
            break; // the step goes on after the instruction
        }
    }
    return 0;
}

std::vector<InterpHostSite> interp_host_calls_at_load(CartState* cart, const ListingHostSite* sites, uint32_t count) {
    InterpHostCallState& g = g_interp_host_calls;
    std::vector<InterpHostSite> out;
    // The routines with a call that has no interpreted form (a value of A,
    // a combine): their other calls get no hook either.
    std::vector<const char*> translated_only;
    for (uint32_t i = 0; sites && i < count; ++i)
        if (sites[i].kind == 'a' || sites[i].kind == 'c') translated_only.push_back(sites[i].label);
    auto only_translated = [&](const char* label) {
        for (const char* l : translated_only)
            if (std::strcmp(l, label) == 0) return true;
        return false;
    };
    for (uint32_t i = 0; sites && cart && i < count; ++i) {
        const ListingHostSite& s = sites[i];
        if (s.kind == 'm' || s.kind == 'i') {
            InterpHostSite r = s.kind == 'm' ? mend_at_load(cart, s) : index_call_at_load(cart, s);
            if (!r.registered) std::fprintf(stderr, "%s\n", interp_host_site_text(r).c_str());
            out.push_back(r);
            continue;
        }
        const InterpCall* call = call_named(s.call);
        if (!call || s.len == 0) continue;
        if (only_translated(s.label)) {
            out.push_back(InterpHostSite{&s, false, 0, 0, true});
            continue;
        }
        InterpHostSite r{&s, true, 0, 0, false};
        r.differs_at = first_difference(cart, s.addr24, s.bytes, s.len, r.cart);
        r.registered = r.differs_at == 0;
        if (r.registered) {
            const uint32_t key = canonical(s.addr24);
            InterpPreOpcodeHook have = interp_hook_find(s.addr24);
            if (have && have != interp_host_site_preop) {
                r.registered = false; // another hook of the host serves this site
            } else {
                g.sites.push_back({key, &s, call});
                if (!have) {
                    interp_add_pre_opcode_hook(s.addr24, interp_host_site_preop);
                    g.hooked.push_back(s.addr24);
                }
            }
        }
        if (!r.registered && r.differs_at) std::fprintf(stderr, "%s\n", interp_host_site_text(r).c_str());
        out.push_back(r);
    }
    std::fflush(stderr);
    return out;
}

std::string interp_host_site_text(const InterpHostSite& s) {
    const bool mend = s.site->kind == 'm';
    const bool index_call = s.site->kind == 'i';
    std::string t = index_call ? "call by index of " + std::to_string(s.site->target24) + " targets at " +
                                     address_text(s.site->addr24)
                               : std::string(mend ? "mend " : "host call ") + s.site->call + " at " + address_text(s.site->addr24);
    if (mend) t += " to " + address_text(s.site->target24);
    t += " (" + std::string(s.site->label) + "): ";
    if (s.registered) return t + "a pre-opcode hook for interpreted code";
    if (s.translated_only) return t + "translated code only, as the routine's values of A and combines";
    if (!s.differs_at)
        return t + (mend ? "no such mend, or its site has another hook"
                         : index_call ? "its site has another hook" : "served by another hook");
    // The listed byte at the differing address: the site's or the target's.
    const bool at_site = index_call || s.differs_at - s.site->addr24 < s.site->len;
    const uint8_t listed = at_site ? s.site->bytes[s.differs_at - s.site->addr24]
                                   : s.site->target_bytes[(s.differs_at - s.site->target24) & 3];
    char b[96];
    if (s.cart < 0)
        std::snprintf(b, sizeof b, "%s shows no ROM byte in this cartridge", address_text(s.differs_at).c_str());
    else
        std::snprintf(b, sizeof b, "%s is $%02X in this cartridge, $%02X in the listing", address_text(s.differs_at).c_str(),
                      static_cast<unsigned>(s.cart), listed);
    return t + b + ": no hook for interpreted code";
}

void interp_host_calls_reset() {
    InterpHostCallState& g = g_interp_host_calls;
    for (uint32_t a : g.hooked) interp_remove_pre_opcode_hook(a);
    g.sites.clear();
    g.hooked.clear();
    if (g.mends) kit_mend_sites_clear();
    g.mends = false;
    if (g.index_calls) kit_index_call_sites_clear();
    g.index_calls = false;
}
