#include "util/TextDecoding.h"

#include <QStringDecoder>

QString fromWindows1252(const QByteArray& bytes)
{
    // Qt's code page, which leaves the five undefined codes their Latin-1
    // meaning as Windows does.
    QStringDecoder windows1252("windows-1252", QStringDecoder::Flag::Stateless);
    return windows1252.decode(bytes);
}

QString decodeUtf8OrWindows1252(const QByteArray& bytes)
{
    QStringDecoder utf8(
        QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString decoded = utf8.decode(bytes);
    if (utf8.hasError())
        return fromWindows1252(bytes);
    return decoded;
}
