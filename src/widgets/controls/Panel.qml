import Spincup.Widgets

// A box with the background and border of a named style.
Skin {
    styleName: "tourneyGradientBordersCanvas"
}
