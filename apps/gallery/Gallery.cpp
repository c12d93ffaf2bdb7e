#include "Gallery.h"

#include <cstdio>

namespace spincup {

std::map<QString, Gallery::Scene>& Gallery::scenes()
{
    static std::map<QString, Scene> scenes;
    return scenes;
}

void Gallery::save(const QString& name, const QImage& picture)
{
    constexpr int quickCompression = 80;
    const QString path = folder_.absoluteFilePath(name + ".png");
    expect(folder_.mkpath(QFileInfo(path).path()) && picture.save(path, "PNG", quickCompression),
           "writing " + path);
    std::printf("%s\n", qUtf8Printable(path));
}

void Gallery::expect(bool reached, const QString& what)
{
    if (reached)
        return;
    std::fprintf(stderr, "spincup-gallery: failed: %s\n", qUtf8Printable(what));
    failed_ = true;
}

} // namespace spincup
