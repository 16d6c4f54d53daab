/*
 * Puts the mark before each source text, whatever its context or plural count.
 */
#include "support/MarkingTranslator.h"

bool MarkingTranslator::isEmpty() const
{
    return false;
}

QString MarkingTranslator::translate(const char*, const char* sourceText, const char*, int) const
{
    return QString::fromLatin1(kMark) + QString::fromUtf8(sourceText);
}
