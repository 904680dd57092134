import QtQuick

// Press, drag and release, for a DragArea handle.
MouseArea {
    signal touched(real x, real y)
    signal dragged(real x, real y)
    signal lifted(real x, real y)

    preventStealing: true
    onPressed: mouse => touched(mouse.x, mouse.y)
    onPositionChanged: mouse => dragged(mouse.x, mouse.y)
    onReleased: mouse => lifted(mouse.x, mouse.y)
    onCanceled: lifted(mouseX, mouseY)
}
