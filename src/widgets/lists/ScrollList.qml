import QtQuick

// A vertical list that follows drags, flicks, the wheel and its scroll bar. Make its rows `rowWidth` wide.
ListView {
    id: list

    // Without it there is no bar, and only code moves the list.
    property bool scrolls: true
    readonly property real rowWidth: width - scroller.gutter

    clip: true
    interactive: scrolls
    boundsBehavior: Flickable.StopAtBounds
    currentIndex: -1
    keyNavigationEnabled: false
    // Rows are made as they come into view, not ahead of it: a list's first frame makes only those it shows.
    cacheBuffer: 0

    SpincupAlwaysVisibleScrollerSkin { id: scroller; host: list; vertical: list.scrolls }
}
