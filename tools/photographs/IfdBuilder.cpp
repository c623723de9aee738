/*
 * Builds one big-endian TIFF image file directory in memory and writes it out. The typed setters
 * encode each value as big-endian bytes and hand it to Put, which keeps at most one entry per tag.
 * Size and Write lay out the same entries, so Size gives the right offset for whatever follows
 * only once every entry has been added. Write sorts a copy by tag, then appends the twelve-byte
 * entries, the next-directory link and the out-of-line values, each padded to an even length.
 */
#include "IfdBuilder.h"

#include <algorithm>
#include <stdexcept>

namespace photographs {

namespace {

// TIFF field type codes, written into each entry's type field. Ascii, Short and the others are
// also method names, so the code qualifies them with TiffType::.
enum TiffType : std::uint16_t { Byte = 1, Ascii = 2, Short = 3, Long = 4, Rational = 5, Undefined = 7 };

// Rounds a byte count up to an even number, so each out-of-line value starts on a word boundary: 5
// gives 6, and 8 stays 8.
std::uint32_t Padded(std::size_t size)
{
    return static_cast<std::uint32_t>((size + 1u) & ~std::size_t{1});
}

}  // namespace

void AppendBigEndian16(std::vector<std::uint8_t>& out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

void AppendBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    AppendBigEndian16(out, static_cast<std::uint16_t>(value >> 16));
    AppendBigEndian16(out, static_cast<std::uint16_t>(value));
}

// Removes any earlier entry with the same tag, so the last call for a tag wins and the directory
// never holds duplicates.
void IfdBuilder::Put(std::uint16_t tag, std::uint16_t type, std::uint32_t count, std::vector<std::uint8_t> value)
{
    const auto same = [tag](const Entry& entry) { return entry.tag == tag; };
    std::erase_if(entries_, same);
    entries_.push_back({tag, type, count, std::move(value)});
}

// The count includes the terminating NUL: "abc" becomes 4 bytes with count 4, which still fits
// inline.
void IfdBuilder::Ascii(std::uint16_t tag, const std::string& text)
{
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    const auto count = static_cast<std::uint32_t>(bytes.size());
    Put(tag, TiffType::Ascii, count, std::move(bytes));
}

void IfdBuilder::Short(std::uint16_t tag, std::uint16_t value)
{
    std::vector<std::uint8_t> bytes;
    AppendBigEndian16(bytes, value);
    Put(tag, TiffType::Short, 1, std::move(bytes));
}

void IfdBuilder::Long(std::uint16_t tag, std::uint32_t value)
{
    std::vector<std::uint8_t> bytes;
    AppendBigEndian32(bytes, value);
    Put(tag, TiffType::Long, 1, std::move(bytes));
}

void IfdBuilder::Rational(std::uint16_t tag, std::uint32_t numerator, std::uint32_t denominator)
{
    std::vector<std::uint8_t> bytes;
    AppendBigEndian32(bytes, numerator);
    AppendBigEndian32(bytes, denominator);
    Put(tag, TiffType::Rational, 1, std::move(bytes));
}

// The count is in bytes, because each Undefined element is one byte.
void IfdBuilder::Undefined(std::uint16_t tag, const std::vector<std::uint8_t>& bytes)
{
    Put(tag, TiffType::Undefined, static_cast<std::uint32_t>(bytes.size()), bytes);
}

// Must match what Write appends: a two-byte entry count, twelve bytes per entry, a four-byte link,
// plus the padded values longer than four bytes. With three entries, one holding a 20-byte value,
// the size is 2 + 36 + 4 + 20 = 62.
std::uint32_t IfdBuilder::Size() const
{
    std::uint32_t size = 2u + 12u * static_cast<std::uint32_t>(entries_.size()) + 4u;
    for (const Entry& entry : entries_)
        if (entry.value.size() > 4u)
            size += Padded(entry.value.size());
    return size;
}

void IfdBuilder::Write(std::vector<std::uint8_t>& tiff, std::uint32_t nextIfd) const
{
    // Offsets count from the TIFF header, which starts the buffer.
    const auto offset = static_cast<std::uint32_t>(tiff.size());
    // The values block starts at this offset plus an even header size, so an even start keeps
    // every value offset even.
    if (offset % 2u != 0u)
        throw std::logic_error("TIFF directories must start on a word boundary");
    std::vector<Entry> sorted = entries_;
    std::sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) { return a.tag < b.tag; });
    // Values go right after the link field. For example, a directory at offset 8 with 3 entries
    // puts its first value at 8 + 2 + 36 + 4 = 50.
    std::uint32_t valueOffset = offset + 2u + 12u * static_cast<std::uint32_t>(sorted.size()) + 4u;
    std::vector<std::uint8_t> values;
    AppendBigEndian16(tiff, static_cast<std::uint16_t>(sorted.size()));
    for (const Entry& entry : sorted) {
        AppendBigEndian16(tiff, entry.tag);
        AppendBigEndian16(tiff, entry.type);
        AppendBigEndian32(tiff, entry.count);
        if (entry.value.size() <= 4u) {
            // Short values sit left-justified in the four-byte field.
            std::vector<std::uint8_t> field = entry.value;
            field.resize(4u, 0u);
            tiff.insert(tiff.end(), field.begin(), field.end());
        } else {
            AppendBigEndian32(tiff, valueOffset);
            values.insert(values.end(), entry.value.begin(), entry.value.end());
            // This pad byte matches Padded, so valueOffset stays equal to each value's real
            // position in the buffer.
            if (entry.value.size() % 2u != 0u)
                values.push_back(0u);
            valueOffset += Padded(entry.value.size());
        }
    }
    AppendBigEndian32(tiff, nextIfd);
    tiff.insert(tiff.end(), values.begin(), values.end());
}

}  // namespace photographs
