#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace spincup {
class ClassRegistry;
}

namespace spincup::titles {

/// The code of one machine movie.
struct Title {
    /// What its art folder and its movie are called.
    QString name;
    bool hasBonusGame = false;
    std::function<void(ClassRegistry&)> registerClasses;

    /// From the application's folder.
    QString moviePath() const { return "download/korvane/common/slots/rkm/" + name + ".rkm"; }
};

std::vector<Title> allTitles();

/// Makes the classes of the engine and of every title known. Comes before any machine movie is loaded.
void registerTitles();

} // namespace spincup::titles
