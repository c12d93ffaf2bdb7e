import QtQuick

Item {
    width: 3
    height: 60

    Rectangle { x: 0; y: 10; width: 1; height: 38; color: "#a0000000" }
    Rectangle { x: 1; y: 10; width: 1; height: 38; color: "#22ffffff" }
}
