// A dark surface with a brass edge.
import QtQuick
import Quenby

Box {
    color: Theme.glass
    radius: Theme.radius
    border.color: Theme.edge
    border.width: 1.5
}
