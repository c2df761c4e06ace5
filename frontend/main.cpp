// The program: installs the translated game's dispatch table and hands the
// process to the front end.
#include "app/host_session.h"
#include "game_table.h"
#include "runtime.h"

int main(int argc, char** argv) {
    runtime_set_dispatch_table(g_recomp_game_table, g_recomp_game_table_count);
    return host_main(argc, argv);
}
