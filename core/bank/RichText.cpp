/*
 * Turns HTML or Markdown into plain lines of text along one path. Markdown is first rewritten as
 * simple HTML by MarkdownToHtml, from the callbacks of md4c; both kinds are then parsed by gumbo
 * into a tree. collectText walks the tree and feeds a TextCollector, which settles blanks and line
 * ends. Since the collector drops empty lines at the end, the walk can ask for a line break on
 * both sides of a block without counting them. The image list travels along as a pointer, null
 * when the caller wants the text alone.
 */
#include "bank/RichText.h"

#include <QByteArray>
#include <QStringList>
#include <gumbo.h>
#include <md4c.h>
#include <memory>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// HTML
// ---------------------------------------------------------------------------

// Elements whose contents a browser does not show as text.
bool isHidden(GumboTag tag)
{
    // Nothing below such an element is visited, so images inside one are not listed either. An
    // <img> itself is still reported, because collectText records it before asking here.
    switch (tag) {
    case GUMBO_TAG_HEAD:
    case GUMBO_TAG_TITLE:
    case GUMBO_TAG_SCRIPT:
    case GUMBO_TAG_STYLE:
    case GUMBO_TAG_TEMPLATE:
    case GUMBO_TAG_NOSCRIPT:
    case GUMBO_TAG_NOFRAMES:
    case GUMBO_TAG_NOEMBED:
    case GUMBO_TAG_IFRAME:
    case GUMBO_TAG_OBJECT:
    case GUMBO_TAG_SVG:
    case GUMBO_TAG_MATH:
    case GUMBO_TAG_IMG:
    case GUMBO_TAG_AUDIO:
    case GUMBO_TAG_VIDEO:
    case GUMBO_TAG_CANVAS:
    case GUMBO_TAG_DATALIST:
        return true;
    default:
        return false;
    }
}

// Elements a browser lays out as blocks of their own: they begin and end a
// line.
bool isBlock(GumboTag tag)
{
    // Table cells are absent on purpose of layout: collectText puts a blank after a cell, so a
    // table row stays on one line. <br> is handled there too, as it breaks a line once and not on
    // both sides.
    switch (tag) {
    case GUMBO_TAG_ADDRESS:
    case GUMBO_TAG_ARTICLE:
    case GUMBO_TAG_ASIDE:
    case GUMBO_TAG_BLOCKQUOTE:
    case GUMBO_TAG_CAPTION:
    case GUMBO_TAG_CENTER:
    case GUMBO_TAG_DD:
    case GUMBO_TAG_DETAILS:
    case GUMBO_TAG_DIR:
    case GUMBO_TAG_DIV:
    case GUMBO_TAG_DL:
    case GUMBO_TAG_DT:
    case GUMBO_TAG_FIELDSET:
    case GUMBO_TAG_FIGCAPTION:
    case GUMBO_TAG_FIGURE:
    case GUMBO_TAG_FOOTER:
    case GUMBO_TAG_FORM:
    case GUMBO_TAG_H1:
    case GUMBO_TAG_H2:
    case GUMBO_TAG_H3:
    case GUMBO_TAG_H4:
    case GUMBO_TAG_H5:
    case GUMBO_TAG_H6:
    case GUMBO_TAG_HEADER:
    case GUMBO_TAG_HGROUP:
    case GUMBO_TAG_HR:
    case GUMBO_TAG_LEGEND:
    case GUMBO_TAG_LI:
    case GUMBO_TAG_LISTING:
    case GUMBO_TAG_MAIN:
    case GUMBO_TAG_MENU:
    case GUMBO_TAG_NAV:
    case GUMBO_TAG_OL:
    case GUMBO_TAG_OPTION:
    case GUMBO_TAG_P:
    case GUMBO_TAG_PLAINTEXT:
    case GUMBO_TAG_PRE:
    case GUMBO_TAG_SECTION:
    case GUMBO_TAG_SUMMARY:
    case GUMBO_TAG_TABLE:
    case GUMBO_TAG_TBODY:
    case GUMBO_TAG_TFOOT:
    case GUMBO_TAG_THEAD:
    case GUMBO_TAG_TR:
    case GUMBO_TAG_UL:
    case GUMBO_TAG_XMP:
        return true;
    default:
        return false;
    }
}

// Elements whose blanks and line ends are shown as written.
bool keepsBlanks(GumboTag tag)
{
    // All of these but <textarea> are blocks as well; the text of a <textarea> continues the line
    // it stands in.
    return tag == GUMBO_TAG_PRE || tag == GUMBO_TAG_LISTING || tag == GUMBO_TAG_PLAINTEXT || tag == GUMBO_TAG_XMP
        || tag == GUMBO_TAG_TEXTAREA;
}

// The blanks HTML runs together. The no-break space is not one of them; TextCollector::text
// handles it first.
bool isHtmlBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// The text of a parsed tree as a browser lays it out: "\n" between blocks,
// blanks run together outside preformatted text.
class TextCollector {
public:
    // Looks at the end of m_out rather than at the piece alone, so blanks run together across
    // elements as well: "a " followed by " b" from the next node gives "a b".
    void text(const char* utf8, bool preformatted)
    {
        const QString piece = QString::fromUtf8(utf8);
        for (const QChar c : piece) {
            // Tested before the other cases, so each no-break space gives a blank of its own: two
            // in a row stay two, where two ordinary blanks become one.
            if (c == QChar(0x00A0)) {
                m_out.append(u' ');
            } else if (preformatted) {
                // result() splits at "\n" alone, so a carriage return has to become one; the empty
                // line that "\r\n" then makes is dropped there.
                m_out.append(c == u'\r' ? QChar(u'\n') : c);
            } else if (isHtmlBlank(c)) {
                // A blank at the very start or just after a line break would not be seen, so it is
                // not stored.
                if (!m_out.isEmpty() && m_out.back() != u' ' && m_out.back() != u'\n')
                    m_out.append(u' ');
            } else {
                m_out.append(c);
            }
        }
    }
    void lineBreak() { m_out.append(u'\n'); }
    void cellBreak() { m_out.append(u' '); }

    // The lines, each without the blanks at its ends, empty ones left out.
    QString result() const
    {
        // Trimming applies to preformatted text too: its lines lose their indentation, while
        // blanks inside a line stay.
        QStringList lines;
        for (const QString& line : m_out.split(u'\n')) {
            const QString trimmed = line.trimmed();
            if (!trimmed.isEmpty())
                lines.append(trimmed);
        }
        return lines.join(u'\n');
    }

private:
    QString m_out;
};

// A gumbo tree has to be freed with the allocator it was made with. The parse uses a changed copy
// of the default options, but leaves the allocator as it is, so the defaults fit here.
struct GumboOutputDeleter {
    void operator()(GumboOutput* output) const { gumbo_destroy_output(&kGumboDefaultOptions, output); }
};

// Walks the tree without recursion: a text of thousands of nested elements
// must not exhaust the stack.
QString attributeOf(const GumboNode* node, const char* name)
{
    // Reads the element part of the node's union, so the node must be an element. A missing
    // attribute and an empty one both come back as an empty string.
    const GumboAttribute* attribute = gumbo_get_attribute(&node->v.element.attributes, name);
    return attribute ? QString::fromUtf8(attribute->value) : QString();
}

void collectText(const GumboNode* root, TextCollector& out, QList<RichTextImage>* images)
{
    // An element that is entered goes on the stack a second time with leaving set, to end its line
    // after its children. preformatted counts the enclosing elements that keep blanks, the node
    // itself included once it has been entered.
    struct Step {
        const GumboNode* node;
        bool leaving;
        int preformatted;
    };
    std::vector<Step> stack { { root, false, 0 } };
    while (!stack.empty()) {
        const Step step = stack.back();
        stack.pop_back();
        const GumboNode* node = step.node;
        if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE || node->type == GUMBO_NODE_CDATA) {
            out.text(node->v.text.text, step.preformatted > 0);
            continue;
        }
        if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_DOCUMENT && node->type != GUMBO_NODE_TEMPLATE)
            continue;
        // A document node has no element part in its union, so its tag must not be read.
        const GumboTag tag = node->type == GUMBO_NODE_DOCUMENT ? GUMBO_TAG_UNKNOWN : node->v.element.tag;
        // Only elements that were entered get this second visit, so hidden ones and <br> never
        // reach it.
        if (step.leaving) {
            if (isBlock(tag))
                out.lineBreak();
            else if (tag == GUMBO_TAG_TD || tag == GUMBO_TAG_TH)
                out.cellBreak();
            continue;
        }
        // Has to stand before the isHidden test, which holds for <img> and would skip it.
        if (tag == GUMBO_TAG_IMG && images && node->type == GUMBO_NODE_ELEMENT)
            images->append(RichTextImage { attributeOf(node, "src"), attributeOf(node, "alt") });
        if (node->type == GUMBO_NODE_TEMPLATE || isHidden(tag))
            continue;
        if (tag == GUMBO_TAG_BR) {
            out.lineBreak();
            continue;
        }
        if (isBlock(tag))
            out.lineBreak();
        const int preformatted = step.preformatted + (keepsBlanks(tag) ? 1 : 0);
        // The stack gives back the last entry first: pushed below the children, this step runs
        // after all of them. For "<p>a</p>" the order is line break, "a", line break.
        stack.push_back({ node, true, preformatted });
        const GumboVector& children
            = node->type == GUMBO_NODE_DOCUMENT ? node->v.document.children : node->v.element.children;
        // Pushed from last to first, so that the first child is taken next and the text keeps its
        // order. The index is unsigned and therefore runs from length down to 1; without children
        // the loop does not run.
        for (unsigned int i = children.length; i > 0; --i)
            stack.push_back({ static_cast<const GumboNode*>(children.data[i - 1]), false, preformatted });
    }
}

QString plainTextOfHtmlBytes(const QByteArray& utf8, QList<RichTextImage>* images)
{
    // Read as the platforms show a text: inside an element of a page's body.
    GumboOptions options = kGumboDefaultOptions;
    options.fragment_context = GUMBO_TAG_DIV;
    options.fragment_namespace = GUMBO_NAMESPACE_HTML;
    // Keeps gumbo from storing parse errors, which nobody reads; faulty markup is still parsed to
    // its end.
    options.max_errors = 0;
    const std::unique_ptr<GumboOutput, GumboOutputDeleter> output(
        gumbo_parse_with_options(&options, utf8.constData(), static_cast<size_t>(utf8.size())));
    if (!output)
        return {};
    TextCollector collector;
    collectText(output->root, collector, images);
    return collector.result();
}

// ---------------------------------------------------------------------------
// Markdown
// ---------------------------------------------------------------------------

// The HTML a Markdown text stands for, as far as the text it shows goes:
// the elements that make blocks and line breaks, the text escaped, inline
// HTML and entities as written. Emphasis and links show their text alone and
// need no tags; an image shows no text.
class MarkdownToHtml {
public:
    static QByteArray convert(const QByteArray& markdown)
    {
        // md4c calls plain functions, so the callbacks are static and find this object through the
        // userData pointer. They all return 0, which tells md4c to go on. If md_parse itself
        // fails, the HTML gathered so far is dropped and the text is empty.
        MarkdownToHtml self;
        MD_PARSER parser {};
        parser.abi_version = 0;
        parser.flags = MD_DIALECT_GITHUB;
        parser.enter_block = &MarkdownToHtml::enterBlock;
        parser.leave_block = &MarkdownToHtml::leaveBlock;
        parser.enter_span = &MarkdownToHtml::enterSpan;
        parser.leave_span = &MarkdownToHtml::leaveSpan;
        parser.text = &MarkdownToHtml::text;
        if (md_parse(markdown.constData(), static_cast<MD_SIZE>(markdown.size()), &parser, &self) != 0)
            return {};
        return self.m_html;
    }

private:
    static const char* blockTag(MD_BLOCKTYPE type, const void* detail)
    {
        // A block without a tag here, such as the document or raw HTML, adds no markup, and its
        // text still passes through text(). A rule has none either: enterBlock writes <hr> itself,
        // and leaving it must write nothing, since <hr> has no end tag.
        static const char* const headings[] = { "h1", "h2", "h3", "h4", "h5", "h6" };
        switch (type) {
        case MD_BLOCK_QUOTE:
            return "blockquote";
        case MD_BLOCK_UL:
            return "ul";
        case MD_BLOCK_OL:
            return "ol";
        case MD_BLOCK_LI:
            return "li";
        case MD_BLOCK_H: {
            const unsigned level = static_cast<const MD_BLOCK_H_DETAIL*>(detail)->level;
            // Level 3 takes headings[2], "h3"; a level outside 1 to 6 falls back to "h1" instead
            // of reading past the array.
            return headings[level >= 1 && level <= 6 ? level - 1 : 0];
        }
        case MD_BLOCK_CODE:
            return "pre";
        case MD_BLOCK_P:
            return "p";
        case MD_BLOCK_TABLE:
            return "table";
        case MD_BLOCK_THEAD:
            return "thead";
        case MD_BLOCK_TBODY:
            return "tbody";
        case MD_BLOCK_TR:
            return "tr";
        case MD_BLOCK_TH:
            return "th";
        case MD_BLOCK_TD:
            return "td";
        default:
            return nullptr;
        }
    }
    // Quotes and lists hold other blocks. Nested deeper than this, they
    // show the same text as line breaks alone: the HTML parser's time grows
    // with the square of the depth, and "> > > ..." nests a level every two
    // characters.
    static constexpr int kNestingShown = 16;
    static bool isContainer(MD_BLOCKTYPE type)
    {
        return type == MD_BLOCK_QUOTE || type == MD_BLOCK_UL || type == MD_BLOCK_OL || type == MD_BLOCK_LI;
    }
    static int enterBlock(MD_BLOCKTYPE type, void* detail, void* userData)
    {
        auto* self = static_cast<MarkdownToHtml*>(userData);
        // isContainer must be asked first, so that only containers raise the depth. A list and its
        // item count one each: eight lists nested in one another reach 16, and the ninth is shown
        // by line breaks.
        if (isContainer(type) && ++self->m_nesting > kNestingShown)
            self->m_html += "<br>";
        else if (type == MD_BLOCK_HR)
            self->m_html += "<hr>";
        else if (const char* tag = blockTag(type, detail))
            self->m_html += QByteArray("<") + tag + '>';
        return 0;
    }
    static int leaveBlock(MD_BLOCKTYPE type, void* detail, void* userData)
    {
        auto* self = static_cast<MarkdownToHtml*>(userData);
        // Compares the depth before lowering it, the same number enterBlock compared after raising
        // it. The container at depth 17 thus gets <br> both times, and the one at 16 gets both its
        // tags; otherwise start and end tags would not match.
        if (isContainer(type) && self->m_nesting-- > kNestingShown)
            self->m_html += "<br>";
        else if (const char* tag = blockTag(type, detail))
            self->m_html += QByteArray("</") + tag + '>';
        return 0;
    }
    // An attribute's text for an HTML attribute in double quotes: entities
    // are kept for the HTML parser to resolve.
    static QByteArray attributeText(const MD_ATTRIBUTE& attribute)
    {
        // "&" passes unchanged, so that an entity in the address is still one for gumbo. A
        // quotation mark would end the attribute early, and a zero byte becomes the UTF-8 form of
        // the replacement character.
        QByteArray out;
        for (const char c : QByteArrayView(attribute.text, static_cast<qsizetype>(attribute.size))) {
            if (c == '"')
                out += "&quot;";
            else if (c == '<')
                out += "&lt;";
            else if (c == '>')
                out += "&gt;";
            else if (c == '\0')
                out += "\xEF\xBF\xBD";
            else
                out += c;
        }
        return out;
    }
    // An image's text is its alternative text: gathered while inside it and
    // written as an <img> when it ends, so the HTML reader finds it.
    static int enterSpan(MD_SPANTYPE type, void* detail, void* userData)
    {
        auto* self = static_cast<MarkdownToHtml*>(userData);
        // Images can nest in the alternative text of another. Only the outermost sets the source;
        // the text of inner ones joins its alternative text.
        if (type == MD_SPAN_IMG && self->m_inImage++ == 0) {
            self->m_imageSource = attributeText(static_cast<const MD_SPAN_IMG_DETAIL*>(detail)->src);
            self->m_imageAlt.clear();
        }
        return 0;
    }
    static int leaveSpan(MD_SPANTYPE type, void*, void* userData)
    {
        auto* self = static_cast<MarkdownToHtml*>(userData);
        // Both values were escaped as they were gathered and go in as they are.
        if (type == MD_SPAN_IMG && --self->m_inImage == 0)
            self->m_html += "<img src=\"" + self->m_imageSource + "\" alt=\"" + self->m_imageAlt + "\">";
        return 0;
    }
    static int text(MD_TEXTTYPE type, const MD_CHAR* text, MD_SIZE size, void* userData)
    {
        auto* self = static_cast<MarkdownToHtml*>(userData);
        const QByteArrayView piece(text, static_cast<qsizetype>(size));
        // Inside an image nothing may reach m_html, or the alternative text would show up as text.
        // It is escaped for a quoted attribute, except that an entity keeps its "&"; zero bytes
        // are left out.
        if (self->m_inImage > 0) {
            for (const char c : piece) {
                if (c == '"')
                    self->m_imageAlt += "&quot;";
                else if (c == '<')
                    self->m_imageAlt += "&lt;";
                else if (c == '>')
                    self->m_imageAlt += "&gt;";
                else if (c == '&' && type != MD_TEXT_ENTITY)
                    self->m_imageAlt += "&amp;";
                else if (c != '\0')
                    self->m_imageAlt += c;
            }
            return 0;
        }
        switch (type) {
        case MD_TEXT_HTML:
        case MD_TEXT_ENTITY:
            // Not escaped: gumbo is to see the tags and entities as such.
            self->m_html += piece;
            break;
        case MD_TEXT_BR:
            self->m_html += "<br>";
            break;
        case MD_TEXT_SOFTBR:
            // A soft line end is a blank to the HTML reader, so the lines of a paragraph run
            // together.
            self->m_html += '\n';
            break;
        case MD_TEXT_NULLCHAR:
            self->m_html += "\xEF\xBF\xBD";
            break;
        default:
            // Escaped so that gumbo gives back the same characters: "a < b" goes out as "a &lt; b"
            // and is read as "a < b". Code comes this way too, so tags quoted in it stay visible.
            for (const char c : piece) {
                if (c == '&')
                    self->m_html += "&amp;";
                else if (c == '<')
                    self->m_html += "&lt;";
                else if (c == '>')
                    self->m_html += "&gt;";
                else
                    self->m_html += c;
            }
            break;
        }
        return 0;
    }

    QByteArray m_html;
    QByteArray m_imageSource;
    QByteArray m_imageAlt;
    // The depth of open images; above zero, text() writes to m_imageAlt.
    int m_inImage = 0;
    // The depth of open quotes, lists and list items, those past kNestingShown included.
    int m_nesting = 0;
};

} // namespace

QString plainTextOfHtml(const QString& html)
{
    return plainTextOfHtmlBytes(html.toUtf8(), nullptr);
}

QString plainTextOfHtml(const QString& html, QList<RichTextImage>& images)
{
    // Images are appended; what the caller's list already holds stays.
    return plainTextOfHtmlBytes(html.toUtf8(), &images);
}

QString plainTextOfMarkdown(const QString& markdown)
{
    return plainTextOfHtmlBytes(MarkdownToHtml::convert(markdown.toUtf8()), nullptr);
}

QString plainTextOfMarkdown(const QString& markdown, QList<RichTextImage>& images)
{
    return plainTextOfHtmlBytes(MarkdownToHtml::convert(markdown.toUtf8()), &images);
}
