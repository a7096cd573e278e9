// The pose's text form: the shortest decimals, read back bit for bit in any
// C locale, and every malformed text refused with its code, the output left
// as it was.
#include <spawn.h>
#include <sys/wait.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "core_check.h"
#include "pose_check.h"

extern char **environ;

namespace
{

float fromBits(uint32_t bits)
{
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

std::string format(const ViewPose &p)
{
    char text[VIEW_POSE_TEXT_SIZE];
    const int n = viewPoseFormat(&p, text, sizeof text);
    EXPECT_EQ(n, static_cast<int>(std::strlen(text)));
    return text;
}

// Values at the ends of the float range and the ones decimals get wrong.
const float AWKWARD[] = {FLT_MAX,        -FLT_MAX,       FLT_MIN,  -FLT_MIN, FLT_TRUE_MIN, -FLT_TRUE_MIN,
                         fromBits(0x007fffff) /* largest denormal */, -0.0f, 0.0f, 0.1f, 1 / 3.0f, -2 / 3.0f,
                         1e-5f, 9.9999e-6f, 1e9f, 999999999.0f, 16777217.0f, 123456789.0f, 1.0404f, 0.3f, 7e-45f};

TEST(CorePoseText, TheHeadersExampleIsWrittenAsShown)
{
    EXPECT_EQ(format(makePose(30, -15, 0, 2, 0, 0, 0.25f, -0.5f, 1.0404f)),
              "pose1 rx=30 ry=-15 rz=0 kx=2 ky=0 kz=0 px=0.25 py=-0.5 s=1.0404");
}

struct Written {
    float value;
    const char *text;
};

// The shortest decimal that reads back, worked out by hand: 0.1f is
// 0.100000001490116..., and "0.1" already reads back as it.
TEST(CorePoseText, EachNumberIsTheShortestDecimal)
{
    const Written cases[] = {{0.1f, "0.1"},          {1 / 3.0f, "0.33333334"},   {-0.0f, "-0"},
                             {FLT_MAX, "3.4028235e38"}, {FLT_MIN, "1.1754944e-38"}, {FLT_TRUE_MIN, "1e-45"},
                             {1e-5f, "0.00001"},        {1e9f, "1e9"},              {123456789.0f, "123456790"},
                             {16777216.0f, "16777216"}, {-2.5f, "-2.5"},            {100, "100"}};
    for (const Written &c : cases) {
        const ViewPose p = makePose(c.value, 0, 0, 0, 0, 0, 0, 0, 1);
        EXPECT_EQ(format(p), std::string("pose1 rx=") + c.text + " ry=0 rz=0 kx=0 ky=0 kz=0 px=0 py=0 s=1");
    }
}

// Each awkward value in every field (the scale only where it is usable).
void roundTripsAwkwardValues()
{
    for (int field = 0; field < 9; field++)
        for (float v : AWKWARD) {
            ViewPose p = makePose(1, 2, 3, 4, 5, 6, 7, 8, 1);
            *poseField(p, field) = v;
            if (field == 8 && !(std::isnormal(v) && v > 0)) continue;
            const std::string text = format(p);
            ViewPose back = makePose(0, 0, 0, 0, 0, 0, 0, 0, 1);
            ASSERT_EQ(viewPoseParse(text.c_str(), &back), VIEW_POSE_OK) << text;
            EXPECT_TRUE(samePose(p, back)) << text;
        }
}

TEST(CorePoseText, AwkwardValuesRoundTripBitForBit) { roundTripsAwkwardValues(); }

// A stride through every finite float's bits: the text is a true decimal of
// the float (C's strtof reads the same bits) with no more digits than
// printf's shortest %.*g that reads back, and the kit reads it back too.
TEST(CorePoseText, FloatsAcrossTheRangeAreTrueShortestDecimals)
{
    for (uint64_t bits = 0; bits < 0x100000000ULL; bits += 40009) {
        const float v = fromBits(static_cast<uint32_t>(bits));
        if (!std::isfinite(v)) continue;
        const std::string text = format(makePose(v, 0, 0, 0, 0, 0, 0, 0, 1));
        const std::string number = text.substr(9, text.find(' ', 9) - 9);
        const float read = std::strtof(number.c_str(), nullptr);
        ASSERT_EQ(std::memcmp(&read, &v, sizeof v), 0) << number;
        int shortest = 1;
        char buffer[40];
        for (; shortest < 9; shortest++) {
            std::snprintf(buffer, sizeof buffer, "%.*g", shortest, static_cast<double>(v));
            const float r = std::strtof(buffer, nullptr);
            if (std::memcmp(&r, &v, sizeof v) == 0) break;
        }
        // Significant digits: the mantissa without sign, point, leading
        // or trailing zeros.
        std::string mantissa;
        for (char c : number.substr(0, number.find('e')))
            if (c >= '0' && c <= '9') mantissa += c;
        mantissa.erase(0, mantissa.find_first_not_of('0'));
        while (!mantissa.empty() && mantissa.back() == '0')
            mantissa.pop_back();
        const int digits = mantissa.empty() ? 1 : static_cast<int>(mantissa.size());
        EXPECT_LE(digits, shortest) << number << " against " << buffer;
        ViewPose back;
        ASSERT_EQ(viewPoseParse(text.c_str(), &back), VIEW_POSE_OK) << text;
        ASSERT_EQ(std::memcmp(&back.rotX, &v, sizeof v), 0) << text;
    }
}

// A comma locale, where printf writes 0,25 and strtod stops at a point: the
// text must not come from them.  de_DE.UTF-8 if installed, else made with
// localedef from Debian's locale sources (the locales package, which
// scripts/deps.sh unit installs) into a scratch directory that LOCPATH
// names.  Without either the test fails: it would otherwise pass having
// checked nothing.
class CommaLocale : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(std::setlocale(LC_ALL, "de_DE.UTF-8") || generate())
            << "no comma locale: de_DE.UTF-8 is not installed and localedef could not make one "
               "(bash scripts/deps.sh unit installs Debian's locales package, which holds its sources)";
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    void TearDown() override
    {
        std::setlocale(LC_ALL, "C");
        if (!dir.empty()) {
            unsetenv("LOCPATH");
            std::error_code ignored; // a scratch directory left behind harms nothing
            std::filesystem::remove_all(dir, ignored);
        }
    }

    bool generate()
    {
        char path[] = "/tmp/core-pose-locale-XXXXXX";
        if (!mkdtemp(path)) return false;
        dir = path;
        const std::string out = dir + "/de_DE.UTF-8";
        const char *argv[] = {"localedef", "-i", "de_DE", "-f", "UTF-8", out.c_str(), nullptr};
        pid_t pid;
        if (posix_spawnp(&pid, "localedef", nullptr, nullptr, const_cast<char **>(argv), environ) != 0) return false;
        int status = 0;
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
        setenv("LOCPATH", dir.c_str(), 1);
        return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }

    std::string dir;
};

TEST_F(CommaLocale, TextIsTheSameAndReadsBack)
{
    EXPECT_EQ(std::strtod("0.5", nullptr), 0.0); // C's own reading stops at the point here
    EXPECT_EQ(format(makePose(30, -15, 0, 2, 0, 0, 0.25f, -0.5f, 1.0404f)),
              "pose1 rx=30 ry=-15 rz=0 kx=2 ky=0 kz=0 px=0.25 py=-0.5 s=1.0404");
    ViewPose back;
    EXPECT_EQ(viewPoseParse("pose1 rx=0,5 ry=0 rz=0 kx=0 ky=0 kz=0 px=0 py=0 s=1", &back), VIEW_POSE_ERROR_SYNTAX);
    roundTripsAwkwardValues();
}

struct ParseCase {
    const char *name;
    std::string text;
    int code;
};

void PrintTo(const ParseCase &c, std::ostream *os) { *os << c.name; }

class BadText : public ::testing::TestWithParam<ParseCase>
{
};

const std::string HEAD = "pose1 rx=1 ry=2 rz=3 kx=4 ky=5 kz=6 px=7 py=8";
const std::string GOOD = HEAD + " s=9";

TEST_P(BadText, IsRefusedWithItsCodeAndTheOutputUntouched)
{
    ViewPose out;
    std::memset(&out, 0x5A, sizeof out);
    ViewPose before = out;
    EXPECT_EQ(viewPoseParse(GetParam().text.c_str(), &out), GetParam().code);
    EXPECT_EQ(std::memcmp(&out, &before, sizeof out), 0);
}

INSTANTIATE_TEST_SUITE_P(
    CorePoseParse, BadText,
    ::testing::Values(
        ParseCase{"Empty", "", VIEW_POSE_ERROR_VERSION}, ParseCase{"Other", "hello", VIEW_POSE_ERROR_VERSION},
        ParseCase{"Version2", "pose2" + GOOD.substr(5), VIEW_POSE_ERROR_VERSION},
        ParseCase{"Version12", "pose12" + GOOD.substr(5), VIEW_POSE_ERROR_VERSION},
        ParseCase{"Capital", "Pose1" + GOOD.substr(5), VIEW_POSE_ERROR_VERSION},
        ParseCase{"Misnamed", "pose1 rx=1 rq=2 rz=3 kx=4 ky=5 kz=6 px=7 py=8 s=9", VIEW_POSE_ERROR_SYNTAX},
        ParseCase{"Missing", "pose1 rx=1 rz=3 kx=4 ky=5 kz=6 px=7 py=8 s=9", VIEW_POSE_ERROR_SYNTAX},
        ParseCase{"Swapped", "pose1 ry=2 rx=1 rz=3 kx=4 ky=5 kz=6 px=7 py=8 s=9", VIEW_POSE_ERROR_SYNTAX},
        ParseCase{"Letters", HEAD + " s=abc", VIEW_POSE_ERROR_SYNTAX},
        ParseCase{"Comma", HEAD + " s=1,5", VIEW_POSE_ERROR_SYNTAX},
        ParseCase{"PointAtEnd", HEAD + " s=1.", VIEW_POSE_ERROR_SYNTAX},
        ParseCase{"Hex", HEAD + " s=0x1p3", VIEW_POSE_ERROR_SYNTAX},
        ParseCase{"TwoSpaces", "pose1  rx=1 ry=2 rz=3 kx=4 ky=5 kz=6 px=7 py=8 s=9", VIEW_POSE_ERROR_SYNTAX},
        ParseCase{"Tab", "pose1\trx=1 ry=2 rz=3 kx=4 ky=5 kz=6 px=7 py=8 s=9", VIEW_POSE_ERROR_VERSION},
        ParseCase{"EmptyNumber", HEAD + " s= ", VIEW_POSE_ERROR_SYNTAX},
        ParseCase{"HeaderOnly", "pose1", VIEW_POSE_ERROR_TRUNCATED},
        ParseCase{"EightFields", HEAD, VIEW_POSE_ERROR_TRUNCATED},
        ParseCase{"NoValue", HEAD + " s=", VIEW_POSE_ERROR_TRUNCATED},
        ParseCase{"HalfName", HEAD + " s", VIEW_POSE_ERROR_TRUNCATED},
        ParseCase{"ExponentCut", HEAD + " s=1e", VIEW_POSE_ERROR_TRUNCATED},
        ParseCase{"SignCut", HEAD + " s=-", VIEW_POSE_ERROR_TRUNCATED},
        ParseCase{"TrailingSpace", GOOD + " ", VIEW_POSE_ERROR_TOO_LONG},
        ParseCase{"TrailingField", GOOD + " t=1", VIEW_POSE_ERROR_TOO_LONG},
        ParseCase{"TwentyDigits", HEAD + " s=1.0000000000000000000", VIEW_POSE_ERROR_TOO_LONG},
        ParseCase{"Overlong", GOOD + std::string(VIEW_POSE_TEXT_SIZE, '0'), VIEW_POSE_ERROR_TOO_LONG},
        ParseCase{"NaN", "pose1 rx=nan ry=2 rz=3 kx=4 ky=5 kz=6 px=7 py=8 s=9", VIEW_POSE_ERROR_NOT_FINITE},
        ParseCase{"Inf", HEAD + " s=inf", VIEW_POSE_ERROR_NOT_FINITE},
        ParseCase{"MinusInfinity", "pose1 rx=1 ry=2 rz=3 kx=4 ky=5 kz=6 px=-Infinity py=8 s=9",
                  VIEW_POSE_ERROR_NOT_FINITE},
        ParseCase{"CapitalNaN", HEAD + " s=NaN", VIEW_POSE_ERROR_NOT_FINITE},
        // Half way from FLT_MAX (3.40282347e38) to 2^128 is 3.4028235678e38.
        ParseCase{"PastFloatMax", "pose1 rx=3.40282357e38 ry=2 rz=3 kx=4 ky=5 kz=6 px=7 py=8 s=9",
                  VIEW_POSE_ERROR_RANGE},
        ParseCase{"MinusHuge", "pose1 rx=-1e39 ry=2 rz=3 kx=4 ky=5 kz=6 px=7 py=8 s=9", VIEW_POSE_ERROR_RANGE},
        // Below half the smallest denormal (1.4e-45) only 0 is near.
        ParseCase{"BelowDenormals", "pose1 rx=1 ry=2 rz=3 kx=4 ky=5 kz=6 px=6e-46 py=8 s=9", VIEW_POSE_ERROR_RANGE},
        ParseCase{"HugeExponent", HEAD + " s=1e99999", VIEW_POSE_ERROR_RANGE},
        ParseCase{"ScaleZero", HEAD + " s=0", VIEW_POSE_ERROR_RANGE},
        ParseCase{"ScaleNegative", HEAD + " s=-1", VIEW_POSE_ERROR_RANGE},
        ParseCase{"ScaleDenormal", HEAD + " s=1e-40", VIEW_POSE_ERROR_RANGE}),
    CaseName());

struct GoodCase {
    const char *name;
    const char *number; // in place of rx's
    float value;
};

void PrintTo(const GoodCase &c, std::ostream *os) { *os << c.name; }

class GoodNumber : public ::testing::TestWithParam<GoodCase>
{
};

// Numbers as C writes them, not only as the kit does, at the range's ends.
TEST_P(GoodNumber, ReadsAsTheNearestFloat)
{
    const std::string text = std::string("pose1 rx=") + GetParam().number + " ry=2 rz=3 kx=4 ky=5 kz=6 px=7 py=8 s=9";
    ViewPose out;
    ASSERT_EQ(viewPoseParse(text.c_str(), &out), VIEW_POSE_OK);
    const float want = GetParam().value;
    EXPECT_EQ(std::memcmp(&out.rotX, &want, sizeof want), 0) << out.rotX;
    EXPECT_TRUE(samePose(makePose(want, 2, 3, 4, 5, 6, 7, 8, 9), out));
}

INSTANTIATE_TEST_SUITE_P(CorePoseParse, GoodNumber,
                         ::testing::Values(GoodCase{"Plain", "-12.5", -12.5f}, GoodCase{"Exponent", "1e-3", 1e-3f},
                                           GoodCase{"CapitalE", "2.5E+2", 250.0f},
                                           GoodCase{"BelowHalfWayToInfinity", "3.40282356e38", FLT_MAX},
                                           GoodCase{"SmallestDenormal", "1.401298464e-45", FLT_TRUE_MIN},
                                           GoodCase{"RoundsUpToTheSmallest", "8e-46", FLT_TRUE_MIN},
                                           GoodCase{"MinusZero", "-0", -0.0f},
                                           GoodCase{"LeadingZeros", "000000000000000000000000.5", 0.5f},
                                           GoodCase{"NineteenDigits", "1.000000000000000000", 1.0f}),
                         CaseName());

// GOOD with leading zeros before rx's 1 until the text is length
// characters long: they carry no digit, so only the length can refuse it.
std::string paddedTo(size_t length)
{
    std::string text = GOOD;
    text.insert(std::strlen("pose1 rx="), length - GOOD.size(), '0');
    return text;
}

TEST(CorePoseParse, TheLongestTextIsTheTextSizeLessItsNul)
{
    ViewPose out;
    const std::string longest = paddedTo(VIEW_POSE_TEXT_SIZE - 1);
    ASSERT_EQ(viewPoseParse(longest.c_str(), &out), VIEW_POSE_OK) << longest;
    EXPECT_TRUE(samePose(makePose(1, 2, 3, 4, 5, 6, 7, 8, 9), out));
    std::memset(&out, 0x5A, sizeof out);
    const ViewPose before = out;
    EXPECT_EQ(viewPoseParse(paddedTo(VIEW_POSE_TEXT_SIZE).c_str(), &out), VIEW_POSE_ERROR_TOO_LONG);
    EXPECT_EQ(std::memcmp(&out, &before, sizeof out), 0);
}

TEST(CorePoseParse, NullTextOrPoseIsRefused)
{
    ViewPose out = makePose(1, 2, 3, 4, 5, 6, 7, 8, 9);
    EXPECT_EQ(viewPoseParse(nullptr, &out), VIEW_POSE_ERROR_NULL);
    EXPECT_EQ(viewPoseParse(GOOD.c_str(), nullptr), VIEW_POSE_ERROR_NULL);
    EXPECT_TRUE(samePose(makePose(1, 2, 3, 4, 5, 6, 7, 8, 9), out));
}

TEST(CorePoseParse, EveryCodeHasItsOwnSentence)
{
    std::string seen;
    for (int code = VIEW_POSE_OK; code <= VIEW_POSE_ERROR_RANGE; code++) {
        const char *m = viewPoseErrorMessage(code);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(seen.find(std::string("|") + m + "|"), std::string::npos) << m;
        seen += std::string("|") + m + "|";
    }
    for (int code : {-1, 8, 1 << 30})
        EXPECT_NE(viewPoseErrorMessage(code), nullptr);
}

// A refused format writes the empty string where it can.
TEST(CorePoseFormat, RefusesWhatItCannotWrite)
{
    const ViewPose p = makePose(30, -15, 0, 2, 0, 0, 0.25f, -0.5f, 1.0404f);
    const int length = static_cast<int>(format(p).size());
    char text[VIEW_POSE_TEXT_SIZE];
    std::memset(text, 'x', sizeof text);
    EXPECT_EQ(viewPoseFormat(&p, text, length), -1) << "no room for the NUL";
    EXPECT_EQ(text[0], '\0');
    EXPECT_EQ(viewPoseFormat(&p, text, length + 1), length);
    for (int field = 0; field < 9; field++) {
        ViewPose bad = p;
        *poseField(bad, field) = NAN;
        std::memset(text, 'x', sizeof text);
        EXPECT_EQ(viewPoseFormat(&bad, text, sizeof text), -1);
        EXPECT_EQ(text[0], '\0');
        *poseField(bad, field) = -INFINITY;
        EXPECT_EQ(viewPoseFormat(&bad, text, sizeof text), -1);
    }
    EXPECT_EQ(viewPoseFormat(nullptr, text, sizeof text), -1);
    EXPECT_EQ(text[0], '\0');
    EXPECT_EQ(viewPoseFormat(&p, nullptr, 100), -1);
    text[0] = 'x';
    EXPECT_EQ(viewPoseFormat(&p, text, 0), -1);
    EXPECT_EQ(text[0], 'x') << "size 0: nothing written";
    EXPECT_EQ(viewPoseFormat(&p, text, -5), -1);
    EXPECT_EQ(text[0], 'x');
}

// The longest text: nine fields each at their longest number.
TEST(CorePoseFormat, TheLongestTextFitsTheStatedSize)
{
    const float f = -1.17549435e-38f; // -FLT_MIN: sign, nine digits, point, e-38
    const ViewPose p = makePose(f, f, f, f, f, f, f, f, FLT_MIN);
    const std::string text = format(p);
    EXPECT_LT(text.size(), static_cast<size_t>(VIEW_POSE_TEXT_SIZE));
    ViewPose back;
    EXPECT_EQ(viewPoseParse(text.c_str(), &back), VIEW_POSE_OK);
    EXPECT_TRUE(samePose(p, back));
}

} // namespace
