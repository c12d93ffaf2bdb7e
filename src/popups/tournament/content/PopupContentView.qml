import QtQuick
import Spincup.Popups
import Spincup.Popups.Tournament
import Spincup.Widgets

// Lines at the top, and under them the picture beside a plaque. Without a plaque, the lines stand beside the
// picture.
Item {
    id: content

    required property PopupContentModel viewModel

    readonly property bool hasPlaque: viewModel.closing.length > 0

    Confetti {
        anchors { fill: parent; margins: -30; topMargin: 0 }
        running: content.viewModel.festive
    }

    CategorySymbol {
        x: content.hasPlaque ? -22 : -14
        y: content.hasPlaque ? 196 : 70
        size: content.hasPlaque ? 200 : 180
        source: content.viewModel.categorySymbol
    }

    Item {
        id: textArea
        x: content.hasPlaque || !content.viewModel.categorySymbol ? 10 : 186
        width: content.width - x
        height: content.hasPlaque ? 176 : content.height - 10

        PopupText {
            objectName: "body"
            anchors.fill: parent
            visible: text !== ""
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 28
            text: content.viewModel.body
        }

        Column {
            objectName: "lines"
            anchors.verticalCenter: parent.verticalCenter
            transformOrigin: Item.Left
            scale: Math.min(1, textArea.width / Math.max(1, width))
            spacing: 4

            Repeater {
                model: content.viewModel.lines

                PopupLineView {
                    required property var modelData

                    line: modelData
                }
            }
            PrizeLine {
                objectName: "prizeLine"
                visible: viewModel.trophyClass !== ""
                textStyleName: "helvroundBoldWhite30"
                viewModel: content.viewModel.prizeLine
            }
        }
    }

    Panel {
        id: plaque
        x: 200
        y: 186
        width: content.width - x
        height: 132
        visible: content.hasPlaque
        styleName: content.viewModel.festive ? "card purple" : "darkWell"

        Column {
            objectName: "closing"
            anchors.centerIn: parent
            scale: Math.min(1, (plaque.width - 40) / Math.max(1, width))

            Repeater {
                model: content.viewModel.closing

                PopupLineView {
                    required property var modelData

                    anchors.horizontalCenter: parent?.horizontalCenter
                    line: modelData
                }
            }
        }
    }
}
