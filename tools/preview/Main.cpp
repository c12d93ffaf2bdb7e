/*
 * Draws moments of a movie, or of one of its clips, side by side into one picture. The subject is
 * created, arranged by the "set" steps in the order given, and then painted again and again while
 * a stepped scheduler moves time on between the shots. Time therefore passes only where filmStrip
 * advances it, and the picture does not depend on the speed of the machine.
 */
#include "common/CommandLine.h"
#include "platform/clips/Graphics.h"
#include "platform/clips/Movie.h"
#include "platform/clips/format/MovieFile.h"
#include "platform/runtime/Logging.h"
#include "platform/runtime/ProcessScope.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>

using namespace spincup;

namespace {

const QColor BACKGROUND(0x40, 0x44, 0x4c);

/// The descendant at `path`. The path may leave out the ancestors above its first step.
DisplayObject* locate(Clip& root, const QString& path)
{
    // Only the first step is searched for at any depth; the rest of the path is followed from the
    // clip found there. For "menu.play", "menu" may be anywhere below the root. An empty path is
    // the root itself, so "=12" plays the subject from frame 12.
    auto* first = path.isEmpty() ? &root : root.findChild<DisplayObject*>(path.section('.', 0, 0));
    const auto* clip = qobject_cast<Clip*>(first);
    return clip && path.contains('.') ? clip->child<DisplayObject>(path.section('.', 1)) : first;
}

/// Carries out "PATH=VALUE", after showing what is at the path.
bool arrange(Clip& root, const QString& step)
{
    DisplayObject* object = locate(root, step.section('=', 0, 0));
    if (!object)
        return false;
    // Takes all that follows the first "=", so a text may contain further ones: "title=a=b" sets
    // "a=b".
    const QString value = step.section('=', 1);
    // Any value but "hidden" also shows the object, even if its timeline had it invisible.
    object->setVisible(value != "hidden");
    // A text field takes the value as it is. For a clip, a positive number is a frame and anything
    // else a label; if there is no such label, the clip plays on from where it is.
    if (auto* field = qobject_cast<TextField*>(object))
        field->setText(value);
    else if (auto* clip = qobject_cast<Clip*>(object))
        clip->gotoAndPlay(value.toInt() > 0 ? value.toInt()
                                            : clip->frameOf(value).value_or(clip->currentFrame()));
    return true;
}

/// `count` moments of the subject, `every` frames apart, in rows.
QImage filmStrip(const DisplayObject& subject, const QRectF& area, int count, int every, double scale)
{
    // Keeps the grid close to a square: 5 shots get 3 columns and (5 + 2) / 3 = 2 rows. `count`
    // must be at least 1, or the division by `columns` fails; main sees to that.
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const QSize cell = (area.size() * scale).toSize();
    QImage strip(cell.width() * columns, cell.height() * ((count + columns - 1) / columns),
                 QImage::Format_RGB32);
    strip.fill(BACKGROUND);
    for (int shot = 0; shot < count; ++shot) {
        // A new painter for each shot starts without the offset, scale and clip of the one before.
        QPainter painter(&strip);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.translate(shot % columns * cell.width(), shot / columns * cell.height());
        // Set before the scaling, because the cell is measured in pixels. It keeps a shot from
        // spilling into its neighbours.
        painter.setClipRect(QRect(QPoint(), cell));
        painter.scale(scale, scale);
        // Applied to the subject before the scaling, so it counts in design units and brings the
        // corner of the area to the corner of the cell.
        painter.translate(-area.topLeft());
        subject.paint(painter);
        // Comes after painting, so the first shot shows the subject as arranged: 3 shots with
        // `every` at 5 show it after 0, 5 and 10 frames. The cast holds because main installs a
        // SteppedScheduler.
        static_cast<SteppedScheduler&>(scheduler()).advanceFrames(every);
    }
    return strip;
}

std::shared_ptr<const Movie> readMovie(const CommandLine& commandLine, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        commandLine.fail("cannot read " + path);
    try {
        return Movie::create(decodeMovie(file.readAll()));
    } catch (const DamagedMovie& damage) {
        commandLine.fail(damage.what());
    }
}

} // namespace

int main(int argc, char** argv)
{
    CommandLine commandLine("Draws a movie, or one of its clips, into a PNG. No code class runs.");
    commandLine.addPositionalArgument("movie", "An .rkm file.");
    commandLine.addPositionalArgument("png", "The picture to write.");
    commandLine.addOptions(
        {{"clip", "Draws the clip with this id instead of the root.", "id"},
         {"set", "Shows a child and plays it from a frame or label, gives it a text, or makes it \"hidden\".",
          "path=value"},
         {"shots", "How many moments to draw.", "count", "1"},
         {"every", "The frames between two moments.", "frames", "5"},
         {"scale", "Pixels to the design unit.", "factor", "1"}});
    commandLine.read(argc, argv, 2, 2);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    // Declared before the movie and the subject, so the scheduler outlives both.
    const ProcessScope scope(std::make_unique<SteppedScheduler>());
    Logging::redirect([](Logging::Level, const QString&) {});

    const auto movie = readMovie(commandLine, commandLine.positionalArguments()[0]);
    const bool whole = !commandLine.isSet("clip");
    const std::unique_ptr<Clip> subject(
        (whole ? movie->createRoot() : movie->createClip(commandLine.value("clip"))).release());
    if (!subject)
        commandLine.fail("the movie has no clip " + commandLine.value("clip"));
    for (const QString& step : commandLine.values("set")) {
        if (!arrange(*subject, step))
            commandLine.fail("nothing is at " + step);
    }

    // The root is shown on the movie's own area, a single clip within its bounds and a rim of 30
    // units. The bounds are taken once, after the "set" steps, so what later moves beyond them is
    // cut off at the edge of its cell.
    const QRectF area =
        whole ? QRectF(QPointF(), movie->size()) : subject->bounds() + QMarginsF(30, 30, 30, 30);
    const QImage strip = filmStrip(*subject, area, std::max(1, commandLine.value("shots").toInt()),
                                   commandLine.value("every").toInt(), commandLine.value("scale").toDouble());
    if (!strip.save(commandLine.positionalArguments()[1]))
        commandLine.fail("cannot write " + commandLine.positionalArguments()[1]);
}
