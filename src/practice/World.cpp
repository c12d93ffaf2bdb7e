/*
 * Opens the database and derives the rest of the state from it. The members are initialised in the
 * order of their declaration, and that order matters: found() needs `now` and the database and
 * makes the row from which `dice` reads its seed, while dateCatalogue() needs the catalogue too.
 */
#include "practice/World.h"

#include "practice/Secrets.h"
#include "tournament/records/SlotDefinitionIds.h"

#include <QRandomGenerator>

namespace spincup::practice {

namespace {

QString databasePath(const QString& dataFolder)
{
    if (dataFolder.isEmpty())
        return {};
    if (!QDir().mkpath(dataFolder) || !QFileInfo(dataFolder).isWritable())
        throw std::runtime_error(concat("cannot write to ", dataFolder).toStdString());
    return QDir(dataFolder).absoluteFilePath("practice.sqlite");
}

} // namespace

World::World(const BackendOptions& options)
    : now(options.clock()), catalogue(options.applicationFolder, options.offersEveryTitle),
      database(databasePath(options.dataFolder)), founded(found(options.seed)),
      dice(static_cast<std::uint64_t>(database.number("SELECT seed FROM world"))),
      catalogueDate(dateCatalogue()), rivals(dice.branch(RIVALS)), signingSecret(options.secret)
{}

Time World::found(std::optional<std::uint64_t> seed)
{
    // With the fixed id, OR IGNORE keeps an existing row, so a later start changes neither seed
    // nor date.
    database.run("INSERT OR IGNORE INTO world (id, seed, founded) VALUES (1, ?, ?)",
                 seed.value_or(QRandomGenerator::system()->generate64()), now);
    return database.first<Time>("SELECT founded FROM world").value();
}

Time World::dateCatalogue()
{
    const QByteArray digest =
        digestOf(toBlob(catalogue.definitions(SlotDefinitionIds::ALLOWED_SLOT_DEF_IDS)));
    // An unchanged digest leaves the date alone. A changed one always raises it, even if the clock
    // was set back: a stored 5000 and a `now` of 4000 give 5001.
    database.run("UPDATE world SET catalogue_digest = ?1, catalogue_date = max(?2, catalogue_date + 1) "
                 "WHERE catalogue_digest IS NOT ?1",
                 digest, now);
    return database.first<Time>("SELECT catalogue_date FROM world").value();
}

} // namespace spincup::practice
