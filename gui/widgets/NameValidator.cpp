#include "widgets/NameValidator.h"

#include "util/TextUtils.h"

NameValidator::NameValidator(QObject* parent)
    : QValidator(parent)
{
}

QValidator::State NameValidator::validate(QString& input, int& position) const
{
    const QString kept = withoutControlCharacters(input);
    if (kept.size() != input.size()) {
        // The cursor stays after what was typed or pasted, less what went.
        position
            -= static_cast<int>(input.left(position).size() - withoutControlCharacters(input.left(position)).size());
        input = kept;
    }
    return Acceptable;
}
