#include "platform/runtime/ClassName.h"

#include <cstdlib>
#include <cxxabi.h>

namespace spincup {

QString qualifiedClassName(const std::type_info& type)
{
    char* const demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    const QString name = demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

QString className(const std::type_info& type)
{
    return qualifiedClassName(type).section("::", -1);
}

} // namespace spincup
