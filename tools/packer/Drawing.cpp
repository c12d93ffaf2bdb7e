/*
 * Turns drawn elements that use shorthands, illustrations and lettering into SVG that the renderer
 * understands. Each element is copied into one document and rewritten there, from the children up;
 * shorthands are replaced by references to definitions gathered on the way, and opacities are
 * simplified afterwards. The result is a "defs" element followed by the content, without an "svg"
 * element around them. An unknown element raises an error.
 */
#include "packer/Drawing.h"

#include "packer/Attributes.h"
#include "packer/Expression.h"
#include "packer/Folders.h"
#include "packer/Letters.h"

#include <QRegularExpression>

#include <map>
#include <sstream>

namespace spincup::packer {
namespace {

/// The renderer skips what it does not know without a word, which would hide a misspelt template.
bool isSvgElement(const QString& name)
{
    static const QStringList NAMES = words(
        "circle clipPath defs desc ellipse filter g image line linearGradient marker mask path pattern polygon "
        "polyline radialGradient rect stop style svg symbol text title tspan use");
    // Filter primitives are accepted by their prefix, except for feDropShadow, which is refused
    // like a misspelt name.
    return NAMES.contains(name) || (name.startsWith("fe") && name != "feDropShadow");
}

/// From "colour [offset], ..."; stops without an offset are spread evenly.
QString gradientStops(const QString& arguments)
{
    const QStringList stops = arguments.split(',');
    QString result;
    for (int i = 0; i < stops.size(); ++i) {
        const QStringList parts = words(stops[i]);
        // Three stops get the offsets 0, 0.5 and 1. A single stop gets 0, the maximum keeping the
        // divisor from being zero. A comma always separates stops, so a colour must be written
        // without one.
        const QString even = fromNumber(i / std::max(1.0, stops.size() - 1.0));
        result += QString(R"(<stop stop-color="%1" offset="%2"/>)").arg(parts.value(0), parts.value(1, even));
    }
    return result;
}

QString gradient(const QString& element, const QString& direction, const QString& arguments)
{
    return QString(R"(<%1 id="@" %2>%3</%1>)").arg(element, direction, gradientStops(arguments));
}

/// A filter that may reach `margin` times the element's size beyond it.
QString filter(double margin, const QString& primitives)
{
    // The region is given as a share of the element's box: a margin of .35 starts at -.35 and is
    // 1.7 wide. SVG filters work in linear RGB unless told otherwise, which would shift the
    // colours.
    return QString(
               R"(<filter id="@" x="%1" y="%1" width="%2" height="%2" color-interpolation-filters="sRGB">%3</filter>)")
        .arg(fromNumber(-margin), fromNumber(1 + 2 * margin), primitives);
}

QString halo(double margin, const QString& dx, const QString& dy, const QString& blur, const QString& color)
{
    // The element's outline is blurred and moved, a flood of the colour is kept only where that
    // outline lies, and the element itself is drawn on top.
    return filter(margin, QString(R"(<feGaussianBlur in="SourceAlpha" stdDeviation="%3"/>)"
                                  R"(<feOffset dx="%1" dy="%2" result="halo"/><feFlood flood-color="%4"/>)"
                                  R"(<feComposite in2="halo" operator="in"/>)"
                                  R"(<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>)")
                              .arg(dx, dy, blur, color));
}

/// The definition that a shorthand stands for, with "@" in the place of its id; empty for anything else.
QString definitionOf(const QString& name, const QString& arguments)
{
    static const std::map<QString, QString> DIRECTIONS{{"vertical", R"(x2="0" y2="1")"},
                                                       {"horizontal", R"(x2="1" y2="0")"},
                                                       {"diagonal", R"(x2="1" y2="1")"}};
    // Commas and blanks separate arguments alike, and missing ones at the end take their defaults:
    // "shadow(1 3)" is moved by 1 and 3, with a blur of 2 and half-transparent black. Gradients
    // are given the unsplit text, because there a comma and a blank mean different things.
    const QStringList a = words(QString(arguments).replace(',', ' '));
    if (DIRECTIONS.contains(name))
        return gradient("linearGradient", DIRECTIONS.at(name), arguments);
    if (name == "radial")
        return gradient("radialGradient", "", arguments);
    if (name == "sphere")
        return gradient("radialGradient", R"(cx=".35" cy=".3" r=".8")", arguments);
    if (name == "shadow")
        return halo(.35, a.value(0, "0"), a.value(1, "2"), a.value(2, "2"), a.value(3, "#00000080"));
    if (name == "glow")
        return halo(.75, "0", "0", a.value(0, "4"), a.value(1, "#fff"));
    if (name == "blur")
        return filter(.75, QString(R"(<feGaussianBlur stdDeviation="%1"/>)").arg(a.join(' ')));
    if (name == "saturate")
        return filter(.1, QString(R"(<feColorMatrix type="saturate" values="%1"/>)").arg(a.value(0)));
    if (name == "hue")
        return filter(.1, QString(R"(<feColorMatrix type="hueRotate" values="%1"/>)").arg(a.value(0)));
    if (name == "tint")
        return filter(
            .1, QString(R"(<feFlood flood-color="%1"/><feComposite in2="SourceGraphic" operator="atop"/>)")
                    .arg(a.value(0)));
    return {};
}

/// Whether `node` or an ancestor gives the attribute a value that does something.
bool inherits(pugi::xml_node node, const char* attribute)
{
    // The nearest value that is not empty decides, so "none" on an element hides a stroke set
    // further up. The search ends with false above the document's root.
    const std::string_view value = node.attribute(attribute).value();
    return value.empty() ? node.parent() && inherits(node.parent(), attribute) : value != "none";
}

/// The renderer spends a layer of the whole picture's size on each "opacity". A plain filled shape needs
/// none.
void flattenOpacity(pugi::xml_node node)
{
    static const QStringList SHAPES{"path", "rect", "circle", "ellipse", "polygon"};
    // With a stroke, "fill-opacity" would leave the outline opaque, and with a "fill-opacity"
    // already in force the two would have to be multiplied, so such shapes keep their "opacity".
    if (SHAPES.contains(node.name()) && !inherits(node, "stroke") && !inherits(node, "fill-opacity"))
        node.attribute("opacity").set_name("fill-opacity");
    for (const pugi::xml_node child : node)
        flattenOpacity(child);
}

// Collects elements and the definitions they refer to. A definition is stored with "@" for its id,
// and its position in the list is what the id is made from, so entries must not be removed or
// reordered.
class Drawing {
public:
    explicit Drawing(Noto& noto) : noto_(noto) {}

    void add(pugi::xml_node element)
    {
        // The copy is what gets changed; the caller's element stays as it was.
        const pugi::xml_node copy = document_.append_copy(element);
        rewrite(copy);
        // Has to follow the rewriting, by which time letters have become paths and illustrations
        // have their shapes in the tree, so that these are simplified too.
        flattenOpacity(copy);
    }

    QByteArray svg() const
    {
        std::ostringstream content;
        document_.print(content, "", pugi::format_raw);
        QString definitions;
        for (int i = 0; i < definitions_.size(); ++i)
            definitions += QString(definitions_[i]).replace('@', idOf(i));
        return "<defs>" + definitions.toUtf8() + "</defs>" + QByteArray::fromStdString(content.str());
    }

private:
    static QString idOf(qsizetype definition) { return QString("shorthand%1").arg(definition); }

    void rewrite(pugi::xml_node node)
    {
        if (node.type() != pugi::node_element)
            return;
        for (const char* name : {"fill", "stroke", "filter"})
            rewriteShorthand(node.attribute(name));
        // Children come before the element itself. The body of an illustration is added only after
        // this loop, so its contents are neither searched for shorthands nor checked for unknown
        // elements.
        for (const pugi::xml_node child : node)
            rewrite(child);

        const QString name = node.name();
        if (name == "noto")
            rewriteIllustration(node);
        else if (name == "letters")
            rewriteLetters(node);
        else if (!isSvgElement(name))
            throw ArtError("<" + name + "> is neither a template nor SVG that can be drawn");
    }

    void rewriteShorthand(pugi::xml_attribute attribute)
    {
        static const QRegularExpression SHORTHAND(R"(^(\w+)\((.*)\)$)");
        const auto match = SHORTHAND.match(attribute.value());
        // Values such as "rgb(1,2,3)" or "url(#a)" have the form of a shorthand too; they yield no
        // definition and are left alone.
        const QString definition = match.hasMatch() ? definitionOf(match.captured(1), match.captured(2)) : "";
        if (definition.isEmpty())
            return;
        // Equal shorthands share a definition: two fills of "vertical(#fff, #000)" both become a
        // reference to the same id. This works because the texts are compared while they still
        // hold "@".
        if (!definitions_.contains(definition))
            definitions_.append(definition);
        attribute.set_value(("url(#" + idOf(definitions_.indexOf(definition)) + ")").toUtf8().constData());
    }

    void rewriteIllustration(pugi::xml_node node)
    {
        const Attributes noto(node);
        const double scale = noto.number("size", Noto::SIZE) / Noto::SIZE;
        // The steps apply from right to left: the illustration's centre is moved to the origin,
        // scaled, turned and then moved to x and y, which therefore name its centre. A negative
        // horizontal scale mirrors it.
        const QString transform = QString("translate(%1 %2) rotate(%3) scale(%4 %5) translate(%6 %6)")
                                      .arg(noto.number("x"))
                                      .arg(noto.number("y"))
                                      .arg(noto.number("rotate"))
                                      .arg(noto.flag("flip") ? -scale : scale)
                                      .arg(scale)
                                      .arg(-Noto::SIZE / 2);
        // Some illustrations have stray shapes outside their square, which the viewport cuts off.
        const QByteArray body = QString(R"(<svg width="%1" height="%1">)").arg(Noto::SIZE).toUtf8() +
                                noto_.body(noto.text("name")) + "</svg>";
        // The placement goes on an inner group, so a transform or opacity on the element itself
        // still applies around it.
        pugi::xml_node placed = node.append_child("g");
        placed.append_attribute("transform").set_value(transform.toUtf8().constData());
        placed.append_buffer(body.data(), body.size());
        node.set_name("g");
    }

    static void rewriteLetters(pugi::xml_node node)
    {
        // The outline is computed while the element still has its "font", which is removed just
        // below.
        node.append_attribute("d").set_value(lettersPath(Attributes(node)).toUtf8().constData());
        node.remove_attribute("font");
        node.set_name("path");
    }

    Noto& noto_;
    pugi::xml_document document_;
    QStringList definitions_;
};

} // namespace

QByteArray plainSvg(std::span<const pugi::xml_node> elements, Noto& noto)
{
    // All elements share one drawing, so they share definitions and their ids cannot clash.
    Drawing drawing(noto);
    for (const pugi::xml_node element : elements)
        drawing.add(element);
    return drawing.svg();
}

} // namespace spincup::packer
