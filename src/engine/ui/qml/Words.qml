import QtQuick
import Quenby

// Text that takes the app's own markup, and never mistakes anything else for it.
Text {
    property string markup

    textFormat: Text.PlainText
    font.family: "Inter"

    onMarkupChanged: {
        const html = markup.includes("<") ? Device.html(markup) : "";
        const format = html ? Text.RichText : Text.PlainText;
        if (format !== textFormat) {
            text = "";
            textFormat = format;
        }
        text = html || markup;
    }
}
