/*
 * Converts animation maps between their file bytes and AnimationMap, and reads or changes single
 * values of a record. A load runs in file order on one ByteReader: readBamHeader first, then
 * readBamRecords up to the code that recordsToRead works out from the header's stored last object
 * code. writeBam lays down the same fields in the same order, so a layout change on one side needs
 * the same change on the other and in kHeaderSize or kRecordSize.
 */
#include "animed/animation/core/animation_map.h"

#include <algorithm>

namespace anim {

const std::array<const char*, kActionCount> kActionNames = {"Move Left",  "Move Up", "Move Right", "Move Down",
                                                            "Dissappear", "None",    "Appear",     "None"};

namespace {

// A length byte is followed by a block of fixed size. The whole block is taken even for a short
// text, so that the reader ends at the next field. A length above capacity is cut: 200 in a
// 10-byte field gives 10 characters.
std::string readText(kit::ByteReader& r, std::size_t capacity) {
    const std::uint8_t len = r.u8("its header");
    auto bytes = r.view(capacity, "its header");
    const std::size_t n = std::min<std::size_t>(len, capacity);
    return std::string(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
}

// Mirror of readText: zeros fill the rest of the block, so the field takes capacity + 1 bytes
// whatever the text's length. A capacity must not exceed 255, or the length would not fit its
// byte.
void writeText(kit::ByteWriter& w, const std::string& text, std::size_t capacity) {
    const std::size_t n = std::min(text.size(), capacity);
    w.u8(static_cast<std::uint8_t>(n));
    w.write(reinterpret_cast<const std::uint8_t*>(text.data()), n);
    w.zeros(capacity - n);
}

}  // namespace

AnimationMapHeader readBamHeader(kit::ByteReader& r) {
    // The fields below add up to this size: 2 + 2 + 10 * 41 + 11 + 21 = 446.
    r.require(kHeaderSize, "its header");
    AnimationMapHeader h;
    h.version = r.u8();
    h.reserved = r.u8();
    h.storedLastObjectCode = r.u16le();
    for (auto& line : h.description) line = readText(r, kDescriptionLength);
    h.author = readText(r, kAuthorLength);
    r.read(h.reservedTail.data(), h.reservedTail.size());
    return h;
}

std::int32_t recordValue(const ObjectAnimation& rec, RecordField field, int index) {
    // For Slot and StartFrame the index need not be an action, so it is clamped to keep the
    // subscript valid: 65 gives 7, 0 gives 0. Slot uses the unclamped index, and at() throws when
    // that is out of range.
    const auto a = static_cast<std::size_t>(std::clamp(index, 1, kActionCount) - 1);
    switch (field) {
        case RecordField::Slot: return rec.imageSlots.at(static_cast<std::size_t>(index));
        case RecordField::StartFrame: return rec.startFrame;
        case RecordField::Link: return rec.link[a];
        case RecordField::LoopCount: return rec.loopCount[a];
        case RecordField::Speed: return rec.speed[a];
    }
    return 0;
}

void setRecordValue(ObjectAnimation& rec, RecordField field, int index, std::int32_t value) {
    const auto a = static_cast<std::size_t>(std::clamp(index, 1, kActionCount) - 1);
    const auto byte = static_cast<std::uint8_t>(value & 0xFF);
    switch (field) {
        case RecordField::Slot: rec.imageSlots.at(static_cast<std::size_t>(index)) = value; break;
        case RecordField::StartFrame: rec.startFrame = value; break;
        case RecordField::Link: rec.link[a] = byte; break;
        case RecordField::LoopCount: rec.loopCount[a] = byte; break;
        case RecordField::Speed: rec.speed[a] = byte; break;
    }
}

int recordsToRead(int lastObjectCode, int storedLastObjectCode) {
    int n = std::min(lastObjectCode, storedLastObjectCode);
    return std::max(n, 240);
}

void readBamRecords(kit::ByteReader& r, AnimationMap& map, int last) {
    // Keeps the subscript into records valid, since recordsToRead can exceed 255 when both its
    // arguments do.
    last = std::min(last, kRecordCount - 1);
    for (int c = 0; c <= last; ++c) {
        // 8 leading bytes and 8 actions of 16 + 4 bytes make the 168; the skipped bytes count
        // towards them.
        r.require(kRecordSize, ("record " + std::to_string(c)).c_str());
        ObjectAnimation rec;
        rec.imageSlots[kHomeSlot] = r.u16le();
        rec.imageSlots[kEditorSlot] = r.u16le();
        rec.startFrame = r.u16le();
        r.skip(2);
        for (int a = 1; a <= kActionCount; ++a) {
            for (int f = 1; f <= kFrameCount; ++f)
                rec.imageSlots[static_cast<std::size_t>(frameSlot(a, f))] = r.u16le();
            rec.link[static_cast<std::size_t>(a - 1)] = r.u8();
            rec.loopCount[static_cast<std::size_t>(a - 1)] = r.u8();
            rec.speed[static_cast<std::size_t>(a - 1)] = r.u8();
            r.skip(1);
        }
        map.records[static_cast<std::size_t>(c)] = rec;
    }
}

kit::Bytes writeBam(const AnimationMap& map, int lastObjectCode) {
    lastObjectCode = std::clamp(lastObjectCode, 0, kRecordCount - 1);
    kit::ByteWriter w(kHeaderSize + kRecordSize * static_cast<std::size_t>(lastObjectCode + 1));
    const AnimationMapHeader& h = map.header;
    w.u8(h.version);
    w.u8(h.reserved);
    // The argument goes out, not header.storedLastObjectCode, so the stored code agrees with the
    // records that follow.
    w.u16le(static_cast<std::uint16_t>(lastObjectCode));
    for (const auto& line : h.description) writeText(w, line, kDescriptionLength);
    writeText(w, h.author, kAuthorLength);
    w.write(h.reservedTail.data(), h.reservedTail.size());
    for (int c = 0; c <= lastObjectCode; ++c) {
        const ObjectAnimation& rec = map.records[static_cast<std::size_t>(c)];
        w.u16le(static_cast<std::uint16_t>(rec.imageSlots[kHomeSlot]));
        w.u16le(static_cast<std::uint16_t>(rec.imageSlots[kEditorSlot]));
        w.u16le(static_cast<std::uint16_t>(rec.startFrame));
        w.zeros(2);
        for (int a = 1; a <= kActionCount; ++a) {
            for (int f = 1; f <= kFrameCount; ++f)
                w.u16le(static_cast<std::uint16_t>(rec.imageSlots[static_cast<std::size_t>(frameSlot(a, f))]));
            w.u8(rec.link[static_cast<std::size_t>(a - 1)]);
            w.u8(rec.loopCount[static_cast<std::size_t>(a - 1)]);
            w.u8(rec.speed[static_cast<std::size_t>(a - 1)]);
            w.u8(0);
        }
    }
    return w.take();
}

}  // namespace anim
