#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "common/core/bytes.h"

// The animation map: for every object code 0..255 the images it shows (home image, eight
// actions of eight frames, editor image), a start frame, and per action a link, loop count
// and speed. Stored in a .bam file beside its image library.
namespace anim {

constexpr int kSlotCount = 66;  // 0 home, 8*(a-1)+f frames, 65 editor image
constexpr int kHomeSlot = 0;
constexpr int kEditorSlot = 65;
constexpr int kActionCount = 8;
constexpr int kFrameCount = 8;
constexpr int kRecordCount = 256;
constexpr int kLastObjectCode = 255;
constexpr std::size_t kHeaderSize = 446;
constexpr std::size_t kRecordSize = 168;
constexpr int kDescriptionLines = 10;
constexpr std::size_t kDescriptionLength = 40;
constexpr std::size_t kAuthorLength = 10;

// Captions of the eight action columns.
extern const std::array<const char*, kActionCount> kActionNames;

constexpr int frameSlot(int action, int frame) { return 8 * (action - 1) + frame; }

struct AnimationMapHeader {
    std::uint8_t version = 0;
    std::uint8_t reserved = 0;  // kept as the last load read it
    std::uint16_t storedLastObjectCode = 0;
    std::array<std::string, kDescriptionLines> description;  // bytes of the 8-bit code page
    std::string author;
    std::array<std::uint8_t, 21> reservedTail{};  // kept as the last load read it
    bool operator==(const AnimationMapHeader&) const = default;
};

struct ObjectAnimation {
    std::array<std::int32_t, kSlotCount> imageSlots{};
    std::int32_t startFrame = 0;
    std::array<std::uint8_t, kActionCount> link{};
    std::array<std::uint8_t, kActionCount> loopCount{};
    std::array<std::uint8_t, kActionCount> speed{};
    bool operator==(const ObjectAnimation&) const = default;
};

struct AnimationMap {
    AnimationMapHeader header;
    std::array<ObjectAnimation, kRecordCount> records{};
};

// The single values of a record the page edits one at a time. `index` is the slot (0..65)
// for Slot, the action (1..8) for Link, LoopCount and Speed, and unused for StartFrame.
enum class RecordField { Slot, StartFrame, Link, LoopCount, Speed };
std::int32_t recordValue(const ObjectAnimation& record, RecordField field, int index);
// Link, loop count and speed keep the value's low 8 bits, as the record holds bytes.
void setRecordValue(ObjectAnimation& record, RecordField field, int index, std::int32_t value);

// The 446-byte header at the reader's position.
AnimationMapHeader readBamHeader(kit::ByteReader& reader);
// How many records past 0 a load reads: min(lastObjectCode, stored), at least 240.
int recordsToRead(int lastObjectCode, int storedLastObjectCode);
// Reads records 0..last in file order into the map. A record is replaced only once it is
// read whole, so a short file leaves the records from the missing one on as they were;
// the read error is then thrown.
void readBamRecords(kit::ByteReader& reader, AnimationMap& map, int last);

// Header (stored last object code := lastObjectCode; texts cut to their fields) and
// records 0..lastObjectCode. Reserved bytes of the header are written as held; those of
// the records as 0. Image numbers and the start frame are written as their low 16 bits.
kit::Bytes writeBam(const AnimationMap& map, int lastObjectCode = kLastObjectCode);

}  // namespace anim
