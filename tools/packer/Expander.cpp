/*
 * Walks parsed XML and writes a plain copy with directives carried out and `${...}` filled in.
 * expandElement() runs a directive, calls a template or copies the element, and each of these may
 * come back to expandChildren() for what lies inside. The Context passed down holds the scope, the
 * template call in progress and the node to write to. sources_ keeps the parsed documents because
 * templates_ holds handles into them. Variables in globals_ and templates last from one call to
 * the next, so libraries must be included before expand().
 */
#include "packer/Expander.h"

#include <QRegularExpression>

namespace spincup::packer {
namespace {

constexpr int MAX_CALL_DEPTH = 64;

QString valueOf(pugi::xml_node element, const char* attribute, const Scope& scope, const char* fallback = "")
{
    return substitute(element.attribute(attribute).as_string(fallback), scope);
}

bool holds(pugi::xml_node condition, const Scope& scope)
{
    return isTrue(evaluate(condition.attribute("test").value(), scope));
}

// `to` is included: from 0 to 1 by .25 gives five rows. Without `to`, the empty text fails in
// toNumber().
QList<QStringList> countedRows(pugi::xml_node loop, const Scope& scope)
{
    const double last = toNumber(valueOf(loop, "to", scope));
    const double step = toNumber(valueOf(loop, "step", scope, "1"));
    if (step <= 0)
        throw ArtError("a step must be above 0");
    QList<QStringList> rows;
    for (double value = toNumber(valueOf(loop, "from", scope, "0")); value <= last; value += step)
        rows.append({fromNumber(value)});
    return rows;
}

// Bars let a cell hold blanks or be empty: `big star | 3` is two cells, `big star 3` is three.
QStringList cellsOf(const QString& row)
{
    static const QRegularExpression BAR(R"(\s*\|\s*)");
    return row.contains('|') ? row.trimmed().split(BAR) : words(row);
}

// With one column each word is a row; with more, `;` parts the rows, so `a 1; b 2;` gives two rows
// of two. The blank piece after the last `;` has no cells and is passed over.
QList<QStringList> listedRows(const QString& list, qsizetype columns)
{
    QList<QStringList> rows;
    for (const QString& row : columns == 1 ? words(list) : list.split(';')) {
        const QStringList cells = cellsOf(row);
        if (cells.size() == columns)
            rows.append(cells);
        else if (!cells.isEmpty())
            throw ArtError(QString("the row '%1' needs %2 cells").arg(row.simplified()).arg(columns));
    }
    return rows;
}

qsizetype lineAt(const QByteArray& text, std::ptrdiff_t offset)
{
    return text.left(offset).count('\n') + 1;
}

} // namespace

// The output is thrown away; what stays is the effect on globals_ and templates_. No scope is
// opened, so a top-level <let> lands in globals_ itself.
void Expander::include(const QString& path)
{
    pugi::xml_document unused;
    expandChildren(load(path).first_child(), {globals_, nullptr, unused});
}

pugi::xml_document Expander::expand(const QString& path)
{
    pugi::xml_document result;
    expandInScope(load(path), {globals_, nullptr, result});
    return result;
}

QStringList Expander::filesRead() const
{
    QStringList paths;
    for (const auto& [path, source] : sources_)
        paths.append(path);
    return paths;
}

// Keyed by the cleaned absolute path, so two spellings of one path share a document. std::map
// never moves its entries, which keeps node handles valid. The text is kept for counting lines.
pugi::xml_node Expander::load(const QString& path)
{
    const auto [entry, isNew] = sources_.try_emplace(QDir::cleanPath(art_.absoluteFilePath(path)));
    auto& [file, source] = *entry;
    if (isNew) {
        source.text = readFile(file);
        if (const auto parsed = source.document.load_string(source.text); !parsed)
            throw ArtError(QString("%1:%2: %3")
                               .arg(path)
                               .arg(lineAt(source.text, parsed.offset))
                               .arg(parsed.description()));
    }
    return source.document;
}

QString Expander::locate(pugi::xml_node node) const
{
    for (const auto& [path, source] : sources_) {
        if (node.root() == source.document)
            return QString("%1:%2")
                .arg(art_.relativeFilePath(path))
                .arg(lineAt(source.text, node.offset_debug()));
    }
    return {};
}

// Opens no scope, so a <let> among the children is seen by the siblings after it and by the owner
// of the scope.
void Expander::expandChildren(pugi::xml_node parent, const Context& context)
{
    pugi::xml_node out = context.out;
    for (const pugi::xml_node child : parent) {
        try {
            if (child.type() == pugi::node_element)
                expandElement(child, context);
            else
                out.append_child(pugi::node_pcdata)
                    .set_value(substitute(child.value(), context.scope).toUtf8().constData());
        } catch (const ArtError& error) {
            // Each level adds its line on the way out, so the message runs from the innermost
            // element to the outermost.
            throw ArtError(QString("%1\n  in <%2> at %3").arg(error.what(), child.name(), locate(child)));
        }
    }
}

void Expander::expandInScope(pugi::xml_node parent, const Context& context)
{
    Scope inner(&context.scope);
    expandChildren(parent, {inner, context.call, context.out});
}

// Directives come before templates: a template with the tag `if` can be reached through <call>
// only.
void Expander::expandElement(pugi::xml_node element, const Context& context)
{
    static const std::map<std::string_view, void (Expander::*)(pugi::xml_node, const Context&)> DIRECTIVES{
        {"let", &Expander::expandLet},         {"template", &Expander::expandTemplate},
        {"call", &Expander::expandCall},       {"content", &Expander::expandContent},
        {"include", &Expander::expandInclude}, {"for", &Expander::expandFor},
        {"if", &Expander::expandIf},           {"else", &Expander::expandElse},
        {"read", &Expander::expandRead},
    };
    if (const auto directive = DIRECTIVES.find(element.name()); directive != DIRECTIVES.end())
        (this->*directive->second)(element, context);
    else if (templates_.contains(element.name()))
        callTemplate(element.name(), element, context);
    else
        copyElement(element, context);
}

void Expander::copyElement(pugi::xml_node element, const Context& context)
{
    pugi::xml_node copy = pugi::xml_node(context.out).append_child(element.name());
    for (const pugi::xml_attribute attribute : element.attributes())
        copy.append_attribute(attribute.name())
            .set_value(substitute(attribute.value(), context.scope).toUtf8().constData());
    expandInScope(element, {context.scope, context.call, copy});
}

void Expander::callTemplate(const QString& name, pugi::xml_node element, const Context& context)
{
    const auto found = templates_.find(name);
    if (found == templates_.end())
        throw ArtError("there is no template '" + name + "'");
    const pugi::xml_node definition = found->second;
    // Depth counts calls nested in one another: 64 pass, the 65th throws.
    const Call call{element, &context.scope, context.call, context.call ? context.call->depth + 1 : 1};
    if (call.depth > MAX_CALL_DEPTH)
        throw ArtError("'" + name + "' calls itself without end");

    // Lies within the caller's scope, so a template also sees the caller's variables.
    Scope parameters(&context.scope);
    parameters.set("uid", QString("u%1").arg(++calls_));
    for (const pugi::xml_attribute argument : element.attributes()) {
        // The definition's attributes are its parameters. `tag` is among them, which lets the
        // `tag` of a <call> through.
        if (!definition.attribute(argument.name()))
            throw ArtError(QString("'%1' has no parameter '%2'").arg(name, argument.name()));
        parameters.set(argument.name(), substitute(argument.value(), context.scope));
    }
    for (const pugi::xml_attribute parameter : definition.attributes()) {
        // Defaults come after the arguments and can use them: with `w="10" h="${w * 2}"`, a call
        // giving w="30" gets an h of 60.
        if (!element.attribute(parameter.name()))
            parameters.set(parameter.name(), substitute(parameter.value(), parameters));
    }
    expandChildren(definition, {parameters, &call, context.out});
}

// Sets one variable at a time, so a later attribute can use an earlier one. An outer variable of
// the same name is hidden, not changed, so a loop body cannot keep a running total.
void Expander::expandLet(pugi::xml_node element, const Context& context)
{
    for (const pugi::xml_attribute variable : element.attributes())
        context.scope.set(variable.name(), substitute(variable.value(), context.scope));
}

// `select` has to pick attributes, since any other node adds an empty value. The joined values
// suit the `in` of a <for>.
void Expander::expandRead(pugi::xml_node element, const Context& context)
{
    QStringList values;
    const pugi::xml_node data = load(valueOf(element, "href", context.scope));
    for (const pugi::xpath_node& found :
         data.select_nodes(valueOf(element, "select", context.scope).toUtf8()))
        values.append(found.attribute().value());
    context.scope.set(element.attribute("into").value(), values.join(' '));
}

void Expander::expandTemplate(pugi::xml_node element, const Context& context)
{
    templates_[valueOf(element, "tag", context.scope)] = element;
}

void Expander::expandCall(pugi::xml_node element, const Context& context)
{
    callTemplate(valueOf(element, "tag", context.scope), element, context);
}

void Expander::expandContent(pugi::xml_node, const Context& context)
{
    if (!context.call)
        throw ArtError("only a template has content");
    Scope callers(context.call->scope);
    // The caller's children see the caller's variables. Passing the outer call makes a <content>
    // among them mean the template around the caller; with the present call it would expand itself
    // without end.
    expandChildren(context.call->element, {callers, context.call->outer, context.out});
}

// Shares the context, so the file's variables go on to the includer. Its root element is dropped.
void Expander::expandInclude(pugi::xml_node element, const Context& context)
{
    expandChildren(load(valueOf(element, "href", context.scope)).first_child(), context);
}

void Expander::expandFor(pugi::xml_node element, const Context& context)
{
    const QStringList names = words(element.attribute("each").value());
    const QList<QStringList> rows = element.attribute("in")
                                        ? listedRows(valueOf(element, "in", context.scope), names.size())
                                        : countedRows(element, context.scope);
    for (int index = 0; index < rows.size(); ++index) {
        Scope row(&context.scope);
        // The counter is set first, so a column with the same name wins.
        row.set(element.attribute("index").as_string("index"), QString::number(index));
        for (int column = 0; column < names.size(); ++column)
            row.set(names[column], rows[index].value(column));
        expandChildren(element, {row, context.call, context.out});
    }
}

void Expander::expandIf(pugi::xml_node element, const Context& context)
{
    if (holds(element, context.scope))
        expandInScope(element, context);
}

// Works the test out again; what the <if> set went into a scope of its own, so the answer is the
// same. Text between the two counts as a sibling and breaks the pair.
void Expander::expandElse(pugi::xml_node element, const Context& context)
{
    if (std::string_view(element.previous_sibling().name()) != "if")
        throw ArtError("<else> must follow <if>");
    if (!holds(element.previous_sibling(), context.scope))
        expandInScope(element, context);
}

} // namespace spincup::packer
