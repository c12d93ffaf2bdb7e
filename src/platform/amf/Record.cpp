/*
 * Converts single values between AMF and C++ types, and splits field lists into names. Decoding
 * writes its target even when it fails, and the returned bool tells whether the value fitted. Null
 * is accepted for each type.
 */
#include "platform/amf/Record.h"

#include "platform/runtime/Numbers.h"

namespace spincup::amf {
namespace {

template <typename T>
bool readScalar(const Value& value, T& target)
{
    const T* content = value.getIf<T>();
    // Null and a value of the wrong type both leave the default, but only null counts as read.
    target = content ? *content : T{};
    return content || value.isNull();
}

bool readScalar(const Value& value, QString& target)
{
    const Xml* xml = value.getIf<Xml>();
    // The explicit template argument is needed: without it this overload would call itself without
    // end.
    return readScalar<QString>(xml ? Value(xml->text) : value, target);
}

bool readScalar(const Value& value, double& target)
{
    if (const int* integer = value.getIf<int>())
        target = *integer;
    else if (const double* number = value.getIf<double>())
        target = *number;
    else
        target = NOT_A_NUMBER;
    // Null and a string both give NOT_A_NUMBER; null returns true, the string false.
    return value.getIf<int>() || value.getIf<double>() || value.isNull();
}

bool readScalar(const Value& value, int& target)
{
    double number = 0;
    const bool isNumber = readScalar(value, number);
    target = toInteger(number);
    // Null has become NOT_A_NUMBER by now, so it is let through without asking checkedInteger.
    return isNumber && (value.isNull() || checkedInteger(number));
}

bool readScalar(const Value& value, Value& target)
{
    target = value;
    return true;
}

} // namespace

QStringList splitFieldNames(const char* list)
{
    // "id, class_" gives "id" and "class". One trailing underscore goes, so "x__" keeps the other.
    QStringList names = QString(list).remove(' ').split(',', Qt::SkipEmptyParts);
    for (QString& name : names) {
        if (name.endsWith('_'))
            name.chop(1);
    }
    return names;
}

template <typename T>
Value ScalarCodec<T>::encode(const T& source)
{
    // An invalid date has no time to send, so a default Value takes its place.
    if constexpr (std::same_as<T, QDateTime>) {
        if (!source.isValid())
            return {};
    }
    return source;
}

template <typename T>
bool ScalarCodec<T>::decode(const Value& value, T& target)
{
    // The overloads for QString, double, int and Value win over the template, which handles the
    // other types.
    return readScalar(value, target);
}

// The members are defined in this source file, so a further type needs its own line here to link.
template struct ScalarCodec<bool>;
template struct ScalarCodec<int>;
template struct ScalarCodec<double>;
template struct ScalarCodec<QString>;
template struct ScalarCodec<QDateTime>;
template struct ScalarCodec<QByteArray>;
template struct ScalarCodec<Value>;

} // namespace spincup::amf
