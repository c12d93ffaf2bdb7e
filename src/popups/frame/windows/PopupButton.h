#pragma once

#include <QQuickItem>

namespace spincup {

/// A button that a popup's logic makes, sizes, enables and listens to. Its object name is its label, or
/// "close" if it has none.
class PopupButton : public QQuickItem {
    Q_OBJECT

public:
    /// It starts at the size that its label and style ask for.
    PopupButton(const QString& label, const QString& styleName, QQuickItem* parent);

    void setLabel(const QString& label);

    /// Calls `handler`, a function or a member of `owner`, on every click.
    template <typename Owner, typename Handler>
    PopupButton* onClick(Owner* owner, Handler handler)
    {
        connect(this, &PopupButton::clicked, owner, std::move(handler));
        return this;
    }

Q_SIGNALS:
    void clicked();

private:
    void geometryChange(const QRectF& now, const QRectF& before) override;

    QQuickItem* view_;
};

} // namespace spincup
