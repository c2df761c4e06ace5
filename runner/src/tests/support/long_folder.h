// Long names for tests of lines that name files: a folder whose full name
// has an exact length (up to the system's 4,095 bytes), made of nested
// folders of up to 255-byte names, and a name of an exact length that need
// not exist. Both live under the caller's scratch folder (removed with it).
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <string>

// Makes the folders of a name under base of `length` bytes ("d" names,
// padded with 'd'); "" when one cannot be made. base itself when length is
// not longer than it.
inline std::string long_folder(const std::string& base, size_t length, char fill = 'd') {
    std::string path = base;
    while (path.size() < length) {
        const size_t room = length - path.size() - 1;  // after the '/'
        size_t n = room < 255 ? room : 255;
        if (room > 255 && room - 255 == 1) n = 254;  // leave room for a last "/x"
        if (n == 0) return "";
        path += "/" + std::string(n, fill);
        if (::mkdir(path.c_str(), 0777) != 0) return "";
    }
    return path;
}

// A name of `length` bytes (at least head's and tail's) made of head,
// folders of up to 200 letters and tail, none of them made.
inline std::string long_name(const std::string& head, size_t length, const std::string& tail, char fill = 'S') {
    std::string name = head;
    for (;;) {
        const size_t more = length > name.size() + tail.size() ? length - name.size() - tail.size() : 0;
        if (more == 0) break;
        if (more == 1) {
            name += fill;  // no room for a folder: the tail's name one letter longer
            break;
        }
        size_t n = more - 1 < 200 ? more - 1 : 200;
        if (more - 1 - n == 1) --n;  // leave no single byte over
        name += std::string(n, fill) + "/";
    }
    return name + tail;
}
