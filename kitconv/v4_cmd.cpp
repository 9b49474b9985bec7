// kitconv v4 OBJ OUT.bmp: the V4 object file's sheet, built and saved as the importer's
// "Contruct bitmap" and "Save bitmap" do.
#include "common/core/error.h"
#include "kitconv/commands.h"
#include "v4import/core/object_file.h"
#include "v4import/core/sheet.h"

namespace {

int runV4(const std::vector<std::string>& args) {
    if (args.size() != 2) throw kit::Error("usage: kitconv v4 OBJ OUT.bmp");
    v4::ObjectStore objects;
    objects.loadFile(args[0]);
    v4::saveSheet(v4::buildSheet(objects), args[1]);
    return 0;
}

const kitconv::Registrar registerV4(
    {"v4", "v4 OBJ OUT.bmp        build the V4 object file's 320 x 640 sprite sheet and save it", runV4});

}  // namespace
