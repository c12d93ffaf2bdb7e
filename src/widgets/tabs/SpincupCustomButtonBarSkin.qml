// A bar whose last button may have a style of its own.
SpincupCustomTabBarSkin {
    lastTabStyleName: styles.lastTabStyleName || tabStyleName
}
