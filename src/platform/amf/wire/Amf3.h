#pragma once

#include "platform/amf/wire/Bytes.h"

#include <QHash>
#include <QStringList>

#include <deque>

namespace spincup::amf {

enum class Marker : quint8 {
    UNDEFINED,
    NULL_VALUE,
    FALSE_VALUE,
    TRUE_VALUE,
    INTEGER,
    DOUBLE,
    STRING,
    XML_DOCUMENT,
    DATE,
    ARRAY,
    OBJECT,
    XML,
    BYTE_ARRAY,
    INT_VECTOR,
    UINT_VECTOR,
    DOUBLE_VECTOR,
    OBJECT_VECTOR,
    DICTIONARY,
};

// The low bits of the 29-bit header that follows a marker. The rest is a length, a count or an index.
inline constexpr quint32 INLINE_VALUE = 1;
inline constexpr quint32 INLINE_TRAITS = 2;
inline constexpr quint32 EXTERNALIZABLE = 4;
inline constexpr quint32 DYNAMIC = 8;

inline constexpr int MAX_INTEGER = (1 << 28) - 1;
inline constexpr int MIN_INTEGER = -(1 << 28);

/// What objects of one type have in common, and send only once.
struct Traits {
    QString typeName;
    QStringList sealedNames;
    bool isDynamic = false;

    bool operator==(const Traits&) const = default;
};

/// Reads AMF 3 values that share their reference tables.
class Amf3Reader {
public:
    explicit Amf3Reader(Input& input) : input_(input), objects_(input) {}

    Value read();

private:
    quint32 readU29();
    QString readString();
    Value readReferable(Marker marker);
    Value readInline(Marker marker, quint32 header);
    QByteArray readBytes(quint32 count);
    Array readArray(quint32 count);
    Array readVector(Marker marker, quint32 count);
    Value readVectorItem(Marker marker);
    Dictionary readDictionary(quint32 count);
    Object readObject(quint32 header);
    const Traits& readTraits(quint32 header);
    void readNamedValues(Members& members);

    Input& input_;
    ReferenceTable objects_;
    QStringList strings_;
    std::deque<Traits> traits_; // they stay in place while nested objects add theirs
};

/// Appends AMF 3 values that share their reference tables. Strings and traits are sent once, objects anew.
class Amf3Writer {
public:
    explicit Amf3Writer(QByteArray& bytes) : bytes_(bytes) {}

    void write(const Value& value);

private:
    void writeContent(std::monostate);
    void writeContent(bool flag);
    void writeContent(int integer);
    void writeContent(double number);
    void writeContent(const QString& text);
    void writeContent(const QDateTime& date);
    void writeContent(const QByteArray& bytes);
    void writeContent(const Xml& xml);
    void writeContent(const Array& array);
    void writeContent(const Dictionary& dictionary);
    void writeContent(const Object& object);

    void writeMarker(Marker marker);
    void writeU29(qint64 number);
    void writeCount(qsizetype count);
    void writeBytes(const QByteArray& bytes);
    void writeString(const QString& text);
    void writeTraits(Traits traits);
    void writeNamedValues(const Members& members);

    QByteArray& bytes_;
    QHash<QString, qsizetype> strings_;
    std::vector<Traits> traits_;
};

} // namespace spincup::amf
