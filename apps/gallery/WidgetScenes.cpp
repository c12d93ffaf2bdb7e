/*
 * Pictures the widgets by themselves on two sheets written in QML, without an application or a
 * server. The first sheet lays out the controls as pages use them, with fixed sample data; the
 * second shows the skins beside their names, many of them in each of their states. The scene at
 * the end puts each sheet on a stage, moves the pointer over one item and saves the result. The
 * QML finds those items by objectName, so the names in the sheets and in the scene must agree.
 */
#include "Gallery.h"

#include "support/stage/Stage.h"

namespace spincup {
namespace {

// The controls in use, in two columns. Pictures are chosen by computed names: the tab labels
// become medal-bronze.png and so on, and trophy 6 of 0 to 11 has metal floor(6 / 4) = 1, silver,
// and number 10 ** (6 % 4) = 100, hence silver-100.png. The grid has 30 rows of 60, or 1,800 in
// height, in a panel of 420, so it has more than it can show. Its first three rows use the gold
// style, and the row with index 3 is highlighted. The button named "next" carries the tooltip that
// the scene waits for.
constexpr auto CONTROLS = R"(SpincupBgSkin {
    anchors.fill: parent
    Column {
        padding: 12; spacing: 8
        TabBar {
            width: 640; height: 50; selectedIndex: 2; labels: ["Bronze", "Silver", "Gold"]
            pictures: labels.map(metal => `ui/icons/medal-${metal.toLowerCase()}.png`)
        }
        Panel {
            width: 640; height: 420
            CustomDataGrid {
                anchors { fill: parent; margins: 10 }
                rowHeight: 60; model: 30
                columns: [DataGridColumn { headerText: "Rank"; width: 80 }, DataGridColumn { width: 64 },
                          DataGridColumn { headerText: "Player" },
                          DataGridColumn { headerText: "Prize"; width: 130; headerAlignment: Qt.AlignRight }]
                delegate: DataGridRow {
                    id: row
                    highlighted: index === 3
                    DisplayLabel { text: row.index + 1; styleName: row.index < 3 ? "displayGold" : "displayWhite" }
                    Item { Avatar { y: 2; source: "ui/icons/star-silver.png" } }
                    Label { text: "MaxBetMona"; styleName: "helvroundBoldWhite24" }
                    Amount { currency: ["CASH", "GOLD", "POINTS"][row.index % 3]; text: "1,500"; horizontalAlignment: Qt.AlignRight }
                }
            }
        }
        Row {
            spacing: 8
            TextField { width: 250; placeholderText: "Nickname" }
            BusyIndicator {}
            Button { styleName: "navigationButton pageLeft"; enabled: false }
            Button { objectName: "next"; styleName: "navigationButton pageRight"; toolTip: "Click to see the next page" }
            CustomDropShadowTextButton { width: 100; text: "21"; picture: "ui/icons/medal-bronze.png" }
        }
        Flow {
            width: 640; spacing: 2
            Repeater {
                model: 12
                SmoothImage {
                    required property int index
                    source: `ui/trophies/${["gold", "silver", "bronze"][Math.floor(index / 4)]}-${10 ** (index % 4)}.png`
                }
            }
        }
        Row {
            spacing: 16
            RadioButton { text: "Weekly"; checked: true }
            RadioButton { text: "Daily" }
            Label { text: "Time left"; styleName: "helvroundBoldLightRed20" }
            Label { text: "00:07:42"; styleName: "dsDigiWhite36" }
            AlwaysVisibleHScrollBar { width: 160; size: 0.4 }
        }
    }
    Column {
        topPadding: 12; spacing: 10
        Repeater {
            model: ["red", "green", "blue", "orange", "purple"]
            Button {
                required property string modelData
                width: 346; height: 96; alignment: Qt.AlignLeft
                styleName: "shadowButton large " + modelData; text: "Tournaments"; picture: "ui/icons/trophy-gold.png"
            }
        }
        Row {
            spacing: 8
            Button { text: "Collect" }
            Button { text: "Collect"; enabled: false }
            Button { styleName: "popupCloseButton" }
        }
        Row {
            spacing: 8
            Button { styleName: "popupCashGfxButton"; text: "Buy" }
            Button {
                width: 90; height: 70; display: Button.TextUnderIcon; fontSize: 16
                styleName: "shadowButton blue"; text: "TURBO"; picture: "ui/icons/star-gold.png"
            }
        }
    }
})";

// A cell takes both its name and its state from one index, each by remainder. That covers
// everything as long as one of the two lists has a single entry: one name with eight states gives
// eight cells, one per state. Two names with two states would give the pairs 0-0 and 1-1 twice and
// miss the others. The label shows the state where there are several, otherwise the style. The
// tabs sit on real buttons, because their skin is given a host; the properties that a sample
// leaves out fall back to a plain, enabled tab.
constexpr auto SKINS = R"(import QtQuick.Templates as T
SpincupBgSkin {
    anchors.fill: parent
    Column {
        id: sheet
        readonly property var phases: ["up", "over", "down", "disabled", "selectedUp", "selectedOver",
                                       "selectedDown", "selectedDisabled"]
        readonly property var buttonStates: phases.map(phase => phase + "Skin")
        readonly property var thumbStates: ["Up", "Over", "Down", "Disabled"].map(phase => `thumb${phase}Skin`)
        component Samples: Row {
            id: samples
            property var names
            property var stateNames: ["upSkin"]
            property size size: Qt.size(112, 38)
            Repeater {
                model: samples.names.length * samples.stateNames.length
                Column {
                    required property int index
                    width: 125
                    Skin {
                        id: skin
                        width: samples.size.width; height: samples.size.height
                        styleName: samples.names[index % samples.names.length]
                        stateName: samples.stateNames[index % samples.stateNames.length]
                    }
                    Label {
                        width: 118; height: 22; styleName: "helvroundBoldWhite12"; elide: Text.ElideLeft
                        text: samples.stateNames.length > 1 ? skin.stateName : skin.styleName
                    }
                }
            }
        }
        padding: 16; spacing: 4
        Repeater {
            model: ["shadowButton", "popupCancelButton", "popupButton", "gfxButtons", "tabGloss", "invisibleButton"]
            Samples { required property string modelData; names: [modelData]; stateNames: sheet.buttonStates }
        }
        Samples { names: ["radioButton"]; stateNames: sheet.phases.map(phase => phase + "Icon"); size: Qt.size(14, 14) }
        Samples { names: ["tourneyScrollBar"]; stateNames: sheet.thumbStates; size: Qt.size(10, 38) }
        Samples { names: ["scrollTrack", "scrollArrow", "gridSeparator"]; size: Qt.size(10, 38) }
        Samples { names: ["tourneyGradientBordersCanvas", "tourneySemiTransparentCanvas", "tourneyDataGrid", "toolTip", "card", "darkWell"] }
        Samples { names: ["BG", "Gold", "Silver", "Bronze"].map(name => "tourneyAchievementBonusBar" + name) }
        Row {
            Repeater {
                model: [{ name: "up" }, { name: "over" }, { name: "down", down: true },
                        { name: "disabled", enabled: false }, { name: "selected", checked: true },
                        { name: "disabledAndSelected", checked: true, enabled: false }]
                Column {
                    id: tabSample
                    required property var modelData
                    width: 125
                    T.AbstractButton {
                        id: tab
                        objectName: "tab-" + tabSample.modelData.name
                        width: 112; height: 38; text: "Tab"; hoverEnabled: true
                        down: tabSample.modelData.down ?? false
                        checked: tabSample.modelData.checked ?? false
                        enabled: tabSample.modelData.enabled ?? true
                        background: SpincupCustomTabBarButtonSkin {
                            host: tab; styleName: "tourneyTab"; cornerRadius: 12
                            opacity: tab.enabled ? 1 : 0.5
                        }
                    }
                    Label { width: 118; height: 22; styleName: "helvroundBoldWhite12"; text: tabSample.modelData.name }
                }
            }
        }
    }
})";

const Gallery::Entry widgets("widgets", [](Gallery& gallery) {
    // A new stage for each size. The file name holds just the width, so two sizes of the same
    // width would overwrite each other.
    for (const QSize size : {QSize(1024, 720), QSize(2048, 1536)}) {
        Stage stage(size);
        stage.showQml(CONTROLS);
        stage.hover("next");
        // The tooltip comes after a delay, and time passes on the stepped clock when it is told
        // to. Without this second the check below would find no tooltip.
        gallery.clock().advance(1s);
        gallery.expect(stage.isShown("toolTip"), "a tooltip");
        gallery.save(QString("widgets/controls-%1").arg(size.width()), stage.grab());
    }
    // Eight cells of 125 and the padding of 16 on both sides make the widest row 1,032, which fits
    // into 1,280.
    Stage stage({1280, 960});
    stage.showQml(SKINS);
    // The "over" sample sets no property of its own and looks like "up" until the pointer is on
    // it. One pointer can hover one item, so the other tabs stay as their properties make them.
    stage.hover("tab-over");
    gallery.save("widgets/skins", stage.grab());
});

} // namespace
} // namespace spincup
