import QtQuick
import Spincup.Popups
import Spincup.Popups.Tournament
import Spincup.Widgets

Item {
    id: content

    required property MarketingContent viewModel

    // Light paper, on which blue links can be read.
    Panel {
        width: content.width
        height: 100
        styleName: "toolTip"

        PopupText {
            id: bodyText1
            objectName: "bodyText1"
            anchors { fill: parent; margins: 8; leftMargin: 18; rightMargin: 18 }
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.StyledText
            color: Theme.wine
            linkColor: hoveredLink ? "#ff00ff" : "#0000ff"
            font.weight: Font.Medium
            text: content.viewModel.marketingText
            onLinkActivated: link => content.viewModel.openLink(link)

            HoverHandler { cursorShape: bodyText1.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor }
        }
    }

    SmoothImage {
        objectName: "marketingMovie"
        y: 112
        width: 640
        height: 216
        source: content.viewModel.marketingPicture
    }
}
