#pragma once

#include <QString>

// Text written as HTML or Markdown turned into the plain text a reader sees,
// by Qt's own rich-text handling: tags and markup go, entities become their
// characters, paragraphs and line breaks become newlines. The bank readers
// use it for GIFT texts. It needs no display: without an application object
// it makes a GUI one on Qt's offscreen platform. Texts never make it load
// the images or style sheets they name.
QString plainTextOfHtml(const QString& html);
QString plainTextOfMarkdown(const QString& markdown);
