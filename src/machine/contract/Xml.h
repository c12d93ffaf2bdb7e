#pragma once

#include "platform/runtime/Text.h"

#include <pugixml.hpp>

#include <type_traits>
#include <vector>

/// Reads and writes the attributes of machine files. Nothing is malformed: what is missing reads as the
/// empty text, false or 0.
namespace spincup::xml {

QString text(pugi::xml_node element, const char* attribute);
/// True only for the exact text "true".
bool flag(pugi::xml_node element, const char* attribute);
/// `fallback` for a missing or empty attribute, and for one that is no number.
double number(pugi::xml_node element, const char* attribute, double fallback = 0);
int wholeNumber(pugi::xml_node element, const char* attribute, int fallback = 0);
/// A whole number that is never negative.
int count(pugi::xml_node element, const char* attribute);

/// What `read` makes of each child called `name`, in document order.
template <typename Read>
auto readEach(pugi::xml_node parent, const char* name, Read read)
{
    std::vector<std::invoke_result_t<Read, pugi::xml_node>> items;
    for (const pugi::xml_node child : parent.children(name))
        items.push_back(read(child));
    return items;
}

void write(pugi::xml_node element, const char* attribute, const auto& value)
{
    element.append_attribute(attribute) = qUtf8Printable(toText(value));
}

} // namespace spincup::xml
