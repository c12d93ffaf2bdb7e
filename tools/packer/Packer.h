#pragma once

#include "packer/Expander.h"
#include "packer/Noto.h"
#include "packer/Rasterizer.h"

namespace spincup::packer {

/// Turns one source into the files that it describes.
class Packer {
public:
    explicit Packer(Folders folders);

    /// `source` is a path below the art folder.
    void pack(const QString& source);

    /// All that the results depend on.
    QStringList filesRead() const { return expander_.filesRead() + filesRead_; }

private:
    void packElement(pugi::xml_node element, const QString& file);
    void addPicture(pugi::xml_node svg, const QString& file);
    void writeMovie(pugi::xml_node movie, const QString& file);
    void writePictures();

    Folders folders_;
    Expander expander_;
    Noto noto_;
    std::vector<Sketch> sketches_;
    QStringList sketchFiles_;
    QStringList filesRead_;
};

} // namespace spincup::packer
