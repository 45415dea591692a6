// Reading a hand-edited key without letting it stop the reader.
#pragma once

#include "platform/ConvertError.h"
#include "platform/IMessageBox.h"
#include "settings/XMLErrors.h"

#include <optional>

namespace zt {

// The key's value; or, for a key whose text does not convert or that holds more than its
// text (a comment, an element), a report (none without messages) and nothing, so the
// default stands in for that key alone.
template <class Read>
auto TryReadKey(IMessageBox* messages, Read read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const EConvertError& e) {
        if (messages)
            messages->Show(e.what(), MessageKind::Error);
    } catch (const EXMLDocError& e) {
        if (messages)
            messages->Show(e.what(), MessageKind::Error);
    }
    return std::nullopt;
}

} // namespace zt
