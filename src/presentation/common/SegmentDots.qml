import QtQuick
import Nubo

// One pill per exercise: done in the secondary colour, the current one wide in
// the accent, the rest in sand. Widths and colours move over 200 ms.
Row {
    id: dots

    property int count: 0
    property int current: 0

    spacing: 6

    Repeater {
        model: dots.count
        Rectangle {
            required property int index
            width: index === dots.current ? 26 : 10
            height: 10
            radius: height / 2
            color: index < dots.current ? Theme.secondary : index === dots.current ? Theme.accent : Theme.sand
            Behavior on width { NumberAnimation { duration: 200 } }
            Behavior on color { ColorAnimation { duration: 200 } }
        }
    }
}
