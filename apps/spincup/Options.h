#pragma once

#include "common/CommandLine.h"

#include <QSize>

#include <optional>
#include <vector>

namespace spincup {

/// The client's command line. A bad argument ends the process with one line.
class Options : public CommandLine {
public:
    Options(int argc, char** argv);

    /// The platform's standard folder unless another is given.
    QString dataFolder() const;
    std::optional<QSize> windowSize() const { return windowSize_; }
    double offerId() const;

    /// Fills the settings bundle: the defaults, then the file, then each `--set`.
    void applySettings() const;

private:
    void readWindowSize(const QString& text);
    void readSettingsFile(const QString& path);
    void readAssignment(const QString& assignment);

    std::optional<QSize> windowSize_;
    QString properties_;
    std::vector<std::pair<QString, QString>> assignments_;
};

} // namespace spincup
