/*
 * Fills the settings bundle that the environment configuration reads. This has to happen before
 * that configuration is built, since its constructor already reads the version entries and the
 * server addresses.
 */
#include "server/config/DefaultSettings.h"

#include "platform/storage/SettingsBundles.h"
#include "server/config/ServicesEnvironmentConfig.h"

namespace spincup {

void loadDefaultSettings()
{
    // All values are texts, so "false" for testMode is a text that its reader has to interpret.
    static constexpr std::pair<const char*, const char*> defaults[] = {
        {"major-version", "1"},
        {"build-number", "1"}, // raising it drops the cached tournament definitions
        {"build-time", "2026-12"},
        {"build-user", "spincup"},
        {"clientVersion", "2"},
        {"testMode", "false"},
        {"facebook-appid", "spincup-practice"},
        {"portal-url", "https://harrowfin.example/"},
        {"store-package-id", "com.korvane.spincup"},
        {"app-store-url", "https://harrowfin.example/spincup"},
        {"store-public-key", "practice-store"},
    };
    for (const auto& [key, value] : defaults)
        setSetting(key, value);
}

// Server addresses can be added this way, under the keys that the configuration's constructor asks
// for.
void setSetting(const QString& key, const QString& value)
{
    SettingsBundles::getInstance().set(SpincupServicesEnvironmentConfig::BUNDLE, key, value);
}

} // namespace spincup
