#pragma once

#include "packer/Expression.h"
#include "packer/Folders.h"

#include <pugixml.hpp>

#include <map>

namespace spincup::packer {

/// Turns a source into plain XML: works out its variables, loops, conditions, includes and templates.
class Expander {
public:
    explicit Expander(const QDir& art) : art_(art) {}

    /// Reads a library, whose templates and variables hold for all that is expanded afterwards.
    void include(const QString& path);
    pugi::xml_document expand(const QString& path);

    QStringList filesRead() const;

private:
    struct Source {
        QByteArray text;
        pugi::xml_document document;
    };

    /// A template at work: the element that called it, and what that element could see.
    struct Call {
        pugi::xml_node element;
        const Scope* scope;
        const Call* outer;
        int depth;
    };

    /// Where an element stands and where its results go.
    struct Context {
        Scope& scope;
        const Call* call;
        pugi::xml_node out;
    };

    pugi::xml_node load(const QString& path);
    QString locate(pugi::xml_node node) const;

    void expandChildren(pugi::xml_node parent, const Context& context);
    void expandInScope(pugi::xml_node parent, const Context& context);
    void expandElement(pugi::xml_node element, const Context& context);
    void copyElement(pugi::xml_node element, const Context& context);
    void callTemplate(const QString& name, pugi::xml_node element, const Context& context);

    void expandLet(pugi::xml_node element, const Context& context);
    void expandRead(pugi::xml_node element, const Context& context);
    void expandTemplate(pugi::xml_node element, const Context& context);
    void expandCall(pugi::xml_node element, const Context& context);
    void expandContent(pugi::xml_node element, const Context& context);
    void expandInclude(pugi::xml_node element, const Context& context);
    void expandFor(pugi::xml_node element, const Context& context);
    void expandIf(pugi::xml_node element, const Context& context);
    void expandElse(pugi::xml_node element, const Context& context);

    QDir art_;
    Scope globals_;
    std::map<QString, Source> sources_;
    std::map<QString, pugi::xml_node> templates_;
    int calls_ = 0;
};

} // namespace spincup::packer
