#pragma once

#include "platform/runtime/Text.h"

namespace spincup {

/// `folder`, a path or an address, joined with a `name` that came from outside; none when the name is empty
/// or could lead out of the folder (a ".." step, an absolute path, a scheme, in any spelling).
/// Every name that a server gives goes through here.
OptionalText resolveInside(const QString& folder, const QString& name);

/// Where the application is installed and where it keeps its data. Start-up sets these before anything else.
class Folders {
public:
    /// The virtual address of the application's folder.
    static constexpr auto APPLICATION_ROOT = "app:/";

    static Folders& getInstance();

    /// The private storage. While it is empty, as it is at first, nothing outlives the `ProcessScope`.
    const QString& dataFolder() const { return dataFolder_; }
    void setDataFolder(const QString& path) { dataFolder_ = path; }

    /// At first "../share/spincup", seen from the executable.
    const QString& applicationFolder() const { return applicationFolder_; }
    void setApplicationFolder(const QString& path) { applicationFolder_ = path; }

    /// The address that the application was loaded from: virtual, unless a movie is opened by itself.
    const QString& applicationAddress() const { return applicationAddress_; }
    void setApplicationAddress(const QString& address) { applicationAddress_ = address; }

    /// The file behind an address. A "file:" address and an absolute path stand for themselves; an "app:/"
    /// address and a relative one lie in the application's folder and may not leave it. Else none.
    OptionalText localPath(const QString& address) const;

private:
    friend class ProcessScope;

    Folders();

    QString dataFolder_;
    QString applicationFolder_;
    QString applicationAddress_;
};

} // namespace spincup
