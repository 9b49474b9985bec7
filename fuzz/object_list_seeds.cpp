// Seeds of object_list_fuzz: the built-in list as a file, with both line ends.
#include "animed/levels/core/object_list.h"
#include "fuzz/fuzz_support.h"

int main(int argc, char** argv) {
    const auto dir = kitfuzz::seedDir(argc, argv);
    std::string crlf = "0 :Empty\r\n", lf = "0 :Empty\n";
    for (const auto& n : levels::builtinObjectNames()) {
        crlf += n + "\r\n";
        lf += n + "\n";
    }
    kitfuzz::writeSeed(dir, "crlf.txt", crlf);
    kitfuzz::writeSeed(dir, "lf.txt", lf.substr(0, lf.size() - 1));
    return 0;
}
