import QtQuick

// A column's header, flush right.
SpincupHeaderRenderer {
    leftPadding: 0
    horizontalAlignment: Text.AlignRight
}
