#pragma once

#include <QString>

namespace spincup {

/// Shows the player the texts that the server pushes.
class IMessagePopups {
public:
    virtual ~IMessagePopups() = default;

    /// Opens a popup of its own for `message`, under the default header.
    virtual void showMessage(const QString& message) = 0;
};

} // namespace spincup
