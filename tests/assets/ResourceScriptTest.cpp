// The Windows resource script assets/Tamsidor.rc, compiled with the MinGW
// resource compiler and read back: the icon group and the version record.
// Also the Linux desktop entry, which must use the script's names.

#include "ResourceFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>

namespace assettests {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Both paths come from build-time macros; an empty compiler path makes every fixture test skip.
const std::string AssetsFolder = TAMSIDOR_ASSETS_DIR;
const std::string ResourceCompiler = TAMSIDOR_WINDRES;

// Windows' ordinal resource types, compared with Resource::type.
constexpr int IconType = 3;        // RT_ICON
constexpr int IconGroupType = 14;  // RT_GROUP_ICON
constexpr int VersionType = 16;    // RT_VERSION

// Reads the whole file in binary mode; a missing file fails the calling test and yields an empty
// string.
std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ResourceScriptTest : public testing::Test {
protected:
    // Compiles the script once for the whole suite; resources_ is allocated first so OfType still
    // works when compilation is skipped or fails.
    static void SetUpTestSuite()
    {
        resources_ = new std::vector<Resource>();
        if (ResourceCompiler.empty())
            return;
        // The process id keeps concurrent runs from writing the same output file.
        const std::string output = testing::TempDir() + "tamsidor-" + std::to_string(getpid()) + ".res";
        // Paths are single-quoted for the shell; gcc runs as a C preprocessor with RC_INVOKED
        // defined, as resource headers expect from a resource compiler.
        const std::string command = "'" + ResourceCompiler +
                                    "' --preprocessor=gcc --preprocessor-arg=-E --preprocessor-arg=-xc"
                                    " --preprocessor-arg=-DRC_INVOKED --include-dir '" + AssetsFolder + "' '" +
                                    AssetsFolder + "/Tamsidor.rc' -O res -o '" + output + "'";
        // Any non-zero status counts as a rejected script.
        compiled_ = std::system(command.c_str()) == 0;
        if (!compiled_)
            return;
        const std::string bytes = ReadText(output);
        // The temporary file is removed once its bytes are in memory.
        std::remove(output.c_str());
        *resources_ = ReadResourceFile({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    }

    static void TearDownTestSuite()
    {
        delete resources_;
        resources_ = nullptr;
    }

    // Runs before each test: skips when no compiler is configured, otherwise fails every test if
    // the suite's compile did.
    void SetUp() override
    {
        if (ResourceCompiler.empty())
            GTEST_SKIP() << "x86_64-w64-mingw32-windres is not installed";
        ASSERT_TRUE(compiled_) << "the resource compiler rejected Tamsidor.rc";
    }

    // Pointers into resources_, valid until TearDownTestSuite deletes it.
    static std::vector<const Resource*> OfType(int type)
    {
        std::vector<const Resource*> found;
        for (const Resource& resource : *resources_)
            if (resource.type == type)
                found.push_back(&resource);
        return found;
    }

    // Throws rather than asserting, since it returns a value; the test then fails on the uncaught
    // exception.
    static VersionNode Version()
    {
        const auto versions = OfType(VersionType);
        if (versions.size() != 1)
            throw std::runtime_error("expected one version resource");
        return ReadVersionInfo(versions[0]->data);
    }

    static std::vector<Resource>* resources_;
    static bool compiled_;
};

std::vector<Resource>* ResourceScriptTest::resources_ = nullptr;
bool ResourceScriptTest::compiled_ = false;

// Uses at(), so an out-of-range read throws instead of running off the vector.
unsigned Little16(const Bytes& bytes, std::size_t at)
{
    return static_cast<unsigned>(bytes.at(at) | bytes.at(at + 1) << 8);
}

unsigned Little32(const Bytes& bytes, std::size_t at)
{
    return Little16(bytes, at) | Little16(bytes, at + 2) << 16;
}

TEST_F(ResourceScriptTest, IconGroupHoldsTheThreeImagesInOrder)
{
    const auto groups = OfType(IconGroupType);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0]->name, 1);
    EXPECT_EQ(groups[0]->language, 0u) << "language neutral";
    const Bytes& group = groups[0]->data;
    // A group entry is 14 bytes, not the 16 of an .ico directory: its last two bytes hold the icon
    // resource's ordinal in place of a file offset.
    ASSERT_EQ(group.size(), 6u + 3u * 14u);
    EXPECT_EQ(Little16(group, 0), 0u);
    EXPECT_EQ(Little16(group, 2), 1u);
    ASSERT_EQ(Little16(group, 4), 3u);

    // Icon resources by ordinal, so each group entry can find its bitmap.
    std::map<int, const Resource*> images;
    for (const Resource* image : OfType(IconType))
        images[image->name] = image;
    ASSERT_EQ(images.size(), 3u);
    struct Expected {
        unsigned size, colours, bitCount, bytes;
    };
    const Expected expected[] = {{32, 2, 1, 304}, {32, 16, 4, 744}, {16, 16, 4, 296}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::size_t entry = 6 + 14 * i;
        EXPECT_EQ(group[entry], expected[i].size);
        EXPECT_EQ(group[entry + 1], expected[i].size);
        EXPECT_EQ(group[entry + 2], expected[i].colours);
        EXPECT_EQ(Little16(group, entry + 4), 1u);
        EXPECT_EQ(Little16(group, entry + 6), expected[i].bitCount);
        EXPECT_EQ(Little32(group, entry + 8), expected[i].bytes);
        // Worked: entry i starts at 6 + 14i and its ordinal sits at +12.
        const auto id = static_cast<int>(Little16(group, entry + 12));
        ASSERT_TRUE(images.contains(id));
        const Resource& image = *images.at(id);
        EXPECT_EQ(image.language, 0u);
        // The resource holds the same bitmap as the .ico image, header first.
        ASSERT_EQ(image.data.size(), expected[i].bytes);
        EXPECT_EQ(Little32(image.data, 0), 40u);
        EXPECT_EQ(Little32(image.data, 4), expected[i].size);
        EXPECT_EQ(Little16(image.data, 14), expected[i].bitCount);
    }
}

TEST_F(ResourceScriptTest, VersionRecordIsUsEnglishWithFixedFields)
{
    const auto versions = OfType(VersionType);
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(versions[0]->name, 1);
    // 0x0409 is 1 << 10 | 9: primary language 9 with sublanguage 1.
    EXPECT_EQ(versions[0]->language, 0x0409u) << "LANGUAGE 9, 1";
    const VersionNode root = Version();
    EXPECT_EQ(root.key, u"VS_VERSION_INFO");
    // The fixed part is 13 DWORDs, 52 bytes.
    ASSERT_EQ(root.value.size(), 52u) << "VS_FIXEDFILEINFO";
    // Versions pack major << 16 | minor, then build << 16 | revision, so 1,0,0,0 reads as
    // 0x00010000 and 0.
    const unsigned expected[] = {
        0xFEEF04BDu,  // signature
        0x00010000u,  // structure version
        0x00010000u, 0x00000000u,  // FILEVERSION 1,0,0,0
        0x00010000u, 0x00000000u,  // PRODUCTVERSION 1,0,0,0
        0u,           // FILEFLAGSMASK
        0u,           // FILEFLAGS
        4u,           // FILEOS: 32-bit Windows
        1u,           // FILETYPE: application
        0u,           // FILESUBTYPE
        0u, 0u,       // file date
    };
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(Little32(root.value, 4 * i), expected[i]) << "field " << i;
}

TEST_F(ResourceScriptTest, VersionStringsAreExactlyTheseInThisOrder)
{
    const VersionNode root = Version();
    const VersionNode& strings = root.Child(u"StringFileInfo");
    // One string table, keyed by language and code page as eight hex digits: 0409 and 04B0, which
    // is 1200.
    ASSERT_EQ(strings.children.size(), 1u);
    const VersionNode& table = strings.children[0];
    EXPECT_EQ(table.key, u"040904B0");
    const std::pair<std::u16string, std::u16string> expected[] = {
        {u"CompanyName", u" Virelund"},      {u"ProductName", u"Quorvel"},
        {u"FileVersion", u"1.00"},           {u"ProductVersion", u"1.00"},
        {u"InternalName", u"Tamsidor"},      {u"OriginalFilename", u"Tamsidor.exe"},
    };
    // Same count and order, so an added, missing or moved string fails.
    ASSERT_EQ(table.children.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_TRUE(table.children[i].key == expected[i].first) << "string " << i;
        // Text drops the value's trailing NULs before comparing.
        EXPECT_TRUE(table.children[i].Text() == expected[i].second) << "string " << i;
        EXPECT_EQ(table.children[i].type, 1u);
    }
}

TEST_F(ResourceScriptTest, TranslationIsUsEnglishInUnicode)
{
    const VersionNode root = Version();
    const VersionNode& translation = root.Child(u"VarFileInfo").Child(u"Translation");
    EXPECT_EQ(translation.value, (Bytes{0x09, 0x04, 0xB0, 0x04}));  // 0x0409, 1200
}

// The value of `key` in the [Desktop Entry] group of a desktop file.
std::map<std::string, std::string> DesktopEntry(const std::string& text)
{
    std::map<std::string, std::string> entries;
    std::istringstream lines(text);
    std::string line;
    bool inGroup = false;
    // A group header switches collection on or off, so keys of later groups are ignored; lines
    // without '=' are skipped.
    while (std::getline(lines, line)) {
        if (!line.empty() && line[0] == '[')
            inGroup = line == "[Desktop Entry]";
        else if (inGroup && line.find('=') != std::string::npos)
            entries[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
    }
    return entries;
}

// The text of VALUE "key", "text" in the resource script.
std::string ScriptValue(const std::string& script, const std::string& key)
{
    // Matches only this exact spacing; an absent key gives an empty string.
    const std::string opening = "VALUE \"" + key + "\", \"";
    const auto at = script.find(opening);
    if (at == std::string::npos)
        return {};
    const auto start = at + opening.size();
    // The text runs up to the next double quote.
    return script.substr(start, script.find('"', start) - start);
}

TEST(DesktopEntryTest, UsesTheProductNameOfTheResourceScript)
{
    const std::string script = ReadText(AssetsFolder + "/Tamsidor.rc");
    const auto entry = DesktopEntry(ReadText(AssetsFolder + "/tamsidor.desktop"));
    // The script must carry the expected product name before the entry is compared with it.
    EXPECT_EQ(ScriptValue(script, "ProductName"), "Quorvel");
    EXPECT_EQ(entry.count("Name"), 1u);
    // The conditionals keep a missing key from throwing in at(); the count check above reports it
    // instead.
    EXPECT_EQ(entry.count("Name") == 1 ? entry.at("Name") : "", ScriptValue(script, "ProductName"));
    EXPECT_EQ(entry.count("Type") == 1 ? entry.at("Type") : "", "Application");
    EXPECT_EQ(entry.count("Exec") == 1 ? entry.at("Exec") : "", "tamsidor");
    EXPECT_EQ(entry.count("Icon") == 1 ? entry.at("Icon") : "", "tamsidor");
}

}  // namespace
}  // namespace assettests
