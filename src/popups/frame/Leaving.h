#pragma once

#include <QString>

// The ways out of the application that popups offer.

namespace spincup {

/// Asks the system to end the application. A refusal is logged after `errorPrefix`.
void quitApplication(const char* errorPrefix);

/// Opens an application's page in the Android store, and tells the store which campaign has led there.
void openStorePage(const QString& packageId, const char* campaign);

} // namespace spincup
