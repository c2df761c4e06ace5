// The music-pack chooser: a folder of tracks or an archive to import; the
// choice is remembered in Paths/MSU1 and used at the next start.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/host_session.h"
#include "music/msu1_pack.h"
#include "music/music_pack_import.h"
#include "settings/run_folder.h"
#include "settings/settings_file.h"
#include "ui/pickers.h"

namespace {

// What the next start plays instead of what the words before say.
std::string next_start_instead(const char* pack_named) {
    if (!pack_named || !pack_named[0]) return "";
    return std::string("; while QVR1_MSU1_PACK is set, the next start plays its pack instead: ") + pack_named;
}

// text followed by what the next start plays instead, the pack's place in
// names (when it is named).
std::string with_next_start(std::string text, const char* pack_named, TextNames* names) {
    if (names) names->count = 0;
    const std::string instead = next_start_instead(pack_named);
    if (instead.empty()) return text;
    text += instead;
    const size_t n = std::strlen(pack_named);
    text_names_add(names, text.size() - n, n, 0);
    return text;
}

} // namespace

std::string music_pack_installed_text(bool disabled, const char* pack_named, TextNames* names) {
    const std::string text = "music pack installed; restart QVR1Recomp to apply";
    if (disabled) {
        if (names) names->count = 0;
        return text + "; while QVR1_MSU1_DISABLE is set, the next start plays no music pack";
    }
    return with_next_start(text, pack_named, names);
}

std::string music_pack_disabled_text(bool disabled, const char* pack_named, TextNames* names) {
    const std::string text = "replacement music disabled after restart";
    if (disabled) {
        if (names) names->count = 0;
        return text;
    }
    return with_next_start(text, pack_named, names);
}

char* music_pack_choose() {
    int answer = ui_question_box("Choose MSU-1 music pack",
                                 "Choose an extracted folder?\n\nYes: folder\nNo: .msu1 or .zip archive");
    if (answer == kQuestionNo) {
        // Filter pairs, double-NUL terminated.
        static const char kFilter[] = "MSU-1 pack\0*.msu1;*.zip\0";
        char* archive = open_file_dialog("Choose MSU-1 archive", kFilter);
        if (!archive) return nullptr;
        std::vector<char> message(kMusicImportMessageBytes, '\0');
        TextNames message_names = {};
        char* folder = music_pack_import_archive(archive, run_folder().dir.c_str(), message.data(), message.size(),
                                                 &message_names);
        free(archive);
        if (!folder) {
            // The message names the packs folder, a track and what a link
            // leads to at its places: the box cuts them, not the reason.
            const HostBoxText box = host_box_named_message(message.data(), &message_names);
            host_error_box_text("Music pack", &box, 0);
            return nullptr;
        }
        // The pack is chosen when windows.ini holds it or will (the file
        // refused it for now: said as any refused save is); one the file
        // cannot hold is not, its folder stays under music-packs, and the
        // box names it. The refusal's words whole: the settings file's path,
        // what its writer says of it (which can name it and what a link
        // names) and the words around them.
        std::vector<char> why(kMsu1PathMax + sizeof(FileWriter::message) + 1024, '\0');
        TextNames why_names = {};
        const IniWrite kept = ini_write_path("MSU1", folder, why.data(), why.size(), &why_names);
        if (kept == IniWrite::kPending) settings_notice_refusal(why.data(), &why_names);
        if (kept == IniWrite::kRefused) {
            HostBoxText box = host_box_own("The archive was extracted to ");
            host_box_add_name(&box, folder);
            host_box_add_text(&box, ", which is kept, but it is not chosen as the music pack: ");
            // The refusal's names below the folder's (rank 0).
            host_box_add_named(&box, why.data(), &why_names, -kTextRankStep);
            host_error_box_text("Music pack", &box, 0);
            free(folder);
            return nullptr;
        }
        return folder;
    }
    if (answer != kQuestionYes) return nullptr;
    char* chosen = picker_choose_folder("Choose extracted MSU-1 folder containing track-N.pcm");
    if (!chosen) return nullptr;
    size_t len = strlen(chosen);
    if (len == 0 || len >= (size_t)kMsu1PathMax) {
        free(chosen);
        return nullptr;
    }
    char* folder = static_cast<char*>(malloc(kMsu1PathMax));
    if (folder) memcpy(folder, chosen, len + 1);
    free(chosen);
    if (!folder) return nullptr;
    // A folder windows.ini cannot hold is not chosen; one it refused for now
    // is, till a later save stores it. Either refusal is said as any
    // refused save is.
    if (ini_write_path("MSU1", folder) == IniWrite::kRefused) {
        free(folder);
        return nullptr;
    }
    return folder;
}
