import Spincup.Widgets

// A player's picture on a white-rimmed tile.
RoundBorderImage {
    width: 52
    height: 52
    styleName: "whiteC3B2Image"
    scaleContent: true
    maintainAspectRatio: true
    crop: true
}
