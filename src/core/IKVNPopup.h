#pragma once

#include "core/values/PopupType.h"

namespace spincup {

/// The logic behind one window of the popup stack.
class IKVNPopup {
public:
    virtual ~IKVNPopup() = default;

    /// The same for the whole life of the object.
    virtual PopupType popupType() const = 0;

    /// Takes the path of the popup's own cancel button, which includes leaving the stack.
    /// Does nothing when the popup is not open.
    virtual void close() = 0;
};

} // namespace spincup
