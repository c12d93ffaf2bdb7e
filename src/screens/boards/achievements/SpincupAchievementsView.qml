import QtQuick
import Spincup.Screens.Boards
import Spincup.Widgets

Item {
    id: view

    required property SpincupAchievementsScreen viewModel

    Column {
        anchors.centerIn: parent
        spacing: 10

        Panel {
            objectName: "tourneyAchievementsCanvas"
            width: 1000
            height: 490

            Skin {
                objectName: "tourneyAchievementsHeader"
                x: 7
                y: 7
                width: 986
                height: 50
                styleName: "tourneySemiTransparentCanvas"

                Label {
                    x: 12
                    height: 50
                    styleName: "helvroundBoldWhite24"
                    text: "Tournament Achievements"
                }
            }
            Column {
                x: 19
                y: 62
                width: 962

                AchievementsRow {
                    achievements: view.viewModel.gold
                    name: "Gold"
                    prize: "achievements_3cash"
                }
                SpincupDetailsLineDivider { height: 2 }
                AchievementsRow {
                    achievements: view.viewModel.silver
                    name: "Silver"
                    prize: "achievements_2cash"
                }
                SpincupDetailsLineDivider { height: 2 }
                AchievementsRow {
                    achievements: view.viewModel.bronze
                    name: "Bronze"
                    prize: "achievements_1cash"
                }
            }
        }
        SmoothImage {
            objectName: "achievementsBanner"
            width: 1000
            height: 138
            source: "./download/korvane/tourney/banners/bnr_achievements.png"
        }
    }
}
