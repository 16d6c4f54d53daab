#pragma once

#include <QList>
#include <QString>

// Text written as HTML or Markdown turned into the text a web browser shows
// of it, one line per block (paragraph, list item, heading, line break):
// tags and markup go, entities become their characters, blanks run together
// as a browser runs them (a no-break space reads as a blank too). The bank
// readers use it for GIFT texts. Nothing here needs a display or an
// application object.
//
// HTML is read by the HTML5 parsing algorithm (gumbo), as a fragment of a
// page's body: a "<" that opens no tag ("x < 1") is text, an unclosed tag
// ends where a browser ends it, the contents of <script>, <style> and the
// like are not shown, and neither are images. Names of images and style
// sheets are never followed.
QString plainTextOfHtml(const QString& html);

// An image a text shows: its "src" and "alt" as written (entities resolved).
struct RichTextImage {
    QString source;
    QString alt;
};

// As plainTextOfHtml, and the text's images in order ("<img src alt>").
QString plainTextOfHtml(const QString& html, QList<RichTextImage>& images);

// Markdown is read by a CommonMark parser with the usual extensions (tables,
// strike-through, bare links; md4c), in time linear in its length, and the
// HTML it stands for then read as plainTextOfHtml reads HTML, so inline HTML
// in Markdown reads as a browser shows it too.
QString plainTextOfMarkdown(const QString& markdown);

// As plainTextOfMarkdown, and the text's images in order ("![alt](file)" and
// inline "<img>").
QString plainTextOfMarkdown(const QString& markdown, QList<RichTextImage>& images);
