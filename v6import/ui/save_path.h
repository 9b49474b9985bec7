#pragma once
#include <QString>

namespace v6import {

// "Save Bitmap" writes to one fixed place, with no dialog: the file below in the user's
// desktop folder, or in the home folder when there is no desktop folder.
constexpr const char* kSheetFileName = "Pello.bmp";

QString sheetSavePath();

}  // namespace v6import
