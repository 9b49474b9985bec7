// kitconv v6 GFX OUT.bmp [--aga]: the V6 sprite sheet of a graphics file, built and saved
// as v6import's "Construct Bitmap" then "Save Bitmap" do after "Open ECS" (or "Open AGA").
#include "common/core/error.h"
#include "kitconv/commands.h"
#include "v6import/core/v6_importer.h"

namespace {

constexpr const char* kSyntax = "v6 GFX OUT.bmp [--aga]";
constexpr const char* kUsage =
    "v6 GFX OUT.bmp [--aga]   build the sheet of a V6 graphics file (ECS, or AGA) and save it";

int runV6(const std::vector<std::string>& args) {
    std::vector<std::string> files;
    bool aga = false;
    for (const std::string& a : args) {
        if (a == "--aga") aga = true;
        else if (!a.empty() && a[0] == '-') throw kit::Error("kitconv v6: unknown option " + a);
        else files.push_back(a);
    }
    if (files.size() != 2) throw kit::Error(std::string("usage: kitconv ") + kSyntax);

    v6import::V6Importer importer;
    importer.agaChosen = aga;
    importer.openGraphics(files[0]);
    importer.constructSheet();
    importer.saveSheet(files[1]);
    return 0;
}

const kitconv::Registrar registerV6({"v6", kUsage, runV6});

}  // namespace
