#pragma once

#include <QDir>

namespace spincup {

/// Logs the files of the application's private storage, and may delete them. A link is an entry like any
/// other, and is never followed. The local stores and the preferences, which hold the purchase state, stay.
class StorageWalk {
public:
    enum Mode { LIST, DELETE };

    /// With a `filter`, only entries whose path contains it are deleted.
    static void loadGeneric(Mode mode, const QString& filter = {});

private:
    StorageWalk(Mode mode, QString filter) : mode_(mode), filter_(std::move(filter)) {}

    void walk(const QDir& directory, const QString& indent) const;
    void visit(const QFileInfo& entry, const QString& indent) const;

    Mode mode_;
    QString filter_;
};

} // namespace spincup
