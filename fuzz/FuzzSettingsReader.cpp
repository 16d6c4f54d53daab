// The settings file as the settings store reads and writes it, on raw bytes:
// every key the store reads, as text, integer and boolean, then a write of a
// value. Reading gives a value or the default; a write puts the value where
// the next read finds it and keeps every other key's value; a value written
// back as it was read changes no byte.
#include "FuzzInput.h"
#include "settings/IniFile.h"
#include "settings/SettingsRules.h"
#include "util/ShortText.h"

#include <QStringList>

namespace {

const QStringList kKeys = {
    "window_top_posn",
    "window_left_posn",
    "window_Width",
    "window_Height",
    "Quiz_Results_Log_File_Name_Edit",
    "Quiz_Q_and_A_File_Edit",
    "Default_Time_Allowed_SpinEdit",
    "Default_Question_Weighting_SpinEdit",
    "Number_Questions_To_Ask_SpinEdit",
    "Play_Sounds_CheckBox",
    "Question_Letter_Delay_Millisec_SpinEdit",
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const QString key = kKeys.at(input.ConsumeIntegralInRange<qsizetype>(0, kKeys.size() - 1));
    const QString value = takeText(input, 300);
    const std::string rest = input.ConsumeRemainingBytesAsString();
    const QByteArray contents(rest.data(), static_cast<qsizetype>(rest.size()));

    for (const QString& each : kKeys) {
        const std::optional<QString> text = iniValue(contents, "quiz", each);
        if (text) {
            FUZZ_CHECK(!text->contains(u'\n'));
            // Written back as read, a value leaves the file as it was.
            if (text->size() <= kShortTextLimit && !text->contains(u'\r'))
                FUZZ_CHECK(iniWithValue(contents, "quiz", each, *text) == contents);
            const std::optional<qint32> number = profileInteger(*text);
            if (number)
                FUZZ_CHECK(clampInto(*number, 0, 999) >= 0 && clampInto(*number, 0, 999) <= 999);
        }
    }

    const QByteArray written = iniWithValue(contents, "quiz", key, value);
    const std::optional<QString> readBack = iniValue(written, "quiz", key);
    if (!readBack)
        std::fprintf(stderr, "key %s lost in [%s] from [%s]\n", qPrintable(key),
            written.toPercentEncoding().constData(), contents.toPercentEncoding().constData());
    FUZZ_CHECK(readBack.has_value());
    // A value is stored on one line; line breaks in it become blanks.
    QString expected = toShortText(value);
    expected.replace(u'\r', u' ').replace(u'\n', u' ');
    // Blanks around a value are not part of it.
    if (expected == expected.trimmed() && !expected.contains(QChar(0)) && *readBack != expected) {
        std::fprintf(stderr, "wrote [%s] read [%s]\n", qPrintable(expected), qPrintable(*readBack));
        FUZZ_CHECK(*readBack == expected);
    }
    for (const QString& other : kKeys) {
        if (other.compare(key, Qt::CaseInsensitive) != 0)
            FUZZ_CHECK(iniValue(written, "quiz", other) == iniValue(contents, "quiz", other));
    }
    return 0;
}
