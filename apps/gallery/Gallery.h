#pragma once

#include "platform/runtime/Scheduler.h"
#include "support/stage/Stage.h"

#include <QDir>
#include <QImage>

#include <functional>
#include <map>

namespace spincup {

/// What a scene works with: a stepped clock in a fresh `ProcessScope`, and the folder for its pictures.
class Gallery {
public:
    using Scene = std::function<void(Gallery&)>;

    /// Adds a scene before `main` starts: `const Gallery::Entry login("login", [](Gallery& gallery) { ...
    /// });`
    struct Entry {
        Entry(const QString& name, Scene scene) { scenes().emplace(name, std::move(scene)); }
    };

    static std::map<QString, Scene>& scenes();

    explicit Gallery(QDir folder) : folder_(std::move(folder)) {}

    SteppedScheduler& clock() const { return static_cast<SteppedScheduler&>(scheduler()); }

    /// Writes `name`.png. A name may have folders: "machines/orchava-win".
    void save(const QString& name, const QImage& picture);

    /// Writes `name`-WxH.png in every window shape that a player may have, from 9:16 to 21:9, then `name`.png
    /// in the size `usual`, in which the stage stays.
    void saveInEveryShape(Stage& stage, const QString& name, QSize usual = {1024, 720});

    /// The shapes besides the design size: wide, 4:3, 21:9, upright and nearly square.
    static const QList<QSize>& windowShapes();

    /// Notes that the scene did not get where it was going. The program then ends with a failure.
    void expect(bool reached, const QString& what);

    bool hasFailed() const { return failed_; }

private:
    QDir folder_;
    bool failed_ = false;
};

} // namespace spincup
