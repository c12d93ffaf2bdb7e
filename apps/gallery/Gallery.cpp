/*
 * Keeps the scenes by name, writes their pictures as PNG files and prints each path.
 */
#include "Gallery.h"

#include "platform/runtime/Text.h"

#include <cstdio>

namespace spincup {

std::map<QString, Gallery::Scene>& Gallery::scenes()
{
    // Made on first use, so entries in other files can register during static initialisation, in
    // whatever order. A second scene under a taken name is dropped by emplace.
    static std::map<QString, Scene> scenes;
    return scenes;
}

void Gallery::save(const QString& name, const QImage& picture)
{
    // For PNG, Qt takes a high quality to mean little compression: larger files, sooner written.
    constexpr int quickCompression = 80;
    const QString path = folder_.absoluteFilePath(name + ".png");
    expect(folder_.mkpath(QFileInfo(path).path()) && picture.save(path, "PNG", quickCompression),
           "writing " + path);
    std::printf("%s\n", qUtf8Printable(path));
}

const QList<QSize>& Gallery::windowShapes()
{
    static const QList<QSize> shapes = {{1280, 800}, {2400, 1080}, {1024, 768},
                                        {1680, 720}, {800, 1000},  {720, 1280}};
    return shapes;
}

void Gallery::saveInEveryShape(Stage& stage, const QString& name, QSize usual)
{
    for (const QSize size : windowShapes()) {
        if (size == usual)
            continue;
        stage.resize(size);
        save(concat(name, "-", size.width(), "x", size.height()), stage.grab());
    }
    stage.resize(usual);
    save(name, stage.grab());
}

void Gallery::expect(bool reached, const QString& what)
{
    if (reached)
        return;
    std::fprintf(stderr, "spincup-gallery: failed: %s\n", qUtf8Printable(what));
    // The scene runs on, and later successes do not clear this.
    failed_ = true;
}

} // namespace spincup
