import QtQuick

// A sum of money after the picture of its currency.
Row {
    id: amount

    // The currency's label: "CASH", "GOLD" or "POINTS". Any other has no picture.
    property string currency
    property alias text: label.text
    property alias styleName: label.styleName
    property real iconSize: Math.round(label.font.pixelSize * 1.45)
    readonly property var pictures: ({ CASH: "ui/icons/cash.png", GOLD: "ui/icons/gold.png",
                                       POINTS: "ui/icons/points.png" })

    spacing: Math.round(iconSize / 5)

    SmoothImage {
        anchors.verticalCenter: label.verticalCenter
        width: amount.iconSize
        height: amount.iconSize
        visible: hasPicture
        source: amount.pictures[amount.currency]
    }
    Label {
        id: label
        height: Math.max(implicitHeight, amount.iconSize)
    }
}
