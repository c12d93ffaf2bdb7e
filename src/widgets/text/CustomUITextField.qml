import Spincup.Widgets

// A button's label, which is cut to fit only when asked to.
DisplayLabel {
    property bool truncate: false
    // Makes a text that is not cut smaller, instead of letting it spill over.
    property bool shrink: false

    overflow: truncate ? DisplayLabel.Elide : shrink ? DisplayLabel.Shrink : DisplayLabel.Spill
}
