import QtQuick

// One column of a CustomDataGrid.
QtObject {
    property string headerText
    // Columns without a width share what the others leave.
    property real width: 0
    // Qt.AlignLeft, Qt.AlignHCenter or Qt.AlignRight.
    property int headerAlignment: Qt.AlignLeft
}
