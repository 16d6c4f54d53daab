// Replace_All with any text and any pattern and replacement. Whatever the
// pair, it ends and gives a short text; for the pairs the program passes (a
// replacement that does not contain the pattern) no occurrence is left.
#include "FuzzInput.h"
#include "util/ShortText.h"
#include "util/TextUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const QString pattern = takeText(input, 8);
    const QString replacement = takeText(input, 8);
    const QString text = takeText(input, 400);

    const QString result = Replace_All(text, pattern, replacement);
    FUZZ_CHECK(result.size() <= kShortTextLimit);
    if (text.isEmpty() || pattern.isEmpty())
        FUZZ_CHECK(result == toShortText(text));
    else if (!replacement.contains(pattern))
        FUZZ_CHECK(!result.contains(pattern));
    return 0;
}
