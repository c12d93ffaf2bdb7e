import QtQuick

// A column's header, flush left.
Label {
    required property DataGridColumn column

    text: column.headerText
    leftPadding: 5
}
