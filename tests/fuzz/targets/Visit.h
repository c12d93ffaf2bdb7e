#pragma once

#include "support/practice/TaskCaller.h"

namespace spincup::fuzz {

/// A practice back end whose clock stands still, with a player who has entered a three-reel and a five-reel
/// tournament.
class Visit {
public:
    static constexpr auto SECRET = "secret";

    Visit();

    /// Calls the remaining tasks, so that `requests` and `replies` hold packets of every task.
    void playThrough();
    /// Expects the server to answer, and not with an error of its own.
    practice::WebReply post(const char* path, const QByteArray& body);

    practice::Backend backend;
    TaskCaller player;
    QByteArrayList requests;
    QByteArrayList replies;

private:
    QByteArray carry(const QByteArray& request);
    void enter(int definitionId);
    void usePowerUps();
};

} // namespace spincup::fuzz
