#pragma once

#include "packer/Attributes.h"
#include "packer/Folders.h"
#include "packer/Noto.h"
#include "packer/Rasterizer.h"

namespace spincup::packer {

/// Makes the data of a movie from its expanded `<movie>` element.
class MovieBuilder {
public:
    MovieBuilder(const Folders& folders, Noto& noto) : folders_(folders), noto_(noto) {}

    MovieData build(pugi::xml_node movie);

    /// The sound files that were taken in.
    const QStringList& filesRead() const { return filesRead_; }

private:
    ClipSymbol readClip(pugi::xml_node element);
    void readChild(pugi::xml_node element, ClipSymbol& clip);
    QString define(pugi::xml_node element);
    QString defineSketch(Sketch sketch, QString name);
    QString file(QString name, Symbol symbol);
    SoundSymbol readSound(const Attributes& sound);

    const Folders& folders_;
    Noto& noto_;
    MovieData movie_;
    std::vector<Sketch> sketches_;
    QStringList sketchNames_;
    QStringList filesRead_;
};

} // namespace spincup::packer
