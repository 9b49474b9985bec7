// boulderoid_seeds DIR: writes Boulderoid level files made by our own code as seeds for the
// Boulderoid import's fuzz target.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Builds the text of one level, ending every line, the last included, with eol. Width and height
// are written as given and never compared with the map, so a caller can make them disagree.
std::string level(const std::string& eol, bool header, int width, int height, const std::vector<std::string>& map) {
    std::vector<std::string> lines;
    if (header) lines.push_back("# Boulderoid level");
    lines.push_back("# seed");
    lines.push_back("Name=seed");
    lines.push_back("Width=" + std::to_string(width));
    lines.push_back("Height=" + std::to_string(height));
    lines.push_back("[map]");
    lines.insert(lines.end(), map.begin(), map.end());
    for (const char* l :
         {"[end]", "", "Time=150", "Diamond=12", "DiaScor=5", "TimeSc=2", "Magic=0", "Amoebas=100", "", "", ""})
        lines.push_back(l);
    std::string out;
    for (const std::string& l : lines) out += l + eol;
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: boulderoid_seeds DIR\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    const std::vector<std::string> small = {"WWWWW", "W.Pd1", "WrmaW", "WWWWW"};
    std::vector<std::string> big(40, std::string(70, 'd'));
    big[3][5] = 'P';
    // The small level comes with each of three line endings, once without its header line. The
    // large one declares a width of 100 over rows of 70 characters, and the last declares negative
    // sizes and has no map rows.
    const struct {
        const char* name;
        std::string text;
    } seeds[] = {
        {"small_crlf.map", level("\r\n", true, 5, 4, small)}, {"small_lf.map", level("\n", false, 5, 4, small)},
        {"small_cr.map", level("\r", true, 5, 4, small)},     {"too_large.map", level("\n", true, 100, 40, big)},
        {"negative.map", level("\n", true, -3, -1, {})},
    };
    for (const auto& s : seeds) {
        // Binary mode keeps the line endings exactly as built; text mode could turn "\n" into
        // "\r\n" on some platforms.
        std::ofstream out(dir / s.name, std::ios::binary);
        out << s.text;
        if (!out) {
            std::cerr << "cannot write " << (dir / s.name).string() << "\n";
            return 1;
        }
    }
    return 0;
}
