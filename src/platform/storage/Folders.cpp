/*
 * Finds the file behind an address and joins outside names to a folder. `localPath` sorts
 * addresses by their prefix and passes relative ones, and those below the application root, to
 * `resolveInside`, which checks the name both as given and percent-decoded before it joins
 * anything.
 */
#include "platform/storage/Folders.h"

#include "platform/runtime/ProcessScope.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

#include <algorithm>

namespace spincup {
namespace {

bool staysInside(const QString& name)
{
    const auto isUnsafe = [](QChar character) {
        return character < u' ' || character == u':' || character == u'\\';
    };
    // Only a whole step of ".." is refused, so "a..b" passes. The ban on colons rules out schemes
    // and drive letters.
    return !name.startsWith('/') && std::ranges::none_of(name, isUnsafe) && !name.split('/').contains("..");
}

} // namespace

OptionalText resolveInside(const QString& folder, const QString& name)
{
    // Joined to an address, the name will be percent-decoded by whoever opens it.
    if (name.isEmpty() || !staysInside(name) || !staysInside(QUrl::fromPercentEncoding(name.toUtf8())))
        return std::nullopt;
    const bool needsSeparator = !folder.isEmpty() && !folder.endsWith('/');
    // The folder "/data" and the name "a//./b" give "/data/a/b".
    return concat(folder, needsSeparator ? "/" : "", QDir::cleanPath(name));
}

Folders::Folders()
    : applicationFolder_(QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/spincup")),
      applicationAddress_(concat(APPLICATION_ROOT, "SpincupMobile.rkm"))
{}

Folders& Folders::getInstance()
{
    return ProcessScope::instance<Folders>();
}

OptionalText Folders::localPath(const QString& address) const
{
    if (address.startsWith('/'))
        return address;
    if (address.startsWith("file:"))
        return QUrl(address).toLocalFile();
    if (!address.startsWith(APPLICATION_ROOT))
        return resolveInside(applicationFolder_, address);
    // The first step is "app:" itself, so "app:/img/a.png" leaves "img/a.png". The bare root
    // leaves no steps and stands for the folder.
    const QStringList steps = address.split('/', Qt::SkipEmptyParts).sliced(1);
    return steps.isEmpty() ? applicationFolder_ : resolveInside(applicationFolder_, steps.join('/'));
}

} // namespace spincup
