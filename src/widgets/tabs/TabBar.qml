// A row of tabs, each named by its label. A click only reports `activated`: bind `selectedIndex` to the
// model, or set it there.
SpincupCustomTabBarSkin {
    styleName: "tourneyTabBar24"
}
