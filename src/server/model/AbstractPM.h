#pragma once

#include <QObject>

namespace spincup {

/// The base of every screen's presentation model: tells a first show from later ones.
/// An override replaces its hook whole; the defaults only log.
class AbstractPM : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void handleShow();
    virtual void handleHide();
    virtual void handleDestroy();

protected:
    virtual void handleFirstShow();
    virtual void handleSubsequentShows();

private:
    void logMissingOverride(const char* hook) const;

    bool firstShow_ = true;
};

} // namespace spincup
