/*
 * Parses style rules into one map of values per name, and merges those maps when a style is asked
 * for. The bundled files are read on the first use of `styles()`, which both `values` and
 * `addRules` go through. Text passes from `addRulesTo` to `parseDeclarations` and on to
 * `parseValue`, and later values replace earlier ones of the same key throughout.
 */
#include "widgets/style/StyleSheet.h"

#include "platform/runtime/ProcessScope.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace spincup {
namespace {

QVariant parseWord(const QString& word)
{
    bool isNumber = false;
    const double number = word.toDouble(&isNumber);
    return isNumber ? QVariant(number) : QVariant(word.trimmed());
}

QVariant parseValue(const QString& text)
{
    QVariantList words;
    for (const QString& word : text.split(','))
        words.append(parseWord(word));
    return words.size() == 1 ? words.first() : words;
}

QVariantMap parseDeclarations(const QString& text)
{
    // The semicolon is part of the match, so a last declaration without one is not read.
    static const QRegularExpression declaration(R"((\w+)\s*:([^;]*);)");
    QVariantMap values;
    for (const QRegularExpressionMatch& match : declaration.globalMatch(text))
        values.insert(match.captured(1), parseValue(match.captured(2)));
    return values;
}

} // namespace

StyleSheet& StyleSheet::getInstance()
{
    return ProcessScope::instance<StyleSheet>();
}

StyleSheet* StyleSheet::create(QQmlEngine*, QJSEngine*)
{
    // Without this the QML engine would own the object that `create` returns and delete it with
    // itself, though it belongs to the process.
    QJSEngine::setObjectOwnership(&getInstance(), QJSEngine::CppOwnership);
    return &getInstance();
}

StyleSheet::StyleSheet() = default;

void StyleSheet::addRules(QString text)
{
    // `styles()` reads the files first, so that these rules come after them and win over them.
    addRulesTo(styles(), std::move(text));
}

QVariantMap StyleSheet::values(const QString& styleName) const
{
    const Styles& styles = this->styles();
    QVariantMap merged;
    for (const QString& name : styleName.split(' ', Qt::SkipEmptyParts)) {
        if (!styles.contains(name))
            qWarning() << "There is no style named" << name;
        // For "a b", the values of b replace those of a under the same key and leave the rest. An
        // unknown name adds an empty map, which changes nothing.
        merged.insert(styles.value(name));
    }
    return merged;
}

StyleSheet::Styles& StyleSheet::styles() const
{
    if (!styles_) {
        styles_.emplace();
        for (QDirIterator files(":/styles", {"*.css"}, QDir::Files, QDirIterator::Subdirectories);
             files.hasNext();) {
            if (QFile file(files.next()); file.open(QIODevice::ReadOnly))
                addRulesTo(*styles_, QString::fromUtf8(file.readAll()));
        }
    }
    return *styles_;
}

void StyleSheet::addRulesTo(Styles& styles, QString text)
{
    // Comments go first, since a brace or semicolon inside one would be taken for part of a rule.
    static const QRegularExpression comment(R"((?s)/\*.*?\*/)");
    static const QRegularExpression rule(R"(([^{}]+)\{([^}]*)\})");
    for (const QRegularExpressionMatch& match : rule.globalMatch(text.remove(comment))) {
        const QVariantMap values = parseDeclarations(match.captured(2));
        // `mid(1)` drops the leading dot: ".a, .b" fills the entries "a" and "b" with the same
        // values.
        for (const QString& selector : match.captured(1).split(','))
            styles[selector.trimmed().mid(1)].insert(values);
    }
}

} // namespace spincup
