#pragma once

#include <QByteArrayList>
#include <QStringList>

#include <memory>
#include <random>

namespace spincup::fuzz {

using Random = std::minstd_rand;

/// One way in for bytes from outside. A crash, a sanitizer's report or an exception is a finding.
class FuzzTarget {
public:
    static QStringList names();
    /// Null for a name that is none of these.
    static std::unique_ptr<FuzzTarget> create(const QString& name);

    virtual ~FuzzTarget() = default;

    /// Sound inputs to start from. The code under test makes them, so they follow its formats.
    virtual QByteArrayList seeds() = 0;
    /// Feeds `input` in, within a `ProcessScope` of its own, and says whether it was accepted.
    bool run(const QByteArray& input);
    /// `input` with a change that mutating its bytes would seldom make; empty if the target knows of none.
    virtual QByteArray mutate(const QByteArray& /*input*/, Random&) const { return {}; }

protected:
    virtual bool feed(const QByteArray& input) = 0;
};

/// Makes a finding of a broken promise.
void expect(bool holds, const char* promise);

std::unique_ptr<FuzzTarget> replyTarget();
std::unique_ptr<FuzzTarget> requestTarget();
std::unique_ptr<FuzzTarget> signedTextTarget();
std::unique_ptr<FuzzTarget> configurationTarget();
std::unique_ptr<FuzzTarget> movieTarget();
std::unique_ptr<FuzzTarget> storeTarget();
std::unique_ptr<FuzzTarget> pictureTarget();

} // namespace spincup::fuzz
