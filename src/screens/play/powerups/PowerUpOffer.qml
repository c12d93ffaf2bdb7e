import QtQuick
import Spincup.Screens.Play
import Spincup.Widgets

// The face of a power-up's tooltip: its picture, and across that picture's foot the price or a warning.
MouseArea {
    id: offer

    required property SpincupPowerUpToolTip viewModel

    anchors.fill: parent
    onPressed: viewModel.press()
    onReleased: mouse => {
        if (contains(Qt.point(mouse.x, mouse.y)))
            viewModel.release(mouse.y < bg.height)
    }

    SmoothImage {
        id: bg
        objectName: "bg"
        width: offer.width
        height: 156
        source: offer.viewModel.background
    }
    SmoothImage {
        objectName: "notch"
        x: offer.viewModel.notchX - width / 2
        y: 2
        width: 34
        height: 26
        source: "ui/powerups/tooltipNotch.png"
    }
    Skin {
        anchors.centerIn: priceBox
        width: 223
        height: 30
        visible: offer.viewModel.warning !== ""
        styleName: "powerToolTipBg"

        Label {
            objectName: "warnText"
            anchors.centerIn: parent
            styleName: "helvroundBoldBlack18"
            font.pixelSize: 16
            text: offer.viewModel.warning
        }
    }
    Skin {
        id: priceBox
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
        width: 223
        height: 40
        visible: offer.viewModel.price !== ""
        styleName: "powerToolTipBg"

        Amount {
            objectName: "amount"
            anchors { fill: parent; rightMargin: buyLabel.width }
            horizontalAlignment: Qt.AlignHCenter
            styleName: "helvroundBoldBlack18"
            currency: offer.viewModel.currency
            text: offer.viewModel.price
        }
        Button {
            id: buyLabel
            objectName: "buyLabel"
            anchors { right: parent.right; rightMargin: -2; verticalCenter: parent.verticalCenter }
            width: 112
            height: 48
            styleName: "powerToolTipButton"
            // A tap that lands here buys once, or only closes the tooltip where nothing can be bought: the press
            // holds the tooltip, so that its release finds it still there, and the second tap of a double-click
            // is a tap like any other. A tap after the tooltip has closed itself lands on what lay beneath it.
            onPressed: offer.viewModel.press()
            onClicked: offer.viewModel.buy()

            SmoothImage { anchors.centerIn: parent; width: 80; height: 36; source: offer.viewModel.label }
        }
    }
}
