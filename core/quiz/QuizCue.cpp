/*
 * Maps each cue to a fixed file name through a switch with no default label, so a compiler that
 * checks enum switches can report a cue without a case; a value outside the enum gives an empty
 * name.
 */
#include "quiz/QuizCue.h"

QString cueFileName(QuizCue cue)
{
    switch (cue) {
    case QuizCue::None:
        return {};
    case QuizCue::Roar:
        return QStringLiteral("qroar.wav");
    case QuizCue::NamesMissing:
        return QStringLiteral("qstart2.wav");
    case QuizCue::Start:
        return QStringLiteral("qstart.wav");
    case QuizCue::Right:
        return QStringLiteral("qright.wav");
    case QuizCue::Wrong:
        return QStringLiteral("qpain.wav");
    case QuizCue::Unanswered:
        return QStringLiteral("qmoan.wav");
    case QuizCue::End:
        return QStringLiteral("qend.wav");
    case QuizCue::Tick:
        return QStringLiteral("qtimer.wav");
    }
    return {};
}
