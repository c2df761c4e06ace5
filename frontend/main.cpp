// The program: installs the translated game's dispatch table, registers its
// listing image for the load-time check against the cartridge and hands the
// process to the front end.
#include "app/host_session.h"
#include "cart_listing_check.h"
#include "game_table.h"
#include "listing_image.h"
#include "runtime.h"

int main(int argc, char** argv) {
    runtime_set_dispatch_table(g_recomp_game_table, g_recomp_game_table_count);
    static const ListingGame game{g_listing_chunks,       g_listing_chunk_count,      g_recomp_game_table,
                                  g_recomp_game_labels,   g_recomp_game_table_count,  g_listing_host_sites,
                                  g_listing_host_site_count};
    listing_check_set_game(&game);
    return host_main(argc, argv);
}
