/*
 * Works out the `${...}` parts of a text. substitute() cuts them out and evaluate() runs an
 * Evaluation for each, which splits the expression into tokens and computes the value while taking
 * them from the front, without building a tree. Values are texts throughout: toNumber() reads them
 * strictly where arithmetic needs it, and fromNumber() writes results back rounded. Both branches
 * of a choice and both sides of `and` and `or` are worked out, so a fault in the part that does
 * not count still throws.
 */
#include "packer/Expression.h"

#include "packer/Folders.h"

#include <QColor>
#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <random>

namespace spincup::packer {
namespace {

using Arguments = QStringList;

struct Function {
    int arity;
    std::function<QString(const Arguments&)> apply;
};

Function numeric(double (*apply)(double))
{
    return {1, [apply](const Arguments& a) { return fromNumber(apply(toNumber(a[0]))); }};
}

Function numeric(double (*apply)(double, double))
{
    return {2, [apply](const Arguments& a) { return fromNumber(apply(toNumber(a[0]), toNumber(a[1]))); }};
}

QColor toColor(const QString& text)
{
    const QColor color(text);
    if (!color.isValid())
        throw ArtError("'" + text + "' is no colour");
    return color;
}

// Alpha is dropped. mix('black', 'white', .2) blends 0 and 255 to 51 in each channel, giving
// #333333.
QString mix(const QString& from, const QString& to, const QString& share)
{
    const QColor a = toColor(from);
    const QColor b = toColor(to);
    const double t = std::clamp(toNumber(share), 0.0, 1.0);
    const auto blend = [t](int x, int y) { return qRound(std::lerp(x, y, t)); };
    return QColor(blend(a.red(), b.red()), blend(a.green(), b.green()), blend(a.blue(), b.blue())).name();
}

// The alpha digits go last, as in CSS, padded to two: alpha('red', .5) rounds 127.5 to 128 and
// gives #ff000080.
QString withAlpha(const Arguments& a)
{
    const int alpha = qRound(std::clamp(toNumber(a[1]), 0.0, 1.0) * 255);
    return toColor(a[0]).name() + QString("%1").arg(alpha, 2, 16, QChar('0'));
}

// The index wraps round and loses its fraction: item('a b c', 4) takes 4 mod 3 and gives b. A
// negative one throws.
QString itemOf(const Arguments& a)
{
    const QStringList items = words(a[0]);
    const double index = toNumber(a[1]);
    if (items.isEmpty() || index < 0)
        throw ArtError("'" + a[0] + "' has no item " + a[1]);
    return items[static_cast<int>(std::fmod(index, items.size()))];
}

// The same seed gives the same number, because the generator starts afresh. Seeds count in
// thousandths, so 1 and 1.0004 agree. The result is below 1, but numeric() rounds it to four
// places, which can make it 1.
double scatter(double seed)
{
    std::mt19937 generator(static_cast<std::uint32_t>(std::llround(seed * 1000)));
    return generator() / 4294967296.0;
}

/// The corners of a star, from its number of tips and its outer and inner radius.
QString starPoints(const Arguments& a)
{
    const int corners = 2 * qRound(toNumber(a[0]));
    QStringList points;
    for (int corner = 0; corner < corners; ++corner) {
        // Starts at the top and goes clockwise, with the outer radius on even corners:
        // starPoints(2, 10, 4) gives `0,-10 4,0 0,10 -4,0`.
        const double angle = 2 * std::numbers::pi * corner / corners;
        const double radius = toNumber(a[1 + corner % 2]);
        points.append(fromNumber(radius * std::sin(angle)) + ',' + fromNumber(-radius * std::cos(angle)));
    }
    return points.join(' ');
}

const Function& function(const QString& name)
{
    constexpr double DEGREE = std::numbers::pi / 180;
    static const std::map<QString, Function> FUNCTIONS{
        {"abs", numeric(+[](double x) { return std::abs(x); })},
        {"floor", numeric(+[](double x) { return std::floor(x); })},
        {"round", numeric(+[](double x) { return std::round(x); })},
        {"sin", numeric(+[](double x) { return std::sin(x * DEGREE); })},
        {"cos", numeric(+[](double x) { return std::cos(x * DEGREE); })},
        {"min", numeric(+[](double x, double y) { return std::min(x, y); })},
        {"max", numeric(+[](double x, double y) { return std::max(x, y); })},
        {"random", numeric(scatter)},
        {"mix", {3, [](const Arguments& a) { return mix(a[0], a[1], a[2]); }}},
        {"lighter", {2, [](const Arguments& a) { return mix(a[0], "white", a[1]); }}},
        {"darker", {2, [](const Arguments& a) { return mix(a[0], "black", a[1]); }}},
        {"alpha", {2, withAlpha}},
        {"starPoints", {3, starPoints}},
        {"item", {2, itemOf}},
        {"count", {1, [](const Arguments& a) { return QString::number(words(a[0]).size()); }}},
        {"upper", {1, [](const Arguments& a) { return a[0].toUpper(); }}},
    };
    const auto found = FUNCTIONS.find(name);
    if (found == FUNCTIONS.end())
        throw ArtError("there is no function '" + name + "'");
    return found->second;
}

// Truth comes out as 1 or 0. Equality compares texts: a literal 1.0 has become 1 by then, but a
// variable holding `1.0` differs from 1.
QString applyOperator(const QString& symbol, const QString& left, const QString& right)
{
    const auto truth = [](bool value) { return QString(value ? "1" : "0"); };
    if (symbol == "or" || symbol == "and")
        return truth(symbol == "or" ? isTrue(left) || isTrue(right) : isTrue(left) && isTrue(right));
    if (symbol == "==" || symbol == "!=")
        return truth((left == right) == (symbol == "=="));

    const double a = toNumber(left);
    const double b = toNumber(right);
    switch (symbol.front().unicode()) {
    case '+': return fromNumber(a + b);
    case '-': return fromNumber(a - b);
    case '*': return fromNumber(a * b);
    case '/': return fromNumber(a / b);
    case '%': return fromNumber(std::fmod(a, b));
    case '<': return truth(symbol == "<" ? a < b : a <= b);
    default: return truth(symbol == ">" ? a > b : a >= b);
    }
}

/// Works an expression out while reading it, by recursive descent.
class Evaluation {
public:
    Evaluation(const QString& expression, const Scope& scope) : scope_(scope)
    {
        // Order matters: `<=` has to be tried before a single character. Quotes stay on, so the
        // text 'or' is not taken for the operator. A hyphen is its own token, so `line-width`
        // reads as a subtraction.
        static const QRegularExpression TOKEN(R"('[^']*'|#\w+|[\d.]+|\w+|[=!<>]=|\S)");
        for (const auto& match : TOKEN.globalMatch(expression))
            tokens_.append(match.captured());
    }

    QString result()
    {
        const QString value = choice();
        if (!tokens_.isEmpty())
            throw ArtError("unexpected '" + tokens_.front() + "'");
        return value;
    }

private:
    // Calls itself for both branches, so `a ? b : c ? d : e` needs no brackets.
    QString choice()
    {
        const QString condition = binary(0);
        if (!accept("?"))
            return condition;
        const QString whenTrue = choice();
        expect(":");
        const QString whenFalse = choice();
        return isTrue(condition) ? whenTrue : whenFalse;
    }

    // Each level reads its operands from the next, tighter one and folds from the left: 10 - 4 - 3
    // is 6 - 3.
    QString binary(qsizetype level)
    {
        static const QList<QStringList> LEVELS{
            {"or"}, {"and"}, {"==", "!=", "<", "<=", ">", ">="}, {"+", "-"}, {"*", "/", "%"}};
        if (level == LEVELS.size())
            return operand();
        QString value = binary(level + 1);
        while (!tokens_.isEmpty() && LEVELS[level].contains(tokens_.front())) {
            const QString symbol = tokens_.takeFirst();
            value = applyOperator(symbol, value, binary(level + 1));
        }
        return value;
    }

    // `-` and `not` take a single operand and so bind tighter than the operators in LEVELS: `not a
    // == b` compares `not a` with b.
    QString operand()
    {
        if (tokens_.isEmpty())
            throw ArtError("the expression ends too soon");
        const QString token = tokens_.takeFirst();
        if (token == "-")
            return fromNumber(-toNumber(operand()));
        if (token == "not")
            return isTrue(operand()) ? "0" : "1";
        if (token == "(")
            return arguments(1).front();
        if (token.startsWith('\''))
            return token.mid(1, token.size() - 2);
        if (token.startsWith('#'))
            return token;
        if (!token.front().isLetter())
            return fromNumber(toNumber(token));
        return accept("(") ? function(token).apply(arguments(function(token).arity)) : variable(token);
    }

    // Reads the closing bracket too; a wrong number of values fails at the comma or bracket
    // expected next.
    Arguments arguments(int count)
    {
        Arguments values;
        while (values.size() < count) {
            values.append(choice());
            expect(values.size() < count ? "," : ")");
        }
        return values;
    }

    QString variable(const QString& name) const
    {
        if (const QString* value = scope_.find(name))
            return *value;
        throw ArtError("there is no variable '" + name + "'");
    }

    bool accept(const QString& token)
    {
        const bool found = !tokens_.isEmpty() && tokens_.front() == token;
        if (found)
            tokens_.removeFirst();
        return found;
    }

    void expect(const QString& token)
    {
        if (!accept(token))
            throw ArtError("'" + token + "' is missing");
    }

    const Scope& scope_;
    QStringList tokens_;
};

} // namespace

// The nearest scope wins, and null means that none has the name. The pointer is good only until
// that scope is changed.
const QString* Scope::find(const QString& name) const
{
    const auto found = values_.constFind(name);
    if (found != values_.cend())
        return &*found;
    return outer_ ? outer_->find(name) : nullptr;
}

QString evaluate(const QString& expression, const Scope& scope)
{
    return Evaluation(expression, scope).result();
}

// `a${1 + 1}b` gives a2b. Values are not searched again for `${`. The first `}` ends an
// expression, even one inside quotes.
QString substitute(const QString& text, const Scope& scope)
{
    QString result;
    qsizetype done = 0;
    for (qsizetype start = 0; (start = text.indexOf(u"${", done)) >= 0;) {
        const qsizetype end = text.indexOf('}', start);
        if (end < 0)
            throw ArtError("'}' is missing");
        result += text.mid(done, start - done) + evaluate(text.mid(start + 2, end - start - 2), scope);
        done = end + 1;
    }
    return result + text.mid(done);
}

// Texts decide, so `0.0` held by a variable is true, while a computed zero is `0` and false.
bool isTrue(const QString& value)
{
    return !value.isEmpty() && value != "0" && value != "false";
}

double toNumber(const QString& value)
{
    bool valid = false;
    const double number = value.toDouble(&valid);
    if (!valid || !std::isfinite(number))
        throw ArtError("'" + value + "' is no number");
    return number;
}

// Rounding happens at every step of an expression: 1 / 3 * 3 is 0.9999.
QString fromNumber(double number)
{
    // Adding zero turns a negative zero into the plain one.
    return QString::number(std::round(number * 10000) / 10000 + 0.0, 'g', 12);
}

// Line breaks and runs of blanks count as one separator; empty text gives an empty list.
QStringList words(const QString& text)
{
    return text.simplified().split(' ', Qt::SkipEmptyParts);
}

} // namespace spincup::packer
