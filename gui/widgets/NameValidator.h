#pragma once

#include <QValidator>

// The name boxes' validator: whatever is typed or pasted into them loses its
// control characters (a NUL, a tab, a line break) at once, so a name is text
// for every file it goes into. Every other text is taken as it is.
class NameValidator : public QValidator {
    Q_OBJECT
public:
    explicit NameValidator(QObject* parent = nullptr);

    State validate(QString& input, int& position) const override;
};
