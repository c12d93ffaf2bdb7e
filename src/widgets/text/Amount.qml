import QtQuick
import Spincup.Widgets

// A sum of money after the picture of its currency, centred vertically.
Item {
    id: amount

    // The currency's label: "CASH", "GOLD" or "POINTS". Any other has no picture.
    property string currency
    property alias text: label.text
    property alias styleName: label.styleName
    property real iconSize: Math.round(label.font.pixelSize * 1.45)
    // Qt.AlignLeft, Qt.AlignHCenter or Qt.AlignRight.
    property int horizontalAlignment: Qt.AlignLeft

    readonly property var pictures: ({ CASH: "ui/icons/cash.png", GOLD: "ui/icons/gold.png",
                                       POINTS: "ui/icons/points.png" })
    readonly property real lead: icon.hasPicture ? Math.round(iconSize * 1.2) : 0

    implicitWidth: lead + Math.ceil(metrics.advanceWidth)
    implicitHeight: Math.max(iconSize, metrics.height)

    TextMetrics { id: metrics; font: label.font; text: label.text }

    Item {
        anchors.right: amount.horizontalAlignment === Qt.AlignRight ? parent.right : undefined
        anchors.horizontalCenter: amount.horizontalAlignment === Qt.AlignHCenter ? parent.horizontalCenter
                                                                                 : undefined
        width: Math.min(amount.width, amount.implicitWidth)
        height: amount.height

        SmoothImage {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            width: amount.iconSize
            height: amount.iconSize
            source: amount.pictures[amount.currency]
        }
        Label {
            id: label
            anchors { fill: parent; leftMargin: amount.lead; rightMargin: -1 }
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
        }
    }
}
