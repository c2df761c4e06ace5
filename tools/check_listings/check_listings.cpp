// Prints the routines that would run interpreted with a cartridge image: the
// written routines whose listed bytes differ from the image, one line each as
// the program's log gives them, and the program's summary line.
//
//   qvr1_check_listings [--host-sites] IMAGE
//
// With --host-sites it then lists every host-call site the listings name
// (the annotations "host NAME" and "host_value NAME"), as the load does: a
// pre-opcode hook for interpreted code, where the bytes there differ, or no
// site hook (a call that the host hooks by itself, as the back-step and
// column count, or that works translated only), and a count.
// The image is read and admitted as the program admits it (a copier header
// dropped, the supported digest or the one QVR1_ALLOW_ROM_SHA256 names) and
// mapped by the console's own cartridge loader.
// Exit status (the host-call sites do not change it): 0 when no routine differs, 1 when the list is not empty, 2
// when the image cannot be read, is not admitted or does not load.
#include "game_table.h"
#include "cart_listing_check.h"
#include "interp_host_calls.h"
#include "listing_image.h"
#include "rom_identity.h"
#include "snes/system/console.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
    const bool host_sites = argc == 3 && std::strcmp(argv[1], "--host-sites") == 0;
    if (argc != 2 && !host_sites) {
        std::fprintf(stderr, "usage: qvr1_check_listings [--host-sites] IMAGE\n");
        return 2;
    }
    const char* path = argv[argc - 1];
    char error[256] = "";
    size_t length = 0;
    uint8_t* image = rom_load_verified(path, &length, error, sizeof error);
    if (!image) {
        std::fprintf(stderr, "qvr1_check_listings: %s: %s\n", path, error);
        return 2;
    }
    std::vector<uint8_t> wram(0x20000);
    ConsoleState* console = console_create(wram.data());
    const bool loaded = console && console_load_rom(console, image, static_cast<uint32_t>(length));
    std::free(image);
    if (!loaded) {
        std::fprintf(stderr, "qvr1_check_listings: %s: the console does not load the image\n", path);
        if (console) console_free(console);
        return 2;
    }
    const ListingGame game{g_listing_chunks, g_listing_chunk_count, g_recomp_game_table, g_recomp_game_labels,
                           g_recomp_game_table_count};
    const std::vector<ListingMismatch> off = listing_check_compare(game, console->cart);
    std::vector<InterpHostSite> looked;
    if (host_sites) looked = interp_host_calls_at_load(console->cart, g_listing_host_sites, g_listing_host_site_count);
    interp_host_calls_reset();
    console_free(console);
    for (const ListingMismatch& m : off) std::printf("%s\n", listing_mismatch_text(m).c_str());
    if (!off.empty()) std::printf("%s\n", listing_check_summary(off.size()).c_str());
    if (host_sites) {
        uint32_t hooked = 0;
        for (uint32_t i = 0; i < g_listing_host_site_count; ++i) {
            const ListingHostSite& s = g_listing_host_sites[i];
            const InterpHostSite* r = nullptr;
            for (const InterpHostSite& l : looked)
                if (l.site == &s) r = &l;
            const char* form = s.kind == 'h'   ? "hook"
                               : s.kind == 'm' ? "mend"
                               : s.kind == 'i' ? "call by index"
                               : s.kind == 'a' ? "value of A"
                               : s.kind == 'c' ? "combine"
                                               : "value";
            if (r) {
                hooked += r->registered || (!r->differs_at && !r->translated_only) ? 1 : 0; // its own hook or the host's
                std::printf("%s (%s)\n", interp_host_site_text(*r).c_str(), form);
            } else {
                InterpHostSite t{&s, false, 0, 0, false};
                std::string text = interp_host_site_text(t);
                text = text.substr(0, text.rfind(": ") + 2) + "no site hook (the host's own hook, or translated only)";
                std::printf("%s (%s)\n", text.c_str(), form);
            }
        }
        std::printf("%u of %u host-call sites hooked for interpreted code\n", hooked, g_listing_host_site_count);
    }
    return off.empty() ? 0 : 1;
}
