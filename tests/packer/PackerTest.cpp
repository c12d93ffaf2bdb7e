/*
 * Checks the packer from XML source to finished file, in a temporary folder of its own for each
 * test. expand() runs just the stage that resolves expressions, loops and templates and returns
 * the result as text. pack() writes a source and runs the whole Packer over it, and packMovie()
 * also decodes the movie that comes out. The constructor puts an empty shared library in place
 * before any of them runs.
 */
#include "packer/Packer.h"

#include "platform/clips/format/MovieFile.h"
#include "support/ScopedTest.h"

#include <QImage>
#include <QTemporaryDir>

#include <sstream>

namespace spincup::packer {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class PackerTest : public testing::Test {
protected:
    PackerTest() { write("shared/drawing.xml", "<library/>"); }

    void write(const QString& name, const QByteArray& text) { writeFile(folder.filePath(name), text); }

    std::string expand(const QByteArray& source)
    {
        // The source may have several top-level nodes, but a document has one root, so it is
        // wrapped here and the loop prints the children without the wrapper.
        write("source.xml", "<a>" + source + "</a>");
        std::ostringstream out;
        // The document is kept in the loop's own variable because pugixml nodes are mere handles
        // into it.
        for (const pugi::xml_document result = Expander(folder.path()).expand("source.xml");
             const auto child : result.first_child())
            child.print(out, "", pugi::format_raw);
        return out.str();
    }

    void pack(const QString& name, const QByteArray& source)
    {
        write(name, source);
        // A second call in the same test finds the output and cache folders of the first, which
        // the test for changed sources relies on.
        Packer({folder.path(), folder.filePath("out"), folder.filePath("cache")}).pack(name);
    }

    MovieData packMovie(const QByteArray& attributes, const QByteArray& content)
    {
        pack("m.art.xml", "<art><movie file='m.rkm' " + attributes + ">" + content + "</movie></art>");
        return decodeMovie(readFile(folder.filePath("out/m.rkm")));
    }

    QTemporaryDir folder;
};

TEST_F(PackerTest, WorksOutExpressionsLoopsAndTemplates)
{
    write("data.xml", "<d><e id='p'/><e id='q'/></d>");
    // item() wraps round, so number 4 of three items is b. The index counts passes from 0 while i
    // runs 1, 3, 5. In a list, semicolons part the passes; a bar parts the values of a pass if it
    // has one, otherwise spaces do. A variable set inside an element ends with it, so v is 1 again
    // after g. The template gives 8 for w=4 and 2 for its default, hence "82", and content handed
    // to a template sees the caller's variables.
    const std::vector<std::pair<QByteArray, std::string>> cases{
        {"${1 + 2 * -3} ${(1 + 2) % 2} ${.1 + .2}", "-5 1 0.3"},
        {"${2 > 1 and not 0 ? 'yes' : 'no'} ${mix(#000000, #ff0000, .5)} ${item('a b c', 4)}",
         "yes #800000 b"},
        {"<for each='i' from='1' to='5' step='2'>${index}:${i},</for>", "0:1,1:3,2:5,"},
        {"<for each='a b' in='1 2; x y | z'>${b}/${a},</for>", "2/1,z/x y,"},
        {"<if test='0'>a</if><else>b</else>", "b"},
        {"<let v='1'/><g><let v='2'/></g>${v}", "<g/>1"},
        {"<template tag='t' w='1' h='${w * 2}'>${h}</template><t w='4'/><call tag='t'/>", "82"},
        {"<template tag='t' v='inner'><content/></template><let v='outer'/><t>${v}</t>", "outer"},
        {"<read into='ids' href='data.xml' select='/d/e/@id'/>${ids}", "p q"},
    };
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(expand(source), expected);
}

TEST_F(PackerTest, NamesAFaultAndItsPlace)
{
    const std::vector<std::pair<QByteArray, std::string>> cases{
        {"<svg>\n<g x='${nothing}'/></svg>", "no variable 'nothing'\n  in <g> at a.svg:2"},
        {"<svg><template tag='t'/><t typo='1'/></svg>", "no parameter 'typo'"},
        {"<svg><template tag='t'><t/></template><t/></svg>", "without end"},
        {"<svg width='1' height='1'><glosy/></svg>", "<glosy> is neither"},
        {"<svg width='1' height='1'><noto name='unicorn-cat'/></svg>", "no illustration"},
        {"<svg/>", "needs a width"},
        {"<art><movie file='m'><place symbol='gone'/></movie></art>", "missing symbol 'gone'"},
    };
    for (const auto& [source, message] : cases) {
        // The movie source is packed under the name a.svg as well and is still read as a movie, as
        // its message about a symbol shows.
        const auto packing = [this, text = source] { pack("a.svg", text); };
        EXPECT_THAT(packing, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST_F(PackerTest, DrawsAtTwiceTheSizeAndAgainWhenTheSourceChanges)
{
    // Both rounds write the same file, so a picture kept from the first would show red in the
    // second.
    for (const QByteArray color : {"#ff0000", "#0000ff"}) {
        pack("ui/a.svg", "<svg width='15' height='40'><rect width='5' height='40' fill='vertical(" + color +
                             " .5, #000)'/><rect x='10' width='5' height='40' fill='" + color +
                             "' fill-opacity='.5'/></svg>");
        const QImage image(folder.filePath("out/ui/a.png"));
        EXPECT_EQ(image.size(), QSize(30, 80));
        EXPECT_EQ(image.pixelColor(2, 2).name(), color);
        // At twice the size the two bars cover the columns 0 to 9 and 20 to 29, so column 15 lies
        // in the gap between them.
        EXPECT_EQ(image.pixelColor(15, 2).alpha(), 0);
        EXPECT_EQ(image.pixelColor(25, 2).name(), color); // stored unpremultiplied
        EXPECT_NEAR(image.pixelColor(25, 2).alpha(), 128, 1);
    }
}

TEST_F(PackerTest, ReadsATimelineAndCutsPicturesToTheirInk)
{
    const MovieData movie =
        packMovie("frames='20' labels='up over=5 down=9'",
                  "<picture name='p' during='over' x='3' keys='7: y=4 out; down: alpha=0'>"
                  "<rect x='-300' y='10' width='20' height='8'/></picture><stop at='up down'/>");
    const auto& root = std::get<ClipSymbol>(movie.symbols.at(movie.root));
    const Placement& placement = root.placements.at(0);
    // The label over starts at 5 and down at 9, so the picture lasts through frame 8.
    EXPECT_EQ(std::pair(placement.firstFrame, placement.lastFrame), std::pair(5, 8));
    // y has reached 4 at frame 7. Alpha goes from 1 at 7 to 0 at 9, so frame 8 is halfway.
    EXPECT_EQ(placement.poseAt(8), (Pose{.x = 3, .y = 4, .alpha = 0.5}));
    // The stop names two labels and makes one script for each, up at frame 1 and down at 9.
    EXPECT_EQ(root.scripts.at(1).frame, 9);
    // The ink is 20 by 8 from (-300, 10); the picture keeps half a unit around it on each side.
    EXPECT_EQ(std::get<PictureSymbol>(movie.symbols.at(placement.symbol)).bounds, QRectF(-300.5, 9.5, 21, 9));
}

} // namespace
} // namespace spincup::packer
