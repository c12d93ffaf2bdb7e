#pragma once

#include <QString>

#include <typeinfo>

namespace spincup {

/// For log lines: "spincup::MainModel".
QString qualifiedClassName(const std::type_info& type);

/// For log lines: "MainModel".
QString className(const std::type_info& type);

} // namespace spincup
