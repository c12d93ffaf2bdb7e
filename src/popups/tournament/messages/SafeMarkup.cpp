/*
 * Parses the markup into a text document and writes new markup from its text fragments alone.
 * Whatever is not rebuilt here, such as pictures, colours or tables, is lost, but its words stay.
 */
#include "popups/tournament/messages/SafeMarkup.h"

#include "platform/http/Http.h"
#include "platform/runtime/Text.h"

#include <QTextBlock>
#include <QTextDocument>

namespace spincup {
namespace {

/// A plain document would read the style sheets and pictures that its markup names.
class SealedDocument final : public QTextDocument {
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

QString markupOf(const QTextFragment& fragment)
{
    const QTextCharFormat format = fragment.charFormat();
    // A picture leaves a placeholder character in the text, which is removed. Escaping must come
    // before any tag is added, or the tags would be escaped too.
    QString markup = fragment.text().remove(QChar::ObjectReplacementCharacter).toHtmlEscaped();
    // The parser stores a line break within a paragraph as this character.
    markup.replace(QChar::LineSeparator, "<br>");
    if (format.fontWeight() > QFont::Normal)
        markup = concat("<b>", markup, "</b>");
    if (format.fontItalic())
        markup = concat("<i>", markup, "</i>");
    // Any other link keeps its words and loses its address. Full encoding keeps quotation marks
    // out of the attribute.
    if (Http::isWebAddress(format.anchorHref()))
        markup = concat("<a href=\"", QUrl(format.anchorHref()).toString(QUrl::FullyEncoded), "\">", markup,
                        "</a>");
    return markup;
}

} // namespace

QString safeMarkup(const QString& html)
{
    SealedDocument document;
    document.setHtml(html);
    QStringList paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // An empty block adds an empty entry, so blank lines survive the join.
        QString& paragraph = paragraphs.emplace_back();
        for (auto piece = block.begin(); !piece.atEnd(); ++piece)
            paragraph += markupOf(piece.fragment());
    }
    return paragraphs.join("<br>");
}

} // namespace spincup
