#pragma once

#include "core/values/TrophyType.h"
#include "tournament/records/SpincupDefinition.h"

namespace spincup {

class PopupWindowFB;

/// One row of a popup: words, then a small picture, then what is to stand out in gold. Each may be empty.
struct PopupLine {
    QString text;
    QString icon;
    QString accent;
};

/// What a framed tournament popup says and shows. One view draws them all.
struct PopupContent {
    /// The large picture at the lower left.
    QString categorySymbol;
    /// A running text at the top, in place of `lines`.
    QString body;
    std::vector<PopupLine> lines;
    /// With a trophy, the prizes that go with it stand under the lines.
    TrophyType trophy;
    std::optional<SpincupPrizeLimitVO> prizes;
    /// On a plaque beside the picture.
    std::vector<PopupLine> closing;
    /// The player has won something: there is confetti.
    bool festive = false;

    /// Puts it into `window`, in place of any that has been shown there before.
    void showIn(PopupWindowFB& window) const;
};

/// The path of one of the popups' own pictures.
QString popupPicture(const QString& name);

/// The picture of cash or of gold; empty for any other currency.
QString currencySymbol(std::optional<Currency> currency);

} // namespace spincup
