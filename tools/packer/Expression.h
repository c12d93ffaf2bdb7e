#pragma once

#include <QHash>
#include <QStringList>

namespace spincup::packer {

/// Variables, all of them texts. What a scope lacks is looked up in the scope around it.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : outer_(outer) {}

    void set(const QString& name, const QString& value) { values_.insert(name, value); }
    const QString* find(const QString& name) const;

private:
    const Scope* outer_;
    QHash<QString, QString> values_;
};

/// The value of an expression such as `i % 2 == 0 ? lighter(accent, .2) : 'none'`.
QString evaluate(const QString& expression, const Scope& scope);

/// `text` with every `${expression}` replaced by its value.
QString substitute(const QString& text, const Scope& scope);

bool isTrue(const QString& value);
double toNumber(const QString& value);
QString fromNumber(double number);
QStringList words(const QString& text);

} // namespace spincup::packer
