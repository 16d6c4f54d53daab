// The number conversions: the whole-number parse of time and weighting lines
// and settings values, Digits_Value and Field_Value. Each either yields a
// value or raises its conversion error, never anything else.
#include "FuzzInput.h"
#include "util/TextUtils.h"
#include "util/TrivoloError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const auto n = input.ConsumeIntegral<qint16>();
    const QString separator = takeText(input, 4);
    const QString text = takeText(input, 600);

    const std::optional<qint32> parsed = parseWholeNumber(text);
    try {
        const qint32 value = toWholeNumber(text);
        FUZZ_CHECK(parsed && *parsed == value);
    } catch (const ConvertError& error) {
        FUZZ_CHECK(!parsed);
        FUZZ_CHECK(error.message() == QStringLiteral("'%1' is not a valid integer value").arg(text));
    }

    try {
        FUZZ_CHECK(Digits_Value(text) >= 0);
    } catch (const ConvertError& error) {
        FUZZ_CHECK(error.message().endsWith(QStringLiteral("' is not a valid integer value")));
    }

    try {
        Field_Value(text, separator, n);
    } catch (const ConvertError&) {
    }
    return 0;
}
