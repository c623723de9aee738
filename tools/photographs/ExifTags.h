#pragma once

// The numbers of the TIFF and Exif tags that the photographs' Exif record
// carries, as the Exif standard assigns them. The writer and the tests that
// read the record back both name tags by these.

#include <cstdint>

namespace exiftag {
constexpr std::uint16_t Compression = 0x0103;
constexpr std::uint16_t Make = 0x010F;
constexpr std::uint16_t Model = 0x0110;
constexpr std::uint16_t Orientation = 0x0112;
constexpr std::uint16_t XResolution = 0x011A;
constexpr std::uint16_t YResolution = 0x011B;
constexpr std::uint16_t ResolutionUnit = 0x0128;
constexpr std::uint16_t DateTime = 0x0132;
constexpr std::uint16_t JpegInterchangeFormat = 0x0201;
constexpr std::uint16_t JpegInterchangeFormatLength = 0x0202;
constexpr std::uint16_t YCbCrPositioning = 0x0213;
constexpr std::uint16_t ExposureTime = 0x829A;
constexpr std::uint16_t FNumber = 0x829D;
constexpr std::uint16_t ExifIfdPointer = 0x8769;
constexpr std::uint16_t ExifVersion = 0x9000;
constexpr std::uint16_t DateTimeOriginal = 0x9003;
constexpr std::uint16_t DateTimeDigitized = 0x9004;
constexpr std::uint16_t ComponentsConfiguration = 0x9101;
constexpr std::uint16_t MeteringMode = 0x9207;
constexpr std::uint16_t Flash = 0x9209;
constexpr std::uint16_t FocalLength = 0x920A;
constexpr std::uint16_t ColorSpace = 0xA001;
constexpr std::uint16_t PixelXDimension = 0xA002;
constexpr std::uint16_t PixelYDimension = 0xA003;
constexpr std::uint16_t WhiteBalance = 0xA403;
constexpr std::uint16_t DigitalZoomRatio = 0xA404;
}  // namespace exiftag
