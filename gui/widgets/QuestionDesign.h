#pragma once

#include <QFont>
#include <QSize>

// The design of the main window's question area and answer rows, which the
// bank editor's Try Question window shows the same way.
class QuestionDesign {
public:
    static constexpr QSize questionArea { 521, 137 };
    static constexpr QSize answerRow { 513, 17 };

    // The question's text: Times New Roman bold, 21 pixels; an answer's, 19.
    static QFont questionFont();
    static QFont answerFont();
};
