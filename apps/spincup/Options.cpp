/*
 * Reads and checks the client's arguments in the constructor, but only stores the settings they
 * contain. applySettings() writes them to the shared bundle later, once the caller has set up the
 * process. Malformed input is therefore reported before anything global changes.
 */
#include "Options.h"

#include "platform/runtime/Text.h"
#include "platform/storage/SettingsBundles.h"
#include "server/config/DefaultSettings.h"
#include "server/config/ServicesEnvironmentConfig.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cmath>

namespace spincup {

Options::Options(int argc, char** argv)
    : CommandLine("Spincup: slot-machine tournaments.\n"
                  "Unless \"data-server-url\" is set, it plays against a practice server of its own.\n"
                  "Escape is the BACK key, and Home the HOME key.")
{
    addOptions({
        {"data-dir", "Keeps the player's data in this folder.", "DIR"},
        {"settings", "Reads settings from this file, one KEY=VALUE to a line.", "FILE"},
        {"set", "Sets one setting. May be given more than once.", "KEY=VALUE"},
        {"size", "Opens the window at this size, such as 1280x800.", "WxH"},
        {"offerid", "Asks for this special offer at the first login.", "NUMBER"},
    });
    read(argc, argv);
    // An empty path would otherwise resolve to the current folder.
    if (isSet("data-dir") && value("data-dir").isEmpty())
        fail("--data-dir needs a folder.");
    if (isSet("size"))
        readWindowSize(value("size"));
    if (isSet("settings"))
        readSettingsFile(value("settings"));
    for (const QString& assignment : values("set"))
        readAssignment(assignment);
}

void Options::readWindowSize(const QString& text)
{
    // A side is a nonzero digit followed by two or three more, hence 100 to 9999: "1280x800"
    // passes, "0800x600" and "99x600" do not.
    const auto match = QRegularExpression(R"(^([1-9]\d{2,3})x([1-9]\d{2,3})$)").match(text);
    if (!match.hasMatch())
        fail(concat("--size needs a width and a height from 100 to 9999, such as 1280x800, not '", text,
                    "'."));
    windowSize_ = QSize(match.captured(1).toInt(), match.captured(2).toInt());
}

void Options::readSettingsFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(concat("Cannot read the settings file ", path, ": ", file.errorString()));
    properties_ = QString::fromUtf8(file.readAll());
    // Parsed into a throwaway object just to find a bad line; the text itself is kept for
    // applySettings().
    if (const auto line = SettingsBundles().load({}, properties_))
        fail(concat("Line ", *line, " of ", path, " is not KEY=VALUE."));
}

void Options::readAssignment(const QString& assignment)
{
    const QString key = assignment.section('=', 0, 0).trimmed();
    // The second test is needed because section() returns the whole text as the key when there is
    // no "=".
    if (key.isEmpty() || !assignment.contains('='))
        fail("--set needs KEY=VALUE.");
    // Everything after the first "=" is the value, untrimmed: "a=b=c" sets "a" to "b=c".
    assignments_.emplace_back(key, assignment.section('=', 1));
}

// A relative --data-dir is resolved against the folder that is current at the time of the call.
QString Options::dataFolder() const
{
    if (isSet("data-dir"))
        return QDir(value("data-dir")).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/spincup";
}

double Options::offerId() const
{
    const double id = parseNumber(value("offerid"));
    // NaN and infinity become 0, so callers get a finite number.
    return std::isfinite(id) ? id : 0;
}

void Options::applySettings() const
{
    // The order gives precedence: the defaults must go in first, or they would replace what the
    // player chose.
    loadDefaultSettings();
    SettingsBundles::getInstance().load(SpincupServicesEnvironmentConfig::BUNDLE, properties_);
    for (const auto& [key, text] : assignments_)
        setSetting(key, text);
}

} // namespace spincup
