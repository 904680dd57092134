// A drop-down list under the name of its rule. Its items are named after it.
import QtQuick
import Quenby

DropList {
    id: list

    property alias rule: ruleName.text

    width: parent ? parent.width : 0
    prefix: objectName
    subject: rule
    Accessible.description: rule

    Heading {
        id: ruleName
        x: 4
        y: -height - 6
    }
}
