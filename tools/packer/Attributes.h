#pragma once

#include <QRectF>
#include <QString>

#include <pugixml.hpp>

#include <optional>

namespace spincup::packer {

/// Reads the attributes of an expanded element. An empty one counts as absent, so templates can pass them on.
class Attributes {
public:
    explicit Attributes(pugi::xml_node element) : element_(element) {}

    bool has(const char* name) const { return *element_.attribute(name).value() != '\0'; }
    QString text(const char* name, const QString& fallback = {}) const;
    double number(const char* name, double fallback = 0) const;
    bool flag(const char* name, bool fallback = false) const;
    /// From "x y width height".
    std::optional<QRectF> rect(const char* name) const;

private:
    pugi::xml_node element_;
};

} // namespace spincup::packer
