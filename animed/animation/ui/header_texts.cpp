/*
 * Converts the map header between its stored Latin-1 bytes and the texts shown, cutting whatever
 * does not fit its fixed lengths.
 */
#include "animed/animation/ui/header_texts.h"

#include <QByteArray>
#include <QStringList>

QString textFromBytes(const std::string& bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string bytesFromText(const QString& text) {
    // Characters outside Latin-1 have no byte of their own and do not survive the conversion.
    const QByteArray b = text.toLatin1();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

namespace anim {

void headerFromTexts(AnimationMapHeader& header, const QString& author, int version, const QString& description) {
    header.author = bytesFromText(author.left(static_cast<qsizetype>(kAuthorLength)));
    // Only the low byte is kept: 300 becomes 44 and -1 becomes 255.
    header.version = static_cast<std::uint8_t>(version & 0xFF);
    const QStringList lines = description.split('\n');
    // Lines beyond kDescriptionLines are dropped, and missing ones are written as empty, so no old
    // line stays behind.
    for (int n = 0; n < kDescriptionLines; ++n) {
        const QString line = n < lines.size() ? lines[n] : QString();
        header.description[static_cast<std::size_t>(n)] =
            bytesFromText(line.left(static_cast<qsizetype>(kDescriptionLength)));
    }
}

QString descriptionText(const AnimationMapHeader& header) {
    QStringList lines;
    for (const auto& line : header.description) lines << textFromBytes(line);
    return lines.join('\n');
}

}  // namespace anim
