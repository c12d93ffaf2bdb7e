#pragma once

#include "platform/clips/MovieLoader.h"
#include "screens/base/Screen.h"

namespace spincup {

/// A page with a movie in its middle, which is loaded on the first visit. Without it the page stays empty.
class MovieScreen : public Screen {
    Q_OBJECT

public:
    /// Null until it has been loaded. It is seen once its backdrop is decoded.
    Clip* movie() const { return movie_; }

protected:
    explicit MovieScreen(QString path);

    virtual void movieLoaded() {}

private:
    void initHandler() override;
    void hold(Owned<Clip> root);
    static void whenBackdropMade(Clip& root, const std::function<void()>& done);
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

    QString path_;
    QQuickItem uic_{this};
    Clip* movie_ = nullptr;
    MovieLoader loader_;
};

/// Plays the tutorial. It goes on where it was left until it has once been completed, and from then on starts
/// afresh with every visit.
class SpincupHelpScreen final : public MovieScreen {
    Q_OBJECT

public:
    SpincupHelpScreen() : MovieScreen("download/korvane/tourney/rkm/tutorial.rkm") {}

private:
    void movieLoaded() override;
    void showHandler() override;
    void hideHandler() override;
    void loadComplete();

    bool hasCompleted_ = false;
};

/// Plays the maker's news.
class SpincupHarrowfinScreen final : public MovieScreen {
    Q_OBJECT

public:
    SpincupHarrowfinScreen() : MovieScreen("download/korvane/tourney/rkm/newsQRB.rkm") {}

private:
    void showHandler() override;
    void hideHandler() override;
};

} // namespace spincup
