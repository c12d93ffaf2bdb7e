#pragma once

#include "widgets/style/Style.h"

#include <QHash>
#include <QObject>
#include <QQmlEngine>

#include <optional>

namespace spincup {

/// The named styles, read from the .css files of all QML modules. A rule is `.name, .other { key: value; }`;
/// a value is a number, a word, or a list of them with commas between. Later rules add to earlier ones.
class StyleSheet : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static StyleSheet& getInstance();
    static StyleSheet* create(QQmlEngine*, QJSEngine*);

    void addRules(QString text);

    /// The values of one name, or of several with blanks between, of which the later ones hold.
    /// An unknown name is a warning.
    Q_INVOKABLE QVariantMap values(const QString& styleName) const;
    Style style(const QString& styleName) const { return values(styleName); }

private:
    friend class ProcessScope;
    StyleSheet();

    using Styles = QHash<QString, QVariantMap>;
    /// The files are read when a style is first asked for, so that the sheet costs nothing to make.
    Styles& styles() const;
    static void addRulesTo(Styles& styles, QString text);

    mutable std::optional<Styles> styles_;
};

} // namespace spincup
