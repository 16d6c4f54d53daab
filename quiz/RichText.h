#pragma once

#include <QString>

// Text written as HTML or Markdown turned into the plain text a reader sees,
// by Qt's own rich-text handling: tags and markup go, entities become their
// characters, paragraphs and line breaks become newlines. The bank readers
// use it for GIFT texts; it needs no application object and no display.
QString plainTextOfHtml(const QString& html);
QString plainTextOfMarkdown(const QString& markdown);
