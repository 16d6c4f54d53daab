#pragma once

#include <QTranslator>

// A translation that marks every text it is asked for, so a text that does
// not go through the translation shows unmarked.
class MarkingTranslator : public QTranslator {
public:
    static constexpr const char* kMark = "[tr]";
    bool isEmpty() const override;
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override;
};
