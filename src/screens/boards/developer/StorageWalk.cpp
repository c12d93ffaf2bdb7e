/*
 * Walks the data folder depth first, logs what it finds and, in DELETE mode, removes the entries
 * that pass the filter. The two private methods call each other: walk lists a directory and visit
 * handles one entry, going back to walk for a directory.
 */
#include "screens/boards/developer/StorageWalk.h"

#include "platform/runtime/Logging.h"
#include "platform/storage/Folders.h"
#include "platform/storage/LocalStore.h"

#include <QUrl>

namespace spincup {
namespace {

bool isDirectory(const QFileInfo& entry)
{
    // QFileInfo::isDir() is also true for a link to a directory. The second test makes such a link
    // count as a file, so it is removed itself and its target stays untouched.
    return entry.isDir() && !entry.isSymLink();
}

/// A directory goes only if it is empty.
bool remove(const QFileInfo& entry)
{
    return isDirectory(entry) ? entry.dir().rmdir(entry.fileName()) : QFile::remove(entry.filePath());
}

} // namespace

void StorageWalk::loadGeneric(Mode mode, const QString& filter)
{
    // An empty path would stand for the working directory.
    if (const QString& storage = Folders::getInstance().dataFolder(); !storage.isEmpty())
        StorageWalk(mode, filter).walk(QDir(storage).absolutePath(), "");
}

void StorageWalk::walk(const QDir& directory, const QString& indent) const
{
    Logging::info("Dir : ", QUrl::fromLocalFile(directory.path()));
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo& entry : directory.entryInfoList(everything))
        visit(entry, indent);
}

void StorageWalk::visit(const QFileInfo& entry, const QString& indent) const
{
    const QString path = entry.filePath();
    // The contents come before the directory itself, because rmdir fails on a directory that still
    // holds something. One kept file thus keeps all the directories above it.
    if (isDirectory(entry))
        walk(path, indent + "  ");
    else
        Logging::info(indent, "File:", entry.fileName(), " filesize:", entry.size());

    // The whole path is compared, not just the name, so a match in a directory's name covers
    // everything below it.
    if (!path.contains(filter_))
        Logging::info("Ignoring : ", path);
    else if (mode_ == DELETE && !LocalStore::keepsDataIn(path) && remove(entry))
        Logging::info(indent, "Deleted");
}

} // namespace spincup
