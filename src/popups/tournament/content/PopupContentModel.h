/*
 * Holds the values that the view binds to; `setContent` replaces them all at once, while the prize
 * line stays the same object and only takes new data.
 */
#pragma once

#include "popups/tournament/content/PopupContent.h"
#include "widgets/prizes/SpincupPrizesHorizontalRenderer.h"

namespace spincup {

/// A `PopupContent` in the form that its view reads.
class PopupContentModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SPINCUP_PROPERTY(QString, categorySymbol, setCategorySymbol, {})
    SPINCUP_PROPERTY(QString, body, setBody, {})
    SPINCUP_PROPERTY(QVariantList, lines, setLines, {})
    SPINCUP_PROPERTY(QVariantList, closing, setClosing, {})
    SPINCUP_PROPERTY(bool, festive, setFestive, false)
    Q_PROPERTY(spincup::SpincupPrizesHorizontalRenderer* prizeLine MEMBER prizeLine_ CONSTANT)

public:
    using QObject::QObject;

    void setContent(const PopupContent& content);

private:
    // Owned by the model. The pointer does not change afterwards, which lets the property be
    // CONSTANT.
    SpincupPrizesHorizontalRenderer* prizeLine_ = new SpincupPrizesHorizontalRenderer(this);
};

} // namespace spincup
