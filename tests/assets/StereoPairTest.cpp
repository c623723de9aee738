// The two photographs form a stereo pair: the same scene from two cameras
// side by side. Image1 is the left camera's shot, Image2 the right's.
// Block matching between them must find a horizontal shift that grows with
// nearness, and no vertical shift.

#include "Assets.h"

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>
#include <vector>

namespace assettests {
namespace {

struct GreyPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    int At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
};

GreyPicture DecodeGrey(std::span<const std::uint8_t> file)
{
    GreyPicture picture;
    tjhandle decoder = tjInitDecompress();
    int subsampling = 0;
    int colourspace = 0;
    auto* data = const_cast<unsigned char*>(file.data());
    EXPECT_EQ(tjDecompressHeader3(decoder, data, file.size(), &picture.width, &picture.height, &subsampling,
                                  &colourspace),
              0);
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
    EXPECT_EQ(tjDecompress2(decoder, data, file.size(), picture.pixels.data(), picture.width, 0, picture.height,
                            TJPF_GRAY, 0),
              0);
    tjDestroy(decoder);
    return picture;
}

// Where a block of the left shot is found in the right shot.
struct Match {
    int x = 0;
    int y = 0;
    int disparity = 0;  // left x minus right x
    int verticalOffset = 0;
};

constexpr int BlockSize = 24;
constexpr int GridStep = 64;
constexpr int MinDisparity = -12;
constexpr int MaxDisparity = 80;
constexpr int MaxVerticalOffset = 3;

class StereoPairTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        left_ = new GreyPicture(DecodeGrey(assets::Image1Photograph()));
        right_ = new GreyPicture(DecodeGrey(assets::Image2Photograph()));
        matches_ = new std::vector<Match>(MatchGrid(*left_, *right_));
    }

    static void TearDownTestSuite()
    {
        delete matches_;
        delete right_;
        delete left_;
        matches_ = nullptr;
        right_ = left_ = nullptr;
    }

    static long Difference(const GreyPicture& a, int ax, int ay, const GreyPicture& b, int bx, int by)
    {
        long sum = 0;
        for (int y = 0; y < BlockSize; ++y)
            for (int x = 0; x < BlockSize; ++x)
                sum += std::abs(a.At(ax + x, ay + y) - b.At(bx + x, by + y));
        return sum;
    }

    // Whether the block has texture in every direction: the smaller
    // eigenvalue of its gradient structure tensor, per pixel, is large. A
    // block with only vertical stripes (or a single slanted edge) cannot
    // tell a vertical (or sliding) offset apart, so it proves nothing.
    static bool Textured(const GreyPicture& picture, int x0, int y0)
    {
        double xx = 0.0;
        double yy = 0.0;
        double xy = 0.0;
        for (int y = y0; y < y0 + BlockSize; ++y)
            for (int x = x0; x < x0 + BlockSize; ++x) {
                const double gx = picture.At(x + 1, y) - picture.At(x - 1, y);
                const double gy = picture.At(x, y + 1) - picture.At(x, y - 1);
                xx += gx * gx;
                yy += gy * gy;
                xy += gx * gy;
            }
        const double smaller = (xx + yy) / 2.0 - std::sqrt((xx - yy) * (xx - yy) / 4.0 + xy * xy);
        return smaller / (BlockSize * BlockSize) >= 10.0;
    }

    // Matches the textured blocks on a sparse grid whose best match is
    // clear: good, and well ahead of any match more than two pixels away.
    static std::vector<Match> MatchGrid(const GreyPicture& left, const GreyPicture& right)
    {
        std::vector<Match> found;
        const int margin = MaxVerticalOffset;
        for (int y = margin; y + BlockSize + margin <= left.height; y += GridStep)
            for (int x = MaxDisparity; x + BlockSize - MinDisparity <= left.width; x += GridStep) {
                if (!Textured(left, x, y))
                    continue;
                constexpr int widths = MaxDisparity - MinDisparity + 1;
                std::vector<long> costs;
                for (int dy = -MaxVerticalOffset; dy <= MaxVerticalOffset; ++dy)
                    for (int d = MinDisparity; d <= MaxDisparity; ++d)
                        costs.push_back(Difference(left, x, y, right, x - d, y + dy));
                const auto bestAt = static_cast<int>(std::min_element(costs.begin(), costs.end()) - costs.begin());
                const long best = costs[static_cast<std::size_t>(bestAt)];
                const Match match{x, y, MinDisparity + bestAt % widths, bestAt / widths - MaxVerticalOffset};
                long runnerUp = std::numeric_limits<long>::max();
                for (std::size_t i = 0; i < costs.size(); ++i) {
                    const int d = MinDisparity + static_cast<int>(i) % widths;
                    const int dy = static_cast<int>(i) / widths - MaxVerticalOffset;
                    if (std::abs(d - match.disparity) > 2 || std::abs(dy - match.verticalOffset) > 2)
                        runnerUp = std::min(runnerUp, costs[i]);
                }
                const long area = BlockSize * BlockSize;
                if (best <= 6 * area && runnerUp * 4 >= best * 5)
                    found.push_back(match);
            }
        return found;
    }

    static std::vector<int> Disparities(int fromY, int toY)
    {
        std::vector<int> values;
        for (const Match& match : *matches_)
            if (match.y >= fromY && match.y < toY)
                values.push_back(match.disparity);
        std::sort(values.begin(), values.end());
        return values;
    }

    static int Percentile(const std::vector<int>& sorted, int percent)
    {
        return sorted[sorted.size() * static_cast<std::size_t>(percent) / 100u];
    }

    static GreyPicture* left_;
    static GreyPicture* right_;
    static std::vector<Match>* matches_;
};

GreyPicture* StereoPairTest::left_ = nullptr;
GreyPicture* StereoPairTest::right_ = nullptr;
std::vector<Match>* StereoPairTest::matches_ = nullptr;

TEST_F(StereoPairTest, BothShotsHaveTheSameSize)
{
    EXPECT_EQ(left_->width, 1524);
    EXPECT_EQ(left_->height, 2032);
    EXPECT_EQ(right_->width, left_->width);
    EXPECT_EQ(right_->height, left_->height);
}

TEST_F(StereoPairTest, TextureLetsAlmostEveryBlockBeMatched)
{
    int blocks = 0;
    int textured = 0;
    for (int y = MaxVerticalOffset; y + BlockSize + MaxVerticalOffset <= left_->height; y += GridStep)
        for (int x = MaxDisparity; x + BlockSize - MinDisparity <= left_->width; x += GridStep) {
            ++blocks;
            textured += Textured(*left_, x, y) ? 1 : 0;
        }
    // Some blocks straddle the edge of a nearer object, or show one side
    // of it that the other camera cannot see; those cannot match.
    EXPECT_GE(textured * 10, blocks * 6) << textured << " of " << blocks << " blocks textured";
    EXPECT_GE(matches_->size() * 10, static_cast<std::size_t>(textured) * 8)
        << matches_->size() << " of " << textured << " textured blocks matched";
}

TEST_F(StereoPairTest, ShotsAreNotShiftedVertically)
{
    const auto level = std::count_if(matches_->begin(), matches_->end(),
                                     [](const Match& match) { return match.verticalOffset == 0; });
    EXPECT_GE(level * 100, static_cast<long>(matches_->size()) * 97) << level << " of " << matches_->size();
}

TEST_F(StereoPairTest, RightCameraSeesEveryPointFurtherLeft)
{
    // Everything lies in front of the cameras, so no point may appear
    // further right in Image2 than in Image1 (a pixel of slack for noise).
    const auto backwards = std::count_if(matches_->begin(), matches_->end(),
                                         [](const Match& match) { return match.disparity < -1; });
    EXPECT_LE(backwards * 100, static_cast<long>(matches_->size())) << backwards << " blocks shift the wrong way";
    const auto clearlyShifted = std::count_if(matches_->begin(), matches_->end(),
                                              [](const Match& match) { return match.disparity >= 10; });
    EXPECT_GE(clearlyShifted * 2, static_cast<long>(matches_->size()));
}

TEST_F(StereoPairTest, DisparitySpansNearToFar)
{
    const std::vector<int> all = Disparities(0, left_->height);
    ASSERT_FALSE(all.empty());
    EXPECT_LE(Percentile(all, 5), 6) << "far things: fields, trees, clouds";
    EXPECT_GE(Percentile(all, 95), 45) << "near things: terrace, pergola";
    EXPECT_LE(all.back(), 62);
    EXPECT_GE(std::set<int>(all.begin(), all.end()).size(), 20u);
}

TEST_F(StereoPairTest, NearGroundShiftsMoreThanTheGardenBeyond)
{
    // The bottom of the picture shows the terrace two metres away; a band
    // across the middle looks over the wall into the garden and fields.
    const std::vector<int> terrace = Disparities(left_->height * 9 / 10, left_->height);
    const std::vector<int> garden = Disparities(left_->height * 3 / 10, left_->height * 4 / 10);
    ASSERT_GE(terrace.size(), 5u);
    ASSERT_GE(garden.size(), 5u);
    EXPECT_GE(Percentile(terrace, 50), 45);
    EXPECT_LE(Percentile(garden, 50), 15);
}

}  // namespace
}  // namespace assettests
