/*
 * Covers the text helpers for replacing, reading numbers and decoding bytes, largely through
 * tables of named cases. Each table has a struct for its rows, a PrintTo() for readable failures
 * and one parameterised test that runs every row. The number tests keep two styles apart:
 * Digits_Value() picks digits out of any text, while parseWholeNumber() and toWholeNumber() demand
 * a well-formed number. The last test runs all 256 byte values through the Windows-1252 decoder.
 */
#include "util/TextUtils.h"

#include "util/TextDecoding.h"
#include "util/TrivoloError.h"

#include <gtest/gtest.h>

namespace {

struct ReplaceCase {
    const char* name;
    QString text, pattern, replacement, expected;
};

// GoogleTest finds this overload through the type of its argument and prints the row's name
// instead of its raw bytes.
void PrintTo(const ReplaceCase& row, std::ostream* os)
{
    *os << row.name;
}

class ReplaceAllTest : public ::testing::TestWithParam<ReplaceCase> { };

TEST_P(ReplaceAllTest, GivesTheRescannedResult)
{
    const ReplaceCase& c = GetParam();
    EXPECT_EQ(Replace_All(c.text, c.pattern, c.replacement), c.expected);
}

const QString k255 = QString(255, u'x');

// Text is searched again after a replacement. Six colons become four and then two, while five
// become three, which no longer match. In "QQ::::" removing the inner "Q::" leaves another "Q::",
// which goes too. A replacement that contains its own pattern must still come to an end: "aXa"
// gives "aaXaa". Results stop at 255 characters even when nothing matched, so 200 letters doubled
// to 400 are cut in the middle of a pair.
INSTANTIATE_TEST_SUITE_P(Cases, ReplaceAllTest,
    ::testing::Values(ReplaceCase { "EmptyText", "", "::", "", "" },
        ReplaceCase { "EmptyPatternLeavesText", "a::b", "", "x", "a::b" },
        ReplaceCase { "OneCharacterRemovedEverywhere", "a-b-c-", "-", "", "abc" },
        ReplaceCase { "SixColonsBecomeTwo", "A::x::::::y", "::::", "::", "A::x::y" },
        ReplaceCase { "FiveColonsBecomeThree", "A::x:::::y::", "::::", "::", "A::x:::y::" },
        ReplaceCase { "EmptyAnswerVanishes", "A::Yes::::No::", "::::", "::", "A::Yes::No::" },
        ReplaceCase { "DoubledSeparatorInPath", "/quiz//trivolo.ini", "//", "/", "/quiz/trivolo.ini" },
        ReplaceCase { "ReplacementFormsNewMatchWithLeftNeighbour", "QQ::::", "Q::", "", "" },
        ReplaceCase { "EveryQuestionMarkerRemoved", "Q::What does Q:: mean?", "Q::", "", "What does  mean?" },
        ReplaceCase { "CapitalABeforeSeparatorGoesWithIt", "A::YA::No::", "A::", "", "YNo::" },
        ReplaceCase { "NoMatch", "abc", "z", "", "abc" },
        ReplaceCase { "LongInputCutTo255", k255 + "yy", "q", "", k255 },
        ReplaceCase { "GrowthCutTo255", QString(200, u'a'), "a", "bc", QString("bc").repeated(128).left(255) },
        ReplaceCase { "ReplacementContainingPatternEnds", "aXa", "a", "aa", "aaXaa" }),
    [](const auto& info) { return std::string(info.param.name); });

// Everything but digits is dropped before the value is read, so a minus sign or a decimal point is
// lost: "-12" gives 12 and "3.7" gives 37. Leading zeros do not count towards the limit.
TEST(DigitsValueTest, KeepsOnlyDigits)
{
    EXPECT_EQ(Digits_Value(""), 0);
    EXPECT_EQ(Digits_Value("no digits"), 0);
    EXPECT_EQ(Digits_Value("-12"), 12);
    EXPECT_EQ(Digits_Value("3.7"), 37);
    EXPECT_EQ(Digits_Value("1,234"), 1234);
    EXPECT_EQ(Digits_Value("0002147483647"), 2147483647);
}

// 2147483648 is one more than a signed 32-bit number can hold. The message quotes the digits that
// were collected, without the x and y around them.
TEST(DigitsValueTest, TooLargeIsAConversionErrorNamingTheDigits)
{
    try {
        Digits_Value("x2147483648y");
        FAIL() << "no error";
    } catch (const ConvertError& error) {
        EXPECT_EQ(error.message(), "'2147483648' is not a valid integer value");
    }
    EXPECT_THROW(Digits_Value(QString(255, u'9')), ConvertError);
}

struct FieldCase {
    const char* name;
    QString line;
    qint16 n;
    qint16 expected;
};

void PrintTo(const FieldCase& row, std::ostream* os)
{
    *os << row.name;
}

class FieldValueTest : public ::testing::TestWithParam<FieldCase> { };

TEST_P(FieldValueTest, ReadsTheField)
{
    const FieldCase& c = GetParam();
    EXPECT_EQ(Field_Value(c.line, " ", c.n), c.expected);
}

// Fields count from 1, with 0 taken as 1 and numbers past the end taken as the last field. Two
// separators in a row enclose an empty field, which reads as 0. Larger values keep their low 16
// bits as a signed number: 70000 - 65536 = 4464 and 40000 - 65536 = -25536.
INSTANTIATE_TEST_SUITE_P(Cases, FieldValueTest,
    ::testing::Values(FieldCase { "First", "8 537 4 33 10 Bevel1", 1, 8 },
        FieldCase { "Fifth", "8 537 4 33 10 Bevel1", 5, 10 }, FieldCase { "ZeroMeansFirst", "8 537 4", 0, 8 },
        FieldCase { "BeyondLastGivesLast", "8 537 4", 9, 4 }, FieldCase { "EmptyFieldIsZero", "8  4", 2, 0 },
        FieldCase { "LeadingSeparatorMakesFirstEmpty", " 8 4", 1, 0 }, FieldCase { "Low16Bits", "70000 1", 1, 4464 },
        FieldCase { "Low16BitsSigned", "40000", 1, -25536 },
        FieldCase { "HeaderWord", "550 418 W/H Mainform1", 2, 418 }),
    [](const auto& info) { return std::string(info.param.name); });

// An empty expected value means the text must be refused.
struct NumberCase {
    const char* name;
    QString text;
    std::optional<qint32> expected;
};

void PrintTo(const NumberCase& row, std::ostream* os)
{
    *os << row.name;
}

class WholeNumberTest : public ::testing::TestWithParam<NumberCase> { };

// Both functions must agree on every row: where one returns nothing, the other throws and quotes
// the whole text unchanged, blanks included.
TEST_P(WholeNumberTest, ParsesOrRefuses)
{
    const NumberCase& c = GetParam();
    EXPECT_EQ(parseWholeNumber(c.text), c.expected);
    if (c.expected) {
        EXPECT_EQ(toWholeNumber(c.text), *c.expected);
    } else {
        try {
            toWholeNumber(c.text);
            FAIL() << "no error";
        } catch (const ConvertError& error) {
            EXPECT_EQ(error.message(), "'" + c.text + "' is not a valid integer value");
        }
    }
}

// A dollar sign starts a hexadecimal number, which may fill all 32 bits, so $FFFFFFFF is -1 but a
// ninth digit is refused. Blanks are allowed only in front. The minimum is written as a
// subtraction because 2147483648 does not fit an int before the minus sign is applied.
INSTANTIATE_TEST_SUITE_P(Cases, WholeNumberTest,
    ::testing::Values(NumberCase { "Decimal", "30", 30 }, NumberCase { "LeadingBlanksSkipped", "  30", 30 },
        NumberCase { "TrailingBlankRefused", "30 ", std::nullopt }, NumberCase { "Empty", "", std::nullopt },
        NumberCase { "Word", "ten", std::nullopt }, NumberCase { "Signs", "-7", -7 }, NumberCase { "Plus", "+7", 7 },
        NumberCase { "Hex", "$1E", 30 }, NumberCase { "HexLower", "$1e", 30 },
        NumberCase { "DollarAlone", "$", std::nullopt }, NumberCase { "Max", "2147483647", 2147483647 },
        NumberCase { "Min", "-2147483648", -2147483647 - 1 }, NumberCase { "Overflow", "2147483648", std::nullopt },
        NumberCase { "HexAllBits", "$FFFFFFFF", -1 }, NumberCase { "HexTooLong", "$100000000", std::nullopt },
        NumberCase { "SignOnly", "-", std::nullopt }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// Windows-1252 as Windows maps it: Latin-1 but for 0x80..0x9F, where the five
// codes the page leaves undefined keep their Latin-1 (control) meaning.
constexpr char16_t kWindows1252From80[32] = { 0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
    0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013,
    0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178 };

} // namespace

TEST(Windows1252Test, EveryByteGivesItsCharacterOfTheCodePage)
{
    // Byte 0x80 follows 0x7F here, and UTF-8 does not allow such a continuation byte without a
    // lead byte. That is what sends decodeUtf8OrWindows1252() to the code page at the end.
    QByteArray all;
    for (int code = 0; code < 256; ++code)
        all.append(static_cast<char>(code));
    const QString decoded = fromWindows1252(all);
    // One character per byte is required before the loop, since at() must not be asked for a
    // position past the end.
    ASSERT_EQ(decoded.size(), 256);
    for (int code = 0; code < 256; ++code) {
        // The table starts at 0x80, so byte 0x80 takes entry 0, 0x20AC, and 0x9F takes entry 31.
        // Outside that range the byte value is itself the character code.
        const char16_t expected = code >= 0x80 && code < 0xA0 ? kWindows1252From80[code - 0x80] : char16_t(code);
        EXPECT_EQ(decoded.at(code).unicode(), expected) << "byte 0x" << std::hex << code;
    }
    // Not UTF-8, so the same characters.
    EXPECT_EQ(decodeUtf8OrWindows1252(all), decoded);
}
