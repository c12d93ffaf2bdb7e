// A row of buttons of which one is selected; it is used as a TabBar is.
SpincupCustomButtonBarSkin {
    styleName: "tourneyPlayButtonBar"
}
