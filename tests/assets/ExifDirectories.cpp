/*
 * Finds the TIFF structure inside a JPEG file's Exif APP1 segment and reads its directories. Read
 * follows IFD0, then the Exif directory named by IFD0's pointer tag, then IFD1 through IFD0's
 * next-directory offset. ThumbnailFile then slices the embedded thumbnail JPEG using IFD1's offset
 * and length tags, all resolved through the same reader.
 */
#include "ExifDirectories.h"

#include "JpegLayout.h"

#include <algorithm>
#include <stdexcept>

namespace assettests {

namespace {

std::span<const std::uint8_t> TiffOfExifSegment(std::span<const std::uint8_t> jpegFile)
{
    // First gives an empty span when there is no APP1, and the size check then rejects that. Only
    // the first APP1 segment is examined.
    const std::span<const std::uint8_t> app1 = ReadJpegLayout(jpegFile).First(marker::App1);
    constexpr std::uint8_t identifier[] = {'E', 'x', 'i', 'f', 0, 0};
    if (app1.size() < sizeof identifier || !std::equal(std::begin(identifier), std::end(identifier), app1.begin()))
        throw std::runtime_error("no Exif APP1 segment");
    return app1.subspan(sizeof identifier);
}

}  // namespace

ExifDirectories ExifDirectories::Read(std::span<const std::uint8_t> jpegFile)
{
    // The reader is built first, because the three directories are read through it.
    ExifDirectories directories{TiffReader(TiffOfExifSegment(jpegFile)), {}, {}, {}};
    const TiffReader& reader = directories.reader;
    std::uint32_t next = 0;
    directories.primary = reader.Directory(reader.firstDirectory(), &next);
    const auto pointer = directories.primary.find(exiftag::ExifIfdPointer);
    if (pointer == directories.primary.end())
        throw std::runtime_error("IFD0 has no Exif directory pointer");
    directories.exif = reader.Directory(reader.Unsigned(pointer->second));
    // A zero next-directory offset is taken as no IFD1, which leaves `thumbnail` empty.
    if (next != 0)
        directories.thumbnail = reader.Directory(next);
    return directories;
}

std::span<const std::uint8_t> ExifDirectories::ThumbnailFile() const
{
    const auto offset = thumbnail.find(exiftag::JpegInterchangeFormat);
    const auto length = thumbnail.find(exiftag::JpegInterchangeFormatLength);
    // An empty thumbnail map, as when there is no IFD1, also ends up here.
    if (offset == thumbnail.end() || length == thumbnail.end())
        throw std::runtime_error("IFD1 points to no thumbnail");
    return reader.Slice(reader.Unsigned(offset->second), reader.Unsigned(length->second));
}

}  // namespace assettests
