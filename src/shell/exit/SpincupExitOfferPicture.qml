import Spincup.Widgets

SmoothImage {
    objectName: "exitOffer"
    source: "ui/exit-offer.png"
}
