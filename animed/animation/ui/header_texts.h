#pragma once
#include <QString>
#include <string>

#include "animed/animation/core/animation_map.h"

// Texts in the map are bytes of an 8-bit code page; Latin-1 here.
QString textFromBytes(const std::string& bytes);
std::string bytesFromText(const QString& text);

namespace anim {

// The description panel's fields: the map header as Save will write it.
enum class PanelField { Author, Version, Description };

// The header as Save writes it from the panel's texts: author cut to 10 characters, the
// version's low 8 bits, description lines 1..10 cut to 40 characters (empty past the text's
// last line).
void headerFromTexts(AnimationMapHeader& header, const QString& author, int version, const QString& description);
// The description as the panel shows a header's lines: the 10 lines, one to a line.
QString descriptionText(const AnimationMapHeader& header);

}  // namespace anim
